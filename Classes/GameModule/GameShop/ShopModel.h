#ifndef GAMEMODULE_GAMESHOP_SHOPMODEL_H
#define GAMEMODULE_GAMESHOP_SHOPMODEL_H

#include <string>

#include "CCObject.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "NewRewardConfig": the kind of a reward (0 item, 1 equipment, other values a resource) and
// its detail, a base id or a base id and a star level joined by "_".
class RewardNewBaseVo : public cocos2d::CCObject
{
public:
    explicit RewardNewBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRewardType, RewardType, "rewardType"),
                  (TableText, m_strDetail, Detail, "detail"))
};

// A row of "MysticalShopConfig": one offer of the mystical shops, what it is ("NewRewardConfig") and
// the currency of its price (3 crystal, any other value gold).
class ShopMstNewBaseVo : public cocos2d::CCObject
{
public:
    explicit ShopMstNewBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nGroup, Group, "group"),
                  (int, m_nRewardId, RewardId, "rewardId"),
                  (int, m_nResourceType, ResourceType, "resourceType"))
};

// A row of "UpStarItemConfig": one goods of the star-item shop.
class StarItemVo : public cocos2d::CCObject
{
public:
    explicit StarItemVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nType, Type, "type"),
                  (TableText, m_strName, Name, "name"),
                  (int, m_nItemId, ItemId, "itemId"),
                  (int, m_nNumber, Number, "number"),
                  (int, m_nCount, Count, "count"))
};

// One offer of a mystical shop as the client shows it: the server's goods record completed from its
// "MysticalShopConfig" and "NewRewardConfig" rows.
class ShopMstGoodsElementVo : public cocos2d::CCObject
{
public:
    static const short kCostCrystal = 3;
    static const short kCostGold = 2;

    virtual bool init() { return true; }
    // The offer's place in its shop: its key, and what buying it sends.
    virtual int getGoodsIdServer() const { return m_nGoodsIdServer; }
    virtual int getConfigId() const { return m_nConfigId; }
    virtual int getBaseId() const { return m_nBaseId; }
    virtual int getCostCount() const { return m_nCostCount; }
    // 3 crystal; any other value is gold, which the icon getters turn into 2.
    virtual short getCostType() const { return m_sCostType; }
    virtual int getStarLevel() const { return m_nStarLevel; }
    // 0 item, 1 equipment.
    virtual short getGoodsType() const { return m_sGoodsType; }
    virtual int getNum() const { return m_nNum; }
    virtual bool getIsBought() const { return m_bIsBought; }
    virtual void setIsBought(bool bBought) { m_bIsBought = bBought; }
    virtual int getShopType() const { return m_nShopType; }
    virtual void setShopType(int nShopType) { m_nShopType = nShopType; }

    // Fills the offer from the server's record and the two tables. False, logged, when either row is
    // missing: such an offer cannot be shown and its caller leaves it out.
    bool parseMallGoodsElementVoByMst(const ShopProtocol::MysticalShopGoodsVO& goods);
    // The small and the large icon of the price's currency; both settle a gold price on cost type 2.
    void getCostTypeIcon(std::string& strIcon);
    void getCostTypeBigIcon(std::string& strIcon);

private:
    void settleCostIcon(std::string& strIcon, const char* pszCrystal, const char* pszGold);

    int m_nGoodsIdServer = 0;
    int m_nConfigId = 0;
    int m_nBaseId = 0;
    int m_nCostCount = 0;
    short m_sCostType = 0;
    int m_nStarLevel = 0;
    short m_sGoodsType = 0;
    int m_nNum = 0;
    bool m_bIsBought = false;
    int m_nShopType = 0;
};

// Registers the record classes of the shops and rewards with the record factory.
void registerShopRecordClasses();

#endif
