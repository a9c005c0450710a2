#ifndef GAMEDATA_TABLEKINDLOG_H
#define GAMEDATA_TABLEKINDLOG_H

#include <set>
#include <string>
#include <vector>

#include "GameData/RecordField.h"
#include "GameData/RowNotice.h"

// While the rows of one table are turned into records: logs a cell whose JSON kind is not the kind its
// record class reads, naming the table, the row's id and the column, once per column of the table (a
// column written wrongly on every row is one mistake, not a line per row). Rows are made records as the
// file is read, so its lines (and others held here) wait for flush(): a file found broken after some
// rows logs only its fault. The rows of one data notice (noteRow) log one line: the first
// row's, and when more rows have it, their count and first numbers after it; a table whose 100,000 rows
// repeat a key writes one line, not 100,000.
class TableKindLog : public RecordField::KindWatch, public RowNoticeWatch
{
public:
    // The name is the caller's, and must outlive the log: copied, it had cost an allocation for most
    // tables, 11 thousand instructions a load of the shipped data against 3 (callgrind).
    explicit TableKindLog(const std::string& strTableName);

    // The id of the row whose record is built next.
    void setRowId(int nId) { m_nRowId = nId; }
    void onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found) override;
    void onRowNotice(const char* pszNotice, int nNumber, const char* pszFormat, va_list args) override;
    // A line of the table's load, printf-like, logged by flush().
    void hold(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // Logs the lines held so far, in their order.
    void flush();

private:
    static constexpr std::size_t kNumbersShown = 5;

    struct Notice
    {
        std::string m_strText;
        // The held line of its first row.
        std::size_t m_nLine;
        std::size_t m_nRows;
        int m_aNumbers[kNumbersShown];
    };

    const std::string& m_strTableName;
    int m_nRowId;
    std::set<std::string, std::less<>> m_reportedColumns;
    std::vector<std::string> m_heldLines;
    // A load has a handful of notices at most: found by a walk.
    std::vector<Notice> m_notices;
};

#endif
