/*
 * Brings the game's modules to life in a fixed order and gives the guide what it needs from the
 * features. The guide's two hooks, a finger chooser and a script, are set first, and then the
 * singletons are touched one after another. The finger chooser looks the hero up when it is
 * called, so it can be installed before there is a hero. Because creation puts a module in the
 * controller's list, the order of the calls is itself behaviour.
 */
#include "GameRoot/GameModuleSetup.h"

#include "GameData/GameData.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuiderStep.h"
#include "GameGuider/Steps/GroupA.h"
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
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUpdate/UpdateManager.h"

namespace {

// The finger of the guide's formation steps shows the move of the monster king's job: the warrior (1) and
// the mage (3) at progress 6004 and 6011; any other job keeps the step's own finger.
int formationFingerOfKingJob(int nProgress)
{
    // Goes from the hero to the king id among his attributes and from there to the king's record.
    // With no hero or no king table the lookup is skipped and the king stays null.
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    MstKingTable* pKings = MstKingTable::sharedTable();
    MstKingVo* pKing =
        pHero && pKings ? pKings->indexMstKingVoByBaseId(pHero->getIntAttribute(RoleKey::kKingId)) : nullptr;
    // Job 0 stands for a king that was not found. It matches neither case below, so the result is
    // -1 and the step keeps its own finger.
    const int nJob = pKing ? pKing->getJob() : 0;
    // Just 6004 is told apart, and any other progress takes the second value. A warrior king gives
    // 7 at 6004 and 8 at 6011, a mage king 6 and 9.
    if (nJob == 1) return nProgress == 6004 ? 7 : 8;
    if (nJob == 3) return nProgress == 6004 ? 6 : 9;
    return -1;
}

}  // namespace

void createGameModules()
{
    // A plain function pointer is handed over, so the king is looked up when a step asks and not
    // now.
    GuiderStep::setFormationFinger(&formationFingerOfKingJob);
    // The script does not use the guider it is passed, as makeGroupA takes no argument.
    Singleton<GameGuider>::instance()->setScript([](GameGuider*) { makeGroupA(); });
    // The module table's order; modules outside the table (the red-dot module among them) join the back
    // of the list when first used.
    Singleton<UpdateManager>::instance();
    // The data registry stands ahead of the feature managers, so a pass over the module list
    // reaches it before them.
    Singleton<GameModuleData>::instanceInit();
    // The returned pointers are dropped because the calls are made for the creation alone. Moving
    // a line moves its module in each later pass over the list. A manager that something else
    // created earlier keeps the place it got then.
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
    Singleton<MallShopManager>::instance();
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
