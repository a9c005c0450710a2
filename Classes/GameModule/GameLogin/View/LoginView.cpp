/*
 * Shows the chosen area and turns a tap on enter, or the first entry, into a login. init binds the
 * widgets and makes the notice board; onEnter starts the pulse, listens for notices and may start
 * the channel login, and onExit undoes the pulse and the listening. Both ways into a login first
 * pass the settings check. The chosen area is held by the view and its number is also stored in
 * the user defaults, where lastSignArea finds it for the next start page.
 */
#include "GameModule/GameLogin/View/LoginView.h"

#include "Common/Singleton.h"
#include "CCUserDefault.h"
#include "CoreNetwork/Net.h"
#include "GameAccount/AccountEvents.h"
#include "GameAccount/AccountManager.h"
#include "GameData/LanguageManager.h"
#include "GameData/SettingsFile.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginModel.h"
#include "GameModule/GameLogin/View/NoticeUpdateBoard.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUpdate/UpdateManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const LoginView::kLayoutFile = "login2/login.ExportJson";
const char* const LoginView::kLastSignKey = "LastSign";

// Shared by all login views, so a view made later in the same process does not log in by itself
// unless setAutoLogin turns this on again.
bool LoginView::s_bAutoLogin = true;

namespace {

namespace GAME_UNITY_ID {
const int kTrackStep = 3;
}  // namespace GAME_UNITY_ID

// The channel's account login on the own login platform, marked as logging in.
// Without its own settings the client has no server to enter: the login says so on screen and in the log
// rather than leave the Enter button without an answer. True when it did.
bool toldSettingsUnreadable()
{
    // The settings are read when first asked for.
    Singleton<SystemConfig>::instance();
    if (SettingsFile::wasRead()) return false;
    CCLog("LoginView: the settings file %s could not be read; the client runs on its built-in defaults and "
          "cannot reach a server",
          SettingsFile::name().c_str());
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(
        Singleton<LocalString>::instance()->getStringByKey("11_settingsUnreadable"), ccc3(255, 64, 64));
    return true;
}

void startChannelLogin()
{
    // Login state and platform are set first, so both are in place whatever the account login does
    // at once.
    Singleton<LoginManager>::instance()->setLoginState(true);
    Singleton<NetWorkCtrl>::instance()->setPlatformType(0);
    Singleton<AccountManager>::instance()->startAccountLogin();
}

}  // namespace

int lastSignArea()
{
    // A missing key reads as 0, which becomes area 1; a stored 7 stays 7.
    const int nArea = CCUserDefault::sharedUserDefault()->getIntegerForKey(LoginView::kLastSignKey, 0);
    return nArea == 0 ? 1 : nArea;
}

LoginView::LoginView() = default;

LoginView::~LoginView()
{
    // Matches the retain in setLastLoginData; the board's reference below comes from new in init.
    CC_SAFE_RELEASE(m_pArea);
    CC_SAFE_RELEASE(m_pNoticeBoard);
}

bool LoginView::init()
{
    if (!initWidgetLayer(kLayoutFile, this, initbuttoneventselector(LoginView::initButtonEvents)))
        return false;
    // The result of the first binding is not used; the label pointers are tested below instead.
    // Once init has returned true, the other methods use these widgets without null checks.
    Widget* pRoot = getRootUIWidget();
    ::bindWidgets(pRoot, {{"lab_area", m_labels.area},
                          {"lab_areaName", m_labels.areaName},
                          {"area_state", m_labels.areaState}});
    if (!bindWidgets(
            pRoot,
            {{"areaTouch", m_pAreaTouch}, {"lab_versions", m_pLab_versions}, {"btn_enter", m_pBtn_enter}}) ||
        !m_labels.area || !m_labels.areaName || !m_labels.areaState)
        return false;

    m_pLab_versions->setText(Singleton<UpdateManager>::instance()->getCurrentVersion());
    m_pAreaTouch->setTouchEnabled(true);
    m_pAreaTouch->addTouchEventListener(this, toucheventselector(LoginView::onSelectArea));
    // The notice board is optional: if its init fails the view still works, and pushUpdateNotice
    // drops what it is given.
    NoticeUpdateBoard* pBoard = new NoticeUpdateBoard();
    if (pBoard->init())
        m_pNoticeBoard = pBoard;
    else
        pBoard->release();
    return true;
}

