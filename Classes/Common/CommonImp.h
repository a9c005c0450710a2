#ifndef COMMON_COMMONIMP_H
#define COMMON_COMMONIMP_H

// The feature module base, with the singleton template every manager is reached through.

#include <string>

#include "Common/Singleton.h"

class CCTask;

// The base of every feature manager. Constructing a module registers it with the game
// controller, whose passes then reach the modules in creation order.
class IModule
{
public:
    IModule();

    virtual std::string getModuleName();
    virtual CCTask* getLoadTasks();
    virtual void load();
    virtual void preStart();
    virtual void startRun();
    virtual void preStop();
    virtual void stopRun();
    virtual void unload();

protected:
    // Modules live until the process exits and are never deleted through this base. One that goes
    // earlier (tests end theirs) leaves the controller's list, so no later pass calls it.
    ~IModule();
};

#endif
