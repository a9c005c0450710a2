#include "GameModule/GameFight/View/UnitBloodProgress.h"

UnitBloodProgress* UnitBloodProgress::create()
{
    UnitBloodProgress* pBar = new UnitBloodProgress();
    pBar->autorelease();
    return pBar;
}

void UnitBloodProgress::updateBossHP(float fHp, float fMaxHp, bool bAnimate)
{
    m_fHp = fHp;
    m_fMaxHp = fMaxHp;
    m_bAnimated = bAnimate;
    ++m_nUpdates;
}
