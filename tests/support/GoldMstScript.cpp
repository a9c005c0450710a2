/*
 * Answers the interaction-state request with a body built at that moment, and follows it with a
 * fixed rewards body once a first request has been counted. Both bodies are plain runs of fields,
 * so their call order matters. The responder is passed through the caller's wrapper before it is
 * installed.
 */
#include "support/GoldMstScript.h"

#include <atomic>
#include <memory>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {
const int kInteractInfo = 6;
const int kRandRewards = 105;
const long long kHourMillis = 60LL * 60 * 1000;
}  // namespace

Bytes towerInteractInfoReply(long long llNowMillis)
{
    // With llNowMillis at 1,000,000 the monster's time ends at 8,200,000 and the lucky draw's at
    // 2,800,000.
    ReplyBody body;
    // present, monster id, its end time, hit points, maximum, the lucky draw's end time
    body.int8(1).int32(kScriptedTowerEvilMonster).int64(llNowMillis + 2 * kHourMillis);
    body.int32(kScriptedTowerEvilMonsterHp).int32(kScriptedTowerEvilMonsterHpMax).int64(llNowMillis + kHourMillis / 2);
    return body.bytes();
}

Bytes towerRandRewardsPush()
{
    ReplyBody body;
    // present, goods id, count, kind (0 item, 1 equipment, other a resource), star
    body.count(3);
    body.int8(1).int32(kScriptedRewardItem).int32(kScriptedRewardCount).int32(0).int32(0);
    body.int8(1).int32(30001).int32(1).int32(1).int32(2);
    body.int8(1).int32(1800).int32(5000).int32(2).int32(0);
    return body.bytes();
}

void scriptGoldMonsters(ScriptedGameServer& server,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    const auto through = [&wrap](ScriptedGameServer::Responder responder) {
        // Calling an empty std::function throws, so without a wrapper the responder is installed
        // as it is.
        return wrap ? wrap(responder) : responder;
    };
    // Held by shared pointer so that copies of the responder share one count, which outlives this
    // call.
    auto asked = std::make_shared<std::atomic<int>>(0);
    server.on(Module_GoldMst, kInteractInfo, through([asked](const ClientFrame& request, ServerOutput& out) {
                  out.frame(request.module, request.method, towerInteractInfoReply(serverNowMilliseconds()));
                  if ((*asked)++ > 0) out.frame(Module_GoldMst, kRandRewards, towerRandRewardsPush());
              }));
}

}  // namespace testsupport
