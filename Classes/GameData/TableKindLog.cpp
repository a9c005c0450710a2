#include "GameData/TableKindLog.h"

#include "CCConsole.h"

TableKindLog::TableKindLog(const std::string& strTableName) : m_strTableName(strTableName), m_nRowId(0) {}

void TableKindLog::onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found)
{
    if (!m_reportedColumns.insert(pszColumn).second) return;
    cocos2d::CCLog("Table %s id %d: column %s holds %s where %s is read; read as %s", m_strTableName.c_str(),
                   m_nRowId, pszColumn, RecordField::describeType(found), RecordField::getKindName(expected),
                   expected == RecordField::kKindText ? "\"\"" : expected == RecordField::kKindFlag ? "false" : "0");
}
