#ifndef GAMEMODULE_GAMEWORLDBOSS_WORLDBOSSMANAGER_H
#define GAMEMODULE_GAMEWORLDBOSS_WORLDBOSSMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/BossProtocol.h"

// Listeners of the world boss; the feature has no screen yet, so nothing declares or sends an event.
class IWorldBossManagerEvent
{
protected:
    ~IWorldBossManagerEvent() = default;
};

// The registered owner of the boss server module, kept for a world-boss feature the client does not show:
// it sends nothing, hears nothing, and its start and stop leave it as it is.
class WorldBossManager : public IModule
{
public:
    WorldBossManager() = default;
    WorldBossManager(const WorldBossManager&) = delete;
    WorldBossManager& operator=(const WorldBossManager&) = delete;

    std::string getModuleName() override { return "WorldBossManager"; }
    void startRun() override {}
    void stopRun() override {}

    const std::vector<BossProtocol::BossOfSystemVO>& getSystemBosses() const { return m_systemBosses; }
    const std::vector<BossProtocol::BossVO>& getBosses() const { return m_bosses; }

    NotifyContainer<IWorldBossManagerEvent> m_bossEvents;

private:
    std::vector<BossProtocol::BossOfSystemVO> m_systemBosses;
    std::vector<BossProtocol::BossVO> m_bosses;
};

#endif
