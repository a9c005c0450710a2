#ifndef GAMEMODULE_GAMESKILL_SKILLDATAMODEL_H
#define GAMEMODULE_GAMESKILL_SKILLDATAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/DataTable.h"

// A row of "SkillConfig", keyed by "skillId". List-valued texts are kept whole; their users split them.
class SkillBaseVo : public cocos2d::CCObject
{
public:
    explicit SkillBaseVo(const RecordRow& row);

    virtual int getSkillId() const { return m_nSkillId; }
    virtual std::string getName() const { return m_strName; }
    virtual std::string getConActive() const { return m_strConActive; }
    virtual std::string getSkillIcon() const { return m_strSkillIcon; }
    virtual std::string getDescription() const { return m_strDescription; }
    virtual int getMaxLevel() const { return m_nMaxLevel; }
    virtual int getSkillType() const { return m_nSkillType; }
    virtual int getSkillTree() const { return m_nSkillTree; }
    virtual int getEffect() const { return m_nEffect; }
    virtual std::string getEffectEyes() const { return m_strEffectEyes; }
    virtual std::string getEffectIts() const { return m_strEffectIts; }
    virtual std::string getEffectItsDelay() const { return m_strEffectItsDelay; }
    virtual int getEffectBulletType() const { return m_nEffectBulletType; }
    virtual std::string getEffectBullet() const { return m_strEffectBullet; }
    // Entries joined by "|", parts of an entry by "_".
    virtual std::string getEffectHit() const { return m_strEffectHit; }
    virtual std::string getEffectHitDelay() const { return m_strEffectHitDelay; }
    // "AudioConfig" ids of the cast and hit sounds.
    virtual int getEffectSound() const { return m_nEffectSound; }
    virtual int getEffectHitSound() const { return m_nEffectHitSound; }
    virtual int getLink() const { return m_nLink; }
    virtual std::string getPreArrow() const { return m_strPreArrow; }
    // 1 active, 2 passive, 3 absolute, 4 combination, 5 talent.
    virtual int getSkillIconType() const { return m_nSkillIconType; }
    virtual bool getSkillName() const { return m_bSkillName; }

private:
    int m_nSkillId;
    TableText m_strName;
    TableText m_strConActive;
    TableText m_strSkillIcon;
    TableText m_strDescription;
    int m_nMaxLevel;
    int m_nSkillType;
    int m_nSkillTree;
    int m_nEffect;
    TableText m_strEffectEyes;
    TableText m_strEffectIts;
    TableText m_strEffectItsDelay;
    int m_nEffectBulletType;
    TableText m_strEffectBullet;
    TableText m_strEffectHit;
    TableText m_strEffectHitDelay;
    int m_nEffectSound;
    int m_nEffectHitSound;
    int m_nLink;
    TableText m_strPreArrow;
    int m_nSkillIconType;
    bool m_bSkillName;
};

// A row of "BuffConfig": a buff that skills put on units.
class SkillBufferVo : public cocos2d::CCObject
{
public:
    explicit SkillBufferVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getGroup() const { return m_nGroup; }
    virtual std::string getName() const { return m_strName; }
    // Read from "Description", capital D, as the table spells it.
    virtual std::string getDescription() const { return m_strDescription; }
    virtual int getCoolTime() const { return m_nCoolTime; }
    virtual std::string getEffectIcon() const { return m_strEffectIcon; }
    virtual int getEffect() const { return m_nEffect; }
    virtual std::string getEffectIts() const { return m_strEffectIts; }

private:
    int m_nId;
    int m_nGroup;
    TableText m_strName;
    TableText m_strDescription;
    int m_nCoolTime;
    TableText m_strEffectIcon;
    int m_nEffect;
    TableText m_strEffectIts;
};

// The table of "SkillConfig": its rows become SkillBaseVo records.
class SkillBaseTable : public DataTable
{
public:
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn);
    // The registry's "SkillConfig" table; null while it is not loaded.
    static SkillBaseTable* sharedTable();

    SkillBaseTable(const char* pszTableName, const char* pszKeyColumn);

    void makeRecord(const RecordRow& row, int nId) override;
    // The record of the registry's "SkillConfig" table under a key text; null when the table is not
    // loaded or no record has the key.
    static SkillBaseVo* indexRecordForKey(const char* pszKey);
};

// Registers the record classes of the skills and their table with the record factory.
void registerSkillRecordClasses();

#endif
