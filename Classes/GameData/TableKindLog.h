#ifndef GAMEDATA_TABLEKINDLOG_H
#define GAMEDATA_TABLEKINDLOG_H

#include <set>
#include <string>

#include "GameData/RecordField.h"

// While the rows of one table are turned into records: logs a cell whose JSON kind is not the kind its
// record class reads, naming the table, the row's id and the column, once per column of the table (a
// column written wrongly on every row is one mistake, not a line per row).
class TableKindLog : public RecordField::KindWatch
{
public:
    explicit TableKindLog(const std::string& strTableName);

    // The id of the row whose record is built next.
    void setRowId(int nId) { m_nRowId = nId; }
    void onKindMiss(const char* pszColumn, RecordField::Kind expected, CSJson::ValueType found) override;

private:
    std::string m_strTableName;
    int m_nRowId;
    std::set<std::string, std::less<>> m_reportedColumns;
};

#endif
