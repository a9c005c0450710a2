#include "GameModule/GameShop/ShopModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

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
