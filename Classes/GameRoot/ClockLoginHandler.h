#ifndef GAMEROOT_CLOCKLOGINHANDLER_H
#define GAMEROOT_CLOCKLOGINHANDLER_H

#include "Common/Units/Time.h"

// The clock's away rule meets the login here: the login module's state says whether the player is
// logged in, and a long absence returns to the login scene and clears that state. The launch installs it.
class ClockLoginHandler : public IClockLoginHandler
{
public:
    bool getLoginState() override;
    void onLongAbsence() override;
};

#endif
