/*
 * Builds one bubble line from a table row, reading its columns once at construction, and registers
 * the classes so that the factory can make them by name.
 */
#include "GameData/BubbleVo.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/PanelNpcVo.h"
#include "GameData/RecordField.h"

BubbleVo::BubbleVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nType(RecordField::readInt(row, "type")),
      m_nPreId(RecordField::readInt(row, "preId")),
      m_nContinueId(RecordField::readInt(row, "continueId")),
      m_nTrigger(RecordField::readInt(row, "trigger")),
      m_nParameter(RecordField::readInt(row, "parameter")),
      m_nClickArea(RecordField::readInt(row, "area")),
      m_nMstId(RecordField::readInt(row, "mstId")),
      m_nCount(RecordField::readInt(row, "count")),
      m_strContent(RecordField::readText(row, "contents"))
{
}

void registerBubbleRecordClasses()
{
    // Rows made before this runs come out as DataRowRecord, since the factory finds no creator for
    // them yet.
    DATA_RECORD_CLASSES(BubbleVo, PanelNpcVo);
    DATA_TABLE_CLASSES(PanelNpcTable);
}
