#include "GameModule/GameTeam/FormatPetDataVo.h"

FormatPetDataVo* FormatPetDataVo::create()
{
    FormatPetDataVo* pRecord = new FormatPetDataVo();
    pRecord->init();
    pRecord->autorelease();
    return pRecord;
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
