/*
 * Fills a rule text record with its ids, title and description from a table row, and registers the
 * record class with the record factory.
 */
#include "GameModule/GameEquip/EquipRuleRemarkModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

EquipRuleRemarkVo::EquipRuleRemarkVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nRemarkId(RecordField::readInt(row, "remarkId")),
      m_strRemarkTitle(RecordField::readText(row, "remarkTitle")),
      m_strDescription(RecordField::readText(row, "description"))
{
}

void registerRuleRemarkRecordClasses()
{
    DATA_RECORD_CLASSES(EquipRuleRemarkVo);
}
