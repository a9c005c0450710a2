#ifndef GAMEMODULE_GAMETEAM_PETMODEL_H
#define GAMEMODULE_GAMETEAM_PETMODEL_H

#include <map>
#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/RecordTable.h"

// A row of "PetConfig": the base record of a hero.
class PetBaseAttrVo : public cocos2d::CCObject
{
public:
    explicit PetBaseAttrVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }

    CC_SYNTHESIZE_READONLY(int, m_nGroup, Group);
    CC_SYNTHESIZE_READONLY(std::string, m_strDescript, Descript);
    CC_SYNTHESIZE_READONLY(int, m_nType, Type);
    CC_SYNTHESIZE_READONLY(int, m_nHpMax, HpMax);
    CC_SYNTHESIZE_READONLY(int, m_nMinPhysiAttack, MinPhysiAttack);
    CC_SYNTHESIZE_READONLY(int, m_nMaxPhysiAttack, MaxPhysiAttack);
    CC_SYNTHESIZE_READONLY(int, m_nPhysiDefense, PhysiDefense);
    CC_SYNTHESIZE_READONLY(int, m_nMagicDefense, MagicDefense);
    CC_SYNTHESIZE_READONLY(int, m_nMinMagicAttack, MinMagicAttack);
    CC_SYNTHESIZE_READONLY(int, m_nMaxMagicAttack, MaxMagicAttack);
    CC_SYNTHESIZE_READONLY(int, m_nHit, Hit);
    CC_SYNTHESIZE_READONLY(int, m_nDodge, Dodge);
    CC_SYNTHESIZE_READONLY(int, m_nCritical, Critical);
    CC_SYNTHESIZE_READONLY(int, m_nCriticalResist, CriticalResist);
    CC_SYNTHESIZE_READONLY(int, m_nBlock, Block);
    CC_SYNTHESIZE_READONLY(int, m_nFocus, Focus);
    CC_SYNTHESIZE_READONLY(int, m_nSpeed, Speed);
    CC_SYNTHESIZE_READONLY(int, m_nGrowUp, GrowUp);
    CC_SYNTHESIZE_READONLY(std::string, m_strActiveSkill, ActiveSkill);
    CC_SYNTHESIZE_READONLY(std::string, m_strClientSkill, ClientSkill);
    CC_SYNTHESIZE_READONLY(std::string, m_strPassiveSkill, PassiveSkill);
    CC_SYNTHESIZE_READONLY(int, m_nLevel, Level);
    CC_SYNTHESIZE_READONLY(int, m_nPrestigeLevel, PrestigeLevel);
    CC_SYNTHESIZE_READONLY(int, m_nVipLevel, VipLevel);
    CC_SYNTHESIZE_READONLY(int, m_nFriendlyLimit, FriendlyLimit);
    CC_SYNTHESIZE_READONLY(int, m_nCost, Cost);
    CC_SYNTHESIZE_READONLY(int, m_nCostBack, CostBack);
    CC_SYNTHESIZE_READONLY(bool, m_bBook, Book);
    CC_SYNTHESIZE_READONLY(std::string, m_strAttrAdd, AttrAdd);
    CC_SYNTHESIZE_READONLY(int, m_nAudioId, AudioId);
    // Gained per level.
    CC_SYNTHESIZE_READONLY(float, m_fHpGrow, HpGrow);
    CC_SYNTHESIZE_READONLY(float, m_fPhyAttGrow, PhyAttGrow);
    CC_SYNTHESIZE_READONLY(float, m_fMagAttGrow, MagAttGrow);
    CC_SYNTHESIZE_READONLY(float, m_fPhyDefGrow, PhyDefGrow);
    CC_SYNTHESIZE_READONLY(float, m_fMagDefGrow, MagDefGrow);
    CC_SYNTHESIZE_READONLY(float, m_fCriticalGrow, CriticalGrow);
    CC_SYNTHESIZE_READONLY(float, m_fSpeedGrow, SpeedGrow);
    // The three rating bars of the hero detail.
    CC_SYNTHESIZE_READONLY(int, m_nLiveRate, LiveRate);
    CC_SYNTHESIZE_READONLY(int, m_nOutputRate, OutputRate);
    CC_SYNTHESIZE_READONLY(int, m_nAssistRate, AssistRate);
    // Soul stones needed to summon the hero.
    CC_SYNTHESIZE_READONLY(int, m_nSoulStoneNum, SoulStoneNum);
    // "goodsId_count": what a draw of an owned hero turns into.
    CC_SYNTHESIZE_READONLY(std::string, m_strRecoveryNum, RecoveryNum);
    // Where the stones are got: "kind_positionId|positionId" entries joined by "#".
    CC_SYNTHESIZE_READONLY(std::string, m_strPositionId, PositionId);
    CC_SYNTHESIZE_READONLY(int, m_nGolden, Golden);
    CC_SYNTHESIZE_READONLY(int, m_nOrder, Order);
    CC_SYNTHESIZE_READONLY(int, m_nModelSize, ModelSize);
    CC_SYNTHESIZE_READONLY(bool, m_bCanRecruited, CanRecruited);
    CC_SYNTHESIZE_READONLY(std::string, m_strSkillDesc, SkillDesc);

