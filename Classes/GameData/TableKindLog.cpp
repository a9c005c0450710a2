/*
 * Gathers the faults met while one table loads into m_heldLines and writes them out only in
 * flush(). A repeated notice adds no line: its entry in m_notices counts the rows and keeps the
 * index of the first row's line, which flush() completes before logging.
 */
#include "GameData/TableKindLog.h"

#include <cstdarg>
#include <cstdio>

#include "CCConsole.h"
#include "CCStringFormat.h"

TableKindLog::TableKindLog(const std::string& strTableName) : m_strTableName(strTableName), m_nRowId(0) {}

void TableKindLog::onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found)
{
    // insert() reports false for a column already in the set, so later misses end here.
    if (!m_reportedColumns.insert(pszColumn).second) return;
    hold("Table %s id %d: column %s holds %s where %s is read; read as %s", m_strTableName.c_str(), m_nRowId,
         pszColumn, RecordField::describeType(found), RecordField::getKindName(expected),
         expected == RecordField::kKindText ? "\"\"" : expected == RecordField::kKindFlag ? "false" : "0");
}

void TableKindLog::onRowNotice(const char* pszNotice, int nNumber, const char* pszFormat, va_list args)
{
    for (Notice& notice : m_notices) {
        if (notice.m_strText != pszNotice) continue;
        // Counting goes on when the array is full: a sixth row makes m_nRows 6, but its number is
        // dropped.
        if (notice.m_nRows < kNumbersShown) notice.m_aNumbers[notice.m_nRows] = nNumber;
        ++notice.m_nRows;
        return;
    }
    // The size before the push_back below is the index the new line will get.
    m_notices.push_back(Notice{pszNotice, m_heldLines.size(), 1, {nNumber}});
    m_heldLines.push_back(cocos2d::formatStringV(pszFormat, args));
}

void TableKindLog::hold(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_heldLines.push_back(cocos2d::formatStringV(pszFormat, args));
    va_end(args);
}

void TableKindLog::flush()
{
    for (const Notice& notice : m_notices) {
        if (notice.m_nRows < 2) continue;
        std::string& strLine = m_heldLines[notice.m_nLine];
        // Rows 7 and 9 under "repeat key, ids" add "; 2 rows in all repeat key, ids 7, 9".
        strLine.append("; ").append(std::to_string(notice.m_nRows)).append(" rows in all ").append(notice.m_strText);
        for (std::size_t i = 0; i < notice.m_nRows && i < kNumbersShown; ++i)
            strLine.append(i ? ", " : " ").append(std::to_string(notice.m_aNumbers[i]));
        if (notice.m_nRows > kNumbersShown) strLine.append(", ...");
    }
    // Cleared along with the lines, since a kept m_nLine would point into an emptied vector.
    m_notices.clear();
    for (const std::string& strLine : m_heldLines) cocos2d::CCLog("%s", strLine.c_str());
    m_heldLines.clear();
}
