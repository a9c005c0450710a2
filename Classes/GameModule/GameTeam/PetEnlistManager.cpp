#include "GameModule/GameTeam/PetEnlistManager.h"

#include "GameModule/GameTeam/PetModel.h"

int PetEnlistManager::getMaxStarNormal()
{
    PetStarConfigTable* pTable = PetStarConfigTable::sharedTable();
    return pTable ? pTable->getFirstStarWithoutCost() : 0;
}
