#ifndef SHAREDMODULE_GAMETEAM_PETCHANGELISTENER_H
#define SHAREDMODULE_GAMETEAM_PETCHANGELISTENER_H

#include "SharedModule/GameTeam/UnitType.h"

// Told that one owned hero (or the unit standing for it) changed its equipment or its site.
class IPetChangeRecordEvent
{
public:
    virtual void recordPetChangeData(long long llTargetId, UnitType type) = 0;

protected:
    ~IPetChangeRecordEvent() = default;
};

#endif
