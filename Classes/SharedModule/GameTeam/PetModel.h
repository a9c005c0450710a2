#ifndef GAMEMODULE_GAMETEAM_PETMODEL_H
#define GAMEMODULE_GAMETEAM_PETMODEL_H

#include <map>
#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordTable.h"

// A row of "PetConfig": the base record of a hero.
class PetBaseAttrVo : public cocos2d::CCObject
{
public:
    explicit PetBaseAttrVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nGroup, Group, "group"),
                  (TableText, m_strDescript, Descript, "descript"),
                  (int, m_nType, Type, "type"),
                  (int, m_nHpMax, HpMax, "hpMax"),
                  (int, m_nMinPhysiAttack, MinPhysiAttack, "minPhysiAttack"),
                  (int, m_nMaxPhysiAttack, MaxPhysiAttack, "maxPhysiAttack"),
                  (int, m_nPhysiDefense, PhysiDefense, "physiDefense"),
                  (int, m_nMagicDefense, MagicDefense, "magicDefense"),
                  (int, m_nMinMagicAttack, MinMagicAttack, "minMagicAttack"),
                  (int, m_nMaxMagicAttack, MaxMagicAttack, "maxMagicAttack"),
                  (int, m_nHit, Hit, "hit"),
                  (int, m_nDodge, Dodge, "dodge"),
                  (int, m_nCritical, Critical, "critical"),
                  (int, m_nCriticalResist, CriticalResist, "criticalResist"),
                  (int, m_nBlock, Block, "block"),
                  (int, m_nFocus, Focus, "focus"),
                  (int, m_nSpeed, Speed, "speed"),
                  (int, m_nGrowUp, GrowUp, "growUp"),
                  (TableText, m_strActiveSkill, ActiveSkill, "activeSkill"),
                  (TableText, m_strClientSkill, ClientSkill, "clientSkill"),
                  (TableText, m_strPassiveSkill, PassiveSkill, "passiveSkill"),
                  (int, m_nLevel, Level, "level"),
                  (int, m_nPrestigeLevel, PrestigeLevel, "prestigeLevel"),
                  (int, m_nVipLevel, VipLevel, "vipLevel"),
                  (int, m_nFriendlyLimit, FriendlyLimit, "firendlyLimit"),
                  (int, m_nCost, Cost, "cost"),
                  (int, m_nCostBack, CostBack, "costBack"),
                  (bool, m_bBook, Book, "book"),
                  (TableText, m_strAttrAdd, AttrAdd, "attrAdd"),
                  (int, m_nAudioId, AudioId, "audioId"),
                  // Gained per level.
                  (float, m_fHpGrow, HpGrow, "hpGrow"),
                  (float, m_fPhyAttGrow, PhyAttGrow, "phyAttGrow"),
                  (float, m_fMagAttGrow, MagAttGrow, "magAttGrow"),
                  (float, m_fPhyDefGrow, PhyDefGrow, "phyDefGrow"),
                  (float, m_fMagDefGrow, MagDefGrow, "magDefGrow"),
                  (float, m_fCriticalGrow, CriticalGrow, "criticalGrow"),
                  (float, m_fSpeedGrow, SpeedGrow, "speedGrow"),
                  // The three rating bars of the hero detail.
                  (int, m_nLiveRate, LiveRate, "liveRate"),
                  (int, m_nOutputRate, OutputRate, "outputRate"),
                  (int, m_nAssistRate, AssistRate, "assistRate"),
                  // Soul stones needed to summon the hero.
                  (int, m_nSoulStoneNum, SoulStoneNum, "soulStoneNum"),
                  // "goodsId_count": what a draw of an owned hero turns into.
                  (TableText, m_strRecoveryNum, RecoveryNum, "recoveryGoods"),
                  // Where the stones are got: "kind_positionId|positionId" entries joined by "#".
                  (TableText, m_strPositionId, PositionId, "PositionId"),
                  (int, m_nGolden, Golden, "golden"),
                  (int, m_nOrder, Order, "order"),
                  (int, m_nModelSize, ModelSize, "modelSize"),
                  (bool, m_bCanRecruited, CanRecruited, "canRecruited"),
                  (TableText, m_strSkillDesc, SkillDesc, "skillDesc"),
                  (int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (int, m_nGenre, Genre, "genre"),
                  (int, m_nIdentity, Identity, "qualityIdentity"),
                  (int, m_nQuality, Quality, "quality"),
                  // The head image name, a decimal number as text.
                  (TableText, m_strHeadIcon, HeadIcon, "headIcon"),
                  (int, m_nSoulStoneId, SoulStoneId, "soulStoneId"),
                  (int, m_nJob, Job, "job"),
                  // The star the hero starts with.
                  (int, m_nStarCount, StarCount, "star"),
                  // The figure's model number as text.
                  (TableText, m_strModel, Model, "model"))
};

