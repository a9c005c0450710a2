#include "GameModule/GameTeam/FormationModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

FormationBaseVo::FormationBaseVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strName(readText(row, "name")),
      m_strDescribe(readText(row, "describe")),
      m_strIcon(readText(row, "icon")),
      m_nLevel(readInt(row, "level")),
      m_strPosition(readText(row, "position")),
      m_strEffect(readText(row, "effect")),
      m_bGuard(readFlag(row, "guard"))
{
}

FormationUpgradeVo::FormationUpgradeVo(const RecordRow& row)
    : m_nLevel(readInt(row, "level")),
      m_nPlayerLevel(readInt(row, "playerLevel")),
      m_nLimit(readInt(row, "limit")),
      m_strFrontAdd(readText(row, "frontAdd")),
      m_strMiddleAdd(readText(row, "middleAdd")),
      m_strBackAdd(readText(row, "backAdd")),
      m_nCostValue(readInt(row, "costValue"))
{
}

void registerFormationRecordClasses()
{
    DATA_RECORD_CLASSES(FormationBaseVo, FormationUpgradeVo);
}