void LoginView::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_enter", this, uibuttoneventselector(LoginView::onClickEnter));
}

void LoginView::onEnter()
{
    Singleton<GameGuider>::instance()->trackBeginStep(GAME_UNITY_ID::kTrackStep);
    Singleton<LoginManager>::instance()->setStayLoginView(true);
    // The first swing grows from 0.5 to 1.0 in 1.5 seconds and shrinks to 0.7 in another 1.5; each
    // later cycle of 3 seconds runs between 0.7 and 1.0, as CCScaleTo starts from the current
    // scale.
    m_pBtn_enter->setScale(0.5f);
    m_pBtn_enter->runAction(CCRepeatForever::create(
        CCSequence::create(CCScaleTo::create(1.5f, 1.0f), CCScaleTo::create(1.5f, 0.7f), NULL)));
    NoticeManager* pNotices = Singleton<NoticeManager>::instance();
    // The flag keeps a repeated entry from registering twice. Registering comes before the
    // request, so even an immediate answer finds the listener.
    if (!m_bNoticeListener) pNotices->m_noticeEvents.addNotifyInterface(this);
    m_bNoticeListener = true;
    pNotices->reqGetNotices();
    CCAutoUILayer::onEnter();
    // Checked before the automatic login is used up: with unreadable settings s_bAutoLogin keeps
    // its value for the next entry.
    if (toldSettingsUnreadable()) return;
    if (!s_bAutoLogin) return;
    // Cleared before the login starts, so an entry made while it runs cannot start a second one.
    s_bAutoLogin = false;
    startChannelLogin();
}

void LoginView::onExit()
{
    Singleton<GameGuider>::instance()->trackEndStep(GAME_UNITY_ID::kTrackStep);
    // onEnter adds a new endless pulse each time, so the old one must end here or two would run on
    // the button.
    m_pBtn_enter->stopAllActions();
    // A notice module gone before the view (the process ending) took its list with it.
    NoticeManager* pNotices = Singleton<NoticeManager>::peekInstance();
    if (m_bNoticeListener && pNotices) pNotices->m_noticeEvents.removeNotifyInterface(this);
    m_bNoticeListener = false;
    CCAutoUILayer::onExit();
}

void LoginView::setTouchEnable(bool bEnable)
{
    m_pAreaTouch->setTouchEnabled(bEnable);
}

void LoginView::onSelectArea(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    // This takes the view off the root layer from inside its own touch handler; the panel's
    // reference keeps it alive meanwhile.
    Singleton<Login>::instanceInit()->openServerListView(m_pArea);
}

void LoginView::onClickEnter(Button*)
{
    Sound::playClick();
    if (toldSettingsUnreadable()) return;
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // Once the account login has succeeded, it is not started again and the tap goes on with
    // loginPP.
    if (pLogin->getIIAppleLoginSuccess()) {
        pLogin->loginPP();
        return;
    }
    // After "Log in again" the account login is not done yet: one tap still enters.
    g_bEnterOnAccountLogin = true;
    enterByIOSPlatform();
}

void LoginView::enterByIOSPlatform()
{
    startChannelLogin();
}

void LoginView::setLastLoginData(LoginModel* pArea)
{
    CCAssert(pArea, "pLoginModel");
    if (!pArea) return;
    // Retain comes before release because the same area may be handed back, for example when the
    // server list returns the one it was given; the other order could destroy it first.
    pArea->retain();
    CC_SAFE_RELEASE(m_pArea);
    m_pArea = pArea;
    m_labels.show(m_pArea);
    CCUserDefault::sharedUserDefault()->setIntegerForKey(kLastSignKey, m_pArea->getArea());
}

void LoginView::pushUpdateNotice(NoticeElement* pElement)
{
    if (!m_pNoticeBoard) return;
    // The content goes in before the push, so the board opens with this notice and not the
    // previous one.
    m_pNoticeBoard->setNoticeContent(pElement);
    m_pNoticeBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
