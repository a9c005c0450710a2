/*
 * Takes the player from an account login to a selected or newly created role. An account reply is
 * checked and stored by takeAccountReply; then the listeners hear of the login or, when
 * m_bFirstLogin is already cleared, the same role is selected again. The select reply sets the
 * server clock and requests the role's attributes, whose handling ends the first login. Selecting
 * and creating both send the account name and login key of that reply, so they must come after it.
 */
#include "GameModule/GameLogin/LoginManager.h"

#include "CCConsole.h"
#include "CCUserDefault.h"
#include "CoreNetwork/Net.h"
#include "Common/Units/ColorUtils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

// This code belongs to the chat module, so its tip is shown with Module_Chat although a role name
// is refused.
const int kMaskWordCode = 11;
// The user module's create command: the value its own refusal rows are filed under.
const int kCreateCommand = 2;

// The server's attribute pushes go to the login module, the only writer of the role record.
class UserEvent2 : public UserProtocol::IMsgEvent
{
public:
    void msgSendPushPlayerAttribute(const UserProtocol::AttributesVO& attributes) override
    {
        // A push enters here without respAttributesOfRequest, so an incomplete one during the
        // first login does not count as a network failure.
        Singleton<LoginManager>::instance()->respSendAttributes(attributes);
    }
};

// A single static object, so that the constructor and the destructor of LoginManager add and
// remove the same address.
UserEvent2 s_userEvent2;

// Turns the untyped pointer of the net events into a reference. Null gives a shared default
// account; it is static because the reference outlives this call.
const UserProtocol::AccountVO& accountOf(void* pAccount)
{
    static const UserProtocol::AccountVO s_absent;
    return pAccount ? *static_cast<const UserProtocol::AccountVO*>(pAccount) : s_absent;
}

}  // namespace

// The attribute keys requested after a role is selected. The size is written out, so a list
// shorter than it would be padded with key 0, which would then be requested too.
const int LoginManager::ROLE_INFO[70] = {
    1000, 1001, 1005, 1002, 1008, 1009, 1017, 1018, 1010, 1800, 1801, 1804, 1805, 1802, 2000, 2002, 2004, 2001,
    2003, 2005, 2006, 2009, 1012, 1013, 1015, 1016, 3010, 3002, 3011, 3003, 2013, 2012, 2014, 1014, 2011, 2016,
    1806, 2017, 2018, 2019, 3004, 3005, 3006, 3007, 3008, 3000, 3001, 3012, 3013, 2007, 2020, 2021, 2022, 2023,
    1019, 1020, 1021, 1025, 1026, 2024, 2025, 2026, 1027, 1028, 1029, 1030, 1035, 1036, 1807, 1808,
};

std::vector<int> LoginManager::getRoleValueKeys()
{
    return std::vector<int>(std::begin(ROLE_INFO), std::end(ROLE_INFO));
}

LoginManager::LoginManager()
{
    Singleton<Clock>::instance()->addNotifyInterface(this);
    UserProtocol::msgContainer().addNotifyInterface(&s_userEvent2);
}

LoginManager::~LoginManager()
{
    // peekInstance may give null once the clock is gone, and then there is nothing to leave.
    if (Clock* pClock = Singleton<Clock>::peekInstance()) pClock->removeNotifyInterface(this);
    UserProtocol::msgContainer().removeNotifyInterface(&s_userEvent2);
    leaveNetEvents();
}

void LoginManager::setPlayerInfo(std::string strUserName, std::string strPassword, int nServerId)
{
    m_strUserName = strUserName;
    m_strPassword = strPassword;
    m_nServerId = nServerId;
}

// Starts listening for the account reply and then logs in. The listener is added before the login
// call, so that a quick reply finds it, and m_bNetListener keeps repeated taps from adding it
// twice. On an open connection no login is sent.
void LoginManager::startNetLogin(bool bPP)
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (!m_bNetListener) pNet->m_netEvents.addNotifyInterface(this);
    m_bNetListener = true;
    if (pNet->isConnected()) return;
    if (bPP)
        pNet->loginPPGame(nullptr);
    else
        pNet->loginGame(nullptr);
}

void LoginManager::loginGame()
{
    startNetLogin(false);
}

void LoginManager::loginPP()
{
    startNetLogin(true);
}

