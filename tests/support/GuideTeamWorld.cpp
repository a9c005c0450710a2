#include "support/GuideTeamWorld.h"

#include <iterator>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const int kKingQualityKey = 1030;
// A refusal of a rise or a summon the role cannot pay.
const int kNotPaid = 1;

// One short of Thorn Wolf's and of Frost Owl's soul stones, so that no hero waits to be summoned before
// the hero upgrade; the story task's reward brings Thorn Wolf's last one.
const ScriptedStack kSoulStones[] = {{20004, 9, 900007}, {20005, 9, 900008}};
const ScriptedStack kRewardStones = {20004, 10, 900007};
// The story task whose reward they are; another task's reward brings no stone.
const long long kStoneRewardTask = 80002;
// The Luck Stones of the king's first quality rise, which takes one of them and 1000 gold.
const ScriptedStack kLuckStones = {21002, 2, 900022};
const int kKingRiseStones = 1;
const int kKingRiseGold = 1000;
const int kKingRisenQuality = 2;
// Thorn Wolf's summon takes its ten soul stones and 10 gold.
const int kThornWolf = 10004;
const int kThornWolfGold = 10;

}  // namespace

void scriptGuideTeamWorld(
    ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
    std::function<void()> summoned)
{
    pWorld->setGold(kGuideTeamGold);
    const std::vector<ScriptedStack> soulStones(std::begin(kSoulStones), std::end(kSoulStones));
    server.on(Module_Item, 1,
              wrap(ScriptedGameServer::replyWith(packageListReply({kLuckStones}, soulStones))));
    // A task's reward received: accepted, and the backpack grown by it.
    server.on(Module_Task, 7, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        pWorld->noteTaskReward();
        out.frame(request.module, request.method, resultReply(0));
        const std::vector<long long> values = requestVarints(request.body);
        if (!values.empty() && values[0] == kStoneRewardTask)
            out.frame(Module_Item, kPushBackpack, stacksPush({kRewardStones}));
    }));
    // The king's quality rise: the new quality and the gold left, then the stones left.
    server.on(Module_Hero, 5, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        if (!pWorld->payGold(kKingRiseGold)) {
            out.frame(request.module, request.method, kingEvolutionReply(kNotPaid));
            return;
        }
        out.frame(request.module, request.method, kingEvolutionReply());
        out.frame(Module_User, kPushAttributes,
                  roleValuesPush({{kKingQualityKey, kKingRisenQuality}, {kGoldKey, pWorld->getGold()}}));
        const ScriptedStack stonesLeft = {kLuckStones.baseId, kLuckStones.count - kKingRiseStones,
                                          kLuckStones.goodsId};
        out.frame(Module_Item, kPushBackpack, stacksPush({stonesLeft}));
    }));
    // Thorn Wolf's summon: the hero, then the gold left and the stones it took.
    server.on(Module_Pet, 1, wrap([pWorld, summoned](const ClientFrame& request, ServerOutput& out) {
                  const std::vector<long long> values = requestVarints(request.body);
                  const bool bThornWolf = !values.empty() && values[0] == kThornWolf;
                  if (!bThornWolf || !pWorld->payGold(kThornWolfGold)) {
                      out.frame(request.module, request.method, recruitReply(request.body, kNotPaid));
                      return;
                  }
                  if (summoned) summoned();
                  out.frame(request.module, request.method, recruitReply(request.body));
                  out.frame(Module_User, kPushAttributes, roleValuesPush({{kGoldKey, pWorld->getGold()}}));
                  out.frame(Module_Item, kPushBackpack,
                            stacksPush({{kRewardStones.baseId, 0, kRewardStones.goodsId}}));
              }));
}

}  // namespace testsupport
