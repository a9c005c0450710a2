#include "GameModule/GameWorldMap/PositionModel.h"

#include "GameData/RecordField.h"

PositionVo::PositionVo(const CSJson::Value& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nMapId(RecordField::readInt(row, "mapId")),
      m_strMonsterFormation(RecordField::readString(row, "monsterFormation"))
{
}
