/*
 * Remembers the highest integer key and the index count after the last store, so that a larger key
 * can be taken as new without a search.
 */
#include "GameData/AscendingKeys.h"

#include <charconv>

AscendingKeys::AscendingKeys() : m_nHighest(0), m_bAnyStored(false), m_nNotedCount(0), m_bTrusted(true) {}

bool AscendingKeys::readPlainInteger(const std::string& strKey, int& nValue)
{
    const char* pBegin = strKey.data();
    const char* pEnd = pBegin + strKey.size();
    const char* pDigits = !strKey.empty() && strKey[0] == '-' ? pBegin + 1 : pBegin;
    // Refuses texts that would share an integer with another key: "07" is not the key "7", nor
    // "-0" the key "0".
    if (pDigits == pEnd || (*pDigits == '0' && (pDigits + 1 != pEnd || pDigits != pBegin))) return false;
    const std::from_chars_result result = std::from_chars(pBegin, pEnd, nValue);
    // The whole text must be read: "7a" stops early, and a number too large for int reports an
    // error.
    return result.ec == std::errc() && result.ptr == pEnd;
}

bool AscendingKeys::isSurelyNew(const std::string& strKey, unsigned int nIndexCount) const
{
    if (!m_bTrusted || nIndexCount != m_nNotedCount) return false;
    int nValue = 0;
    return readPlainInteger(strKey, nValue) && (!m_bAnyStored || nValue > m_nHighest);
}

void AscendingKeys::noteStored(const std::string& strKey, unsigned int nIndexCount)
{
    // Any step but one added entry, such as 5 to 5 or 5 to 7, ends the shortcut for good, as
    // nothing raises the flag again.
    if (nIndexCount != m_nNotedCount + 1) m_bTrusted = false;
    m_nNotedCount = nIndexCount;
    int nValue = 0;
    if (readPlainInteger(strKey, nValue) && (!m_bAnyStored || nValue > m_nHighest)) {
        m_nHighest = nValue;
        m_bAnyStored = true;
    }
}
