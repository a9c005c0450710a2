/*
 * Holds how one attribute is shown and turns its raw value into text by its type.
 */
#include "GameData/CommonModel.h"

#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

AttributeDescription::AttributeDescription(const RecordRow& row)
    : m_nAttributeId(RecordField::readInt(row, "id")),
      m_strDescription(RecordField::readString(row, "description")),
      m_strIcon(RecordField::readString(row, "icon")),
      m_nType(RecordField::readInt(row, "type"))
{
}

void AttributeDescription::getAttrStrValue(int nValue, std::string& strResult)
{
    // Dividing as float keeps the tenths: 125 gives 12.5, where integer division would give 12.
    // Type 0 is written undivided.
    if (m_nType != 0)
        strResult = "+" + Utils::converFloatToString(static_cast<float>(nValue) / 10.0f) + "%";
    else
        strResult = Utils::convertToString(nValue);
}

void registerCommonRecordClasses()
{
    DATA_RECORD_CLASSES(AttributeDescription);
}
