#include "GameModule/GameActivity/ActivityModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

ActivityTabConfigVo::ActivityTabConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readString(row, "title")),
      m_nOrder(RecordField::readInt(row, "order")),
      m_strImage(RecordField::readString(row, "image"))
{
}

ActivityIconConfigVo::ActivityIconConfigVo(const RecordRow& row)
    : m_nTypeId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readString(row, "title")),
      m_strImage(RecordField::readString(row, "image"))
{
}

void registerActivityRecordClasses()
{
    DATA_RECORD_CLASSES(ActivityTabConfigVo, ActivityIconConfigVo);
}
