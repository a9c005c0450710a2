#include "GameModule/GameFight/View/FightSkillLayer.h"

#include "GameModule/GameFight/View/HeroUnit.h"

namespace {
const int kMonsterUnitType = 4;
}

FightSkillLayer::FightSkillLayer() : m_pShownSite(nullptr), m_llUnitId(0), m_nUnitType(-1), m_nSiteType(0) {}

FightSkillLayer* FightSkillLayer::create()
{
    FightSkillLayer* pLayer = new FightSkillLayer();
    pLayer->init();
    pLayer->autorelease();
    return pLayer;
}

void FightSkillLayer::setHPProgress(FightSite* pSite)
{
    m_pShownSite = pSite;
}

void FightSkillLayer::setInfoNode(HeroUnit* pUnit, int nSiteType)
{
    if (!pUnit) return;
    if (pUnit->getType() == kMonsterUnitType) {
        setVisible(false);
        return;
    }
    m_llUnitId = pUnit->getId();
    m_nUnitType = pUnit->getType();
    m_nSiteType = nSiteType;
}
