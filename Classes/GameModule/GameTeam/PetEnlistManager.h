#ifndef GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H
#define GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H

#include "Common/CommonImp.h"

// The hero roster module. Its roster and its first-data task come with the team feature; until then it loads nothing.
class PetEnlistManager : public IModule
{
public:
    std::string getModuleName() override { return "PetEnlistManager"; }
};

#endif
