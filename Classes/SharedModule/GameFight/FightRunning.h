#ifndef GAMEMODULE_GAMEFIGHT_FIGHTRUNNING_H
#define GAMEMODULE_GAMEFIGHT_FIGHTRUNNING_H

#include "Common/CurrentOne.h"

// Whether a battle is under way, for the features that hold back their work until it ends, without naming
// the battle's manager. The manager answers while it exists; without it no battle runs.
class IFightRunning : public CurrentOne<IFightRunning>
{
public:
    static bool now() { return current() && current()->isFighting(); }

    virtual bool isFighting() const = 0;

protected:
    ~IFightRunning() = default;
};

#endif
