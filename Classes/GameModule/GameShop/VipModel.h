#ifndef GAMEMODULE_GAMESHOP_VIPMODEL_H
#define GAMEMODULE_GAMESHOP_VIPMODEL_H

#include "CCObject.h"
#include "GameData/RecordRow.h"

// A row of "VipConfig", keyed by VIP level: what the level allows per day.
class VipConfigVo : public cocos2d::CCObject
{
public:
    explicit VipConfigVo(const RecordRow& row);

    virtual int getLevel() const { return m_nLevel; }
    // Stamina purchases allowed per day.
    virtual int getBuyConsAdd() const { return m_nBuyConsAdd; }
    // Gold presses allowed per day.
    virtual int getGoldLevyCnt() const { return m_nGoldLevyCnt; }
    // Stage fight purchases allowed per day.
    virtual int getMapFightResetCnt() const { return m_nMapFightResetCnt; }
    // Ten sweeps at once allowed.
    virtual bool getWipeout10Cnt() const { return m_bWipeout10Cnt; }
    // The dark shop is open at this level.
    virtual bool getBlankShopOpen() const { return m_bBlankShopOpen; }
    // Arena fights that may be bought per day.
    virtual int getBuyArenaFightAdd() const { return m_nBuyArenaFightAdd; }
    // Bonus on arena rewards, in percent.
    virtual int getArenaRewardAddPc() const { return m_nArenaRewardAddPc; }
    // Equipment-tower resets allowed per day.
    virtual int getEquipTowerResetCnt() const { return m_nEquipTowerResetCnt; }
    // Friends allowed beyond the role level's own limit.
    virtual int getFriendNumAdd() const { return m_nFriendNumAdd; }

private:
    int m_nLevel;
    int m_nBuyConsAdd;
    int m_nGoldLevyCnt;
    int m_nMapFightResetCnt;
    bool m_bWipeout10Cnt;
    bool m_bBlankShopOpen;
    int m_nBuyArenaFightAdd;
    int m_nArenaRewardAddPc;
    int m_nEquipTowerResetCnt;
    int m_nFriendNumAdd;
};

// The VIP row of a level; null (logged by the registry) when the level has none.
VipConfigVo* findVipConfig(int nVipLevel);

// Registers the record classes of the VIP table with the record factory.
void registerVipRecordClasses();

#endif
