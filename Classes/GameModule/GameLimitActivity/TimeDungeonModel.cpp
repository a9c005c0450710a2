#include "GameModule/GameLimitActivity/TimeDungeonModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

TimeDungeonConfigVo::TimeDungeonConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readString(row, "title")),
      m_strDungeonName(RecordField::readString(row, "dungeonName")),
      m_strDesc(RecordField::readString(row, "desc")),
      m_strPicture(RecordField::readString(row, "picture")),
      m_strCycleType(RecordField::readString(row, "cycleType")),
      m_strCycleExpression(RecordField::readString(row, "cycleExpression"))
{
}

TimeDungeonCustomConfigVo::TimeDungeonCustomConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nDungeonId(RecordField::readInt(row, "dungeonId")),
      m_strCustomName(RecordField::readString(row, "customName")),
      m_strDesc(RecordField::readString(row, "desc")),
      m_nPreId(RecordField::readInt(row, "preId")),
      m_nOpenLevel(RecordField::readInt(row, "openLevel")),
      m_nMonsterGroupId(RecordField::readInt(row, "monsterGroupId")),
      m_strMonsterFormat(RecordField::readString(row, "monsterFormat")),
      m_strRewards(RecordField::readString(row, "rewards")),
      m_nWinMax(RecordField::readInt(row, "winMax")),
      m_nCd(RecordField::readInt(row, "cd")),
      m_nExpendConsValue(RecordField::readInt(row, "expendConsValue"))
{
}

void registerTimeDungeonRecordClasses()
{
    DataRecordFactory::registerRecordClass<TimeDungeonConfigVo>("TimeDungeonConfigVo");
    DataRecordFactory::registerRecordClass<TimeDungeonCustomConfigVo>("TimeDungeonCustomConfigVo");
}
