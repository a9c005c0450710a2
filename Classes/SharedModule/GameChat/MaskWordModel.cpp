/*
 * Keeps the text of a row's "word" column and makes the record class known.
 */
#include "SharedModule/GameChat/MaskWordModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

MaskWordVo::MaskWordVo(const RecordRow& row) : m_strWord(RecordField::readText(row, "word"))
{
}

void registerMaskWordRecordClasses()
{
    DATA_RECORD_CLASSES(MaskWordVo);
}
