/*
 * Finds the skill table and files each row under its king id and quality grade, the pair
 * indexRecord later looks up.
 */
#include "GameModule/GameMstKing/MstKingSkillModel.h"

#include "GameData/TableNames.h"

MstKingSkillClientTable* MstKingSkillClientTable::sharedTable()
{
    return sharedTableNamed(MstKingSkillClientConfig);
}

void MstKingSkillClientTable::indexFurther(MstKingSkillClientVo* pRow, int)
{
    m_byKingAndGrade.insert(getTableName().c_str(), pRow->getHeroId(), pRow->getQuality(), pRow->getId(),
                            pRow);
}