// May be called at any time and repeatedly; the flag turns a second call into nothing. The reply
// handlers, resetLogin and the destructor rely on that.
void LoginManager::leaveNetEvents()
{
    if (!m_bNetListener) return;
    m_bNetListener = false;
    if (NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance()) pNet->m_netEvents.removeNotifyInterface(this);
}

// Makes the next account reply count as a first login again, so that it is announced to the
// listeners instead of reselecting the old role.
void LoginManager::resetLogin()
{
    m_bFirstLogin = true;
    leaveNetEvents();
}

void LoginManager::onLogin(void* pAccount)
{
    // Leaving comes before the handling: if a listener starts a new login during it, that
    // registration is not removed afterwards.
    leaveNetEvents();
    respSendLogin(accountOf(pAccount));
}

void LoginManager::onLoginPlatform(void* pAccount)
{
    leaveNetEvents();
    respSendPlatformLogin(accountOf(pAccount));
}

void LoginManager::onLoginVistor(void* pAccount)
{
    leaveNetEvents();
    respSendVistorLogin(accountOf(pAccount));
}

void LoginManager::onLoginWXPlatform(void* pAccount)
{
    leaveNetEvents();
    respSendWXPlatformLogin(accountOf(pAccount));
}

void LoginManager::onLoginPP(void* pAccount)
{
    onLogin(pAccount);
}

// Checks an account reply and stores it. False leaves the roles, key and name as they were; an
// absent account is only logged, while a non-zero result also shows the player its tip.
bool LoginManager::takeAccountReply(const UserProtocol::AccountVO& account)
{
    if (account.present == 0) {
        cocos2d::CCLog("LoginManager: the login reply holds no account; the login is refused");
        return false;
    }
    if (account.result != 0) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_User, account.result, -1);
        return false;
    }
    m_vecRoles = account.roles;
    m_strLoginKey = account.loginKey;
    // The name in the reply replaces the one typed in, and the later select and create requests
    // send this one.
    m_strUserName = account.userName;
    return true;
}

// pfnSelect is used only when the first login is over. During a first login the role is still to
// be chosen, so the listeners are told and no select is sent from here.
void LoginManager::continueAfterAccount(void (LoginManager::*pfnSelect)(long long))
{
    // A reply while logged in follows a reconnect: the same role is selected again, silently.
    if (!m_bFirstLogin) {
        (this->*pfnSelect)(m_llPlayerId);
        return;
    }
    m_loginEvents.notifyInterface([](ILoginEvent* pListener) { pListener->onLoginSuccess(); });
}

void LoginManager::respSendLogin(const UserProtocol::AccountVO& account)
{
    if (!takeAccountReply(account)) return;
    if (m_bFirstLogin) {
        // Only the account name is remembered; a password an earlier version stored goes.
        cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
        pDefaults->setStringForKey("usr_name", m_strUserName);
        pDefaults->deleteValueForKey("usr_pwd");
    }
    continueAfterAccount(&LoginManager::reqSendSelect);
}

void LoginManager::respSendVistorLogin(const UserProtocol::AccountVO& account)
{
    if (takeAccountReply(account)) continueAfterAccount(&LoginManager::reqSendVistorSelect);
}

void LoginManager::respSendPlatformLogin(const UserProtocol::AccountVO& account)
{
    if (takeAccountReply(account)) continueAfterAccount(&LoginManager::reqSendPlatformSelect);
}

void LoginManager::respSendWXPlatformLogin(const UserProtocol::AccountVO& account)
{
    if (takeAccountReply(account)) continueAfterAccount(&LoginManager::reqSendWXSelect);
}

// This and the three selects below send the same request; they are separate so that each login
// kind can pass its own to continueAfterAccount.
void LoginManager::reqSendSelect(long long llPlayerId)
{
    sendSelect(llPlayerId);
}

void LoginManager::reqSendVistorSelect(long long llPlayerId)
{
    sendSelect(llPlayerId);
}

void LoginManager::reqSendPlatformSelect(long long llPlayerId)
{
    sendSelect(llPlayerId);
}

void LoginManager::reqSendWXSelect(long long llPlayerId)
{
    sendSelect(llPlayerId);
}

void LoginManager::sendSelect(long long llPlayerId)
{
    // Kept before the reply comes, because respSendSelect takes the role id from here and a
    // reconnect selects the same id again.
    m_llPlayerId = llPlayerId;
    UserProtocol::SendSelect request;
    request.userName = m_strUserName;
    request.loginKey = m_strLoginKey;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&LoginManager::respSendSelect));
}

