#ifndef GAMEMODULE_GAMELOGIN_LOGINEVENTS_H
#define GAMEMODULE_GAMELOGIN_LOGINEVENTS_H

// Listener interfaces of the login module.

// Login, creation, purchase, daily-turn and sign-in events.
class ILoginEvent
{
public:
    virtual ~ILoginEvent() {}
    // An account login reply with result 0 arrived during a first login.
    virtual void onLoginSuccess() {}
    // A role creation reply with result 0 arrived.
    virtual void onCreateRoleSuccess() {}
    // The server's count of today's purchases of the last requested kind.
    virtual void onGetLevyCountSuccess(int nCount) { (void)nCount; }
    // A gold purchase succeeded.
    virtual void onGetLevySuccess() {}
    // The server clock reached the 05:00 daily turn.
    virtual void onTimeToUpdate() {}
    // The server clock reached a receive hour of the daily tasks.
    virtual void onTimeToReceive() {}
    // A sign-in reply arrived, whatever its result.
    virtual void onSignInSuccess(int nResult) { (void)nResult; }
};

// Told once per level-up animation, after its board has closed.
class IUpgredeAction
{
public:
    virtual void upgredeActionOver() = 0;

protected:
    ~IUpgredeAction() = default;
};

// What a counted daily purchase buys; callers pass it as a plain int.
enum ResBuyType
{
    kResBuyGold = 0,
    kResBuyStamina = 1,
    kResBuyEnergy = 2,
};

#endif
