#ifndef TESTS_DATA_SCOPEDRECORDCLASS_H
#define TESTS_DATA_SCOPEDRECORDCLASS_H

#include <string>

#include "GameData/DataRecordFactory.h"

// Registers a test class (or, given null, no class) under a record or table class name for one test and puts
// back whatever was registered before, so tests never disturb each other's registrations.
class ScopedRecordClass
{
public:
    ScopedRecordClass(const std::string& strClassName, DataRecordFactory::RecordCreator creator)
        : m_strClassName(strClassName),
          m_previousRecord(DataRecordFactory::getRecordCreator(strClassName)),
          m_previousTable(DataRecordFactory::getTableCreator(strClassName))
    {
        DataRecordFactory::unregisterClass(strClassName);
        DataRecordFactory::registerRecordClass(strClassName, creator);
    }
    ScopedRecordClass(const std::string& strClassName, DataRecordFactory::TableCreator creator)
        : m_strClassName(strClassName),
          m_previousRecord(DataRecordFactory::getRecordCreator(strClassName)),
          m_previousTable(DataRecordFactory::getTableCreator(strClassName))
    {
        DataRecordFactory::unregisterClass(strClassName);
        DataRecordFactory::registerTableClass(strClassName, creator);
    }
    ~ScopedRecordClass()
    {
        DataRecordFactory::unregisterClass(m_strClassName);
        DataRecordFactory::registerRecordClass(m_strClassName, m_previousRecord);
        DataRecordFactory::registerTableClass(m_strClassName, m_previousTable);
    }
    ScopedRecordClass(const ScopedRecordClass&) = delete;
    ScopedRecordClass& operator=(const ScopedRecordClass&) = delete;

private:
    std::string m_strClassName;
    DataRecordFactory::RecordCreator m_previousRecord;
    DataRecordFactory::TableCreator m_previousTable;
};

#endif
