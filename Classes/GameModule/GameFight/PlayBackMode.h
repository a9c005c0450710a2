#ifndef GAMEMODULE_GAMEFIGHT_PLAYBACKMODE_H
#define GAMEMODULE_GAMEFIGHT_PLAYBACKMODE_H

#include "GameModule/GameFight/FightManager.h"

// Replays a stored battle. For now it asks the server for the record; the record reaches the fight
// module's listeners, and playing it comes with the replay feature.
class PlayBackMode
{
public:
    // Sends the request for the battle record (Fight method 6) and remembers the kind of fight.
    void playbackWithId(long long llFightId, FightManager::FightType type);

    long long getFightId() const { return m_llFightId; }
    FightManager::FightType getFightType() const { return m_fightType; }

private:
    long long m_llFightId = 0;
    FightManager::FightType m_fightType = FightManager::FightTypeMapStage;
};

#endif
