#ifndef GAMEMODULE_GAMETEAM_PETMODEL_H
#define GAMEMODULE_GAMETEAM_PETMODEL_H

#include <map>
#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"
#include "GameData/RecordTable.h"

// A row of "PetConfig": the base record of a hero.
class PetBaseAttrVo : public cocos2d::CCObject
{
public:
    explicit PetBaseAttrVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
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
    std::string m_strName;
    int m_nGenre;
    int m_nIdentity;
    int m_nQuality;
    std::string m_strHeadIcon;
    int m_nSoulStoneId;
    int m_nJob;
    int m_nStarCount;
    std::string m_strModel;
};

// The table of "PetConfig", with its heroes also by soul stone.
class PetBaseAttrTable : public RecordTable<PetBaseAttrTable, PetBaseAttrVo>
{
public:
    using RecordTable::RecordTable;
    static PetBaseAttrTable* sharedTable();

    bool buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey) override;
    // Null when the table is not loaded or has no such hero.
    static PetBaseAttrVo* indexRecord(int nBaseId);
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
    explicit PetStarConfigVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
    virtual int getPetId() const { return m_nPetId; }
    virtual int getStar() const { return m_nStar; }
    virtual int getSuccessRate() const { return m_nSuccessRate; }
    // Empty on the top star.
    virtual std::string getCostItems() const { return m_strCostItems; }
    virtual std::string getCostMoneys() const { return m_strCostMoneys; }
    virtual int getAddAttribute() const { return m_nAddAttribute; }

private:
    int m_nId;
    int m_nPetId;
    int m_nStar;
    int m_nSuccessRate;
    std::string m_strCostItems;
    std::string m_strCostMoneys;
    int m_nAddAttribute;
};

class PetStarConfigTable : public RecordTable<PetStarConfigTable, PetStarConfigVo>
{
public:
    using RecordTable::RecordTable;
    static PetStarConfigTable* sharedTable();
    // The star of the first row, in file order, whose cost items are empty; 0 when none.
    int getFirstStarWithoutCost();
};

// A row of "QualityConfig": a quality identity and the grade (frame colour) it shows.
class QualityUpgradeClientVo : public cocos2d::CCObject
{
public:
    explicit QualityUpgradeClientVo(const CSJson::Value& row);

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

    bool buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey) override;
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
