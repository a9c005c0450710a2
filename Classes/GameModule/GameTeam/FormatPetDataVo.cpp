/*
 * Builds a zeroed display record; FormationElementVo makes its own with plain new and so owns the
 * reference it gets.
 */
#include "GameModule/GameTeam/FormatPetDataVo.h"

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

FormatPetDataVo* FormatPetDataVo::create()
{
    return createKept(new FormatPetDataVo());
}

FormatPetDataVo::FormatPetDataVo()
    : m_llTargetId(0),
      m_nTargetType(0),
      m_nBaseId(0),
      m_nQualityId(0),
      m_nSite(0),
      m_nPetModel(0),
      m_nStarCount(0),
      m_nFightCapacity(0),
      m_nSpeedValue(0)
{
}
