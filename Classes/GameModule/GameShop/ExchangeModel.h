#ifndef GAMEMODULE_GAMESHOP_EXCHANGEMODEL_H
#define GAMEMODULE_GAMESHOP_EXCHANGEMODEL_H

#include <vector>

#include "CCObject.h"
#include "GameData/RecordRow.h"

// One cost of an exchange: an item (resource type 0) or a resource (2 gold, ...), and how many.
struct ExChangeCostStruct
{
    int nItemId = 0;
    int nResourceType = 0;
    int nCount = 0;
};

// A row of "ExchangeConfig": what an exchange (a synthesis recipe among them) makes and costs.
class ExchangeVo : public cocos2d::CCObject
{
public:
    static constexpr int kResourceGold = 2;

    explicit ExchangeVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // 0 an item, else a piece of equipment.
    virtual int getTargetType() const { return m_nTargetType; }
    virtual int getTargetId() const { return m_nTargetId; }
    virtual int getMinLevel() const { return m_nMinLevel; }
    virtual int getShowLevel() const { return m_nShowLevel; }
    virtual int getChangeTab() const { return m_nChangeTab; }
    virtual int getType() const { return m_nType; }
    // The item costs of "sourceStuff", then the resource costs of "expendResource"; an entry without
    // both numbers is logged and left out.
    const std::vector<ExChangeCostStruct>& getCostList() const { return m_costs; }

    // Every recipe in the table's row order; empty without the table.
    static std::vector<ExchangeVo*> allRecipes();

private:
    int m_nId;
    int m_nTargetType;
    int m_nTargetId;
    int m_nMinLevel;
    int m_nShowLevel;
    int m_nChangeTab;
    int m_nType;
    std::vector<ExChangeCostStruct> m_costs;
};

// Registers the exchange record class with the record factory.
void registerExchangeRecordClasses();

#endif
