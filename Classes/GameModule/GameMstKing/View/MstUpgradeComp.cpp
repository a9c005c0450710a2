/*
 * Runs the quality-rise corner inside a widget tree that its owner supplies. The owner sets the
 * root with setBoxRootUI before it calls initComp, which binds the widgets, prepares the two boxes
 * and attaches the glow. After that the owner drives it: initCostItems fills the cost panel, and
 * checkMaterialEnough has to be called again whenever the answer may have changed, since nothing
 * here watches for it.
 */
#include "GameModule/GameMstKing/View/MstUpgradeComp.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/SharedViews/CostItemIcons.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const MstUpgradeComp::kBoxNormal = "box_normal";
const char* const MstUpgradeComp::kBoxMax = "box_max";

namespace {
const float kCostScale = 0.8f;
}  // namespace

MstUpgradeComp::MstUpgradeComp() = default;

MstUpgradeComp::~MstUpgradeComp()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool MstUpgradeComp::initComp()
{
    // On failure neither the switch nor the glow is made, and both pointers stay as they were.
    if (!bindWidgetTable(m_pBoxRootUI))
        return false;

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kBoxNormal, m_pBoxRootUI);
    m_pBoxSwitch->registerUIWidgetByName(kBoxMax, m_pBoxRootUI);
    // Both boxes start hidden; the owner picks the one to show through getBoxSwitch.
    m_pBoxSwitch->hideAllWidget();

    m_pGlow = UpgradeGlow::attachTo(m_pBoxBtnAni);
    return true;
}

void MstUpgradeComp::checkMaterialEnough()
{
    // The king id is read from the hero on each call, so a change of king needs no call of its own
    // here.
    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    UpgradeGlow::setPlaying(m_pGlow, Singleton<MstKingManager>::instance()->checkHeroCanUpgrade(nKingId));
}

void MstUpgradeComp::initCostItems(const std::string& strCostItems)
{
    if (!m_pPanelItem) return;
    m_pCostRow = CostItemIcons::fillPanel(m_pPanelItem, strCostItems, kCostScale, 0, this,
                                          toucheventselector(MstUpgradeComp::onItemCallback), "MstUpgradeComp", true);
}

void MstUpgradeComp::onItemCallback(CCObject* pSender, ui::TouchEventType eType)
{
    CostItemIcons::showItemCard(pSender, eType);
}
