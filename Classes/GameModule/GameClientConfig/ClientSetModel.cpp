#include "GameModule/GameClientConfig/ClientSetModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

ClientSetVo::ClientSetVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readText(row, "title")),
      m_strDetail(RecordField::readText(row, "detail")),
      m_nOrder(RecordField::readInt(row, "order")),
      m_strImage(RecordField::readText(row, "image"))
{
}

void registerClientSetRecordClasses()
{
    DATA_RECORD_CLASSES(ClientSetVo);
}
