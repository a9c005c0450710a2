#include "GameModule/GameTeam/PetModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

PetBaseAttrVo::PetBaseAttrVo(const CSJson::Value& row)
    : m_nId(RecordField::readInt(row, "id")), m_strName(RecordField::readString(row, "name"))
{
}

void registerTeamRecordClasses()
{
    DataRecordFactory::registerRecordClass<PetBaseAttrVo>("PetBaseAttrVo");
}
