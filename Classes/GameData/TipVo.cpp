/*
 * Fills a tip from the named columns of its table row and registers TipVo with the record factory
 * through DATA_RECORD_CLASSES.
 */
#include "GameData/TipVo.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

TipVo::TipVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nType(RecordField::readInt(row, "type")),
      m_nColor(RecordField::readInt(row, "color")),
      m_strCode(RecordField::readText(row, "code")),
      m_strTips(RecordField::readText(row, "tips"))
{
}

void registerTipRecordClasses()
{
    DATA_RECORD_CLASSES(TipVo);
}
