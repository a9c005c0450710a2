/*
 * Holds the fixed list that ties a data table's name to its key column, its record class and,
 * where it has one, its table class. The classes are plain text here, so the list needs none of
 * their headers; DataRecordFactory looks the texts up among the classes registered with it.
 * count() and at() serve a walk in load order, while find() searches by name. Both rest on the
 * same order, so a new row goes where its name's text sorts, not simply at the end.
 */
#include "GameData/DataCatalogue.h"

#include "GameData/TableNames.h"

#include <algorithm>
#include <iterator>

namespace {

// In load order (ascending byte order of the name). Table class "" means the table needs none.
const DataTableInfo s_catalogue[] = {
    {ActivityIconConfig, "id", "ActivityIconConfigVo", "", "id"},
    {ActivityTabConfig, "id", "ActivityTabConfigVo", "", "id"},
    {ArenaRankRewardConfig, "id", "RankArenaVo", "", "id"},
    {ArenaRewardConfig, "plevel", "ArenaRewardVo", "", "id"},
    {ArenaTaskConfig, "id", "ArenaTaskVo", "", "id"},
    {ArenaWishConfig, "id", "ArenaWishVo", "", "id"},
    {AttrDescription, "id", "AttributeDescription", "", "id"},
    {AudioConfig, "id", "AudioVo", "", "id"},
    {BubbleConfig, "id", "BubbleVo", "", "id"},
    {BuffConfig, "id", "SkillBufferVo", "", "id"},
    {ChargeDataConfig, "id", "ChargeConfigVo", "", "id"},
    {ClientSetConfig, "id", "ClientSetVo", "", "id"},
    {ConditionConfig, "id", "ConditionVo", "", "id"},
    {CrystalCostConfig, "id", "CrystalCostConfigVo", "CrystalCostConfigTable", "id"},
    {DailyTask, "id", "TaskConfig", "", "id"},
    {DialogueNPCConfig, "id", "DialogueNPCConfigVo", "", "id"},
    {DramagroupConfig, "id", "DramagroupVo", "", "id"},
    {EquipConfig, "id", "EquipVo", "EquipTable", "id"},
    {EquipSaleConfig, "id", "EquipSaleVo", "", "id"},
    {EquipTowerPositionConfig, "id", "EquipTowerPositionBaseVo", "", "id"},
    {EquipWishConfig, "id", "EquipBlessValueVo", "EquipBlessValueTable", "id"},
    {EvilMsFightConfig, "id", "EvilMsFightVo", "", "id"},
    {EvolutionConfig, "id", "EvolutionConfigVo", "EvolutionConfigTable", "id"},
    {ExchangeConfig, "id", "ExchangeVo", "ExchangeTable", "id"},
    {FamilyNameConfig, "id", "FamilyNameVo", "", "id"},
    {FormationConfig, "id", "FormationBaseVo", "", "id"},
    {FormationUpgradeConfig, "level", "FormationUpgradeVo", "", "id"},
    {FormulaConfig, "id", "FormulaVo", "", "id"},
    {GreatNameConfig, "id", "GreatNameVo", "", "id"},
    {GuideConfig, "id", "GuideConfigVo", "", "id"},
    {GuideGroupConfig, "id", "GuideGroupVo", "GuideGroupTable", "id"},
    {ItemConfig, "id", "ItemVo", "ItemTable", "id"},
    {ItemTypeConfig, "id", "ItemTypeConfigVo", "", "id"},
    {LevelGiftConfig, "id", "TaskConfig", "", "id"},
    {LoopTaskConfig, "id", "TaskConfig", "", "id"},
    {LoopTaskRewardsConfig, "id", "LoopTaskRwdConfigVo", "", "id"},
    {LoopTaskStageConfig, "id", "LoopTaskStageConfigVo", "", "id"},
    {LotteryConfig, "id", "LuckyDrawConfigVo", "LuckyDrawConfigTable", "id"},
    {LotteryModuleConfig, "id", "LotteryModuleVo", "LotteryModuleTable", "id"},
    {LotteryTypeConfig, "id", "LotteryTypeVo", "LotteryTypeTable", "id"},
    {MailConfig, "id", "MailBaseVo", "", "id"},
    {MapConfig, "id", "MapVo", "", "id"},
    {MapEventConfig, "id", "MapEventConfigVo", "", "id"},
    {MapStarRewardsConfig, "id", "MapStarRewardsVo", "", "id"},
    {MapStarRewardsDropConfig, "id", "MapStarRewardsDropVo", "", "id"},
    {MaskWordConfig, "id", "MaskWordVo", "", "id"},
    {MissionConfig, "id", "TaskConfig", "", "id"},
    {MonsterConfig, "id", "MonsterVo", "", "id"},
    {MstKingConfig, "id", "MstKingVo", "MstKingTable", "id"},
    {MstKingGrowConfig, "id", "MstKingGrowConfigVo", "MstKingGrowConfigTable", "id"},
    {MstKingSkillClientConfig, "id", "MstKingSkillClientVo", "MstKingSkillClientTable", "id"},
    {MstKingStarConfig, "id", "MstKingStarVo", "MstKingStarTable", "id"},
    {MstSitConfig, "id", "MstSitVo", "", "id"},
    {MstkingSkillDescConfig, "id", "MstKingSkillDescVo", "", "id"},
    {MysticalShopConfig, "id", "ShopMstNewBaseVo", "", "id"},
    {NewRewardConfig, "id", "RewardNewBaseVo", "", "id"},
    {PanelNpcConfig, "id", "PanelNpcVo", "PanelNpcTable", "id"},
    {PetAssociationRewardConfig, "id", "PetAssociationRewardVo", "", "id"},
    {PetCombinationConfig, "id", "PetCombinationVo", "", "id"},
    {PetConfig, "id", "PetBaseAttrVo", "PetBaseAttrTable", "id"},
    {PetGainRewardConfig, "id", "PetGainVo", "", "id"},
    {PetGrowConfig, "id", "PetGrowUpRateVo", "PetGrowUpRateTable", "id"},
    {PetRaceConfig, "id", "PetRaceVo", "", "id"},
    {PetSkillConfig, "id", "PetSkillClientVo", "PetSkillClientTable", "id"},
    {PetStarConfig, "id", "PetStarConfigVo", "PetStarConfigTable", "id"},
    {PetUpQualityRewardConfig, "id", "PetUpQualityRewardVo", "", "id"},
    {PetUpStarRewardConfig, "id", "PetUpStarRewardVo", "", "id"},
    {NotableNoticeConfig, "id", "NotableNoticeConfigVo", "", "id"},
    {PlotConfig, "id", "PlotVo", "", "id"},
    {PositionConfig, "id", "PositionVo", "", "id"},
    {PrestigeConfig, "id", "PrestigeVo", "", "id"},
    {QualityConfig, "id", "QualityUpgradeClientVo", "QualityUpgradeClientTable", "id"},
    {EquipRefineConfig, "id", "EquipRefineCostVo", "EquipRefineCostTable", "id"},
    {RewardOrderConfig, "id", "RewardOrderVo", "", "id"},
    {RoleTalentConfig, "id", "RoleTalentVo", "", "id"},
    {EquipRuleRemarkConfig, "id", "EquipRuleRemarkVo", "", "id"},
    {SignConfig, "id", "SymbolNameVo", "", "id"},
    {SignInConfig, "id", "SignInConfigVo", "", "id"},
    {SkillConfig, "skillId", "SkillBaseVo", "SkillBaseTable", "skillId"},
    {EquipSmeltRateConfig, "id", "EquipSmeltRateVo", "", "id"},
    {SpecialLotteryConfig, "id", "SpecialLotteryVo", "SpecialLotteryTable", "id"},
    {StarRuleConfig, "id", "EquipUpgradeVo", "EquipUpgradeTable", "level"},
    {TalentConfig, "id", "TalentConfigVo", "", "id"},
    {TaskDropConfig, "id", "TaskDropConfigVo", "", "id"},
    {TimeDungeonConfig, "id", "TimeDungeonConfigVo", "", "id"},
    {TimeDungeonCustomConfig, "id", "TimeDungeonCustomConfigVo", "", "id"},
    {TipConfig, "id", "TipVo", "", "id"},
    {UIAudioConfig, "id", "UIAudioVo", "", "id"},
    {UpStarItemConfig, "id", "StarItemVo", "", "id"},
    {UpgradeConfig, "level", "UpgradeConfigVo", "", "id"},
    {VipConfig, "level", "VipConfigVo", "", "id"},
    {WeekLoginTaskConfig, "id", "TaskConfig", "", "id"},
    {WorldPositionConfig, "areaId", "WorldPositionVo", "", "id"},
};

}  // namespace
std::size_t DataCatalogue::count()
{
    // Taken from the array itself, so adding or removing a row needs no number changed elsewhere.
    return sizeof(s_catalogue) / sizeof(s_catalogue[0]);
}

