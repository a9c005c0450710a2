#ifndef GAMEMODULE_GAMESHOP_VIPMODEL_H
#define GAMEMODULE_GAMESHOP_VIPMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "VipConfig", keyed by VIP level: what the level allows per day, its discount gift and its
// rights text. The one record of VIP rights; every feature reads it with the player's VIP level.
class VipConfigVo : public cocos2d::CCObject
{
public:
    explicit VipConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nLevel, VipLevel, "level"),
                  // The VIP experience (crystals recharged) at which the level is reached.
                  (int, m_nVipExp, VipExp, "vipExp"),
                  (bool, m_bAutoFight, AutoFight, "autoFight"),
                  // Stage fight purchases allowed per day.
                  (int, m_nMapFightResetCnt, MapFightResetCnt, "mapFightResetCnt"),
                  (bool, m_bMapWipeout, MapWipeout, "mapWipeout"),
                  // Ten sweeps at once allowed: a flag, whatever the column's name says.
                  (bool, m_bWipeout10Cnt, Wipeout10Cnt, "wipeout10Cnt"),
                  // Stamina purchases allowed per day.
                  (int, m_nBuyConsAdd, BuyConsAdd, "buyConsAdd"),
                  // Gold presses allowed per day.
                  (int, m_nGoldLevyCnt, GoldLevyCnt, "goldLevyCnt"),
                  // Arena fights that may be bought per day.
                  (int, m_nBuyArenaFightAdd, BuyArenaFightAdd, "buyArenaFightAdd"),
                  (bool, m_bArenaRemoveCd, ArenaRemoveCd, "arenaRemoveCd"),
                  // Bonus on arena rewards, in percent.
                  (int, m_nArenaRewardAddPc, ArenaRewardAddPc, "arenaRewardAddPc"),
                  // Friends allowed above the level's limit.
                  (int, m_nFriendNumAdd, FriendNumAdd, "friendNumAdd"),
                  // The dark shop is open at this level.
                  (bool, m_bBlankShopOpen, BlankShopOpen, "blankShopOpen"),
                  (bool, m_bHeroLotteryOpen, HeroLotteryOpen, "heroLotteryOpen"),
                  (bool, m_bStarShopOpen, StarShopOpen, "starShopOpen"),
                  (TableText, m_strVipRewardId, VipRewardId, "vipRewardId"),
                  // Equipment-tower resets allowed per day.
                  (int, m_nEquipTowerResetCnt, EquipTowerResetCnt, "equipTowerResetCnt"),
                  // The item and count of the level's discount gift.
                  (int, m_nBargainId, BargainId, "bargainId"),
                  (int, m_nBargainCount, BargainCount, "bargainCount"),
                  // Crystals the gift costs, and the former price shown beside it (column "price").
                  (int, m_nRealPrice, RealPrice, "realPrice"),
                  (int, m_nPrePrice, PrePrice, "price"),
                  // The rights as rich-text lines separated by "|" (column "vipRightDesc").
                  (TableText, m_strVipRightsDesc, vipRightsDesc, "vipRightDesc"))
};

// The VIP row of a level; null (logged by the registry) when the level has none.
VipConfigVo* findVipConfig(int nVipLevel);

// Registers the record classes of the VIP and recharge tables with the record factory.
void registerVipRecordClasses();

#endif
