#include "GameModule/GameLimitActivity/TimeDungeonModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

TimeDungeonConfigVo::TimeDungeonConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strTitle(RecordField::readText(row, "title")),
      m_strDungeonName(RecordField::readText(row, "dungeonName")),
      m_strDesc(RecordField::readText(row, "desc")),
      m_strPicture(RecordField::readText(row, "picture")),
      m_strCycleType(RecordField::readText(row, "cycleType")),
      m_strCycleExpression(RecordField::readText(row, "cycleExpression"))
{
}

TimeDungeonCustomConfigVo::TimeDungeonCustomConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nDungeonId(RecordField::readInt(row, "dungeonId")),
      m_strCustomName(RecordField::readText(row, "customName")),
      m_strDesc(RecordField::readText(row, "desc")),
      m_nPreId(RecordField::readInt(row, "preId")),
      m_nOpenLevel(RecordField::readInt(row, "openLevel")),
      m_nMonsterGroupId(RecordField::readInt(row, "monsterGroupId")),
      m_strMonsterFormat(RecordField::readText(row, "monsterFormat")),
      m_strRewards(RecordField::readText(row, "rewards")),
      m_nWinMax(RecordField::readInt(row, "winMax")),
      m_nCd(RecordField::readInt(row, "cd")),
      m_nExpendConsValue(RecordField::readInt(row, "expendConsValue"))
{
}

void registerTimeDungeonRecordClasses()
{
    DATA_RECORD_CLASSES(TimeDungeonConfigVo, TimeDungeonCustomConfigVo);
}
