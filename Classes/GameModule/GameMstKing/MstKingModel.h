#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMODEL_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMODEL_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"

// A row of "MstKingConfig": one monster king the player may own.
class MstKingVo : public cocos2d::CCObject
{
public:
    explicit MstKingVo(const CSJson::Value& row);

    virtual int getBaseId() const { return m_nBaseId; }
    virtual std::string getName() const { return m_strName; }
    // The vocation, compared with the job filter of task drops and with equipment.
    virtual int getJob() const { return m_nJob; }

private:
    int m_nBaseId;
    std::string m_strName;
    int m_nJob;
};

// Registers the record classes of the monster kings with the record factory.
void registerMstKingRecordClasses();

#endif
