#ifndef GAMEMODULE_GAMERANDOMNAME_NAMEMODEL_H
#define GAMEMODULE_GAMERANDOMNAME_NAMEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "FamilynameConfig": a family name that starts a random role name.
class FamilyNameVo : public cocos2d::CCObject
{
public:
    explicit FamilyNameVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getFamilyName() const { return m_strFamilyName; }

private:
    int m_nId;
    TableText m_strFamilyName;
};

// A row of "GreatnameConfig": a given name and the list it belongs to (0 or any other value).
class GreatNameVo : public cocos2d::CCObject
{
public:
    explicit GreatNameVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual int getGender() const { return m_nGender; }

private:
    int m_nId;
    TableText m_strName;
    int m_nGender;
};

// A row of "SignConfig": a sign text; no name is made from it.
class SymbolNameVo : public cocos2d::CCObject
{
public:
    explicit SymbolNameVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getSign() const { return m_strSign; }

private:
    int m_nId;
    TableText m_strSign;
};

// Registers the three name records with the record factory.
void registerRandomNameRecordClasses();

#endif
