#ifndef GAMEMODULE_GAMELOGIN_LOGINMANAGER_H
#define GAMEMODULE_GAMELOGIN_LOGINMANAGER_H

#include <string>

#include "Common/CommonImp.h"

// The login module: the account the next login uses and where the login stands. For now it holds
// what the channel account bridge sets and reads; the login screens complete it.
class LoginManager : public IModule
{
public:
    LoginManager() = default;

    void startRun() override {}
    void stopRun() override {}

    // The account of the next login and its server area.
    void setPlayerInfo(std::string strUserName, std::string strPassword, int nServerId);
    virtual std::string getUserName() const { return m_strUserName; }
    virtual std::string getPassword() const { return m_strPassword; }
    virtual int getServerId() const { return m_nServerId; }
    virtual bool getFirstLogin() const { return m_bFirstLogin; }

    // Back to the first-login state for the next login.
    void resetLogin();
    // Connects and logs in with the stored account, unless connected: the own account (loginGame)
    // or the channel's token (loginPP).
    void loginGame();
    void loginPP();
    // The player is logged in, or on the way; the away rule of the clock reads and clears it.
    virtual bool getLoginState() const { return m_bLoginState; }
    virtual void setLoginState(bool bLoginState) { m_bLoginState = bLoginState; }

    // The channel login succeeded, so the login view may enter the game.
    virtual bool getIIAppleLoginSuccess() const { return m_bIIAppleLoginSuccess; }
    virtual void setIIAppleLoginSuccess(bool bSuccess) { m_bIIAppleLoginSuccess = bSuccess; }
    // The player is on the login view.
    virtual bool getStayLoginView() const { return m_bStayLoginView; }
    virtual void setStayLoginView(bool bStay) { m_bStayLoginView = bStay; }

private:
    std::string m_strUserName;
    std::string m_strPassword;
    int m_nServerId = 1;
    bool m_bFirstLogin = true;
    bool m_bIIAppleLoginSuccess = false;
    bool m_bStayLoginView = false;
    bool m_bLoginState = false;
};

#endif
