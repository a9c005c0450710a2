#include "GameModule/GameClientConfig/ClientSetModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

ClientSetVo::ClientSetVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readString(row, "title")),
      m_strDetail(RecordField::readString(row, "detail")),
      m_nOrder(RecordField::readInt(row, "order")),
      m_strImage(RecordField::readString(row, "image"))
{
}

void registerClientSetRecordClasses()
{
    DataRecordFactory::registerRecordClass<ClientSetVo>("ClientSetVo");
}
