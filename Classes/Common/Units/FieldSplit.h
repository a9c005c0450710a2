#ifndef COMMON_UNITS_FIELDSPLIT_H
#define COMMON_UNITS_FIELDSPLIT_H

#include <deque>
#include <string>
#include <vector>

// Every field between delimiters, empty ones included, so positions keep their meaning: "a::b" gives
// "a", "", "b"; an empty source gives one empty field, an empty delimiter the source whole.
std::deque<std::string> splitFields(const std::string& strSource, const std::string& strDelimiter);

// The names of a list a macro writes as text, "A, B" as {"A", "B"}: blanks dropped, commas split.
std::vector<std::string> splitNameList(const char* pszList);

#endif
