/*
 * Switches one window between two retained pages and keeps the title and the entry animation in
 * step with the page. onSceneLoad makes both pages, opening picks one by the stored open type, and
 * onSceneUnload lets them go. The module name doubles as the record of the current page: both play
 * methods compare it with the two title keys, so it must be set before they run. Between onEnter
 * and onExit the window also listens for attribute changes.
 */
#include "GameModule/GameShop/View/ChargePanel.h"

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameUI/CommonUI/RetainedNode.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/ChargeMainView.h"
#include "GameModule/GameShop/View/VipRightMainView.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

const char* const kChargeTitle = "ModuleChargeTitle";
const char* const kVipRightTitle = "ModuleVipRightTitle";
// Attribute 1028 is 1 once recharge is open for the player.
const int kChargeOpenKey = 1028;
const cocos2d::ccColor3B kUnopenColor = {169, 255, 0};

}  // namespace

ChargePanel::~ChargePanel()
{
    CC_SAFE_RELEASE(m_pChargeMainView);
    CC_SAFE_RELEASE(m_pVipRightMainView);
}

void ChargePanel::onEnter()
{
    FramePanel::onEnter();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
}

void ChargePanel::onExit()
{
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    FramePanel::onExit();
}

void ChargePanel::onOpen()
{
    UIBoard::onOpen();
    // The rights page opens without the recharge check, so it can be reached while recharge is
    // closed to the player.
    if (m_bOpenType) {
        openVipRightView();
    } else if (!isChargeOpen()) {
        // The board controller clears the tip node when the opening ends: the refusal shows a frame later.
        runAction(cocos2d::CCCallFunc::create(this, callfunc_selector(ChargePanel::showUnopenTip)));
    } else {
        openChargeView();
    }
    displayModuleName();
}

void ChargePanel::onClose()
{
    UIBoard::onClose();
    // Only the frame lets go of the page; the panel's own reference keeps it for the next opening.
    setWidgetLayer(nullptr);
}

void ChargePanel::onSceneLoad()
{
    // A second load without an unload between them would otherwise leak the earlier pages.
    CC_SAFE_RELEASE_NULL(m_pChargeMainView);
    CC_SAFE_RELEASE_NULL(m_pVipRightMainView);
    m_pChargeMainView = createRetainedNode<ChargeMainView>();
    m_pVipRightMainView = createRetainedNode<VipRightMainView>();
    FramePanel::onSceneLoad();
}

void ChargePanel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pChargeMainView);
    CC_SAFE_RELEASE_NULL(m_pVipRightMainView);
    FramePanel::onSceneUnload();
}

void ChargePanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pChargeMainView) m_pChargeMainView->setTouchEnable(bEnabled);
    if (m_pVipRightMainView) m_pVipRightMainView->setTouchEnable(bEnabled);
}

const char* ChargePanel::getModeuleName()
{
    // Null and an empty name mean the same here: setModeuleName stores null as empty, and this
    // turns it back.
    return m_strModuleName.empty() ? nullptr : m_strModuleName.c_str();
}

void ChargePanel::setModeuleName(const char* pszName)
{
    m_strModuleName = pszName ? pszName : "";
    displayModuleName();
}

void ChargePanel::openVipRightView()
{
    setModeuleName(kVipRightTitle);
    setWidgetLayer(m_pVipRightMainView);
    playUIActionMainView();
}

bool ChargePanel::isChargeOpen() const
{
    return Singleton<RoleManager>::instance()->getHero()->getIntAttribute(kChargeOpenKey) == 1;
}

void ChargePanel::showUnopenTip()
{
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(
        Singleton<LocalString>::instance()->getStringByKey("0_UnopenCharge"), kUnopenColor);
}

void ChargePanel::openChargeView()
{
    // Tested again although onOpen has done so, because this method is public and can be called on
    // a window that is already open.
    if (!isChargeOpen()) {
        showUnopenTip();
        return;
    }
    setModeuleName(kChargeTitle);
    setWidgetLayer(m_pChargeMainView);
    playUIActionMainView();
}

void ChargePanel::playUIActionMainView()
{
    const char* pszAction = "";
    if (m_strModuleName == kChargeTitle)
        pszAction = "ani_onEnter";
    else if (m_strModuleName == kVipRightTitle)
        pszAction = "ani_vip_onEnter";
    // The callback reads the module name when it runs, not now, so the bar that appears belongs to
    // the page current at that moment.
    palyUIAction(getActionByName(pszAction), [this]() { playResBarFadeAction(); });
}

void ChargePanel::playResBarFadeAction()
{
    if (m_strModuleName == kChargeTitle && m_pChargeMainView)
        m_pChargeMainView->playResBarFadeAction();
    else if (m_strModuleName == kVipRightTitle && m_pVipRightMainView)
        m_pVipRightMainView->playResBarFadeAction();
}

void ChargePanel::updateAttribuite()
{
    const int nVip = Singleton<RoleManager>::instance()->getVipLevel();
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // With 2 acknowledged and a level of 3, the board opens and 3 is stored; the next event finds
    // 3 >= 3 and stops. Storing before the board opens keeps further events from pushing it again.
    if (pLogin->getLoginVIPLevel() >= nVip) return;
    pLogin->setLoginVIPLevel(nVip);
    BoardRoutes::open(routes::VipLevelUp{});
}
