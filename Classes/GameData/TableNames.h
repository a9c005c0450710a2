/*
 * Declares the shared string constants by which code names a data table. Each takes its text from
 * one definition in a source file, so the registry lookup and the file path follow that text and
 * not the C++ identifier: renaming a constant alone changes neither. All have the same type, so
 * the compiler cannot tell one table's name from another's.
 */
#ifndef GAMEDATA_TABLENAMES_H
#define GAMEDATA_TABLENAMES_H

// One constant per data table: its name in the registry and its file, "data/" + name + ".json".
// Callers always pass these, never literal names.

extern const char* const ActivityIconConfig;
// A new name needs a definition as well: with the declaration alone, code using it compiles and
// then fails to link. The defining file must include this header or repeat extern, because a const
// at namespace scope is otherwise local to its source file.
extern const char* const ActivityTabConfig;
extern const char* const ArenaRankRewardConfig;
extern const char* const ArenaRewardConfig;
extern const char* const ArenaTaskConfig;
extern const char* const ArenaWishConfig;
// Like DailyTask, without the Config ending, so a constant's name cannot be built by adding that
// ending.
extern const char* const AttrDescription;
extern const char* const AudioConfig;
extern const char* const BubbleConfig;
extern const char* const BuffConfig;
extern const char* const ChargeDataConfig;
extern const char* const ClientSetConfig;
extern const char* const ConditionConfig;
extern const char* const CrystalCostConfig;
extern const char* const DailyTask;
extern const char* const DialogueNPCConfig;
extern const char* const DramagroupConfig;
extern const char* const EquipConfig;
extern const char* const EquipSaleConfig;
extern const char* const EquipTowerPositionConfig;
extern const char* const EquipWishConfig;
// Spelled with Ms, where the two names at the end of the file have Mst.
extern const char* const EvilMsFightConfig;
extern const char* const EvolutionConfig;
extern const char* const ExchangeConfig;
extern const char* const FamilyNameConfig;
extern const char* const FormationConfig;
extern const char* const FormationUpgradeConfig;
extern const char* const FormulaConfig;
extern const char* const GreatNameConfig;
extern const char* const GuideConfig;
extern const char* const GuideGroupConfig;
extern const char* const ItemConfig;
extern const char* const ItemTypeConfig;
extern const char* const LevelGiftConfig;
extern const char* const LoopTaskConfig;
extern const char* const LoopTaskRewardsConfig;
extern const char* const LoopTaskStageConfig;
extern const char* const LotteryConfig;
extern const char* const LotteryModuleConfig;
extern const char* const LotteryTypeConfig;
extern const char* const MailConfig;
extern const char* const MapConfig;
extern const char* const MapEventConfig;
extern const char* const MapStarRewardsConfig;
extern const char* const MapStarRewardsDropConfig;
extern const char* const MaskWordConfig;
extern const char* const MissionConfig;
extern const char* const MonsterConfig;
extern const char* const MstKingConfig;
extern const char* const MstKingGrowConfig;
extern const char* const MstKingSkillClientConfig;
extern const char* const MstKingStarConfig;
extern const char* const MstSitConfig;
// A small k, unlike the MstKing names above; identifiers are case sensitive, so the two spellings
// are not interchangeable.
extern const char* const MstkingSkillDescConfig;
extern const char* const MysticalShopConfig;
extern const char* const NewRewardConfig;
extern const char* const PanelNpcConfig;
extern const char* const PetAssociationRewardConfig;
extern const char* const PetCombinationConfig;
extern const char* const PetConfig;
extern const char* const PetGainRewardConfig;
extern const char* const PetGrowConfig;
extern const char* const PetRaceConfig;
extern const char* const PetSkillConfig;
extern const char* const PetStarConfig;
extern const char* const PetUpQualityRewardConfig;
extern const char* const PetUpStarRewardConfig;
// Out of the alphabetical order kept around it, as are EquipRefineConfig, EquipRuleRemarkConfig
// and EquipSmeltRateConfig further down. Search the whole list before adding a name; the order
// itself has no effect.
extern const char* const NotableNoticeConfig;
extern const char* const PlotConfig;
extern const char* const PositionConfig;
extern const char* const PrestigeConfig;
extern const char* const QualityConfig;
extern const char* const EquipRefineConfig;
extern const char* const RewardOrderConfig;
extern const char* const RoleTalentConfig;
extern const char* const EquipRuleRemarkConfig;
// Easily taken for SignInConfig. The mix-up compiles, and RecordTable::sharedTableNamed then
// yields null if the table found is of another class.
extern const char* const SignConfig;
extern const char* const SignInConfig;
extern const char* const SkillConfig;
extern const char* const EquipSmeltRateConfig;
extern const char* const SpecialLotteryConfig;
extern const char* const StarRuleConfig;
extern const char* const TalentConfig;
extern const char* const TaskDropConfig;
extern const char* const TimeDungeonConfig;
extern const char* const TimeDungeonCustomConfig;
extern const char* const TipConfig;
extern const char* const UIAudioConfig;
extern const char* const UpStarItemConfig;
extern const char* const UpgradeConfig;
extern const char* const VipConfig;
extern const char* const WeekLoginTaskConfig;
extern const char* const WorldPositionConfig;

// Named tables that are neither registered nor loaded: a lookup fails as for a missing table.
extern const char* const EvilMstHurtRankRewardConfig;
// With no table registered under the name, RecordTable::sharedTableNamed returns null, so its
// result must be checked before use.
extern const char* const EvilMstLevelRankRewardConfig;

#endif
