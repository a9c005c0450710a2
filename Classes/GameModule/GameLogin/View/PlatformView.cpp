/*
 * Takes a user name and password and passes them to the login and network modules. init binds the
 * widgets, connects the touch handlers, fills the fields and hides the buttons that are not
 * offered. A tap on the login button runs loginSendMsg, which reads both fields and starts the
 * game login. The account service's two buttons are connected but hidden, and their handlers go to
 * AccountManager instead.
 */
#include "GameModule/GameLogin/View/PlatformView.h"

#include "Common/Singleton.h"
#include "CCUserDefault.h"
#include "CoreNetwork/Net.h"
#include "GameAccount/AccountManager.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const PlatformView::kLayoutFile = "login2/platform_borad.ExportJson";
const char* const PlatformView::kPasswordSetting = "PlatformPassword";

namespace {

namespace GAME_UNITY_ID {
const int kTrackStep = 1;
}  // namespace GAME_UNITY_ID

// Widgets also report touches that begin, move or are cancelled; acting on the end alone makes one
// tap run its handler's work once.
bool ended(TouchEventType type)
{
    return type == TOUCH_EVENT_ENDED;
}

}  // namespace

bool PlatformView::init()
{
    // No button hook is passed, unlike in LoginView; the handlers are connected one by one below.
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    // One missing widget fails the whole init, which lets the other methods use these pointers
    // without null checks.
    if (!bindWidgets(pRoot, {{"btn_login", m_pBtnLogin},
                             {"btn_tourist", m_pBtnTourist},
                             {"username", m_pUserName},
                             {"password", m_pPassword},
                             {"Button_qq", m_pBtnQQ},
                             {"Button_weixin", m_pBtnWeixin},
                             {"Button_vistor", m_pBtnVistor},
                             {"box_login", m_pBoxLogin},
                             {"lab_versions", m_pLab_versions},
                             {"btn_accountManager", m_pAccountManager},
                             {"btn_enterGame", m_pAccountEnter}}))
        return false;

    m_pBoxLogin->setVisible(false);
    m_pBtnLogin->addTouchEventListener(this, toucheventselector(PlatformView::loginSendMsg));
    m_pBtnTourist->addTouchEventListener(this, toucheventselector(PlatformView::registerCallback));
    m_pBtnTourist->setVisible(false);
    m_pBtnTourist->setTouchEnabled(false);

    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    m_pUserName->addTouchEventListener(this, toucheventselector(PlatformView::onSelectUserText));
    // The field is empty when no name is stored. This view reads the key but does not write it.
    m_pUserName->setText(pDefaults->getStringForKey("usr_name", ""));
    // The password is not kept on the device: the field starts from the shipped setting.
    m_pPassword->addTouchEventListener(this, toucheventselector(PlatformView::onSelectPassText));
    m_pPassword->setText((*Singleton<SystemConfig>::instance())[kPasswordSetting].getValue());

    m_pBtnQQ->addTouchEventListener(this, toucheventselector(PlatformView::qqLoginSend));
    m_pBtnQQ->setVisible(false);
    m_pBtnWeixin->addTouchEventListener(this, toucheventselector(PlatformView::weixinLoginSend));
    m_pBtnWeixin->setVisible(false);
    m_pBtnVistor->addTouchEventListener(this, toucheventselector(PlatformView::vistorLoginSend));
    m_pBtnVistor->setVisible(false);

    // This is the version from the configuration, while LoginView shows the one from
    // UpdateManager, so the two labels may differ.
    m_pLab_versions->setText(Singleton<SystemConfig>::instance()->getVersion());
    // This button and the enter button below have working handlers, unlike the QQ, Weixin and
    // visitor buttons, whose handlers are empty.
    m_pAccountManager->addTouchEventListener(this, toucheventselector(PlatformView::btnAccountManager));
    m_pAccountManager->setVisible(false);
    m_pAccountEnter->addTouchEventListener(this, toucheventselector(PlatformView::btnAccountEnter));
    m_pAccountEnter->setVisible(false);
    // The login box was hidden at the start of the setup and appears only once all its parts are
    // ready.
    m_pBoxLogin->setVisible(true);
    return true;
}

void PlatformView::onEnter()
{
    Singleton<GameGuider>::instance()->trackBeginStep(GAME_UNITY_ID::kTrackStep);
    CCAutoUILayer::onEnter();
    // Posted after the base has entered, with the login button's rendered node as its argument, so
    // listeners get a node of a view that has already entered.
    GameNotify::postNotification(GuideEvent::PlatformView_onEnter, m_pBtnLogin->getVirtualRenderer(),
                                 nullptr);
}

void PlatformView::onExit()
{
    Singleton<GameGuider>::instance()->trackEndStep(GAME_UNITY_ID::kTrackStep);
    CCAutoUILayer::onExit();
}

void PlatformView::setTouchEnable(bool bEnable)
{
    // Called by the panel's doEnable and doDisable through Login. The hidden channel and account
    // buttons are not switched here.
    m_pBtnLogin->setTouchEnabled(bEnable);
    m_pBtnTourist->setTouchEnabled(bEnable);
    m_pUserName->setTouchEnabled(bEnable);
    m_pPassword->setTouchEnabled(bEnable);
}

void PlatformView::loginSendMsg(CCObject*, TouchEventType type)
{
    if (!ended(type)) return;
    GameNotify::postNotification(GuideEvent::PlatformView_loginSendMsg, nullptr, nullptr);
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    // Platform, player info and login info are all set before loginGame, which takes no arguments
    // and so depends on what was stored. The server id is read from the login module and handed
    // back unchanged, so this form alters only the name and password.
    pNet->setPlatformType(0);
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    const std::string strUserName = m_pUserName->getStringValue();
    const std::string strPassword = m_pPassword->getStringValue();
    pLogin->setPlayerInfo(strUserName, strPassword, pLogin->getServerId());
    pNet->setLoginInfo(strUserName, strPassword);
    pLogin->loginGame();
}

void PlatformView::onSelectUserText(CCObject*, TouchEventType type)
{
    // Opens text input for the field when the tap ends; the password field works the same way.
    if (ended(type)) m_pUserName->attachWithIME();
}

void PlatformView::onSelectPassText(CCObject*, TouchEventType type)
{
    if (ended(type)) m_pPassword->attachWithIME();
}

void PlatformView::btnAccountEnter(CCObject*, TouchEventType type)
{
    if (!ended(type)) return;
    Singleton<NetWorkCtrl>::instance()->setPlatformType(0);
    // Starts the same account login as the login view's enter button, on the same platform 0, but
    // without touching the login state.
    Singleton<AccountManager>::instance()->startAccountLogin();
}

void PlatformView::btnAccountManager(CCObject*, TouchEventType type)
{
    if (ended(type)) Singleton<AccountManager>::instance()->enterAccountCenter();
}

// This and the three handlers below are named by the selectors in init, so they must exist even
// though they do nothing.
void PlatformView::qqLoginSend(CCObject*, TouchEventType) {}

void PlatformView::weixinLoginSend(CCObject*, TouchEventType) {}

void PlatformView::vistorLoginSend(CCObject*, TouchEventType) {}

void PlatformView::registerCallback(CCObject*, TouchEventType) {}