public:
    virtual std::string getName() const { return m_strName; }
    virtual int getGenre() const { return m_nGenre; }
    virtual int getIdentity() const { return m_nIdentity; }
    virtual int getQuality() const { return m_nQuality; }
    // The head image name, a decimal number as text.
    virtual std::string getHeadIcon() const { return m_strHeadIcon; }
    virtual int getSoulStoneId() const { return m_nSoulStoneId; }
    virtual int getJob() const { return m_nJob; }
    // The star the hero starts with.
    virtual int getStarCount() const { return m_nStarCount; }
    // The figure's model number as text.
    virtual std::string getModel() const { return m_strModel; }

private:
    int m_nId;
    TableText m_strName;
    int m_nGenre;
    int m_nIdentity;
    int m_nQuality;
    TableText m_strHeadIcon;
    int m_nSoulStoneId;
    int m_nJob;
    int m_nStarCount;
    TableText m_strModel;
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
    explicit PetStarConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getPetId() const { return m_nPetId; }
    virtual int getStar() const { return m_nStar; }
    virtual int getSuccessRate() const { return m_nSuccessRate; }
    // Empty on the top star.
    virtual std::string getCostItems() const { return m_strCostItems; }
    virtual std::string getCostMoneys() const { return m_strCostMoneys; }
    virtual int getAddAttribute() const { return m_nAddAttribute; }

    // The stone of the star rise: the first cost entry; 0 and 0 on the top star.
    int getConStoneId() const;
    int getConStoneNum() const;

private:
    int m_nId;
    int m_nPetId;
    int m_nStar;
    int m_nSuccessRate;
    TableText m_strCostItems;
    TableText m_strCostMoneys;
    int m_nAddAttribute;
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
    explicit PetGrowUpRateVo(const RecordRow& row);

    CC_SYNTHESIZE_READONLY(int, m_nId, Id);
    CC_SYNTHESIZE_READONLY(int, m_nPetBaseId, PetBaseId);
    CC_SYNTHESIZE_READONLY(int, m_nQualityIdentity, QualityIdentity);
    CC_SYNTHESIZE_READONLY(float, m_fHpMax, HpMax);
    CC_SYNTHESIZE_READONLY(float, m_fPhysiAttack, PhysiAttack);
    CC_SYNTHESIZE_READONLY(float, m_fMagicAttack, MagicAttack);
    CC_SYNTHESIZE_READONLY(float, m_fPhysiDefense, PhysiDefense);
    CC_SYNTHESIZE_READONLY(float, m_fMagicDefense, MagicDefense);
    CC_SYNTHESIZE_READONLY(float, m_fHit, Hit);
    CC_SYNTHESIZE_READONLY(float, m_fDodge, Dodge);
    CC_SYNTHESIZE_READONLY(float, m_fCritical, Critical);
    CC_SYNTHESIZE_READONLY(float, m_fCriticalResist, CriticalResist);
    CC_SYNTHESIZE_READONLY(float, m_fSpeed, Speed);
    CC_SYNTHESIZE_READONLY(float, m_fBlock, Block);
    CC_SYNTHESIZE_READONLY(float, m_fFocus, Focus);
    // The hero's stone and how many; empty at the top quality.
    CC_SYNTHESIZE_READONLY(std::string, m_strCostItems, CostItems);
    CC_SYNTHESIZE_READONLY(std::string, m_strCostMoneys, CostMoneys);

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
    explicit PetSkillClientVo(const RecordRow& row);

    CC_SYNTHESIZE_READONLY(int, m_nId, Id);
    CC_SYNTHESIZE_READONLY(int, m_nPetBaseId, PetBaseId);
    CC_SYNTHESIZE_READONLY(int, m_nQuality, Quality);
    // Skill ids joined by "|".
    CC_SYNTHESIZE_READONLY(std::string, m_strActSkill, ActSkill);
    CC_SYNTHESIZE_READONLY(std::string, m_strClientSkill, ClientSkill);
    // "attributeKey_value" entries joined by "|".
    CC_SYNTHESIZE_READONLY(std::string, m_strAttributeOfSkill, AttributeOfSkill);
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
    explicit EvolutionConfigVo(const RecordRow& row);

    CC_SYNTHESIZE_READONLY(int, m_nId, Id);
    CC_SYNTHESIZE_READONLY(int, m_nEvoType, EvoType);
    CC_SYNTHESIZE_READONLY(int, m_nBeforeId, BeforeId);
    CC_SYNTHESIZE_READONLY(int, m_nAfterId, AfterId);
    CC_SYNTHESIZE_READONLY(std::string, m_strCostItems, CostItems);
    CC_SYNTHESIZE_READONLY(std::string, m_strCostMoneys, CostMoneys);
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
    explicit QualityUpgradeClientVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getQuality() const { return m_nQuality; }
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    virtual int getUpgradeCount() const { return m_nUpgradeCount; }

private:
    int m_nId;
    int m_nQuality;
    int m_nQualityIdentity;
    int m_nUpgradeCount;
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
