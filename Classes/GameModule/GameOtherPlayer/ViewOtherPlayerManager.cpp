#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"

ViewOtherPlayerManager::ViewOtherPlayerManager()
    : m_pOtherPlayerHero(new RoleDataEntry()), m_pOtherPlayerFormation(new FormationElementVo())
{
}

ViewOtherPlayerManager::~ViewOtherPlayerManager()
{
    m_pOtherPlayerHero->release();
    delete m_pOtherPlayerFormation;
}

RoleDataEntry* ViewOtherPlayerManager::getOtherPlayerHero() const
{
    return m_llPlayerIdViewing != 0 ? m_pOtherPlayerHero : nullptr;
}
