#include "GameRoot/GameModuleSetup.h"

#include "GameData/GameData.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUpdate/UpdateManager.h"

void createGameModules()
{
    // The module table's order; modules outside the table (the red-dot module among them) join the back
    // of the list when first used.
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
    Singleton<ViewOtherPlayerManager>::instance();
    Singleton<BackpackManager>::instance();
    Singleton<ArenaManager>::instance();
    Singleton<MailManager>::instance();
    Singleton<TaskManager>::instance();
    Singleton<EquipManager>::instance();
    // The shop module of the table has no class: its place stays empty.
    Singleton<EquipTowerManager>::instance();
    Singleton<MstKingManager>::instance();
    Singleton<NoticeManager>::instance();
    Singleton<ChargeManager>::instance();
    Singleton<RankManager>::instance();
    Singleton<ClientManager>::instance();
    Singleton<TimeDungeonManager>::instance();
    Singleton<LuckDrawManager>::instance();
    Singleton<ChatManager>::instance();
    Singleton<AchievementManager>::instance();
    Singleton<PotentialManager>::instance();
    Singleton<WorldBossManager>::instance();
}