// The table of "PetConfig", with its heroes also by soul stone.
class PetBaseAttrTable : public RecordTable<PetBaseAttrTable, PetBaseAttrVo>
{
public:
    using RecordTable::RecordTable;
    static PetBaseAttrTable* sharedTable();

    void indexFurther(PetBaseAttrVo* pHero, int nId) override;
    // Null when the table is not loaded or has no such hero.
    static PetBaseAttrVo* indexRecord(int nBaseId);
    // The record under a key text; null when none.
    static PetBaseAttrVo* indexRecordForKey(const std::string& strKey);
    // The hero whose soul stone is that goods (when several share it, the one whose id sorts first as
    // text); null when none.
    static PetBaseAttrVo* getPetBaseAttrVoByStoneId(int nStoneId);
    // The same question of this table.
    PetBaseAttrVo* findByStoneId(int nStoneId) const;

private:
    std::map<int, PetBaseAttrVo*> m_heroesByStone;
};

// A row of "PetStarConfig": one star step of a hero.
class PetStarConfigVo : public cocos2d::CCObject
{
public:
    explicit PetStarConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPetId, PetId, "petId"),
                  (int, m_nStar, Star, "star"),
                  (int, m_nSuccessRate, SuccessRate, "successRate"),
                  // Empty on the top star.
                  (TableText, m_strCostItems, CostItems, "costItems"),
                  (TableText, m_strCostMoneys, CostMoneys, "costMoneys"),
                  (int, m_nAddAttribute, AddAttribute, "addAttribute"))

    // The stone of the star rise: the first cost entry; 0 and 0 on the top star.
    int getConStoneId() const;
    int getConStoneNum() const;
};

class PetStarConfigTable : public RecordTable<PetStarConfigTable, PetStarConfigVo>
{
public:
    using RecordTable::RecordTable;
    static PetStarConfigTable* sharedTable();
    // The star of the first row, in file order, whose cost items are empty; 0 when none.
    int getFirstStarWithoutCost();
    // The same on the loaded table; 0 while it is not loaded: the top star a hero reaches without cost.
    static int maxStarNormal();
    // The same among the rows of one hero: its top star.
    int getTopStarOfPet(int nPetId);
    // The first row, in file order, of that hero and star; null when none.
    PetStarConfigVo* findRowInFileOrder(int nPetId, int nStar);

    void indexFurther(PetStarConfigVo* pRow, int nId) override;
    // Null when the table is not loaded or has no row of that hero and star.
    static PetStarConfigVo* indexRecord(int nPetId, int nStar);

private:
    PairKeyIndex<PetStarConfigVo> m_byPetAndStar;
};

// A row of "PetGrowConfig": one quality step of a hero, with the growth of each attribute per level at
// that step and the cost of rising from it.
class PetGrowUpRateVo : public cocos2d::CCObject
{
public:
    explicit PetGrowUpRateVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPetBaseId, PetBaseId, "petId"),
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  (float, m_fHpMax, HpMax, "hpMax"),
                  (float, m_fPhysiAttack, PhysiAttack, "physiAttack"),
                  (float, m_fMagicAttack, MagicAttack, "magicAttack"),
                  (float, m_fPhysiDefense, PhysiDefense, "physiDefense"),
                  (float, m_fMagicDefense, MagicDefense, "magicDefense"),
                  (float, m_fHit, Hit, "hit"),
                  (float, m_fDodge, Dodge, "dodge"),
                  (float, m_fCritical, Critical, "critical"),
                  (float, m_fCriticalResist, CriticalResist, "criticalResist"),
                  (float, m_fSpeed, Speed, "speed"),
                  (float, m_fBlock, Block, "block"),
                  (float, m_fFocus, Focus, "focus"),
                  // The hero's stone and how many; empty at the top quality.
                  (TableText, m_strCostItems, CostItems, "costItems"),
                  (TableText, m_strCostMoneys, CostMoneys, "costMoneys"))

