#include "GameModule/GameTeam/FormationModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;

FormationBaseVo::FormationBaseVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strName(readString(row, "name")),
      m_strDescribe(readString(row, "describe")),
      m_strIcon(readString(row, "icon")),
      m_nLevel(readInt(row, "level")),
      m_strPosition(readString(row, "position")),
      m_strEffect(readString(row, "effect")),
      m_bGuard(readFlag(row, "guard"))
{
}

FormationUpgradeVo::FormationUpgradeVo(const RecordRow& row)
    : m_nLevel(readInt(row, "level")),
      m_nPlayerLevel(readInt(row, "playerLevel")),
      m_nLimit(readInt(row, "limit")),
      m_strFrontAdd(readString(row, "frontAdd")),
      m_strMiddleAdd(readString(row, "middleAdd")),
      m_strBackAdd(readString(row, "backAdd")),
      m_nCostValue(readInt(row, "costValue"))
{
}

void registerFormationRecordClasses()
{
    DataRecordFactory::registerRecordClass<FormationBaseVo>("FormationBaseVo");
    DataRecordFactory::registerRecordClass<FormationUpgradeVo>("FormationUpgradeVo");
}
