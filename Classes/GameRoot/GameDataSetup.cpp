/*
 * Joins the registration of the game's record classes to the loading of its tables. One function
 * runs the register function of each data model in turn. The other calls it first and then lets
 * the registry it was given load its tables. The two steps depend on that order, because a table
 * can load as its class just when the class is already registered.
 */
#include "GameRoot/GameDataSetup.h"

#include "GameData/BubbleVo.h"
#include "GameData/CommonModel.h"
#include "GameData/GameData.h"
#include "GameData/TipVo.h"
#include "GameGuider/GuideModel.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameActivity/ActivityModel.h"
#include "GameModule/GameArena/ArenaModel.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameClientConfig/ClientSetModel.h"
#include "GameModule/GameDrama/DramaModel.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "SharedModule/GameEquip/EquipRuleRemarkModel.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameLogin/CrystalCostModel.h"
#include "SharedModule/GameChat/MaskWordModel.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameMail/MailModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GamePotential/PotentialModel.h"
#include "GameModule/GameRandomName/NameModel.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"

void registerGameRecordClasses()
{
    // The calls pass nothing to each other and give no result that is looked at here. A feature
    // that brings its own record classes needs its header included above and its register call in
    // this list, or its tables are loaded without their classes being known.
    registerCommonRecordClasses();
    registerFormulaRecordClasses();
    registerAchievementRecordClasses();
    registerActivityRecordClasses();
    registerArenaRecordClasses();
    registerAudioRecordClasses();
    registerBackpackRecordClasses();
    registerBattlespaceRecordClasses();
    registerClientSetRecordClasses();
    registerDramaRecordClasses();
    registerEquipRecordClasses();
    registerEquipTowerRecordClasses();
    registerRuleRemarkRecordClasses();
    registerGoldMonsterRecordClasses();
    registerGuideRecordClasses();
    registerTimeDungeonRecordClasses();
    registerLoginRecordClasses();
    registerLotteryRecordClasses();
    registerMaskWordRecordClasses();
    registerMailRecordClasses();
    registerMstKingRecordClasses();
    registerPotentialRecordClasses();
    registerRandomNameRecordClasses();
    registerRankingRecordClasses();
    registerRoleRecordClasses();
    registerShopRecordClasses();
    registerVipRecordClasses();
    registerExchangeRecordClasses();
    registerSkillRecordClasses();
    registerTaskRecordClasses();
    registerTeamRecordClasses();
    registerFormationRecordClasses();
    registerWorldMapRecordClasses();
    registerTipRecordClasses();
    registerBubbleRecordClasses();
}

// The registry is used for the load alone, while the registration works without it. A second
// registry can therefore be filled by another call, since repeating the registration does no harm.
void registerAndLoadTables(GameData& data)
{
    // Has to stay ahead of the load: the classes must be known by the time the tables are read.
    registerGameRecordClasses();
    data.loadTablesData();
}
