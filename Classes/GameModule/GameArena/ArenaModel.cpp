#include "GameModule/GameArena/ArenaModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameModule/GameArena/PrestigeModel.h"

ArenaTaskVo::ArenaTaskVo(const RecordRow& row)
    : m_nTaskId(RecordField::readInt(row, "id")),
      m_strDescribtion(RecordField::readText(row, "describtion")),
      m_nNumber(RecordField::readInt(row, "num")),
      m_strRewardId(RecordField::readText(row, "rewardId"))
{
}

ArenaWishVo::ArenaWishVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strName(RecordField::readText(row, "name")),
      m_nBuyGoodsType(RecordField::readInt(row, "buyGoodsType")),
      m_nBuyCost(RecordField::readInt(row, "buyCost")),
      m_nWishNum(RecordField::readInt(row, "wishNum")),
      m_nHonor(RecordField::readInt(row, "honor")),
      m_nAdd(RecordField::readInt(row, "add"))
{
}

ArenaRewardVo::ArenaRewardVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nLevel(RecordField::readInt(row, "plevel")),
      m_nHonor(RecordField::readInt(row, "honor"))
{
}

void registerArenaRecordClasses()
{
    DATA_RECORD_CLASSES(PrestigeVo, ArenaTaskVo, ArenaWishVo, ArenaRewardVo);
}
