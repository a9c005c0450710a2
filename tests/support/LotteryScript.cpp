#include "support/LotteryScript.h"

#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const int kLotteryModule = 26;
const long long kHourMs = 3600LL * 1000;
const long long kDayMs = 24 * kHourMs;
const int kFreeHeroDraw = 1;
const int kHeroMultiDraw = 2;
// "LotteryConfig" rows: a hero, a Luck Stone, a soul stone.
const int kHeroRow = 1;
const int kLuckStoneRow = 6;
const int kSoulStoneRow = 7;

struct TypeState
{
    int nFreeCount;
    int nGroup;
    int nTypeId;
    long long llFreeTime;
};

void writeModule(ReplyBody& body, int nModuleId, const std::vector<TypeState>& states)
{
    body.int8(1).int32(nModuleId).count(states.size());
    for (const TypeState& state : states)
        body.int8(1).int32(state.nFreeCount).int32(state.nGroup).int32(state.nTypeId).int64(state.llFreeTime).int32(0);
}

// One reward: present, owned flag, count, "LotteryConfig" row, from that table.
void writeReward(ReplyBody& body, int nRow, int nCount)
{
    body.int8(1).int8(0).int32(nCount).int32(nRow).int8(1);
}

}  // namespace

Bytes lotteryInfoReply(long long llNowMs)
{
    ReplyBody body;
    body.int8(1).int32(0).int32(0).count(3);
    writeModule(body, 1, {{1, 1, 1, 0}, {0, 1, 3, 0}, {0, 1, 2, 0}});
    writeModule(body, 2, {{0, 2, 4, llNowMs + kHourMs}, {0, 2, 5, 0}, {0, 2, 6, 0}});
    writeModule(body, 3, {{0, 201, 7, llNowMs + 2 * kHourMs}, {0, 201, 8, 0}, {0, 201, 9, 0}, {0, 201, 10, 0}});
    return body.bytes();
}

Bytes lotteryDrawReply(int nTypeId, long long llNowMs)
{
    // present, free draws left, rewards, a value, next free time, result, last value
    ReplyBody body;
    body.int8(1).int32(0);
    if (nTypeId == kFreeHeroDraw) {
        body.count(1);
        writeReward(body, kHeroRow, 1);
    } else if (nTypeId == kHeroMultiDraw) {
        body.count(10);
        for (int i = 0; i < 10; ++i) writeReward(body, i == 2 ? kHeroRow : (i % 2 ? kLuckStoneRow : kSoulStoneRow), 1 + i % 3);
    } else {
        body.count(1);
        writeReward(body, kLuckStoneRow, 1);
    }
    const long long llNextFree = nTypeId == kFreeHeroDraw ? llNowMs + kDayMs : 0;
    return body.int32(0).int64(llNextFree).int32(0).int32(0).bytes();
}

void scriptLottery(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    server.on(kLotteryModule, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, lotteryInfoReply(serverNowMilliseconds()));
    }));
    server.on(kLotteryModule, 2, wrap([](const ClientFrame& request, ServerOutput& out) {
        // The body is the type id, below 128 in the sample.
        const int nTypeId = request.body.empty() ? 0 : request.body[0];
        out.frame(request.module, request.method, lotteryDrawReply(nTypeId, serverNowMilliseconds()));
    }));
}

}  // namespace testsupport
