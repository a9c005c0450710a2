#ifndef GAMEMODULE_GAMEARENA_ARENAMGREVENTSKIN_H
#define GAMEMODULE_GAMEARENA_ARENAMGREVENTSKIN_H

#include <vector>

#include "CoreNetwork/Protocol/ArenaProtocol.h"

namespace ArenaProtocol {
// The arena manager's ear on module 16 for what the server sends unasked: the target rewards, the daily
// tasks and their rewards, each handed to the manager's handler of the same name. Replies come back to the
// callbacks of their requests.
class ArenaMgrEventSkin : public IMsgEvent
{
public:
    void msgSendViewTargetRewards(const ArenaFightRewardVO& rewards) override;
    void msgSendDailyTask(const std::vector<ArenaDailyTaskVO>& tasks) override;
    void msgSendReceiveDailyTaskReward(const int& nCode) override;

    static ArenaMgrEventSkin& shared();
};
}  // namespace ArenaProtocol

#endif
