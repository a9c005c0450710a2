#ifndef GAMEMODULE_GAMELOGIN_LOGINMANAGER_H
#define GAMEMODULE_GAMELOGIN_LOGINMANAGER_H

#include <functional>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "SharedModule/GameLogin/LoginEvents.h"

class RoleDataEntry;

// The login and role module: turns a channel account into a logged-in role, starts the server clock
// from the role selection, and is the only writer of the player's role record. Also the day's purchase
// counts, the 05:00 turn and sign-in, the unlock checks and the completed-guide text of the role.
// Main thread only. The login key and the password are never logged.
class LoginManager : public IModule, public IUpdateClock, public INetEvent
{
public:
    // The 70 attribute keys that make up a role, in the order they are asked for.
    static const int ROLE_INFO[70];
    static std::vector<int> getRoleValueKeys();

    LoginManager();
    ~LoginManager() override;
    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    NotifyContainer<ILoginEvent> m_loginEvents;
    // The level-up board's animation has ended and the board closed.
    NotifyContainer<IUpgredeAction> m_levelUpEvents;

    std::string getModuleName() override { return "LoginManager"; }
    void startRun() override {}
    void stopRun() override {}

    virtual std::string getUserName() const { return m_strUserName; }
    virtual std::string getPassword() const { return m_strPassword; }
    virtual int getServerId() const { return m_nServerId; }
    virtual bool getFirstLogin() const { return m_bFirstLogin; }
    virtual void setFirstLogin(bool bFirst) { m_bFirstLogin = bFirst; }
    virtual bool getLoginState() const { return m_bLoginState; }
    virtual void setLoginState(bool bState) { m_bLoginState = bState; }
    virtual bool getCreateRoleLogin() const { return m_bCreateRoleLogin; }
    virtual void setCreateRoleLogin(bool bCreate) { m_bCreateRoleLogin = bCreate; }

    // Results of the account logins, from the network controller.
    void onLoginPlatform(void* pAccount) override;
    void onLoginWXPlatform(void* pAccount) override;
    void onLogin(void* pAccount) override;
    void onLoginVistor(void* pAccount) override;
    void onLoginPP(void* pAccount) override;

    virtual int getLevyCount() const { return m_nLevyCount; }
    virtual void setLevyCount(int nCount) { m_nLevyCount = nCount; }
    virtual int getResBuyType() const { return m_nResBuyType; }
    virtual void setResBuyType(int nType) { m_nResBuyType = nType; }

    // The clock tick: the 05:00 turn and the receive hours of the daily tasks.
    void updateTimer() override;

    virtual int getFirstLoginLevel() const { return m_nFirstLoginLevel; }
    virtual void setFirstLoginLevel(int nLevel) { m_nFirstLoginLevel = nLevel; }
    virtual int getLoginVIPLevel() const { return m_nLoginVIPLevel; }
    virtual void setLoginVIPLevel(int nLevel) { m_nLoginVIPLevel = nLevel; }
    virtual int getMyLevelLastUpdate() const { return m_nMyLevelLastUpdate; }
    virtual void setMyLevelLastUpdate(int nLevel) { m_nMyLevelLastUpdate = nLevel; }
    virtual int getConsCrystalCost() const { return m_nConsCrystalCost; }
    virtual void setConsCrystalCost(int nCost) { m_nConsCrystalCost = nCost; }
    virtual int getBuyConsTimes() const { return m_nBuyConsTimes; }
    virtual void setBuyConsTimes(int nTimes) { m_nBuyConsTimes = nTimes; }
    virtual bool getNeedCreate() const { return m_bNeedCreate; }
    virtual void setNeedCreate(bool bNeed) { m_bNeedCreate = bNeed; }
    virtual std::string getRoleName() const { return m_strRoleName; }
    virtual void setRoleName(std::string strName) { m_strRoleName = strName; }
    // The channel login succeeded, so the login view may enter the game.
    virtual bool getIIAppleLoginSuccess() const { return m_bIIAppleLoginSuccess; }
    virtual void setIIAppleLoginSuccess(bool bSuccess) { m_bIIAppleLoginSuccess = bSuccess; }
    // The player is on the login view.
    virtual bool getStayLoginView() const { return m_bStayLoginView; }
    virtual void setStayLoginView(bool bStay) { m_bStayLoginView = bStay; }

    // The account of the next login and its server area.
    void setPlayerInfo(std::string strUserName, std::string strPassword, int nServerId);
    // Connects when needed and sends the account login (the PP channel's for loginPP).
    void loginGame();
    void loginPP();
    // Back to the first-login state for the next login.
    void resetLogin();
    std::vector<UserProtocol::PlayerInfoVO> getRoles() const { return m_vecRoles; }
    long long getPlayerId() const { return m_llPlayerId; }

