#ifndef GAMEGUIDER_GUIDEMODEL_H
#define GAMEGUIDER_GUIDEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "GameData/RecordTable.h"

// A row of "GuideConfig": one NPC dialogue of the tutorial.
class GuideConfigVo : public cocos2d::CCObject
{
public:
    explicit GuideConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strDialogue, Dialogue, "dialogue"),
                  // The NPC picture: its first non-empty piece between "_" names the file.
                  (TableText, m_strImage, Image, "npcImage"),
                  // The speaker's name.
                  (TableText, m_strName, Name, "name"))
    virtual void setId(int nId) { m_nId = nId; }
    // Kept for the record's shape; rows do not fill them and the guide does not read them.
    virtual int getAreaState() const { return m_nAreaState; }
    virtual void setAreaState(int nValue) { m_nAreaState = nValue; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int nValue) { m_nType = nValue; }
    virtual int getTrigger() const { return m_nTrigger; }
    virtual void setTrigger(int nValue) { m_nTrigger = nValue; }
    virtual int getGuorp() const { return m_nGuorp; }
    virtual void setGuorp(int nValue) { m_nGuorp = nValue; }
    virtual int getStep() const { return m_nStep; }
    virtual void setStep(int nValue) { m_nStep = nValue; }
    virtual int getRollback() const { return m_nRollback; }
    virtual void setRollback(int nValue) { m_nRollback = nValue; }

private:
    int m_nAreaState = 0;
    int m_nType = 0;
    int m_nTrigger = 0;
    int m_nGuorp = 0;
    int m_nStep = 0;
    int m_nRollback = 0;
};

// A row of "GuideGroupConfig": one numbered analytics step of a new player's way.
class GuideGroupVo : public cocos2d::CCObject
{
public:
    explicit GuideGroupVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nGroup, Group, "group"),
                  // The identifier reported for the step's begin and completion.
                  (TableText, m_strBeginDesc, BeginDesc, "beginDesc"),
                  (TableText, m_strEndDesc, EndDesc, "endDesc"))
};

// The table of "GuideGroupConfig".
class GuideGroupTable : public RecordTable<GuideGroupTable, GuideGroupVo>
{
public:
    using RecordTable::RecordTable;

    // The registry's table; null while it is not loaded.
    static GuideGroupTable* sharedTable();
    // The record of a key (the step number in decimal); null when there is none or no table.
    static GuideGroupVo* indexRecordForKey(const char* pszKey);
};

// Makes the guide's records and table known to the registry's factory.
void registerGuideRecordClasses();

#endif
