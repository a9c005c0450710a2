#include "support/EdgeWorld.h"

#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StandInWorlds.h"

namespace testsupport {

namespace {

// A battle's end mark of a loss (1 is a win).
const int kBattleLost = 2;
// The place of the default formation's first hero, left empty: a hero waits off the formation.
const int kEmptyPlace = 11;

}  // namespace

void scriptEdgeWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                     const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    pWorld->setVipLevel(kVipWorldLevel);
    pWorld->setGold(0);
    pWorld->setCrystal(0);
    pWorld->setKingStar(kEdgeKingStar);
    pWorld->setExperience(kDefaultWorldExperience);
    std::vector<ScriptedStack> stacks(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones));
    stacks.push_back(kScriptedLuckStones);
    stacks.push_back(kEdgeHeroScrolls);
    pWorld->setStacks(stacks);
    {
        std::unique_lock<std::mutex> piecesLock = pWorld->lockPieces();
        auto found = pWorld->heldPieces().find(kEdgeBlessedPiece);
        if (found != pWorld->heldPieces().end()) found->second.blessValue = kEdgeBless;
    }
    server.on(Module_Formation, 1, wrap(ScriptedGameServer::replyWith(formationsReply({{kEmptyPlace, 0}}))));
    // The stage battle's second round decides it against the role: no stars, no rewards taken.
    const LiveBattleAnswers lost = liveBattleAnswers(stageBattleStart(), {stageBattleRound(1), stageBattleRound(2, kBattleLost)});
    server.on(Module_Fight, 3, wrap(lost.start));
    server.on(Module_Fight, 4, wrap(lost.choice));
    server.on(Module_Fight, 5, wrap(lost.end));
    // The stage whose fights of the day are spent, the others' progress as the default world's.
    server.on(Module_Map, 2, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        const std::vector<long long> asked = requestVarints(request.body);
        const bool bSpent = !asked.empty() && asked[0] == kEdgeSpentStage;
        out.frame(request.module, request.method,
                  mapPositionInfoReply(request.body, pWorld->getStageStars(), bSpent ? kEdgeSpentFights : 0));
    }));
    // The ladder as the default world's, the next fight ten minutes away from every look.
    server.on(Module_Arena, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method,
                  arenaPageReply({std::begin(kScriptedOpponents), std::end(kScriptedOpponents)}, 0,
                                 kScriptedArenaRank, 0, serverNowMilliseconds() + kEdgeArenaCoolDownMs));
    }));
    // The recharge lands with the first look at the VIP gift: the answer, then the pushes of the new VIP
    // level and crystals (the wrap pushes what changed).
    server.on(Module_Vip, 3, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->vipGiftCountReply());
        if (pWorld->getVipLevel() >= kEdgeCreditedVipLevel) return;
        pWorld->setVipLevel(kEdgeCreditedVipLevel);
        pWorld->setCrystal(kEdgeCreditedCrystal);
    }));
}

}  // namespace testsupport
