/*
 * Builds the tower's two bodies field by field and installs one responder that sends them. The
 * order of the calls on a body is the order of its fields. The responder counts its requests, and
 * that count decides whether the push follows the reply.
 */
#include "support/GoldMonsterScript.h"

#include <atomic>
#include <memory>

#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {
const int kGoldMonsterModule = 15;
const int kInteractInfo = 6;
const int kRandRewards = 105;
const long long kHourMillis = 60LL * 60 * 1000;
}  // namespace

Bytes towerInteractInfoReply(long long llNowMillis)
{
    ReplyBody body;
    // present, monster id, its end time, hit points, maximum, the lucky draw's end time
    body.int8(1).int32(kScriptedEvilMonster).int64(llNowMillis + 2 * kHourMillis);
    body.int32(kScriptedEvilMonsterHp).int32(kScriptedEvilMonsterHpMax).int64(llNowMillis + kHourMillis / 2);
    return body.bytes();
}

Bytes towerRandRewardsPush()
{
    // The count has to match the entries written after it, so a reward added here raises it too.
    ReplyBody body;
    // present, goods id, count, kind (0 item, 1 equipment, other a resource), star
    body.count(3);
    body.int8(1).int32(kScriptedRewardItem).int32(kScriptedRewardCount).int32(0).int32(0);
    body.int8(1).int32(30001).int32(1).int32(1).int32(2);
    body.int8(1).int32(1800).int32(5000).int32(2).int32(0);
    return body.bytes();
}

void scriptGoldMonster(ScriptedGameServer& server,
                       const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    auto asked = std::make_shared<std::atomic<int>>(0);
    server.on(kGoldMonsterModule, kInteractInfo, wrap([asked](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, towerInteractInfoReply(serverNowMilliseconds()));
        // The old value is tested: the first request reads 0 and gets the state alone, the second
        // reads 1 and gets the push behind it.
        if ((*asked)++ > 0) out.frame(kGoldMonsterModule, kRandRewards, towerRandRewardsPush());
    }));
}

}  // namespace testsupport
