#ifndef GAMEDATA_DATARECORDFACTORY_H
#define GAMEDATA_DATARECORDFACTORY_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordArena.h"
#include "GameData/RecordRow.h"

class DataTable;
struct DataTableInfo;

// Turns rows into records by table name. The catalogue says which record class (and, for some tables,
// which table class) belongs to a table; the features that own those classes register them here by
// class name before the tables load, so the registry never depends on the features.
class DataRecordFactory
{
public:
    // A new record (count 1, not autoreleased) built from one row, in the arena when one is given.
    typedef cocos2d::CCObject* (*RecordCreator)(const RecordRow& row, RecordArena* pArena);
    // A new autoreleased table of that name and key column.
    typedef DataTable* (*TableCreator)(const char* pszTableName, const char* pszKeyColumn);

    // The record of one row of a catalogue table, autoreleased. A table whose record class is not
    // registered yet gets a DataRowRecord. An empty name or one outside the catalogue gives null.
    static cocos2d::CCObject* create(const std::string& strTableName, const RecordRow& row);
    // The creator create() uses for a table: its registered record class, or one making DataRowRecord;
    // null outside the catalogue.
    static RecordCreator resolveCreator(const std::string& strTableName);
    static RecordCreator resolveCreator(const DataTableInfo& info);
    // True for the creator making DataRowRecord.
    static bool makesPlainRows(RecordCreator creator);

    // Registering a class name again replaces its creator.
    static void registerRecordClass(const std::string& strClassName, RecordCreator creator);
    static void registerTableClass(const std::string& strClassName, TableCreator creator);
    template <class Record>
    static void registerRecordClass(const std::string& strClassName)
    {
        registerRecordClass(strClassName, &newRecord<Record>);
    }
    template <class Table>
    static void registerTableClass(const std::string& strClassName)
    {
        registerTableClass(strClassName, &Table::create);
    }
    // Registers each class under its own name; pszNames lists them as text, "A, B", in the same order
    // (DATA_RECORD_CLASSES and DATA_TABLE_CLASSES below write both lists from one).
    template <class... Records>
    static void registerRecordClasses(const char* pszNames)
    {
        registerRecordsNamed(pszNames, {&newRecord<Records>...});
    }
    template <class... Tables>
    static void registerTableClasses(const char* pszNames)
    {
        registerTablesNamed(pszNames, {&Tables::create...});
    }
    static void unregisterClass(const std::string& strClassName);

    static bool isRecordClassRegistered(const std::string& strClassName);
    // Null when the class is not registered.
    static RecordCreator getRecordCreator(const std::string& strClassName);
    static TableCreator getTableCreator(const std::string& strClassName);
    // The own table of a catalogue table whose table class is registered, autoreleased; null otherwise.
    static DataTable* createTable(const std::string& strTableName);
    static DataTable* createTable(const DataTableInfo& info);

private:
    static void registerRecordsNamed(const char* pszNames, const std::vector<RecordCreator>& creators);
    static void registerTablesNamed(const char* pszNames, const std::vector<TableCreator>& creators);

    template <class Record>
    static cocos2d::CCObject* newRecord(const RecordRow& row, RecordArena* pArena)
    {
        if (pArena) return new (*pArena) ArenaRecord<Record>(row);
        return new Record(row);
    }
};

// A feature's record (or table) classes, each registered under its own name:
// DATA_RECORD_CLASSES(PetRaceVo, PetGainVo);
#define DATA_RECORD_CLASSES(...) DataRecordFactory::registerRecordClasses<__VA_ARGS__>(#__VA_ARGS__)
#define DATA_TABLE_CLASSES(...) DataRecordFactory::registerTableClasses<__VA_ARGS__>(#__VA_ARGS__)

#endif
