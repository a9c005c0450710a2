#include "GameModule/GamePotential/View/PotentialElement.h"

#include "GameModule/GamePotential/View/PotentialWidgetLayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"

USING_NS_CC;
using namespace cocos2d::ui;

const char* const PotentialElement::kLayoutFile = "Potential/PotentialItem.ExportJson";
const char* const PotentialElement::kPanelShowBtn = "Panel_showBtn";
const char* const PotentialElement::kPanelLevelLimited = "Panel_level_limited";
const char* const PotentialElement::kPanelUnOpen = "Panel_unOpen";

PotentialElement::PotentialElement()
    : m_pWidgetLayer(nullptr),
      m_pTalentIconBox(nullptr),
      m_pTalentName(nullptr),
      m_pTalentIcon(nullptr),
      m_pLabelNeedQuality(nullptr),
      m_pLabelLimitedLevel(nullptr),
      m_pLabelCostGolden(nullptr),
      m_pUpPotentialOnce(nullptr),
      m_pUpPotentialToTop(nullptr),
      m_pLableTalentLevel(nullptr),
      m_pLabelAttrNum(nullptr),
      m_pTalentAttrIcon(nullptr),
      m_pBoxSwitch(nullptr)
{
}

PotentialElement::~PotentialElement()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool PotentialElement::init()
{
    m_pWidgetLayer = PotentialWidgetLayer::create(kLayoutFile, this);
    addChild(m_pWidgetLayer);
    if (!bindWidgets()) return false;

    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kPanelShowBtn, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kPanelLevelLimited, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kPanelUnOpen, pRoot);
    m_pBoxSwitch->switchToWidgetByName(kPanelShowBtn);
    return true;
}

bool PotentialElement::bindWidgets()
{
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    m_pTalentIconBox = UIHelperX::seekRequiredWidget<Widget>(pRoot, "skill_box", "m_pTalentIconBox");
    m_pTalentName = UIHelperX::seekRequiredWidget<Label>(pRoot, "skill_name", "m_pTalentName");
    m_pLabelNeedQuality = UIHelperX::seekRequiredWidget<Label>(pRoot, "openQuality", "m_pLabelNeedQuality");
    m_pLabelLimitedLevel = UIHelperX::seekRequiredWidget<Label>(pRoot, "need_level", "m_pLabelLimitedLevel");
    m_pLabelCostGolden = UIHelperX::seekRequiredWidget<Label>(pRoot, "golden_cost", "m_pLabelCostGolden");
    m_pUpPotentialOnce = UIHelperX::seekRequiredWidget<Button>(pRoot, "btn_once", "m_pUpPotentialOnce");
    m_pUpPotentialToTop = UIHelperX::seekRequiredWidget<Button>(pRoot, "btn_toTop", "m_pUpPotentialToTop");
    m_pLableTalentLevel = UIHelperX::seekRequiredWidget<Label>(pRoot, "skill_level", "m_pLableTalentLevel");
    m_pLabelAttrNum = UIHelperX::seekRequiredWidget<Label>(pRoot, "attr_num", "m_pLabelAttrNum");
    m_pTalentAttrIcon = UIHelperX::seekRequiredWidget<Widget>(pRoot, "Panel_attr", "m_pTalentAttrIcon");
    // The switch's panels are checked here too, so that a row either has all it shows or is not made.
    for (const char* pszPanel : {kPanelShowBtn, kPanelLevelLimited, kPanelUnOpen}) {
        if (!UIHelperX::seekRequiredWidget<Widget>(pRoot, pszPanel, pszPanel)) return false;
    }
    return m_pTalentIconBox && m_pTalentName && m_pLabelNeedQuality && m_pLabelLimitedLevel && m_pLabelCostGolden &&
           m_pUpPotentialOnce && m_pUpPotentialToTop && m_pLableTalentLevel && m_pLabelAttrNum && m_pTalentAttrIcon;
}
