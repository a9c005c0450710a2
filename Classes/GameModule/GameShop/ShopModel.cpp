#include "GameModule/GameShop/ShopModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameReward/RewardTables.h"
#include "GameModule/RecordLookup.h"

RewardNewBaseVo::RewardNewBaseVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nRewardType(RecordField::readInt(row, "rewardType")),
      m_strDetail(RecordField::readString(row, "detail"))
{
}

void registerShopRecordClasses()
{
    DataRecordFactory::registerRecordClass<RewardNewBaseVo>("RewardNewBaseVo");
}

bool RewardTables::rewardBase(int nRewardId, RewardBaseRow& row)
{
    RewardNewBaseVo* pReward = findGameRecord<RewardNewBaseVo>(NewRewardConfig, nRewardId);
    if (!pReward) return false;
    row.nRewardType = pReward->getRewardType();
    row.strDetail = pReward->getDetail();
    return true;
}
