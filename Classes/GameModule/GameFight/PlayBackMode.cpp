#include "GameModule/GameFight/PlayBackMode.h"

#include "CoreNetwork/Protocol/FightProtocol.h"

void PlayBackMode::playbackWithId(long long llFightId, FightManager::FightType type)
{
    m_llFightId = llFightId;
    m_fightType = type;
    FightProtocol::SendPlayback request;
    request.fightId = llFightId;
    request.send();
}
