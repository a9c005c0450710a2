#include "GameData/TableKindLog.h"

#include <cstdarg>
#include <cstdio>

#include "CCConsole.h"

TableKindLog::TableKindLog(const std::string& strTableName) : m_strTableName(strTableName), m_nRowId(0) {}

void TableKindLog::onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found)
{
    if (!m_reportedColumns.insert(pszColumn).second) return;
    hold("Table %s id %d: column %s holds %s where %s is read; read as %s", m_strTableName.c_str(), m_nRowId,
         pszColumn, RecordField::describeType(found), RecordField::getKindName(expected),
         expected == RecordField::kKindText ? "\"\"" : expected == RecordField::kKindFlag ? "false" : "0");
}

void TableKindLog::hold(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    va_list count;
    va_copy(count, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, count);
    va_end(count);
    std::string strLine(nLength > 0 ? static_cast<std::size_t>(nLength) : 0, '\0');
    if (nLength > 0) std::vsnprintf(&strLine[0], strLine.size() + 1, pszFormat, args);
    va_end(args);
    m_heldLines.push_back(std::move(strLine));
}

void TableKindLog::flush()
{
    for (const std::string& strLine : m_heldLines) cocos2d::CCLog("%s", strLine.c_str());
    m_heldLines.clear();
}
