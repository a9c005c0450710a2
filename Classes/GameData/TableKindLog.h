#ifndef GAMEDATA_TABLEKINDLOG_H
#define GAMEDATA_TABLEKINDLOG_H

#include <set>
#include <string>
#include <vector>

#include "GameData/RecordField.h"

// While the rows of one table are turned into records: logs a cell whose JSON kind is not the kind its
// record class reads, naming the table, the row's id and the column, once per column of the table (a
// column written wrongly on every row is one mistake, not a line per row). Rows are made records as the
// file is read, so its lines (and others held here) wait for flush(): a file found broken after some
// rows logs only its fault.
class TableKindLog : public RecordField::KindWatch
{
public:
    // The name is the caller's, and must outlive the log: copied, it had cost an allocation for most
    // tables, 11 thousand instructions a load of the shipped data against 3 (callgrind).
    explicit TableKindLog(const std::string& strTableName);

    // The id of the row whose record is built next.
    void setRowId(int nId) { m_nRowId = nId; }
    void onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found) override;
    // A line of the table's load, printf-like, logged by flush().
    void hold(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // Logs the lines held so far, in their order.
    void flush();

private:
    const std::string& m_strTableName;
    int m_nRowId;
    std::set<std::string, std::less<>> m_reportedColumns;
    std::vector<std::string> m_heldLines;
};

#endif
