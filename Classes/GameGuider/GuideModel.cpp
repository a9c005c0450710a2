/*
 * Gives access to the shared guide group table and its rows, with null for a missing table or key,
 * and registers the guide's record and table classes.
 */
#include "GameGuider/GuideModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"

GuideGroupTable* GuideGroupTable::sharedTable()
{
    return sharedTableNamed(GuideGroupConfig);
}

GuideGroupVo* GuideGroupTable::indexRecordForKey(const char* pszKey)
{
    GuideGroupTable* pTable = sharedTable();
    if (!pTable || !pszKey) return nullptr;
    return dynamic_cast<GuideGroupVo*>(pTable->_indexRecordForKey(pszKey));
}

void registerGuideRecordClasses()
{
    DATA_RECORD_CLASSES(GuideConfigVo);
    DATA_TABLE_CLASSES(GuideGroupTable);
}