public:
    int getConStoneId() const;
    int getConStoneNum() const;
};

class PetGrowUpRateTable : public RecordTable<PetGrowUpRateTable, PetGrowUpRateVo>
{
public:
    using RecordTable::RecordTable;
    static PetGrowUpRateTable* sharedTable();

    void indexFurther(PetGrowUpRateVo* pRow, int nId) override;
    // Null when the table is not loaded or has no row of that hero and quality identity.
    static PetGrowUpRateVo* indexRecord(int nPetId, int nQualityIdentity);
    // The row under the key that follows the pair's in text order (after 10019 comes 1002); null when the
    // pair has no row or is the last.
    static PetGrowUpRateVo* indexNextRecord(int nPetId, int nQualityIdentity);
    // The quality identity of the first row, in file order, of that hero above the given one; 0 when none.
    int getNextQualityIdentity(int nPetId, int nQualityIdentity);

private:
    PairKeyIndex<PetGrowUpRateVo> m_byPetAndStep;
};

// A row of "PetSkillConfig": the skills of a hero at one quality grade.
class PetSkillClientVo : public cocos2d::CCObject
{
public:
    explicit PetSkillClientVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPetBaseId, PetBaseId, "petId"),
                  (int, m_nQuality, Quality, "quality"),
                  // Skill ids joined by "|".
                  (TableText, m_strActSkill, ActSkill, "activeSkill"),
                  (TableText, m_strClientSkill, ClientSkill, "clientSkill"),
                  // "attributeKey_value" entries joined by "|".
                  (TableText, m_strAttributeOfSkill, AttributeOfSkill, "attributeOfSkill"))
};

class PetSkillClientTable : public RecordTable<PetSkillClientTable, PetSkillClientVo>
{
public:
    using RecordTable::RecordTable;
    static PetSkillClientTable* sharedTable();

    void indexFurther(PetSkillClientVo* pRow, int nId) override;
    // Null when the table is not loaded or has no row of that hero and grade.
    static PetSkillClientVo* indexRecord(int nPetId, int nQuality);

private:
    PairKeyIndex<PetSkillClientVo> m_byPetAndGrade;
};

// A row of "EvolutionConfig". Loaded with its index; nothing looks it up yet.
class EvolutionConfigVo : public cocos2d::CCObject
{
public:
    explicit EvolutionConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nEvoType, EvoType, "evolutionType"),
                  (int, m_nBeforeId, BeforeId, "beforeId"),
                  (int, m_nAfterId, AfterId, "afterId"),
                  (TableText, m_strCostItems, CostItems, "costItems"),
                  (TableText, m_strCostMoneys, CostMoneys, "costMoneys"))
};

class EvolutionConfigTable : public RecordTable<EvolutionConfigTable, EvolutionConfigVo>
{
public:
    using RecordTable::RecordTable;

    void indexFurther(EvolutionConfigVo* pRow, int nId) override;
    // Null when no row has that id before and kind.
    EvolutionConfigVo* indexRecord(int nBeforeId, int nEvoType) const
    {
        return m_byBeforeAndType.find(nBeforeId, nEvoType);
    }

private:
    PairKeyIndex<EvolutionConfigVo> m_byBeforeAndType;
};

// A row of "QualityConfig": a quality identity and the grade (frame colour) it shows.
class QualityUpgradeClientVo : public cocos2d::CCObject
{
public:
    explicit QualityUpgradeClientVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nQuality, Quality, "quality"),
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  (int, m_nUpgradeCount, UpgradeCount, "count"))
};

// The table of "QualityConfig", also by quality identity.
class QualityUpgradeClientTable : public RecordTable<QualityUpgradeClientTable, QualityUpgradeClientVo>
{
public:
    using RecordTable::RecordTable;
    static QualityUpgradeClientTable* sharedTable();

    void indexFurther(QualityUpgradeClientVo* pRow, int nId) override;
    // Null when the table is not loaded or no row has that identity.
    static QualityUpgradeClientVo* indexRecord(int nQualityIdentity);
    // The grade of an identity; 1 when no row has it.
    static int getQuality(int nQualityIdentity);

private:
    std::map<int, QualityUpgradeClientVo*> m_byIdentity;
};

// Registers the record and table classes of the heroes with the record factory.
void registerTeamRecordClasses();

#endif
