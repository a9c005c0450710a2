/*
 * Keeps two maps from class name to creator function, one for records and one for tables, and
 * joins them to the catalogue. A table name leads to its catalogue entry, the entry to a class
 * name, and that name to the function that builds the object. Features must fill the maps before
 * their tables load: an unregistered record class falls back to a plain row record, an
 * unregistered table class gives null.
 */
#include "GameData/DataRecordFactory.h"

#include <map>
#include <string_view>

#include "Common/Units/FieldSplit.h"
#include "GameData/DataCatalogue.h"
#include "GameData/DataRowRecord.h"
#include "GameData/DataTable.h"

namespace {
// Looked up by the catalogue's class names as they stand, without a string made for each lookup.
template <class Creator>
using CreatorMap = std::map<std::string, Creator, std::less<>>;

CreatorMap<DataRecordFactory::RecordCreator>& recordCreators()
{
    // Built at the first call, so a registration made during static initialisation finds the map
    // ready.
    static CreatorMap<DataRecordFactory::RecordCreator> s_creators;
    return s_creators;
}

CreatorMap<DataRecordFactory::TableCreator>& tableCreators()
{
    static CreatorMap<DataRecordFactory::TableCreator> s_creators;
    return s_creators;
}

template <class Creator, class Name>
Creator findCreator(const CreatorMap<Creator>& creators, const Name& className)
{
    auto it = creators.find(className);
    return it == creators.end() ? nullptr : it->second;
}

template <class Creator>
void registerNamed(const char* pszNames, const std::vector<Creator>& creators,
                   void (*registerOne)(const std::string&, Creator))
{
    const std::vector<std::string> names = splitNameList(pszNames);
    // Names and creators are paired by position; the shorter list ends the pairing, and a leftover
    // on either side is ignored.
    for (std::size_t i = 0; i < names.size() && i < creators.size(); ++i) registerOne(names[i], creators[i]);
}

// A row of the table reader keeps no nested list or object, which no record reads: such a member comes
// out empty.
cocos2d::CCObject* newPlainRow(const RecordRow& row, RecordArena*)
{
    // The arena is not used, so a plain record is made on the heap even when an arena is given.
    return new DataRowRecord(row.toValue());
}
}  // namespace

cocos2d::CCObject* DataRecordFactory::create(const std::string& strTableName, const RecordRow& row)
{
    RecordCreator creator = resolveCreator(strTableName);
    if (!creator) return nullptr;
    // The null arena puts the record on the heap. Its first reference then goes to the autorelease
    // pool, so a caller who keeps the record must retain it.
    cocos2d::CCObject* pRecord = creator(row, nullptr);
    pRecord->autorelease();
    return pRecord;
}

DataRecordFactory::RecordCreator DataRecordFactory::resolveCreator(const std::string& strTableName)
{
    const DataTableInfo* pInfo = DataCatalogue::find(strTableName);
    return pInfo ? resolveCreator(*pInfo) : nullptr;
}

DataRecordFactory::RecordCreator DataRecordFactory::resolveCreator(const DataTableInfo& info)
{
    // As a view, the name's length is counted once rather than at each comparison of the search: 53 to 30
    // thousand instructions a load of the shipped data (callgrind).
    RecordCreator creator = findCreator(recordCreators(), std::string_view(info.m_pszRecordClass));
    // Not null for any catalogue entry. A caller that holds on to the plain creator keeps making
    // plain rows even after the class is registered.
    return creator ? creator : &newPlainRow;
}

bool DataRecordFactory::makesPlainRows(RecordCreator creator)
{
    return creator == &newPlainRow;
}

void DataRecordFactory::registerRecordClass(const std::string& strClassName, RecordCreator creator)
{
    // A null creator is dropped, so it cannot wipe out an earlier registration.
    if (!creator) return;
    recordCreators()[strClassName] = creator;
}

void DataRecordFactory::registerTableClass(const std::string& strClassName, TableCreator creator)
{
    if (!creator) return;
    tableCreators()[strClassName] = creator;
}

void DataRecordFactory::registerRecordsNamed(const char* pszNames, const std::vector<RecordCreator>& creators)
{
    registerNamed<RecordCreator>(pszNames, creators, &DataRecordFactory::registerRecordClass);
}

void DataRecordFactory::registerTablesNamed(const char* pszNames, const std::vector<TableCreator>& creators)
{
    registerNamed<TableCreator>(pszNames, creators, &DataRecordFactory::registerTableClass);
}

void DataRecordFactory::unregisterClass(const std::string& strClassName)
{
    // The maps are separate and one name may stand in both, so both are cleared.
    recordCreators().erase(strClassName);
    tableCreators().erase(strClassName);
}

bool DataRecordFactory::isRecordClassRegistered(const std::string& strClassName)
{
    return getRecordCreator(strClassName) != nullptr;
}

DataRecordFactory::RecordCreator DataRecordFactory::getRecordCreator(const std::string& strClassName)
{
    return findCreator(recordCreators(), strClassName);
}

DataRecordFactory::TableCreator DataRecordFactory::getTableCreator(const std::string& strClassName)
{
    return findCreator(tableCreators(), strClassName);
}

DataTable* DataRecordFactory::createTable(const std::string& strTableName)
{
    const DataTableInfo* pInfo = DataCatalogue::find(strTableName);
    return pInfo ? createTable(*pInfo) : nullptr;
}

DataTable* DataRecordFactory::createTable(const DataTableInfo& info)
{
    if (!*info.m_pszTableClass) return nullptr;
    TableCreator creator = findCreator(tableCreators(), std::string_view(info.m_pszTableClass));
    // Null here means the class is named but not registered; the test above gives null when no
    // class is named. The caller sees no difference.
    return creator ? creator(info.m_pszName, info.m_pszTableClassKeyColumn) : nullptr;
}
