#include "GameRoot/GameModuleSetup.h"

#include "GameData/GameData.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUpdate/UpdateManager.h"

void createGameModules()
{
    // Managers whose features have not landed yet take their places in this order when they do.
    Singleton<UpdateManager>::instance();
    Singleton<GameModuleData>::instanceInit();
    Singleton<LoginManager>::instance();
    Singleton<FightManager>::instance();
    Singleton<RoleManager>::instance();
    Singleton<PetEnlistManager>::instance();
    Singleton<FormationManager>::instance();
    Singleton<SkillManager>::instance();
    Singleton<MapManager>::instance();
    Singleton<FriendManager>::instance();
    Singleton<BackpackManager>::instance();
    Singleton<MailManager>::instance();
    Singleton<TaskManager>::instance();
    Singleton<EquipManager>::instance();
    Singleton<MstKingManager>::instance();
    Singleton<NoticeManager>::instance();
    Singleton<MainUITipManager>::instance();
    Singleton<TimeDungeonManager>::instance();
    Singleton<LuckDrawManager>::instance();
    Singleton<AchievementManager>::instance();
    Singleton<PotentialManager>::instance();
    Singleton<WorldBossManager>::instance();
    Singleton<ClientManager>::instance();
}
