/*
 * Forwards both lookups to the GameModuleData singleton; the header's templates build on them and
 * add the class check.
 */
#include "SharedModule/RecordLookup.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"

cocos2d::CCObject* findGameRecord(const char* pszTableName, int nId)
{
    return Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(pszTableName, nId);
}

cocos2d::CCDictionary* gameTableRecords(const char* pszTableName)
{
    return Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(pszTableName);
}
