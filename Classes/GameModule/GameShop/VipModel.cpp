#include "GameModule/GameShop/VipModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/RecordLookup.h"

VipConfigVo::VipConfigVo(const RecordRow& row)
    : m_nLevel(RecordField::readInt(row, "level")),
      m_nBuyConsAdd(RecordField::readInt(row, "buyConsAdd")),
      m_nGoldLevyCnt(RecordField::readInt(row, "goldLevyCnt")),
      m_nMapFightResetCnt(RecordField::readInt(row, "mapFightResetCnt")),
      m_bWipeout10Cnt(RecordField::readFlag(row, "wipeout10Cnt")),
      m_bBlankShopOpen(RecordField::readFlag(row, "blankShopOpen")),
      m_nBuyArenaFightAdd(RecordField::readInt(row, "buyArenaFightAdd")),
      m_nArenaRewardAddPc(RecordField::readInt(row, "arenaRewardAddPc")),
      m_nEquipTowerResetCnt(RecordField::readInt(row, "equipTowerResetCnt")),
      m_nFriendNumAdd(RecordField::readInt(row, "friendNumAdd"))
{
}

VipConfigVo* findVipConfig(int nVipLevel)
{
    return findGameRecord<VipConfigVo>(VipConfig, nVipLevel);
}

void registerVipRecordClasses()
{
    DataRecordFactory::registerRecordClass<VipConfigVo>("VipConfigVo");
}
