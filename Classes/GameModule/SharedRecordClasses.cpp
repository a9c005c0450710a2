/*
 * Binds the names of the shared data records to the C++ classes that hold them, by filling the
 * registrations of DataRecordFactory. It keeps no state of its own: a single function makes a
 * fixed list of calls, and the includes supply the classes named in them. The bindings matter when
 * tables are loaded, so the call belongs before that loading.
 */
#include "GameModule/SharedRecordClasses.h"

#include "GameData/DataRecordFactory.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameModule/GameAudio/AudioModel.h"
#include "GameModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameSkill/SkillDataModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "GameModule/GameTeam/PetModel.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "GameUI/CommonUI/TipsManager.h"

void registerSharedRecordClasses()
{
    // The string is the key, and the compiler does not check it against the class beside it;
    // renaming a class leaves its key as written.
    DataRecordFactory::registerRecordClass<UpgradeConfigVo>("UpgradeConfigVo");
    DataRecordFactory::registerRecordClass<TaskDropConfigVo>("TaskDropConfigVo");
    DataRecordFactory::registerRecordClass<MapStarRewardsDropVo>("MapStarRewardsDropVo");
    DataRecordFactory::registerRecordClass<RewardNewBaseVo>("RewardNewBaseVo");
    DataRecordFactory::registerRecordClass<MstKingVo>("MstKingVo");
    DataRecordFactory::registerRecordClass<PetBaseAttrVo>("PetBaseAttrVo");
    DataRecordFactory::registerRecordClass<MonsterVo>("MonsterVo");
    DataRecordFactory::registerRecordClass<SkillBaseVo>("SkillBaseVo");
    // The one table class among these calls; SkillBaseVo is registered separately as a record
    // class.
    DataRecordFactory::registerTableClass<SkillBaseTable>("SkillBaseTable");
    DataRecordFactory::registerRecordClass<SkillBufferVo>("SkillBufferVo");
    DataRecordFactory::registerRecordClass<PrestigeVo>("PrestigeVo");
    DataRecordFactory::registerRecordClass<ConditionVo>("ConditionVo");
    DataRecordFactory::registerRecordClass<AudioVo>("AudioVo");
    DataRecordFactory::registerRecordClass<UIAudioVo>("UIAudioVo");
    DataRecordFactory::registerRecordClass<TipVo>("TipVo");
}
