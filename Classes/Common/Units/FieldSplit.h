#ifndef COMMON_UNITS_FIELDSPLIT_H
#define COMMON_UNITS_FIELDSPLIT_H

#include <deque>
#include <string>

// Every field between delimiters, empty ones included, so positions keep their meaning: "a::b" gives
// "a", "", "b"; an empty source gives one empty field, an empty delimiter the source whole.
std::deque<std::string> splitFields(const std::string& strSource, const std::string& strDelimiter);

#endif
