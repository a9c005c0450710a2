#include "GameModule/GameGoldMonster/GoldMstManager.h"

#include "CoreNetwork/Protocol/GoldMstProtocol.h"

int GoldMstManager::countLiveEvilMonsters(const GoldMstProtocol::EvilMstsShow& monsters, long long llNowSeconds)
{
    int nLive = 0;
    for (const GoldMstProtocol::EvilMstVO& monster : monsters.evilMsts) {
        if (monster.hp != 0 && monster.endTime / 1000 > llNowSeconds) ++nLive;
    }
    return nLive;
}
