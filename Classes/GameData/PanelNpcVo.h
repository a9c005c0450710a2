#ifndef GAMEDATA_PANELNPCVO_H
#define GAMEDATA_PANELNPCVO_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordTable.h"

// A row of "PanelNpcConfig": the picture of the character beside a module panel, by panel id.
class PanelNpcVo : public cocos2d::CCObject
{
public:
    explicit PanelNpcVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nBaseId, BaseId, "id"), (TableText, m_strNpcId, NpcId, "npcId"))
};

// The table of "PanelNpcConfig".
class PanelNpcTable : public RecordTable<PanelNpcTable, PanelNpcVo>
{
public:
    using RecordTable::RecordTable;
    static PanelNpcTable* sharedTable();

    // Null, logged with the table and id, for a panel without a figure.
    PanelNpcVo* indexPncVoByBaseId(int nPanelId);
};

#endif
