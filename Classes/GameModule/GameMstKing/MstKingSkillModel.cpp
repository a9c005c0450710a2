#include "GameModule/GameMstKing/MstKingSkillModel.h"

#include "GameData/RecordField.h"
#include "GameData/TableNames.h"

using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

MstKingSkillClientVo::MstKingSkillClientVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nHeroId(readInt(row, "heroId")),
      m_nQuality(readInt(row, "quality")),
      m_strActSkill(readText(row, "activeSkill")),
      m_strAttributeOfSkill(readText(row, "attributeOfSkill")),
      m_strClientSkill(readText(row, "clientSkill"))
{
}

MstKingSkillClientTable* MstKingSkillClientTable::sharedTable()
{
    return sharedTableNamed(MstKingSkillClientConfig);
}

void MstKingSkillClientTable::indexFurther(MstKingSkillClientVo* pRow, int)
{
    m_byKingAndGrade.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getQuality(), pRow->getId(),
                            pRow);
}

MstKingSkillDescVo::MstKingSkillDescVo(const RecordRow& row)
    : m_nId(readInt(row, "id")), m_nType(readInt(row, "type")), m_strSkillDesc(readText(row, "skillDesc"))
{
}