// nIndex must be below count(), as the array is indexed directly. A row's two key columns are
// independent: StarRuleConfig keys its rows by "id" but creates its table class with "level".
// Where the table class is "", DataRecordFactory::createTable() returns before reading the last
// column, so the "id" that ends the FormationUpgradeConfig row, keyed by "level", has no effect
// there. A record class may serve several tables, as TaskConfig does, so it does not identify a
// table.
const DataTableInfo& DataCatalogue::at(std::size_t nIndex)
{
    return s_catalogue[nIndex];
}

// Halves the range at each step, so a name is settled in about seven comparisons instead of a walk
// through the list. The match is exact, upper and lower case being different. The result points
// into the constant list, so it stays valid and is not the caller's to free.
const DataTableInfo* DataCatalogue::find(const std::string& strName)
{
    // The catalogue is in ascending byte order of the name.
    const DataTableInfo* pEnd = std::end(s_catalogue);
    // Finds the first row whose name does not sort before strName. The predicate takes the row
    // first and the name second and must hold while the row comes before the name, which is when
    // compare() gives a positive number. With rows "A", "C" and "E" and the name "C", it holds for
    // "A" but not for "C", so the search ends on "C".
    const DataTableInfo* pFound = std::lower_bound(
        std::begin(s_catalogue), pEnd, strName,
        [](const DataTableInfo& info, const std::string& name) { return name.compare(info.m_pszName) > 0; });
    // lower_bound gives a place, not a match: with the same three rows, "D" ends on "E" and "F"
    // ends past the last row. The end test has to come first, because pEnd has no name to read.
    if (pFound == pEnd || strName != pFound->m_pszName) return nullptr;
    return pFound;
}
