/*
 * Answers questions about the prestige ladder by reading the registry on each call, so nothing
 * here can go stale. The level search builds on the other two lookups: it starts at the row count
 * and walks down.
 */
#include "GameModule/GameArena/PrestigeModel.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

PrestigeTable* PrestigeTable::sharedTable()
{
    static PrestigeTable s_table;
    return &s_table;
}

PrestigeTable::PrestigeTable(GameData* pData) : m_pData(pData) {}

GameData* PrestigeTable::getData()
{
    return m_pData ? m_pData : Singleton<GameModuleData>::instanceInit();
}

PrestigeVo* PrestigeTable::indexPrestigeVoByLevel(int nLevel)
{
    return dynamic_cast<PrestigeVo*>(getData()->getRecordFromTableById(PrestigeConfig, nLevel));
}

// A missing table counts as 0 rows, which makes the level search end at once with 0.
int PrestigeTable::getMaxPrestige()
{
    cocos2d::CCDictionary* pRows = getData()->getTableDictionaryByName(PrestigeConfig);
    return pRows ? static_cast<int>(pRows->count()) : 0;
}

int PrestigeTable::getPrestigeLevByValue(int nPrestige)
{
    // With thresholds 100, 200 and 300, a value of 250 fails level 3 and returns 2, while 99
    // returns 0. Row ids must run from 1 without gaps, or levels above the count are never tried.
    for (int nLevel = getMaxPrestige(); nLevel >= 1; --nLevel) {
        PrestigeVo* pVo = indexPrestigeVoByLevel(nLevel);
        if (!pVo) {
            // A gap in the ladder: the registry has named the table and id; look further down.
            cocos2d::CCLog("getPrestigeLevByValue: PrestigeConfig has no row for level %d", nLevel);
            continue;
        }
        if (pVo->getPrestige() <= nPrestige) return pVo->getLevel();
    }
    return 0;
}
