#include "GameData/PairKeyIndex.h"

#include <cstdint>

#include "GameData/KeyText.h"
#include "GameData/RowNotice.h"

std::string pairKeyText(int nOwner, int nStep, unsigned int nStepsPerOwner)
{
    const std::uint32_t uKey =
        static_cast<std::uint32_t>(nOwner) * nStepsPerOwner + static_cast<std::uint32_t>(nStep);
    return KeyText(static_cast<std::int32_t>(uKey)).c_str();
}

void logPairKeyHeld(const char* pszTable, const std::string& strKey, int nHeldRowId, int nRowId)
{
    noteRow("repeat the owner and step of an earlier row, which keeps the key, ids", nRowId,
            "Table %s: row id = %d has the key %s of row id = %d; the first row keeps it", pszTable, nRowId,
            strKey.c_str(), nHeldRowId);
}
