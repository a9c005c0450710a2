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

void ArenaMgrEventSkin::msgSendArenaPage(const ArenaPageVO& page)
{
    manager()->respArenaPage(page);
}

void ArenaMgrEventSkin::msgSendViewTargetRewards(const ArenaFightRewardVO& rewards)
{
    manager()->respViewTargetRewards(rewards);
}

void ArenaMgrEventSkin::msgSendChangeFightPlayers(const ArenaChangePlayersVO& players)
{
    manager()->respChangeFightPlayers(players);
}

void ArenaMgrEventSkin::msgSendAddFightNum(const int& nCode)
{
    manager()->respAddFightNum(nCode);
}

void ArenaMgrEventSkin::msgSendFightWithPlayer(const int& nCode)
{
    manager()->respFightWithPlayer(nCode);
}

void ArenaMgrEventSkin::msgSendDailyTask(const std::vector<ArenaDailyTaskVO>& tasks)
{
    manager()->respDailyTask(tasks);
}

void ArenaMgrEventSkin::msgSendReceiveDailyTaskReward(const int& nCode)
{
    manager()->respReceiveDailyTaskReward(nCode);
}

void ArenaMgrEventSkin::msgSendRemoveFightCd(const int& nCode)
{
    manager()->repsSendRemoveFightCd(nCode);
}

void ArenaMgrEventSkin::msgSendSetSlogan(const int& nCode)
{
    manager()->repsSendSetSlogan(nCode);
}

}  // namespace ArenaProtocol
