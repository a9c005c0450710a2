#ifndef GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H
#define GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H

#include "Common/CommonImp.h"

// The hero roster module. Its roster and its first-data task come with the team feature; until then it
// answers the questions the shared widgets ask of the hero tables.
class PetEnlistManager : public IModule
{
public:
    std::string getModuleName() override { return "PetEnlistManager"; }

    // The common top star of heroes: the star of the first "PetStarConfig" row without cost items;
    // 0 when there is none (or the table is not loaded).
    int getMaxStarNormal();
};

#endif
