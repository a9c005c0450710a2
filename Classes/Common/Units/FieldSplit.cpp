/*
 * Splits text into fields in three ways: whole copies, the first two with a count, and names
 * without blanks.
 */
#include "Common/Units/FieldSplit.h"

std::deque<std::string> splitFields(const std::string& strSource, const std::string& strDelimiter)
{
    // An empty delimiter is found at every position without moving nPos on, so the loop below
    // would never end.
    if (strDelimiter.empty()) return {strSource};
    std::deque<std::string> fields;
    std::string::size_type nPos = 0;
    for (std::string::size_type nFound = strSource.find(strDelimiter); nFound != std::string::npos;
         nFound = strSource.find(strDelimiter, nPos)) {
        fields.push_back(strSource.substr(nPos, nFound - nPos));
        nPos = nFound + strDelimiter.size();
    }
    // The rest after the last delimiter is a field too, empty when the source ends with one.
    fields.push_back(strSource.substr(nPos));
    return fields;
}

LeadingFields leadingFields(const char* pText, std::size_t nLength, char delimiter, bool bSkipEmpty)
{
    LeadingFields fields;
    // With '_', "3__7" gives "3", "7" and 2 when empties are skipped, else "3", "" and 3.
    forEachField(pText, nLength, delimiter, [&](const char* pField, std::size_t nField) {
        if (bSkipEmpty && nField == 0) return;
        if (fields.nCount == 0) fields.first.assign(pField, nField);
        if (fields.nCount == 1) fields.second.assign(pField, nField);
        ++fields.nCount;
    });
    return fields;
}

std::vector<std::string> splitNameList(const char* pszList)
{
    std::vector<std::string> names;
    std::string strName;
    for (const char* p = pszList;; ++p) {
        // The terminator closes a name as a comma does, so an empty list yields one empty name.
        if (*p == ',' || *p == '\0') {
            names.push_back(strName);
            strName.clear();
            if (*p == '\0') break;
        } else if (*p != ' ') {
            strName += *p;
        }
    }
    return names;
}
