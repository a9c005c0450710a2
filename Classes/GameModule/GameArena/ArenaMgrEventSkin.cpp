#include "GameModule/GameArena/ArenaMgrEventSkin.h"

#include "Common/Singleton.h"
#include "GameModule/GameArena/ArenaManager.h"

namespace ArenaProtocol {

namespace {
// The skin is joined only while the manager runs, and a manager going away leaves first.
ArenaManager* manager()
{
    return Singleton<ArenaManager>::instance();
}
}  // namespace

ArenaMgrEventSkin& ArenaMgrEventSkin::shared()
{
    static ArenaMgrEventSkin s_skin;
    return s_skin;
}

void ArenaMgrEventSkin::msgSendViewTargetRewards(const ArenaFightRewardVO& rewards)
{
    manager()->respViewTargetRewards(rewards);
}

void ArenaMgrEventSkin::msgSendDailyTask(const std::vector<ArenaDailyTaskVO>& tasks)
{
    manager()->respDailyTask(tasks);
}

void ArenaMgrEventSkin::msgSendReceiveDailyTaskReward(const int& nCode)
{
    manager()->respReceiveDailyTaskReward(nCode);
}

}  // namespace ArenaProtocol
