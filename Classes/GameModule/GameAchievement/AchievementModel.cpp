#include "GameModule/GameAchievement/AchievementModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

using RecordField::readInt;
using RecordField::readString;

PetCombinationVo::PetCombinationVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strCombinationName(readString(row, "combinationName")),
      m_strAttributeDes(readString(row, "attributeDes")),
      m_strCondition(readString(row, "condition")),
      m_strAddAttributes(readString(row, "addAttributes"))
{
}

void registerAchievementRecordClasses()
{
    DataRecordFactory::registerRecordClass<PetCombinationVo>("PetCombinationVo");
}
