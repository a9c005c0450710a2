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

    // Asks for every hero again (the role's level rose); the reply reaches the pet module's listeners.
    void reqUpgradeAllPetRecruited();
    // Sets red-dot hint 2 from what the heroes could do: nothing before the roster is held.
    void checkPetNeedHandle();
};

#endif
