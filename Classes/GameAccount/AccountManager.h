#ifndef GAMEACCOUNT_ACCOUNTMANAGER_H
#define GAMEACCOUNT_ACCOUNTMANAGER_H

class AccountMode;

// The game's only entry to the channel account service: each request goes to the installed mode.
class AccountManager
{
public:
    void setAccountMode(AccountMode* pMode) { m_pAccountMode = pMode; }
    AccountMode* getAccountMode() const { return m_pAccountMode; }

    void startInitEnvironment();
    void startAccountLogin();
    void enterAccountCenter();
    // A mode is installed and its channel has an account centre.
    bool hasAccountCenter() const;
    void startAccountLoginOut();

private:
    // Requests before a mode is installed are logged and dropped.
    AccountMode* currentMode(const char* pszRequest) const;

    AccountMode* m_pAccountMode = nullptr;
};

#endif
