#include "GameGuider/GuideModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

GuideConfigVo::GuideConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strDialogue(RecordField::readString(row, "dialogue")),
      m_strImage(RecordField::readString(row, "npcImage")),
      m_strName(RecordField::readString(row, "name"))
{
}

GuideGroupVo::GuideGroupVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nGroup(RecordField::readInt(row, "group")),
      m_strBeginDesc(RecordField::readString(row, "beginDesc")),
      m_strEndDesc(RecordField::readString(row, "endDesc"))
{
}

GuideGroupTable* GuideGroupTable::sharedTable()
{
    return sharedTableNamed(GuideGroupConfig);
}

GuideGroupVo* GuideGroupTable::indexRecordForKey(const char* pszKey)
{
    GuideGroupTable* pTable = sharedTable();
    if (!pTable || !pszKey) return nullptr;
    return dynamic_cast<GuideGroupVo*>(pTable->_indexRecordForKey(pszKey));
}

void registerGuideRecordClasses()
{
    DATA_RECORD_CLASSES(GuideConfigVo);
    DATA_TABLE_CLASSES(GuideGroupTable);
}
