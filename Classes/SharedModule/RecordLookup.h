#ifndef GAMEMODULE_RECORDLOOKUP_H
#define GAMEMODULE_RECORDLOOKUP_H

#include "CCDictionary.h"
#include "CCObject.h"

// The record of an id in a table of the game's registry, as its record class. Null when the table or
// the row is missing (the registry logs the table and id) or the row is of another class.
cocos2d::CCObject* findGameRecord(const char* pszTableName, int nId);

template <class Record>
Record* findGameRecord(const char* pszTableName, int nId)
{
    return dynamic_cast<Record*>(findGameRecord(pszTableName, nId));
}

// The table's records dictionary, in the order of the table's rows; null (logged) for a missing table.
cocos2d::CCDictionary* gameTableRecords(const char* pszTableName);

// Calls fn with every record of the table that is of the class, in the order of the table's rows.
template <class Record, class Fn>
void forEachGameRecord(const char* pszTableName, Fn fn)
{
    cocos2d::CCDictionary* pRecords = gameTableRecords(pszTableName);
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRecords, pElement)
    {
        if (Record* pRecord = dynamic_cast<Record*>(pElement->getObject())) fn(pRecord);
    }
}

#endif
