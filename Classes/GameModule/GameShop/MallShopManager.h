#ifndef GAMEMODULE_GAMESHOP_MALLSHOPMANAGER_H
#define GAMEMODULE_GAMESHOP_MALLSHOPMANAGER_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"

class ShopMstGoodsElementVo;

// Told what changed in the shops.
class IMallShopUpdateUIEvent
{
public:
    virtual void onMallShopOpen() {}
    virtual void onCloseMallShopBuyPage() {}
    virtual void onMallShopUpdateRushItem(long long) {}
    virtual void onGoldMstShopOpen() {}
    // The offers of that shop type changed.
    virtual void onShopMstOpen(int nShopType) { (void)nShopType; }
    // Today's purchases of each star item, by the item's type from 1.
    virtual void onShopStarOpen(std::vector<int> counts) { (void)counts; }
};

// The shops: the offers of the mystical shops as the server last sent them, their purchases and paid
// refreshes, the dark shop's refresh hours, and the star items. Replies are matched to their requests in
// the order sent, so a reply is filed under the shop it was asked for.
class MallShopManager : public IModule
{
public:
    static const int kShopSlots = 5;
    static const int kSpaceShop = 3;
    static const int kDarkShop = 4;

    MallShopManager() = default;
    ~MallShopManager();

    std::string getModuleName() override { return "MallShopManager"; }
    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }

    void reqShopMstByType(int nShopType);
    void reqBuyShopMst(int nShopType, signed char cGoodsIdServer);
    void reqRefreshShopMst(int nShopType);
    void reqRefreshStarBuyCount();
    // The star item's type and which purchase of it today this is.
    void reqBuyStarGoods(int nCostType, int nBuyCount);

    // The replies, each with the shop (and offer) its request named.
    void respShopMstByType(int nShopType, const ShopProtocol::MysticalShopShowVO& show);
    void respBuyShopMst(int nShopType, int nGoodsId, int nCode);
    void respRefreshShopMst(int nShopType, int nCode);
    void respStarBuyCount(const std::vector<int>& counts);
    void respBuyStarGoods(int nCode);

    // The server ids of a shop's offers, ascending; the vector is emptied first.
    void getShopMstGoodsIdList(int nShopType, std::vector<int>& ids) const;
    ShopMstGoodsElementVo* getShopMstEleVoByTypeAndId(int nShopType, int nGoodsId) const;
    // 0 for a shop whose goods never came, and for a type without a slot.
    int getRefreshCountByType(int nShopType) const;
    // The crystals a refresh costs: formula 10002 for the space shop, 10006 otherwise, n1 the count; 0
    // (logged) without the formula.
    int getCrystalCostByRefresh(int nRefreshCount, int nShopType) const;
    // Seconds from now to the dark shop's next refresh hour, on the server zone's clock; 0 without hours.
    int getShopDarkNextRefreshTime() const;
    // Whether a refresh hour came since the last renewal seen; both are server UTC seconds.
    bool checkDarkShopRefresh(long long llNow);
    // The refresh hours from formula 10013, most significant two digits first.
    void initRefreshTimeList();
    const std::vector<int>& getRefreshHours() const { return m_refreshHours; }
    // Reports the crystal purchase in flight to analytics.
    void markItemInfo();

    NotifyContainer<IMallShopUpdateUIEvent> m_shopEvents;

    virtual bool getShopBoardEnabled() const { return m_bShopBoardEnabled; }
    virtual void setShopBoardEnabled(bool bEnabled) { m_bShopBoardEnabled = bEnabled; }
    virtual int getgoldMstShopCloseTime() const { return m_account.nGoldMstShopCloseTime; }
    virtual void setgoldMstShopCloseTime(int nSeconds) { m_account.nGoldMstShopCloseTime = nSeconds; }
    virtual bool getMallDataDirty() const { return m_account.bMallDataDirty; }
    virtual void setMallDataDirty(bool bDirty) { m_account.bMallDataDirty = bDirty; }
    virtual long long getLaseRefreshTime() const { return m_account.llLaseRefreshTime; }
    virtual void setLaseRefreshTime(long long llTime) { m_account.llLaseRefreshTime = llTime; }
    virtual int getRefreshCost() const { return m_account.nRefreshCost; }
    virtual void setRefreshCost(int nCost) { m_account.nRefreshCost = nCost; }
    virtual int getRefreshTimes() const { return m_account.nRefreshTimes; }
    virtual void setRefreshTimes(int nTimes) { m_account.nRefreshTimes = nTimes; }
    virtual int getItemBasdId() const { return m_account.nItemBasdId; }
    virtual void setItemBasdId(int nId) { m_account.nItemBasdId = nId; }
    virtual int getItemCount() const { return m_account.nItemCount; }
    virtual void setItemCount(int nCount) { m_account.nItemCount = nCount; }
    virtual int getItemCost() const { return m_account.nItemCost; }
    virtual void setItemCost(int nCost) { m_account.nItemCost = nCost; }
    virtual bool getIsCrystal() const { return m_account.bIsCrystal; }
    virtual void setIsCrystal(bool bCrystal) { m_account.bIsCrystal = bCrystal; }


private:
    typedef std::map<int, ShopMstGoodsElementVo*> Offers;

    static bool hasSlot(int nShopType) { return nShopType >= 0 && nShopType < kShopSlots; }
    void clearOffers(Offers& offers);
    void notifyShop(int nShopType);

    Offers m_offers[kShopSlots];
    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        std::map<int, int> refreshCounts;
        int nGoldMstShopCloseTime = 0;
        bool bMallDataDirty = true;
        long long llLaseRefreshTime = 0;
        int nRefreshCost = 0;
        int nRefreshTimes = 0;
        int nItemBasdId = 0;
        int nItemCount = 0;
        int nItemCost = 0;
        bool bIsCrystal = false;
    };
    AccountState m_account;
    std::vector<int> m_refreshHours;
    bool m_bShopBoardEnabled = true;
    bool m_bRunning = false;
};

#endif
