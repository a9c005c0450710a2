#ifndef GAMEMODULE_GAMETEAM_FORMATIONMANAGER_H
#define GAMEMODULE_GAMETEAM_FORMATIONMANAGER_H

#include "Common/CommonImp.h"

// The formation module. Its formations and its first-data task come with the team feature; until then it loads nothing.
class FormationManager : public IModule
{
public:
    std::string getModuleName() override { return "FormationManager"; }
};

#endif
