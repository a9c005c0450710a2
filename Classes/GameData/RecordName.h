#ifndef GAMEDATA_RECORDNAME_H
#define GAMEDATA_RECORDNAME_H

#include <cstdint>
#include <cstring>

// Whether two member names of the same length are equal, compared by overlapping words rather than by a
// call to memcmp: names are short, and the calls were a tenth of a load at 1,000 rows per table. With
// the search of RecordRow, a load there went from 67 ms to 57 ms (medians, four interleaved rounds).
inline bool isSameName(const char* pszLeft, const char* pszRight, std::size_t nLength)
{
    if (nLength >= 8) {
        std::uint64_t left[2];
        std::uint64_t right[2];
        std::memcpy(&left[0], pszLeft, 8);
        std::memcpy(&right[0], pszRight, 8);
        if (left[0] != right[0]) return false;
        if (nLength > 16) return std::memcmp(pszLeft + 8, pszRight + 8, nLength - 8) == 0;
        std::memcpy(&left[1], pszLeft + nLength - 8, 8);
        std::memcpy(&right[1], pszRight + nLength - 8, 8);
        return left[1] == right[1];
    }
    if (nLength >= 4) {
        std::uint32_t left[2];
        std::uint32_t right[2];
        std::memcpy(&left[0], pszLeft, 4);
        std::memcpy(&left[1], pszLeft + nLength - 4, 4);
        std::memcpy(&right[0], pszRight, 4);
        std::memcpy(&right[1], pszRight + nLength - 4, 4);
        return left[0] == right[0] && left[1] == right[1];
    }
    for (std::size_t i = 0; i < nLength; ++i)
        if (pszLeft[i] != pszRight[i]) return false;
    return true;
}

#endif