void LoginManager::respSendSelect(const UserProtocol::BindPlayerVO& bind)
{
    if (bind.present == 0) {
        cocos2d::CCLog("LoginManager: the select reply holds no record; the selection is refused");
        UserProtocol::SendSelect::fail();
        return;
    }
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    pNet->setRoleId(m_llPlayerId);
    // The server's time in milliseconds also serves as the reconnect id.
    pNet->setReconnectId(bind.serverTime);
    Clock* pClock = Singleton<Clock>::instance();
    // The clock counts whole seconds: 1700000000500 ms becomes 1700000000.
    pClock->adjustServerTime(static_cast<long>(bind.serverTime / 1000));
    pClock->setServerTimeZoneDiff(bind.timeZoneDiff);
    pClock->setupClock();
    // Requested after the clock is set, since regeneration measures the stored times against
    // server time. A reselection after a reconnect passes here too and asks for the full key list
    // again.
    reqSendAttributes(m_llPlayerId, getRoleValueKeys());
}

// Checks the name on the device first, so a masked word costs no request. The four known platform
// types all end in sendCreate with the same data; another type is logged and creates nothing.
void LoginManager::reqSendCreate(std::string strRoleName, int nKingId)
{
    if (Singleton<DirtyWordFilterManager>::instance()->isContainsMaskWord(strRoleName)) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Chat, kMaskWordCode, -1);
        return;
    }
    switch (Singleton<NetWorkCtrl>::instance()->getPlatformType()) {
    case 0:
        setGMParmas(strRoleName, nKingId);
        break;
    case 1:
        setVistorParmas(strRoleName, nKingId);
        break;
    case 2:
        setQQUserParmas(strRoleName, nKingId);
        break;
    case 3:
        setWXUserParmas(strRoleName, nKingId);
        break;
    default:
        cocos2d::CCLog("LoginManager: no role creation for platform type %d",
              Singleton<NetWorkCtrl>::instance()->getPlatformType());
        break;
    }
}

void LoginManager::setGMParmas(const std::string& strRoleName, int nKingId)
{
    sendCreate(strRoleName, nKingId);
}

void LoginManager::setVistorParmas(const std::string& strRoleName, int nKingId)
{
    sendCreate(strRoleName, nKingId);
}

void LoginManager::setQQUserParmas(const std::string& strRoleName, int nKingId)
{
    sendCreate(strRoleName, nKingId);
}

void LoginManager::setWXUserParmas(const std::string& strRoleName, int nKingId)
{
    sendCreate(strRoleName, nKingId);
}

void LoginManager::sendCreate(const std::string& strRoleName, int nKingId)
{
    UserProtocol::SendCreate request;
    request.userName = m_strUserName;
    request.loginKey = m_strLoginKey;
    // The chosen king's id travels in the head id field.
    request.roleHeadId = nKingId;
    request.roleName = strRoleName;
    request.send(protocol::replyTo(&LoginManager::respSendCreate));
}

void LoginManager::respSendCreate(const UserProtocol::CreatePlayerVO& create)
{
    if (create.present == 0) {
        cocos2d::CCLog("LoginManager: the create reply holds no record; the creation is refused");
        UserProtocol::SendCreate::fail();
        return;
    }
    if (create.result != 0) {
        // The module's plain rows are the account's and the role's other answers (code 1 is short of gold):
        // a creation's own are filed under the create command; a code without one is a refused name.
        TipsManager* pTips = Singleton<TipsManager>::instance();
        // Result 5 looks for the row "1_5_2": user module, result, create command.
        if (pTips->getTipVoByCode("1_" + std::to_string(create.result) + "_" +
                                  std::to_string(kCreateCommand)))
            pTips->showNetOptTip(Module_User, create.result, kCreateCommand);
        else
            pTips->showTipsByContentAndColor(
                Singleton<LocalString>::instance()->getStringByKey("1_roleNameRefused"), gRedColor);
        return;
    }
    // The reply's list replaces the roles stored from the account reply, and does so before the
    // listeners run, so that they find the new role in it.
    m_vecRoles = create.roles;
    m_loginEvents.notifyInterface([](ILoginEvent* pListener) { pListener->onCreateRoleSuccess(); });
    // Set after the event, so a listener reading the flag during onCreateRoleSuccess still sees
    // its former value.
    m_bCreateRoleLogin = true;
}
