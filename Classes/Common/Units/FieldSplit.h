#ifndef COMMON_UNITS_FIELDSPLIT_H
#define COMMON_UNITS_FIELDSPLIT_H

#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

// Every field between delimiters, empty ones included, so positions keep their meaning: "a::b" gives
// "a", "", "b"; an empty source gives one empty field, an empty delimiter the source whole.
std::deque<std::string> splitFields(const std::string& strSource, const std::string& strDelimiter);

// The fields of [pText, pText + nLength) between delimiter bytes, empty ones included as splitFields
// gives them, each handed to visit(pField, nFieldLength) where it lies: nothing copied. Record rows' lists
// ("a_b|c_d") split into a deque of strings per row had been a twentieth of a row's building.
template <class Visit>
void forEachField(const char* pText, std::size_t nLength, char delimiter, Visit&& visit)
{
    const char* const pEnd = pText + nLength;
    for (const char* p = pText;;) {
        const void* pFound = std::memchr(p, delimiter, static_cast<std::size_t>(pEnd - p));
        const char* pStop = pFound ? static_cast<const char*>(pFound) : pEnd;
        visit(p, static_cast<std::size_t>(pStop - p));
        if (pStop == pEnd) return;
        p = pStop + 1;
    }
}

// The first two fields of a piece (a "type_count" pair) and how many fields it has, empty ones left out
// of both when bSkipEmpty (as Utils::split leaves them out) or kept (as splitFields keeps them).
struct LeadingFields
{
    std::string first;
    std::string second;
    std::size_t nCount = 0;
};
LeadingFields leadingFields(const char* pText, std::size_t nLength, char delimiter, bool bSkipEmpty);

// The names of a list a macro writes as text, "A, B" as {"A", "B"}: blanks dropped, commas split.
std::vector<std::string> splitNameList(const char* pszList);

#endif
