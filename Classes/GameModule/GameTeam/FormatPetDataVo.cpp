#include "GameModule/GameTeam/FormatPetDataVo.h"

#include "Common/Units/NewAutoreleased.h"

FormatPetDataVo* FormatPetDataVo::create()
{
    return newAutoreleased<FormatPetDataVo>();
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
