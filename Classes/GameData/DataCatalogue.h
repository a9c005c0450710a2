#ifndef GAMEDATA_DATACATALOGUE_H
#define GAMEDATA_DATACATALOGUE_H

#include <cstddef>
#include <string>

// One data table as the registry knows it: the column whose integer value keys the rows, the record
// class built from each row and, for the tables that have one, the table class with the key column it
// is created with.
struct DataTableInfo
{
    const char* m_pszName;
    const char* m_pszKeyColumn;
    const char* m_pszRecordClass;
    const char* m_pszTableClass;  // "" when the table is a plain DataTable
    const char* m_pszTableClassKeyColumn;
};

// Every table the client loads at start, in load order.
class DataCatalogue
{
public:
    static std::size_t count();
    static const DataTableInfo& at(std::size_t nIndex);
    // Null for a name that is not in the catalogue.
    static const DataTableInfo* find(const std::string& strName);
};

#endif
