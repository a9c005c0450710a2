#ifndef GAMEMODULE_GAMESHOP_VIPMODEL_H
#define GAMEMODULE_GAMESHOP_VIPMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "VipConfig", keyed by VIP level: what the level allows per day, its discount gift and its
// rights text. The one record of VIP rights; every feature reads it with the player's VIP level.
class VipConfigVo : public cocos2d::CCObject
{
public:
    explicit VipConfigVo(const RecordRow& row);

    virtual int getVipLevel() const { return m_nLevel; }
    // The VIP experience (crystals recharged) at which the level is reached.
    virtual int getVipExp() const { return m_nVipExp; }
    virtual bool getAutoFight() const { return m_bAutoFight; }
    // Stage fight purchases allowed per day.
    virtual int getMapFightResetCnt() const { return m_nMapFightResetCnt; }
    virtual bool getMapWipeout() const { return m_bMapWipeout; }
    // Ten sweeps at once allowed: a flag, whatever the column's name says.
    virtual bool getWipeout10Cnt() const { return m_bWipeout10Cnt; }
    // Stamina purchases allowed per day.
    virtual int getBuyConsAdd() const { return m_nBuyConsAdd; }
    // Gold presses allowed per day.
    virtual int getGoldLevyCnt() const { return m_nGoldLevyCnt; }
    // Arena fights that may be bought per day.
    virtual int getBuyArenaFightAdd() const { return m_nBuyArenaFightAdd; }
    virtual bool getArenaRemoveCd() const { return m_bArenaRemoveCd; }
    // Bonus on arena rewards, in percent.
    virtual int getArenaRewardAddPc() const { return m_nArenaRewardAddPc; }
    // Friends allowed above the level's limit.
    virtual int getFriendNumAdd() const { return m_nFriendNumAdd; }
    // The dark shop is open at this level.
    virtual bool getBlankShopOpen() const { return m_bBlankShopOpen; }
    virtual bool getHeroLotteryOpen() const { return m_bHeroLotteryOpen; }
    virtual bool getStarShopOpen() const { return m_bStarShopOpen; }
    virtual std::string getVipRewardId() const { return m_strVipRewardId; }
    // Equipment-tower resets allowed per day.
    virtual int getEquipTowerResetCnt() const { return m_nEquipTowerResetCnt; }
    // The item and count of the level's discount gift.
    virtual int getBargainId() const { return m_nBargainId; }
    virtual int getBargainCount() const { return m_nBargainCount; }
    // Crystals the gift costs, and the former price shown beside it (column "price").
    virtual int getRealPrice() const { return m_nRealPrice; }
    virtual int getPrePrice() const { return m_nPrePrice; }
    // The rights as rich-text lines separated by "|" (column "vipRightDesc").
    virtual std::string getvipRightsDesc() const { return m_strVipRightsDesc; }

private:
    int m_nLevel;
    int m_nVipExp;
    bool m_bAutoFight;
    int m_nMapFightResetCnt;
    bool m_bMapWipeout;
    bool m_bWipeout10Cnt;
    int m_nBuyConsAdd;
    int m_nGoldLevyCnt;
    int m_nBuyArenaFightAdd;
    bool m_bArenaRemoveCd;
    int m_nArenaRewardAddPc;
    int m_nFriendNumAdd;
    bool m_bBlankShopOpen;
    bool m_bHeroLotteryOpen;
    bool m_bStarShopOpen;
    TableText m_strVipRewardId;
    int m_nEquipTowerResetCnt;
    int m_nBargainId;
    int m_nBargainCount;
    int m_nRealPrice;
    int m_nPrePrice;
    TableText m_strVipRightsDesc;
};

// The VIP row of a level; null (logged by the registry) when the level has none.
VipConfigVo* findVipConfig(int nVipLevel);

// Registers the record classes of the VIP and recharge tables with the record factory.
void registerVipRecordClasses();

#endif
