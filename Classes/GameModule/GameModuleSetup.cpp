#include "GameModule/GameModuleSetup.h"

#include "GameData/GameData.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUpdate/UpdateManager.h"

void createGameModules()
{
    // Managers whose features have not landed yet take their places in this order when they do: fight
    // after login; map and friends after skills; arena, mail, tasks, equipment, shops and the tower after
    // the backpack; notices and the rest after the monster king.
    Singleton<UpdateManager>::instance();
    Singleton<GameModuleData>::instanceInit();
    Singleton<LoginManager>::instance();
    Singleton<RoleManager>::instance();
    Singleton<PetEnlistManager>::instance();
    Singleton<FormationManager>::instance();
    Singleton<SkillManager>::instance();
    Singleton<BackpackManager>::instance();
    Singleton<MstKingManager>::instance();
}
