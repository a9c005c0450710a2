/*
 * Two constant lists state what cells of the shipped tables must hold: one gives the JSON kind of
 * a column, the other says how a column's text splits into ids and which table those ids name.
 * Both are plain data, and the splitting and looking up happen in the checker that reads them. The
 * lists are built on first use and handed out by const reference, so callers share one copy and
 * cannot alter it. A new column is covered by adding a row here, unless its shape is new, which
 * also needs a ReferenceShape value.
 */
#include "SampleWorldRules.h"

#include "GameData/TableNames.h"

namespace {
// Constants at namespace scope have internal linkage, so the same short name in another source
// file cannot clash with this one.
const RecordField::Kind kInt = RecordField::kKindInteger;
const RecordField::Kind kText = RecordField::kKindText;
const RecordField::Kind kFlag = RecordField::kKindFlag;
}  // namespace

// A rule here speaks of the JSON kind alone and never of the value: "group" set to any integer
// satisfies kInt, while the same digits in quotes are text and break it. Whether an integer names
// an existing row is a matter for the reference list.
const std::vector<ColumnKindRule>& getSampleWorldKindRules()
{
    // The rows hold pointers to the table and column names, not copies, so whatever is put here
    // must live as long as the program, as string literals do.
    static const std::vector<ColumnKindRule> s_rules = {
        // Shared widgets and the guide.
        {GuideGroupConfig, "group", kInt},
        {GuideGroupConfig, "beginDesc", kText},
        {GuideGroupConfig, "endDesc", kText},
    };
    return s_rules;
}

