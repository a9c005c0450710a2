#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMODEL_H

#include "CCObject.h"
#include "GameData/RecordRow.h"

// A row of "StarRuleConfig": what raising a piece of a level to a star costs.
class EquipUpgradeVo : public cocos2d::CCObject
{
public:
    explicit EquipUpgradeVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getLevel() const { return m_nLevel; }
    virtual int getStar() const { return m_nStar; }
    virtual int getSilverPrice() const { return m_nSilverPrice; }

    // The silver of the rows of that level for stars 1 to the star; 0 without the table.
    static int silverPriceUpToStar(int nLevel, int nStar);

private:
    int m_nId;
    int m_nLevel;
    int m_nStar;
    int m_nSilverPrice;
};

// Registers the equipment record classes with the record factory.
void registerEquipRecordClasses();

#endif
