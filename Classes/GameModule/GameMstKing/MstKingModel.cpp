#include "GameModule/GameMstKing/MstKingModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

MstKingVo::MstKingVo(const CSJson::Value& row)
    : m_nBaseId(RecordField::readInt(row, "id")),
      m_strName(RecordField::readString(row, "name")),
      m_nJob(RecordField::readInt(row, "job"))
{
}

void registerMstKingRecordClasses()
{
    DataRecordFactory::registerRecordClass<MstKingVo>("MstKingVo");
}
