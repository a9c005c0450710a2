#include "Common/Units/FieldSplit.h"

std::deque<std::string> splitFields(const std::string& strSource, const std::string& strDelimiter)
{
    if (strDelimiter.empty()) return {strSource};
    std::deque<std::string> fields;
    std::string::size_type nPos = 0;
    for (std::string::size_type nFound = strSource.find(strDelimiter); nFound != std::string::npos;
         nFound = strSource.find(strDelimiter, nPos)) {
        fields.push_back(strSource.substr(nPos, nFound - nPos));
        nPos = nFound + strDelimiter.size();
    }
    fields.push_back(strSource.substr(nPos));
    return fields;
}
