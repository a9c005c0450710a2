#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMODEL_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A floor of the equipment tower, a row of "EquipTowerConfig". Floors are climbed in ascending id order;
// troop type 2 marks an elite floor, whose jade reward the tower's main view lists.
class EquipTowerPositionBaseVo : public cocos2d::CCObject
{
public:
    static const int kTroopElite = 2;

    explicit EquipTowerPositionBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (int, m_nTroopType, TroopType, "type"),
                  // The jade reward: the item id and the count joined by "_".
                  (TableText, m_strJade, JadeStr, "rewardId"),
                  // A second reward text, kept as read.
                  (TableText, m_strMoney, MoneyStr, "rewardId2"))

    // The count of the jade reward; a text that is not two pieces is logged with the floor and counts 0.
    int getJadeCount() const;
};

// Registers the floor record with the record factory.
void registerEquipTowerRecordClasses();

#endif
