#ifndef GAMEMODULE_GAMETEAM_PETMODEL_H
#define GAMEMODULE_GAMETEAM_PETMODEL_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"

// A row of "PetConfig": the base record of a hero.
class PetBaseAttrVo : public cocos2d::CCObject
{
public:
    explicit PetBaseAttrVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }

private:
    int m_nId;
    std::string m_strName;
};

// Registers the record classes of the heroes with the record factory.
void registerTeamRecordClasses();

#endif
