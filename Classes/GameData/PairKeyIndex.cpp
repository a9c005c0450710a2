#include "GameData/PairKeyIndex.h"

#include <cstdint>

#include "CCConsole.h"
#include "GameData/KeyText.h"

std::string pairKeyText(int nOwner, int nStep)
{
    const std::uint32_t uKey = static_cast<std::uint32_t>(nOwner) * 10000u + static_cast<std::uint32_t>(nStep);
    return KeyText(static_cast<std::int32_t>(uKey)).c_str();
}

void logPairKeyHeld(const char* pszTable, const std::string& strKey, int nHeldRowId, int nRowId)
{
    cocos2d::CCLog("Table %s: row id = %d has the key %s of row id = %d; the first row keeps it", pszTable, nRowId,
                   strKey.c_str(), nHeldRowId);
}