// References are followed one step at a time. A mission's rewardId names TaskDropConfig rows, the
// rewardId of such a row names a NewRewardConfig row, and the detail of that one is read by its
// rewardType. Each link has its own rule, so a broken one belongs to the table that holds the bad
// cell, not to the mission that leads there.
const std::vector<ReferenceRule>& getSampleWorldReferenceRules()
{
    // Fields go in by position: table, column, shape, target, kind column. The last two are both C
    // strings, so swapping them still compiles. Pick the shape from the cell's format, not from
    // the column name: rewardId is a single id in TaskDropConfig, an id list in MissionConfig, id
    // and count in EquipTowerPositionConfig, and goods type and id in PositionConfig. With
    // kRefCostList and ItemConfig, "20001_10" asks for item row 20001 and a count of 10. The
    // target need not be items: TalentConfig uses the same shape with attribute ids.
    static const std::vector<ReferenceRule> s_rules = {
        // Heroes and the monster king.
        {PetConfig, "soulStoneId", kRefId, ItemConfig, nullptr},
        {PetConfig, "qualityIdentity", kRefId, QualityConfig, nullptr},
        {PetConfig, "audioId", kRefId, AudioConfig, nullptr},
        {PetConfig, "activeSkill", kRefIdList, SkillConfig, nullptr},
        {PetConfig, "clientSkill", kRefIdList, SkillConfig, nullptr},
        {PetConfig, "recoveryGoods", kRefCostList, ItemConfig, nullptr},
        {PetGrowConfig, "petId", kRefId, PetConfig, nullptr},
        {PetGrowConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {PetGrowConfig, "costMoneys", kRefMoneyList, nullptr, nullptr},
        {PetStarConfig, "petId", kRefId, PetConfig, nullptr},
        {PetStarConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {PetStarConfig, "costMoneys", kRefMoneyList, nullptr, nullptr},
        {PetSkillConfig, "petId", kRefId, PetConfig, nullptr},
        {PetSkillConfig, "activeSkill", kRefIdList, SkillConfig, nullptr},
        {PetSkillConfig, "clientSkill", kRefIdList, SkillConfig, nullptr},
        {EvolutionConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {EvolutionConfig, "costMoneys", kRefMoneyList, nullptr, nullptr},
        {PetGainRewardConfig, "petId", kRefId, PetConfig, nullptr},
        {PetAssociationRewardConfig, "combinationId", kRefId, PetCombinationConfig, nullptr},
        {PetAssociationRewardConfig, "reward", kRefResourceList, nullptr, nullptr},
        {PetGainRewardConfig, "reward", kRefResourceList, nullptr, nullptr},
        {PetUpStarRewardConfig, "reward", kRefResourceList, nullptr, nullptr},
        {PetUpQualityRewardConfig, "reward", kRefResourceList, nullptr, nullptr},
        {PetUpQualityRewardConfig, "qualityIdentity", kRefId, QualityConfig, nullptr},
        {PetCombinationConfig, "condition", kRefIdList, PetConfig, nullptr},
        {ArenaRankRewardConfig, "reward", kRefResourceList, nullptr, nullptr},
        {MonsterConfig, "activeSkill", kRefIdList, SkillConfig, nullptr},
        {MonsterConfig, "clientSkill", kRefIdList, SkillConfig, nullptr},
        {MstKingConfig, "clientSkills", kRefIdList, SkillConfig, nullptr},
        {MstKingConfig, "audioId", kRefId, AudioConfig, nullptr},
        {MstKingStarConfig, "heroId", kRefId, MstKingConfig, nullptr},
        {TalentConfig, "addAttributes", kRefCostList, AttrDescription, nullptr},
        {MstKingStarConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {MstKingStarConfig, "costMoneys", kRefMoneyList, nullptr, nullptr},
        {MstKingGrowConfig, "heroId", kRefId, MstKingConfig, nullptr},
        {MstKingGrowConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {MstKingGrowConfig, "costMoneys", kRefMoneyList, nullptr, nullptr},
        {MstKingSkillClientConfig, "heroId", kRefId, MstKingConfig, nullptr},
        {MstKingSkillClientConfig, "activeSkill", kRefIdList, SkillConfig, nullptr},
        {MstKingSkillClientConfig, "clientSkill", kRefIdList, SkillConfig, nullptr},
        // Campaign and dungeons.
        {PositionConfig, "mapId", kRefId, MapConfig, nullptr},
        {PositionConfig, "mapAreaId", kRefId, WorldPositionConfig, nullptr},
        {PositionConfig, "monster", kRefOptionalId, MonsterConfig, nullptr},
        {PositionConfig, "monsterFormation", kRefFormation, MonsterConfig, nullptr},
        {PositionConfig, "prePositions", kRefIdList, PositionConfig, nullptr},
        {WorldPositionConfig, "worldMapId", kRefId, MapConfig, nullptr},
        {WorldPositionConfig, "sequence", kRefIdList, PositionConfig, nullptr},
        {MapStarRewardsConfig, "areaId", kRefId, WorldPositionConfig, nullptr},
        {MapStarRewardsConfig, "rewards", kRefIdList, MapStarRewardsDropConfig, nullptr},
        {MapStarRewardsDropConfig, "rewardId", kRefId, NewRewardConfig, nullptr},
        {TimeDungeonCustomConfig, "dungeonId", kRefId, TimeDungeonConfig, nullptr},
        {TimeDungeonCustomConfig, "preId", kRefOptionalId, TimeDungeonCustomConfig, nullptr},
        {TimeDungeonCustomConfig, "monsterFormat", kRefFormation, MonsterConfig, nullptr},
        {DramagroupConfig, "value", kRefStageTrigger, PositionConfig, "type"},
        {PositionConfig, "rewardId", kRefGoodsList, nullptr, nullptr},
        {EquipTowerPositionConfig, "rewardId", kRefCostList, ItemConfig, nullptr},
        {BubbleConfig, "mstId", kRefOptionalId, MonsterConfig, nullptr},
        {BubbleConfig, "preId", kRefOptionalId, BubbleConfig, nullptr},
        {BubbleConfig, "continueId", kRefOptionalId, BubbleConfig, nullptr},
        // Goods, rewards and drops.
        {ItemConfig, "type", kRefId, ItemTypeConfig, nullptr},
        {StarRuleConfig, "costItems", kRefCostList, ItemConfig, nullptr},
        {NewRewardConfig, "detail", kRefRewardRow, nullptr, "rewardType"},
        {TaskDropConfig, "rewardId", kRefId, NewRewardConfig, nullptr},
        {MysticalShopConfig, "rewardId", kRefId, NewRewardConfig, nullptr},
        {ExchangeConfig, "sourceStuff", kRefCostList, ItemConfig, nullptr},
        {UpStarItemConfig, "itemId", kRefId, ItemConfig, nullptr},
        {MissionConfig, "rewardId", kRefIdList, TaskDropConfig, nullptr},
        {DailyTask, "rewardId", kRefIdList, TaskDropConfig, nullptr},
        {LevelGiftConfig, "rewardId", kRefIdList, TaskDropConfig, nullptr},
        {LoopTaskConfig, "rewardId", kRefIdList, TaskDropConfig, nullptr},
        {WeekLoginTaskConfig, "rewardId", kRefIdList, TaskDropConfig, nullptr},
        {SignInConfig, "rewards", kRefSignInRewards, nullptr, nullptr},
        {LoopTaskRewardsConfig, "firstRewards", kRefIdList, TaskDropConfig, nullptr},
        {LoopTaskRewardsConfig, "otherRewards", kRefIdList, TaskDropConfig, nullptr},
        {LoopTaskStageConfig, "firstRoundRewards", kRefIdList, TaskDropConfig, nullptr},
        {LoopTaskStageConfig, "otherRoundRewards", kRefIdList, TaskDropConfig, nullptr},
        // Lottery.
        {LotteryTypeConfig, "moduleId", kRefId, LotteryModuleConfig, nullptr},
        {LotteryConfig, "detail", kRefLotteryReward, nullptr, "rewardType"},
        {SpecialLotteryConfig, "detail", kRefLotteryReward, nullptr, "rewardType"},
        // Sound.
        {UIAudioConfig, "audioId", kRefId, AudioConfig, nullptr},
    };
    // Some rules point a table at itself, such as prePositions in PositionConfig or preId in
    // BubbleConfig. Where a row may have no predecessor in a single-id column, the shape is
    // kRefOptionalId, since plain kRefId would look for a row 0 or -1.
    return s_rules;
}
