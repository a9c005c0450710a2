/*
 * Fits the shared hero list to the tower: a head gets a component with hit points and is filled by
 * the tower's own functions in PetEnlistManager, while the battle mark is read from the tower
 * formation. A flag raised around the base redraw decides which fill function is used.
 */
#include "GameModule/GameEquipTower/View/TowerFormatPetList.h"

#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void TowerFormatPetHead::initHeadComp()
{
    m_pHeadComp = HeadCompForTeamPetWithHp::create();
    m_pHeadComp->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pHeadComp->setPosition(ccp(getContentSize().width / 2, getContentSize().height / 2));
    addChild(m_pHeadComp);
}

void TowerFormatPetHead::fillHeadData(HeadIconData* pData)
{
    const UnitType type = static_cast<UnitType>(m_nTargetType);
    if (m_bShowUpgrade)
        Singleton<PetEnlistManager>::instance()->changeTowerPetHeadData(pData, m_llTargetId, type, 0);
    else
        Singleton<PetEnlistManager>::instance()->changeTowerPetHeadDataIgnoreUpgradeFlag(pData, m_llTargetId, type, 0);
}

void TowerFormatPetHead::updatePetDetail()
{
    // The flag is up only during the base call, so a fillHeadData reached from there includes the
    // upgrade mark and one reached by another path ignores it.
    m_bShowUpgrade = true;
    FormatPetHead::updatePetDetail();
    m_bShowUpgrade = false;
}

bool TowerFormatPetListComp::markedInBattle(long long llPetId) const
{
    FormationElementVo* pFormation = Singleton<EquipTowerManager>::instance()->getMyFormatElementTower();
    // The formation is asked with id and type as text; without a formation no hero is marked.
    return pFormation && pFormation->isOnFormation(std::to_string(llPetId), std::to_string(kUnitPet));
}
