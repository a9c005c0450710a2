#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMODEL_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A floor of the equipment tower, a row of "EquipTowerConfig". Floors are climbed in ascending id order;
// troop type 2 marks an elite floor, whose jade reward the tower's main view lists.
class EquipTowerPositionBaseVo : public cocos2d::CCObject
{
public:
    static const int kTroopElite = 2;

    explicit EquipTowerPositionBaseVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual int getTroopType() const { return m_nTroopType; }
    // The jade reward: the item id and the count joined by "_".
    virtual std::string getJadeStr() const { return m_strJade; }
    // A second reward text, kept as read.
    virtual std::string getMoneyStr() const { return m_strMoney; }

    // The count of the jade reward; a text that is not two pieces is logged with the floor and counts 0.
    int getJadeCount() const;

private:
    int m_nId;
    TableText m_strName;
    int m_nTroopType;
    TableText m_strJade;
    TableText m_strMoney;
};

// Registers the floor record with the record factory.
void registerEquipTowerRecordClasses();

#endif
