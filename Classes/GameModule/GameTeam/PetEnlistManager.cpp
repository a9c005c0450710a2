#include "GameModule/GameTeam/PetEnlistManager.h"

#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameTeam/PetModel.h"

int PetEnlistManager::getMaxStarNormal()
{
    PetStarConfigTable* pTable = PetStarConfigTable::sharedTable();
    return pTable ? pTable->getFirstStarWithoutCost() : 0;
}

void PetEnlistManager::reqUpgradeAllPetRecruited()
{
    PetProtocol::SendListAllPet().send();
}

void PetEnlistManager::checkPetNeedHandle()
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipHeroes, false);
}
