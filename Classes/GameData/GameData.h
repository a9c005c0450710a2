#ifndef GAMEDATA_GAMEDATA_H
#define GAMEDATA_GAMEDATA_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CCObject.h"
#include "GameData/DataRecordFactory.h"

class RecordRowReader;

namespace cocos2d {
class CCDictionary;
struct CCFileText;
}
class DataTable;
struct DataTableInfo;

// The registry of data tables: every registered table is read from "data/" + name + ".json" at start
// and its records are looked up by table name and key text for the rest of the process. Broken files
// and rows are logged with the table (and id) and skipped; the rest always loads.
class GameData
{
public:
    GameData();
    virtual ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    void initSingleton() {}

    // Adds a table to the list loadTablesData reads.
    void registerTable(std::string strName, std::string strKeyColumn);
    const std::map<std::string, std::string>& getTableList() const { return m_tableList; }

    // Creates the tables that have a class of their own, then loads every registered table in
    // ascending byte order of its name.
    void loadTablesData();
    // False when the file is missing, unreadable or not a JSON array: the table is then not registered.
    bool loadTable(const std::string& strName, const std::string& strKeyColumn);
    // Retains the table. A name that is already registered keeps its first table.
    void addTable(const std::string& strName, cocos2d::CCObject* pTable);
    // Puts the table, retained, in place of the loaded table of that name, for every lookup; for tests
    // that change a table for a while and then put the first one back. The table it held, whose
    // reference passes to the caller; null, and nothing changes, when no table of that name is loaded.
    cocos2d::CCObject* replaceTable(const std::string& strName, cocos2d::CCObject* pTable);

    // The record of a key text, to be cast to the table's record class. A table that is not loaded, an
    // empty id or an id without a record logs the table and id and gives null.
    cocos2d::CCObject* getRecordFromTableById(const std::string& strTableName, std::string strId);
    cocos2d::CCObject* getRecordFromTableById(const std::string& strTableName, int nId);
    // The records of a loaded table in file order; null (logged) for a table that is not loaded.
    cocos2d::CCDictionary* getTableDictionaryByName(const std::string& strTableName);
    // The table of that name when it has a class of its own; null otherwise.
    DataTable* getTableByName(const char* pszTableName);

    std::size_t getLoadedTableCount() const { return m_tableMap.size(); }

private:
    // In byte order of the name.
    typedef std::vector<std::pair<std::string, cocos2d::CCObject*>> LoadedTables;

    DataTable* findLoadedTable(const std::string& strTableName);
    // The first loaded table whose name is not before strTableName.
    LoadedTables::iterator loadedTableAt(const std::string& strTableName);
    // loadTable, adding " Name (RecordClass)" to strPlainRowTables when the table's record class is not
    // registered and its rows are kept as plain rows.
    // `pInfo` is the table's catalogue entry (null outside it), `pOwnTable` its table of its own (null when
    // it has none). `reader`, `strPath` (which is given the file's path) and `sharedText` (which is given the
    // text of a table whose rows become records) serve the tables read one after another, keeping their
    // memory between them.
    bool readTable(const std::string& strName, const std::string& strKeyColumn, const DataTableInfo* pInfo,
                   DataTable* pOwnTable, std::string& strPlainRowTables, RecordRowReader& reader,
                   std::string& strPath, cocos2d::CCFileText& sharedText);

    cocos2d::CCDictionary* m_pOwnClassTables;
    std::map<std::string, std::string> m_tableList;
    // A list rather than a tree: tables load in name order and are appended, without a node allocated and
    // freed for each; adding them went from 67 to 17 thousand instructions a load of the shipped data
    // (callgrind).
    LoadedTables m_tableMap;
};

// The registry singleton (Singleton<GameModuleData>::instanceInit()), filled with the whole catalogue.
// The record classes are registered from above, by whoever loads the tables, before they load.
class GameModuleData : public GameData
{
public:
    GameModuleData();
    virtual void initDataTable();
};

#endif
