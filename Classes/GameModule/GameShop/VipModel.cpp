/*
 * Turns rows of the VIP table into record objects and fetches them by level. The constructor reads
 * the columns into members, and the getters answer from those members without going back to the
 * row. Registration gives the record factory the classes, and findVipConfig looks a finished
 * record up.
 */
#include "GameModule/GameShop/VipModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameShop/ChargeModel.h"
#include "GameModule/RecordLookup.h"

// The column names are the link to the table: a column renamed there must be renamed here too.
// Members are initialised in the order the class declares them, so a new one goes at the same
// place in both lists.
VipConfigVo::VipConfigVo(const RecordRow& row)
    : m_nLevel(RecordField::readInt(row, "level")),
      m_nVipExp(RecordField::readInt(row, "vipExp")),
      m_bAutoFight(RecordField::readFlag(row, "autoFight")),
      m_nMapFightResetCnt(RecordField::readInt(row, "mapFightResetCnt")),
      m_bMapWipeout(RecordField::readFlag(row, "mapWipeout")),
      m_bWipeout10Cnt(RecordField::readFlag(row, "wipeout10Cnt")),
      m_nBuyConsAdd(RecordField::readInt(row, "buyConsAdd")),
      m_nGoldLevyCnt(RecordField::readInt(row, "goldLevyCnt")),
      m_nBuyArenaFightAdd(RecordField::readInt(row, "buyArenaFightAdd")),
      m_bArenaRemoveCd(RecordField::readFlag(row, "arenaRemoveCd")),
      m_nArenaRewardAddPc(RecordField::readInt(row, "arenaRewardAddPc")),
      m_nFriendNumAdd(RecordField::readInt(row, "friendNumAdd")),
      m_bBlankShopOpen(RecordField::readFlag(row, "blankShopOpen")),
      m_bHeroLotteryOpen(RecordField::readFlag(row, "heroLotteryOpen")),
      m_bStarShopOpen(RecordField::readFlag(row, "starShopOpen")),
      m_strVipRewardId(RecordField::readText(row, "vipRewardId")),
      m_nEquipTowerResetCnt(RecordField::readInt(row, "equipTowerResetCnt")),
      m_nBargainId(RecordField::readInt(row, "bargainId")),
      m_nBargainCount(RecordField::readInt(row, "bargainCount")),
      m_nRealPrice(RecordField::readInt(row, "realPrice")),
      m_nPrePrice(RecordField::readInt(row, "price")),
      m_strVipRightsDesc(RecordField::readText(row, "vipRightDesc"))
{
}

VipConfigVo* findVipConfig(int nVipLevel)
{
    // The level itself is the key; no experience is compared here.
    return findGameRecord<VipConfigVo>(VipConfig, nVipLevel);
}

void registerVipRecordClasses()
{
    // ChargeConfigVo is registered here too, which is why ChargeModel.h is included.
    DATA_RECORD_CLASSES(VipConfigVo, ChargeConfigVo);
}
