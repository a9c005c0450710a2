#ifndef GAMEDATA_DATAROWRECORD_H
#define GAMEDATA_DATAROWRECORD_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"

// The record of a catalogue table whose record class has not been registered (its feature is not in
// the build yet): the row itself, read by field name with the usual field rules. It keeps the table
// and its lookups working until the feature registers its own class.
class DataRowRecord : public cocos2d::CCObject
{
public:
    explicit DataRowRecord(const CSJson::Value& row);
    // Takes the row over, leaving it null: no count on a row nobody else keeps.
    explicit DataRowRecord(CSJson::Value&& row);

    const CSJson::Value& getRow() const { return m_row; }
    int getIntField(const char* pszKey) const;
    std::string getStringField(const char* pszKey) const;

private:
    CSJson::Value m_row;
};

#endif
