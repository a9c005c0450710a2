#ifndef GAMEACCOUNT_ACCOUNTMODE_H
#define GAMEACCOUNT_ACCOUNTMODE_H

// One channel's account service, as the game asks it for things. Its results come back through the
// channel account events (AccountEvents.h).
class AccountMode
{
public:
    virtual void initEnvironment() = 0;
    virtual void accountLogin() = 0;
    virtual void accountLoginout() = 0;
    virtual void accountCenter() = 0;
    // Whether accountCenter opens anything; a channel without a centre leaves its button greyed.
    virtual bool hasAccountCenter() const { return true; }
    virtual void showAssistiveTouch() = 0;
    virtual void hiddenAssistiveTouch() = 0;

protected:
    // Modes are process-wide and never deleted through this interface.
    ~AccountMode() = default;
};

#endif
