/*
 * Keeps a whole row and looks a field up by name at each read, where a record such as BubbleVo
 * reads its columns once.
 */
#include "GameData/DataRowRecord.h"

#include "GameData/RecordField.h"

DataRowRecord::DataRowRecord(const CSJson::Value& row) : m_row(row) {}

DataRowRecord::DataRowRecord(CSJson::Value&& row) : m_row(std::move(row)) {}

int DataRowRecord::getIntField(const char* pszKey) const
{
    return RecordField::readInt(m_row, pszKey);
}

std::string DataRowRecord::getStringField(const char* pszKey) const
{
    return RecordField::readString(m_row, pszKey);
}
