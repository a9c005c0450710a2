/*
 * Gives access to the lottery tables by id or key text and registers their classes. The lookups go
 * through the shared table and give null both when it is absent and when the row is.
 */
#include "GameModule/GameLuckDraw/LotteryModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"

LotteryModuleTable* LotteryModuleTable::sharedTable()
{
    return sharedTableNamed(LotteryModuleConfig);
}

LotteryModuleVo* LotteryModuleTable::indexRecord(int nModuleId)
{
    LotteryModuleTable* pTable = sharedTable();
    if (!pTable) return nullptr;
    // find, not operator[], which would add a null entry for an unknown id.
    auto found = pTable->m_modulesById.find(nModuleId);
    return found == pTable->m_modulesById.end() ? nullptr : found->second;
}

void LotteryModuleTable::indexFurther(LotteryModuleVo* pModule, int)
{
    // emplace leaves an existing entry alone, so the first row of a repeated id stays the one
    // found.
    m_modulesById.emplace(pModule->getId(), pModule);
}

LotteryTypeTable* LotteryTypeTable::sharedTable()
{
    return sharedTableNamed(LotteryTypeConfig);
}

LotteryTypeVo* LotteryTypeTable::indexRecordForKey(const std::string& strKey)
{
    LotteryTypeTable* pTable = sharedTable();
    // The cast turns a missing record, or one of another class, into null.
    return pTable ? dynamic_cast<LotteryTypeVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

SpecialLotteryVo* SpecialLotteryTable::indexRecordForKey(const std::string& strKey)
{
    SpecialLotteryTable* pTable = sharedTableNamed(SpecialLotteryConfig);
    return pTable ? dynamic_cast<SpecialLotteryVo*>(pTable->_indexRecordForKey(strKey.c_str())) : nullptr;
}

void registerLotteryRecordClasses()
{
    // Table names are tied to classes by the factory, so a new lottery table needs its record
    // class and its table class added here.
    DATA_RECORD_CLASSES(LotteryModuleVo, LotteryTypeVo, LuckyDrawConfigVo, SpecialLotteryVo);
    DATA_TABLE_CLASSES(LotteryModuleTable, LotteryTypeTable, LuckyDrawConfigTable, SpecialLotteryTable);
}
