#include "GameModule/GameWorldMap/View/SiteInfoPanelHelp.h"

#include "Common/Common.h"
#include "GameData/TableNames.h"
#include "GameModule/GameEquip/EquipRuleRemarkModel.h"
#include "GameModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
// Room kept free at the right of the text.
const float kTextMargin = 15;
}  // namespace

SiteInfoPanelHelp::~SiteInfoPanelHelp()
{
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    if (m_pScrollView) m_pScrollView->setDelegate(nullptr);
}

SiteInfoPanelHelp* SiteInfoPanelHelp::create()
{
    SiteInfoPanelHelp* pHelp = new SiteInfoPanelHelp();
    pHelp->init();
    pHelp->autorelease();
    return pHelp;
}

bool SiteInfoPanelHelp::init()
{
    CCNode::init();
    initPanel();
    return true;
}

void SiteInfoPanelHelp::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/SiteInfoPanelHelp" + ejExtension).c_str());
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    m_pLabelRuleName = UIHelperX::seekRequiredWidget<Label>(pRoot, "Label_rule_name", "m_pLabelRuleName");
    m_pBoxContent = UIHelperX::seekRequiredWidget<Widget>(pRoot, "box_content", "m_pBoxContent");
    Widget* pFrame = UIHelperX::seekRequiredWidget<Widget>(pRoot, "work_position", "pWorkPosition");
    m_pTouchCheck = NodeTouchCheck::create(pFrame);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
    if (!m_pBoxContent) return;
    m_pScrollView = CCScrollViewEx::create(m_pBoxContent->getSize());
    m_pScrollView->setDelegate(this);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setBounceable(true);
    m_pScrollView->setAnchorPoint(ccp(0, 0));
    m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    m_pBoxContent->addNode(m_pScrollView);
}

void SiteInfoPanelHelp::onOpen()
{
    TipPanel::onOpen();
    m_bTouchSeen = false;
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
    updateRuleRemark();
}

void SiteInfoPanelHelp::onClose()
{
    TipPanel::onClose();
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
}

void SiteInfoPanelHelp::updateRuleRemark()
{
    EquipRuleRemarkVo* pRule = findGameRecord<EquipRuleRemarkVo>(EquipRuleRemarkConfig, m_nRuleType);
    if (!pRule) {
        CCLog("SiteInfoPanelHelp: rule %d has no %s row, the pop-up stays empty", m_nRuleType, EquipRuleRemarkConfig);
        return;
    }
    if (m_pLabelRuleName) m_pLabelRuleName->setText(pRule->getRemarkTitle());
    if (!m_pScrollView) return;
    CCSymbolParser parser;
    parser.getSymbolEditor()->setAlignMode(kNodeAlignLeft);
    CCNode* pText = parser.parseSymbolFromString(pRule->getDescribtion().c_str(),
                                                 static_cast<int>(m_pBoxContent->getSize().width - kTextMargin), nullptr,
                                                 false);
    if (!pText) pText = CCNode::create();
    pText->setAnchorPoint(ccp(0, 1));
    m_pScrollView->setContainer(pText);
    m_pScrollView->updateInset();
    // The text starts at the top of the view.
    const float fTop = m_pScrollView->getViewSize().height - pText->getContentSize().height;
    m_pScrollView->setContentOffset(ccp(0, fTop), false);
}

void SiteInfoPanelHelp::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    m_bTouchSeen = true;
    m_bBeganInside = bInside;
}

void SiteInfoPanelHelp::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (m_bTouchSeen && !m_bBeganInside && !bInside) close();
}

void SiteInfoPanelHelp::scrollViewDidScroll(CCScrollViewEx*) {}

void SiteInfoPanelHelp::scrollViewDidZoom(CCScrollViewEx*) {}
