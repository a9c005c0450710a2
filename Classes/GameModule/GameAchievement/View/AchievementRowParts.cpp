/*
 * Supplies what achievement rows are built from: a layout layer that leaves touches alone, an
 * armature file held for the row's lifetime, the claim glow and the reward bar. A subclass calls
 * loadRow first, binds its widgets from the returned root, and only then attaches the glow to one
 * of them.
 */
#include "GameModule/GameAchievement/View/AchievementRowParts.h"

#include "Common/Units/ColorUtils.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

AchievementRowLayer* AchievementRowLayer::create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    return createLayer<AchievementRowLayer>(pszFile, pTarget, selector);
}

void AchievementRowLayer::layoutUI()
{
    CCWidgetLayer::layoutUI();
    setTouchEnabled(false);
}

AchievementRow::AchievementRow()
{
    // Done in the constructor, so the data is there before a subclass's init attaches its glow.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(AchievementGlow::kArmatureFile);
}

AchievementRow::~AchievementRow()
{
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(AchievementGlow::kArmatureFile);
}

ui::Widget* AchievementRow::loadRow(const char* pszLayout)
{
    m_pWidgetLayer =
        AchievementRowLayer::create(pszLayout, this, initbuttoneventselector(AchievementRow::initButtonEvents));
    addChild(m_pWidgetLayer);
    return m_pWidgetLayer->getRootUIWidget();
}

void AchievementRow::onEnter()
{
    CCTableViewCell::onEnter();
    if (m_pWidgetLayer) m_pWidgetLayer->setTouchEnable(true);
}

void AchievementRow::onExit()
{
    // Touches go off before the base class leaves the stage, the reverse of onEnter; the layer is
    // null until loadRow has run.
    if (m_pWidgetLayer) m_pWidgetLayer->setTouchEnable(false);
    CCTableViewCell::onExit();
}

namespace AchievementGlow {

const char* const kArmatureFile = "android/animation/ui/team/summon_button.ExportJson";

namespace {
const float kWiden = 1.3f;
const int kBeneathFace = -2;
}  // namespace

CCArmature* attachTo(ui::Widget* pBox)
{
    CCArmature* pGlow = UpgradeGlow::attachTo(pBox);
    if (!pGlow) return nullptr;
    // Both scales are set outright, replacing whatever UpgradeGlow gave the armature.
    pGlow->setScaleX(kWiden);
    pGlow->setScaleY(1);
    // Beneath a button's face and title (-1), so the glow rims the button and its title stays readable.
    if (pGlow->getParent()) pGlow->getParent()->reorderChild(pGlow, kBeneathFace);
    return pGlow;
}

}  // namespace AchievementGlow

MoneyBar* showRowReward(MoneyBar* pBar, ui::Widget* pBox, int nKind, int nAmount, const CCPoint& anchor)
{
    // The caller must keep the returned bar and pass it back, since passing null again would add a
    // second bar to the box. With neither bar nor box the result is null.
    if (!pBar && pBox) {
        pBar = MoneyBar::create(nKind, nAmount, gLightColor);
        if (!pBar) return nullptr;
        pBar->setAnchorPoint(anchor);
        pBox->addNode(pBar);
    }
    if (pBar) pBar->setNumber(nAmount);
    return pBar;
}
