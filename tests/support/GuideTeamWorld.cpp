#include "support/GuideTeamWorld.h"

#include <iterator>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"
#include "support/WorldPrices.h"

namespace testsupport {

namespace {

// One short of Thorn Wolf's and of Frost Owl's soul stones, so that no hero waits to be summoned before
// the hero upgrade; the story task's reward brings Thorn Wolf's last one.
const ScriptedStack kSoulStones[] = {{20004, 9, 900007}, {20005, 9, 900008}};
const ScriptedStack kRewardStones = {20004, 1, 900007};
// The story task whose reward they are; another task's reward brings no stone.
const long long kStoneRewardTask = 80002;
// The Luck Stones of the king's first quality rise (kKingQualityRises: one of them and 1000 gold), which
// the world's answer pays and keeps.
const ScriptedStack kLuckStones = {21002, 2, 900022};
// Thorn Wolf, whose summon takes its ten soul stones and 10 gold (the world's).
const int kThornWolf = 10004;

}  // namespace

void scriptGuideTeamWorld(
    ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
    std::function<void()> summoned)
{
    pWorld->setGold(kGuideTeamGold);
    std::vector<ScriptedStack> stacks(std::begin(kSoulStones), std::end(kSoulStones));
    stacks.push_back(kLuckStones);
    pWorld->setStacks(stacks);
    // A task's reward received is the world's; the story task's brings Thorn Wolf's last stone besides.
    server.on(Module_Task, 7, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        const Bytes reply = pWorld->receiveTaskReward(request.body);
        out.frame(request.module, request.method, reply);
        const std::vector<long long> values = requestVarints(request.body);
        if (reply == resultReply(0) && !values.empty() && values[0] == kStoneRewardTask)
            pWorld->give({WorldKind::kItem, kRewardStones.baseId, kRewardStones.count});
    }));
    // Thorn Wolf's summon is the world's (its gold and stones); the one who listens hears of it once paid.
    server.on(Module_Pet, 1, wrap([pWorld, summoned](const ClientFrame& request, ServerOutput& out) {
        const bool bOwned = pWorld->ownsHero(kThornWolf);
        out.frame(request.module, request.method, pWorld->recruit(request.body));
        if (!bOwned && pWorld->ownsHero(kThornWolf) && summoned) summoned();
    }));
}

}  // namespace testsupport
