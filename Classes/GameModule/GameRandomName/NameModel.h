#ifndef GAMEMODULE_GAMERANDOMNAME_NAMEMODEL_H
#define GAMEMODULE_GAMERANDOMNAME_NAMEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "FamilynameConfig": a family name that starts a random role name.
class FamilyNameVo : public cocos2d::CCObject
{
public:
    explicit FamilyNameVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strFamilyName, FamilyName, "familyname"))
};

// A row of "GreatnameConfig": a given name and the list it belongs to (0 or any other value).
class GreatNameVo : public cocos2d::CCObject
{
public:
    explicit GreatNameVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (int, m_nGender, Gender, "gender"))
};

// A row of "SignConfig": a sign text; no name is made from it.
class SymbolNameVo : public cocos2d::CCObject
{
public:
    explicit SymbolNameVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strSign, Sign, "sign"))
};

// Registers the three name records with the record factory.
void registerRandomNameRecordClasses();

#endif
