#include "GameModule/GameGoldMonster/GoldMstRecords.h"

#include "GameData/RecordField.h"

using RecordField::readInt;

MstSitVo::MstSitVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nOpenLevel(readInt(row, "OpenLev")),
      m_nNeedTime(readInt(row, "needTime")),
      m_nGoldNum(readInt(row, "goldNum")),
      m_nTimes(readInt(row, "times"))
{
}

EvilMsFightVo::EvilMsFightVo(const RecordRow& row)
    : m_nId(readInt(row, "id")), m_nDamagePct(readInt(row, "damagePct")), m_nVigourCost(readInt(row, "vigourCost"))
{
}
