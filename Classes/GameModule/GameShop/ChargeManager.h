#ifndef GAMEMODULE_GAMESHOP_CHARGEMANAGER_H
#define GAMEMODULE_GAMESHOP_CHARGEMANAGER_H

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

class ChargeTypeElementVo;
namespace VipProtocol {
struct BuyBarginCountVO;
}

// Told when the VIP gift's buy count changes.
class IGameChargeUpdateUIEvent
{
public:
    virtual ~IGameChargeUpdateUIEvent() {}
    virtual void updateVipRightMainView() = 0;
};

// Recharge and VIP: the recharge packages the recharge page lists, the VIP questions many screens ask,
// and the VIP discount gift with today's buy count. It takes no payment: the recharge module's pushes are
// heard and ignored.
class ChargeManager : public IModule
{
public:
    ChargeManager() = default;
    ~ChargeManager();

    std::string getModuleName() override { return "ChargeManager"; }
    // Hears modules 22 and 23, builds the package map and forgets the top VIP level.
    void startRun() override;
    void stopRun() override;

    void initChargeMap();
    ChargeTypeElementVo* getChargeTypeElementVoById(int nId) const;
    // The package ids in ascending order; the vector is emptied first.
    void getChargeIdList(std::vector<int>& ids) const;

    // Buys the VIP gift: module 23 method 2 with the item and count.
    void reqBuyBargain(int nItemId, int nCount);
    // Asks how often today's gift was bought: module 23 method 3.
    void reqBuyBargainState();
    // The rights lines of a level, in text order; none (logged) without the level's row.
    void getVipRightsDataSource(int nLevel, std::deque<std::string>& lines) const;
    // Whether the dark shop is open at the player's VIP level; false (logged) without the level's row.
    bool CheckShopDarkOpen() const;
    // The highest VIP level of the VIP table, kept until the next start; 0 without rows.
    int getMaxVipLevel();

    virtual int getBuyBargainCount() const { return m_account.nBuyBargainCount; }
    virtual void setBuyBargainCount(int nCount) { m_account.nBuyBargainCount = nCount; }
    virtual int getChargeId() const { return m_account.nChargeId; }
    virtual void setChargeId(int nId) { m_account.nChargeId = nId; }
    virtual int getPlayerVip() const { return m_account.nPlayerVip; }
    virtual void setPlayerVip(int nVip) { m_account.nPlayerVip = nVip; }
    virtual int getVipGiftPrice() const { return m_account.nVipGiftPrice; }
    virtual void setVipGiftPrice(int nPrice) { m_account.nVipGiftPrice = nPrice; }

    NotifyContainer<IGameChargeUpdateUIEvent> m_chargeEvents;

    // How many times the VIP table was walked for its top level, for the cache's tests.
    int getMaxVipLevelWalks() const { return m_nMaxVipWalks; }

private:
    void releasePackages();
    void onBuyBargain(int nCode);
    void onBuyBargainState(const VipProtocol::BuyBarginCountVO& count);
    void notifyBuyCount();

    std::map<int, ChargeTypeElementVo*> m_packages;
    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        int nBuyBargainCount = 0;
        int nChargeId = 0;
        int nPlayerVip = 0;
        int nVipGiftPrice = 0;
        int nLastGiftItem = 0;
        int nLastGiftCount = 0;
    };
    AccountState m_account;
    int m_nMaxVipLevel = 0;
    int m_nMaxVipWalks = 0;
    bool m_bRunning = false;
};

#endif
