#ifndef GAMEMODULE_GAMEARENA_ARENAMGREVENTSKIN_H
#define GAMEMODULE_GAMEARENA_ARENAMGREVENTSKIN_H

#include <vector>

#include "CoreNetwork/Protocol/ArenaProtocol.h"

namespace ArenaProtocol {
// The arena manager's ear on module 16: the replies of the requests sent without a callback and the
// pushes, each handed to the manager's handler of the same name. The fightable check and the fight log
// come back through their reply callbacks instead.
class ArenaMgrEventSkin : public IMsgEvent
{
public:
    void msgSendArenaPage(const ArenaPageVO& page) override;
    void msgSendViewTargetRewards(const ArenaFightRewardVO& rewards) override;
    void msgSendChangeFightPlayers(const ArenaChangePlayersVO& players) override;
    void msgSendAddFightNum(const int& nCode) override;
    void msgSendFightWithPlayer(const int& nCode) override;
    void msgSendDailyTask(const std::vector<ArenaDailyTaskVO>& tasks) override;
    void msgSendReceiveDailyTaskReward(const int& nCode) override;
    void msgSendRemoveFightCd(const int& nCode) override;
    void msgSendSetSlogan(const int& nCode) override;

    static ArenaMgrEventSkin& shared();
};
}  // namespace ArenaProtocol

#endif
