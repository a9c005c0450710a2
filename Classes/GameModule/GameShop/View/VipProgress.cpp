/*
 * Draws the VIP level and the experience towards the next one into two alternative widget groups.
 * bind must succeed first: it finds the widgets and creates the switch that shows one group at a
 * time. refresh then reads level and experience from the hero and the level's need from the VIP
 * table, and writes the bars and percent texts of both groups, whichever is visible.
 */
#include "GameModule/GameShop/View/VipProgress.h"

#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const VipProgress::kBarFrame = "progress_Green.png";
const float VipProgress::kBarHeight = 16;

namespace {
// A word's space between the number and the words after it.
const float kWordGap = 10;
}  // namespace

VipProgress::VipProgress() = default;

VipProgress::~VipProgress()
{
    CC_SAFE_RELEASE(m_pSwitch);
}

bool VipProgress::bind(Widget* pRoot)
{
    if (!bindWidgetTable(pRoot))
        return false;
    if (!bindWidget<Widget>(pRoot, "box_vip_area") ||
        !bindWidget<Widget>(pRoot, "box_vip_max"))
        return false;
    // Drops the switch of an earlier bind, so binding again does not leak it.
    CC_SAFE_RELEASE_NULL(m_pSwitch);
    m_pSwitch = CCWidgetBoxSwitch::create();
    // The switch is not a child of any node here, so this retain keeps it alive; the destructor
    // releases it.
    m_pSwitch->retain();
    m_pSwitch->registerUIWidgetByName("box_vip_area", pRoot);
    m_pSwitch->registerUIWidgetByName("box_vip_max", pRoot);
    // A box counts as shown until switched; the layout may hide one already.
    m_pSwitch->hideAllWidget();
    m_pSwitch->switchToWidgetByName("box_vip_area");
    return true;
}

// 30 of 120 gives 0.25, and 150 of 120 is capped at 1. A need of 0 returns before the division.
float VipProgress::fillOf(int nHave, int nNeed)
{
    if (nNeed <= 0 || nHave > nNeed) return 1.0f;
    return static_cast<float>(nHave) / static_cast<float>(nNeed);
}

void VipProgress::refresh()
{
    // Without a switch bind has not completed, and the labels used below may be unset.
    if (!m_pSwitch) return;
    const int nTop = Singleton<ChargeManager>::instance()->getMaxVipLevel();
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    const int nVip = pHero->getIntAttribute(RoleKey::kVipLevel);
    m_pSwitch->switchToWidgetByName(nVip >= nTop ? "box_vip_max" : "box_vip_area");
    m_pLabelVipNow->setStringValue(std::to_string(nVip));
    m_pLabelVipMax->setStringValue(std::to_string(nVip));
    // Stops at the top: with a top level of 10, level 4 shows 5 as next and level 10 shows 10
    // again.
    const int nNext = nVip < nTop ? nVip + 1 : nTop;
    m_pLabelVipNext->setStringValue(std::to_string(nNext));
    VipConfigVo* pNext = findVipConfig(nNext);
    if (!pNext) CCLog("VipProgress: VipConfig has no level %d; nothing is needed for it", nNext);
    // A level without a row needs 0, which fillOf turns into a full bar.
    const int nNeed = pNext ? pNext->getVipExp() : 0;
    const int nHave = pHero->getIntAttribute(RoleKey::kVipExp);
    // With a need of 300 and 120 collected, this shows 180, the bars fill to 0.4 and their text
    // reads 120/300.
    m_pLabelNextCrystal->setStringValue(std::to_string(nNeed - nHave));
    // Placed after the number is set, since its width changes with the digits: a label at x 100
    // and 40 wide puts the words at 150.
    m_pBoxNextOffset->setPositionX(m_pLabelNextCrystal->getPositionX() + m_pLabelNextCrystal->getSize().width + kWordGap);
    const float fFill = fillOf(nHave, nNeed);
    fillBar(m_pBoxProgressBar, fFill);
    fillBar(m_pBoxProgressBarMax, fFill);
    const std::string strPercent = std::to_string(nHave) + "/" + std::to_string(nNeed);
    m_pLabelProgressBar->setStringValue(strPercent);
    m_pLabelProgressBarMax->setStringValue(strPercent);
}

void VipProgress::fillBar(Widget* pHolder, float fFill)
{
    // Each refresh makes a new bar, so the previous one has to go or they would pile up.
    pHolder->removeAllNodes();
    // The bar is created from a frame name, so the frame is loaded beforehand.
    loadCommonWidgetFrame(kBarFrame);
    GameLoadingBar* pBar = GameLoadingBar::create(kBarFrame, pHolder->getSize().width, kBarHeight);
    if (!pBar) return;
    pBar->setPercent(fFill);
    pBar->setAnchorPoint(CCPointZero);
    pHolder->addNode(pBar);
}
