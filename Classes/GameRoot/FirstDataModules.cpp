// The modules whose first data the game load waits for, in the order their requests go out.

#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

void GameLoadTask::addFirstDataModules()
{
    addModuleLoad(Singleton<PetEnlistManager>::instance());
    addModuleLoad(Singleton<BackpackManager>::instance());
    addModuleLoad(Singleton<FormationManager>::instance());
    addModuleLoad(Singleton<GoldMstManager>::instance());
    addModuleLoad(Singleton<MstKingManager>::instance());
}
