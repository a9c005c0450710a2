#include "GameModule/GameLuckDraw/LotteryModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

LotteryModuleVo::LotteryModuleVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strStartTime(readText(row, "startTime")),
      m_strEndTime(readText(row, "endTime")),
      m_strName(readText(row, "name")),
      m_nCrystalLimit(readInt(row, "m_crystalLimit")),
      m_nLevelLimit(readInt(row, "levelLimit")),
      m_nVipLevelLimit(readInt(row, "vipLevelLimit")),
      m_nPoolId(readInt(row, "poolId")),
      m_strLotteryPicture(readText(row, "lotteryPicture")),
      m_strLotteryslogan(readText(row, "lotteryslogan")),
      m_strLotterysIcon(readText(row, "lotterysIcon")),
      m_nOrderIcon(readInt(row, "orderIcon")),
      m_nTitle(readInt(row, "title")),
      m_strDescription(readText(row, "description")),
      m_nHotNum(readInt(row, "hotNum"))
{
}

LotteryTypeVo::LotteryTypeVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nModuleId(readInt(row, "moduleId")),
      m_nPoolId(readInt(row, "poolId")),
      m_nCount(readInt(row, "count")),
      m_bFree(readFlag(row, "free")),
      m_nCostType(readInt(row, "costType")),
      m_nCostSubType(readInt(row, "costSubType")),
      m_nCostCount(readInt(row, "costCount")),
      m_nFreePeriod(readInt(row, "freePeriod")),
      m_bFreeFirst(readFlag(row, "freeFirst")),
      m_strSpecialPool(readText(row, "specialPool")),
      m_nSpecialCount(readInt(row, "specialCount")),
      m_nClearWishType(readInt(row, "clearWishType"))
{
}

LuckyDrawConfigVo::LuckyDrawConfigVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nPoolId(readInt(row, "poolId")),
      m_nGroup(readInt(row, "group")),
      m_nRewardType(readInt(row, "rewardType")),
      m_strDetail(readText(row, "detail")),
      m_bBestQuality(readFlag(row, "BestQuality")),
      m_nHot(readInt(row, "hot")),
      m_strCondition(readText(row, "condition"))
{
}

SpecialLotteryVo::SpecialLotteryVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nRewardType(readInt(row, "rewardType")),
      m_strDetail(readText(row, "detail")),
      m_strCondition(readText(row, "condition"))
{
}

LotteryModuleTable* LotteryModuleTable::sharedTable()
{
    return sharedTableNamed(LotteryModuleConfig);
}

LotteryModuleVo* LotteryModuleTable::indexRecord(int nModuleId)
{
    LotteryModuleTable* pTable = sharedTable();
    if (!pTable) return nullptr;
    auto found = pTable->m_modulesById.find(nModuleId);
    return found == pTable->m_modulesById.end() ? nullptr : found->second;
}

void LotteryModuleTable::indexFurther(LotteryModuleVo* pModule, int)
{
    m_modulesById.emplace(pModule->getId(), pModule);
}

LotteryTypeTable* LotteryTypeTable::sharedTable()
{
    return sharedTableNamed(LotteryTypeConfig);
}

LotteryTypeVo* LotteryTypeTable::indexRecordForKey(const std::string& strKey)
{
    LotteryTypeTable* pTable = sharedTable();
    return pTable ? dynamic_cast<LotteryTypeVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

SpecialLotteryVo* SpecialLotteryTable::indexRecordForKey(const std::string& strKey)
{
    SpecialLotteryTable* pTable = sharedTableNamed(SpecialLotteryConfig);
    return pTable ? dynamic_cast<SpecialLotteryVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

void registerLotteryRecordClasses()
{
    DATA_RECORD_CLASSES(LotteryModuleVo, LotteryTypeVo, LuckyDrawConfigVo, SpecialLotteryVo);
    DATA_TABLE_CLASSES(LotteryModuleTable, LotteryTypeTable, LuckyDrawConfigTable, SpecialLotteryTable);
}
