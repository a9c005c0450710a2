#ifndef GAMEMODULE_RECORDLOOKUP_H
#define GAMEMODULE_RECORDLOOKUP_H

#include "CCObject.h"

// The record of an id in a table of the game's registry, as its record class. Null when the table or
// the row is missing (the registry logs the table and id) or the row is of another class.
cocos2d::CCObject* findGameRecord(const char* pszTableName, int nId);

template <class Record>
Record* findGameRecord(const char* pszTableName, int nId)
{
    return dynamic_cast<Record*>(findGameRecord(pszTableName, nId));
}

#endif
