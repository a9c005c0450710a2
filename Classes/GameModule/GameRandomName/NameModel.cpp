#include "GameModule/GameRandomName/NameModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

FamilyNameVo::FamilyNameVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")), m_strFamilyName(RecordField::readText(row, "familyname"))
{
}

GreatNameVo::GreatNameVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strName(RecordField::readText(row, "name")),
      m_nGender(RecordField::readInt(row, "gender"))
{
}

SymbolNameVo::SymbolNameVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")), m_strSign(RecordField::readText(row, "sign"))
{
}

void registerRandomNameRecordClasses()
{
    DATA_RECORD_CLASSES(FamilyNameVo, GreatNameVo, SymbolNameVo);
}