    // Role selection, one per login platform type (0 to 3); the requests are the same.
    void reqSendSelect(long long llPlayerId);
    void reqSendVistorSelect(long long llPlayerId);
    void reqSendPlatformSelect(long long llPlayerId);
    void reqSendWXSelect(long long llPlayerId);
    // Role creation with the chosen monster king, by the platform type.
    void reqSendCreate(std::string strRoleName, int nKingId);

    // afterReply, when given, runs once the reply was applied, with the id of the role the reply named;
    // onFailure when the reply never comes.
    void reqSendAttributes(long long llPlayerId, const std::vector<int>& vecKeys,
                           const std::function<void(long long)>& afterReply = nullptr,
                           const std::function<void()>& onFailure = nullptr);
    // Applies an attributes record to the own role or the viewed player's record.
    void respSendAttributes(const UserProtocol::AttributesVO& attributes);
    // The reply to reqSendAttributes, with what its request carried: whether it was sent at the first
    // login, and what runs after it; an unreadable one runs onFailure, or fails the network without one.
    void respAttributesOfRequest(bool bFirstLogin, const std::function<void(long long)>& afterReply,
                                 const UserProtocol::AttributesVO& attributes);
    void respAttributesUnreadable(const std::function<void()>& onFailure);

    // Regenerates one value by the whole periods passed since its time (seconds per period).
    void updateCountDownCallback(int nValueKey, int nTimeKey, int nPeriod);
    // Key 2020 sets the own role's job (2008) from its monster king.
    void setRoleJob(int nKey);
    // Asks for the heroes (and loop tasks, when open) when the role's level rose.
    void handlerLevelUpdate();

    // Purchases counted by the server (ResBuyType as int).
    void reqSendGetNowBuyCount(int nBuyType);
    void respSendGetNowBuyCount(int nCount);
    void reqSendGoldLevy(int nPurchase, int nBuyType);
    void respSendGoldLevy(int nResult);

    void reqSendSignIn();
    void respSendSignIn(int nResult);

    // Whether the system of a ConditionConfig id is open for the role.
    bool checkSystemOpenById(int nId);
    // Whether the guide is in the role's completed-guide text (key 1025).
    bool checkGuideStatePass(int nGuideId);
    // Records a guide as completed on the server, once.
    void reqSendSetGuideState(int nGuideId);
    void respSendSetGuideState(int nResult);

private:
    void respSendLogin(const UserProtocol::AccountVO& account);
    void respSendVistorLogin(const UserProtocol::AccountVO& account);
    void respSendPlatformLogin(const UserProtocol::AccountVO& account);
    void respSendWXPlatformLogin(const UserProtocol::AccountVO& account);
    // The common part of the four: false when the reply refused the login (tip shown).
    bool takeAccountReply(const UserProtocol::AccountVO& account);
    // Tells the login screens during a first login; selects the stored role again otherwise.
    void continueAfterAccount(void (LoginManager::*pfnSelect)(long long));
    // Leaves the network controller's login listeners when registered.
    void leaveNetEvents();
    void startNetLogin(bool bPP);

    void sendSelect(long long llPlayerId);
    void respSendSelect(const UserProtocol::BindPlayerVO& bind);
    void setGMParmas(const std::string& strRoleName, int nKingId);
    void setVistorParmas(const std::string& strRoleName, int nKingId);
    void setQQUserParmas(const std::string& strRoleName, int nKingId);
    void setWXUserParmas(const std::string& strRoleName, int nKingId);
    void sendCreate(const std::string& strRoleName, int nKingId);
    void respSendCreate(const UserProtocol::CreatePlayerVO& create);

    // The record an attributes record is for: the own role or the viewed player's; null for neither.
    RoleDataEntry* chooseAttributesTarget(const UserProtocol::AttributesVO& attributes) const;
    // The first attributes record of a login: fixes the login's levels and asks for the last task.
    void finishFirstLogin();
    void respSendGetLastTaskUnitVO(const TaskProtocol::TaskUnitVO& unit);
    // The regeneration cap of a value key; false (logged) when its table row is missing.
    bool getRecoverCap(int nValueKey, int& nCap) const;

    void checkDailyTurn(const struct tm& date);
    void checkReceiveHours(const struct tm& date);

    std::string m_strUserName;
    std::string m_strPassword;
    int m_nServerId = 1;
    bool m_bFirstLogin = true;
    bool m_bLoginState = false;
    bool m_bCreateRoleLogin = false;
    int m_nLevyCount = 0;
    int m_nResBuyType = kResBuyGold;
    bool m_bNetListener = false;
    long long m_llPlayerId = 0;
    std::vector<UserProtocol::PlayerInfoVO> m_vecRoles;
    std::string m_strLoginKey;
    int m_nFirstLoginLevel = 0;
    int m_nLoginVIPLevel = 0;
    int m_nMyLevelLastUpdate = 0;
    int m_nConsCrystalCost = 0;
    int m_nBuyConsTimes = 0;
    bool m_bNeedCreate = false;
    std::string m_strRoleName;
    bool m_bIIAppleLoginSuccess = false;
    bool m_bStayLoginView = true;
};

#endif
