/*
 * Files each skill row under its king and quality grade, and offers the panel's skill text as a
 * static call that copes with a missing table or row by returning empty text.
 */
#include "SharedModule/GameMstKing/MstKingSkillModel.h"

#include "GameData/TableNames.h"

MstKingSkillClientTable* MstKingSkillClientTable::sharedTable()
{
    return sharedTableNamed(MstKingSkillClientConfig);
}

std::string MstKingSkillClientTable::skillTextOf(int nKingId, int nQuality)
{
    MstKingSkillClientTable* pTable = sharedTable();
    MstKingSkillClientVo* pRow = pTable ? pTable->indexRecord(nKingId, nQuality) : nullptr;
    return pRow ? pRow->getClientSkill() : std::string();
}

void MstKingSkillClientTable::indexFurther(MstKingSkillClientVo* pRow, int)
{
    m_byKingAndGrade.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getQuality(), pRow->getId(),
                            pRow);
}
