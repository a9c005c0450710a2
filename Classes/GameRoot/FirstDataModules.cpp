// The modules whose first data the game load waits for, in the order their requests go out.

#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

std::vector<IModule*> GameLoadTask::firstDataModules()
{
    return {Singleton<PetEnlistManager>::instance(), Singleton<BackpackManager>::instance(),
            Singleton<FormationManager>::instance(), Singleton<GoldMstManager>::instance(),
            Singleton<MstKingManager>::instance()};
}
