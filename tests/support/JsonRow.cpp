/*
 * Turns one JSON text into a value, without collecting comments.
 */
#include "support/JsonRow.h"

#include "CSJsonReader.h"

CSJson::Value jsonRow(const std::string& strJson)
{
    CSJson::Value row;
    CSJson::Reader().parse(strJson, row, false);
    return row;
}
