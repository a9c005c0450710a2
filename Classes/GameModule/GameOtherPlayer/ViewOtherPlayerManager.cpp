#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

#include "GameModule/GameRole/RoleDataModel.h"

ViewOtherPlayerManager::ViewOtherPlayerManager() : m_pOtherPlayerHero(new RoleDataEntry()) {}

ViewOtherPlayerManager::~ViewOtherPlayerManager()
{
    m_pOtherPlayerHero->release();
}

RoleDataEntry* ViewOtherPlayerManager::getOtherPlayerHero() const
{
    return m_llPlayerIdViewing != 0 ? m_pOtherPlayerHero : nullptr;
}
