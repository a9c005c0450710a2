/*
 * Builds the lottery's replies field by field with ReplyBody. The information reply lists three
 * modules through writeModule(); a draw reply takes its rewards from lotteryDrawEntries(), which
 * tests can call too, to know what a draw gives. Nothing is kept between calls: the times follow
 * from the caller's clock.
 */
#include "support/LotteryScript.h"

#include <utility>
#include <vector>

#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const long long kHourMs = 3600LL * 1000;
const int kFreeHeroDraw = 1;
const int kHeroMultiDraw = 2;
// "LotteryConfig" rows: a hero, a Luck Stone, a soul stone.
const int kHeroRow = 1;
const int kLuckStoneRow = 6;
const int kSoulStoneRow = 7;

// Members stand in the order writeModule() sends them, which the brace lists below rely on.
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

Bytes lotteryInfoReply(long long llNowMs, long long llHeroFreeAt)
{
    // With the default of 0 the draw is free: count 1 and time 0. A later time gives count 0 and
    // that time.
    const bool bHeroFree = llHeroFreeAt <= llNowMs;
    ReplyBody body;
    body.int8(1).int32(0).int32(0).count(3);
    writeModule(body, 1, {{bHeroFree ? 1 : 0, 1, 1, bHeroFree ? 0 : llHeroFreeAt}, {0, 1, 3, 0}, {0, 1, 2, 0}});
    writeModule(body, 2, {{0, 2, 4, llNowMs + kHourMs}, {0, 2, 5, 0}, {0, 2, 6, 0}});
    writeModule(body, 3, {{0, 201, 7, llNowMs + 2 * kHourMs}, {0, 201, 8, 0}, {0, 201, 9, 0}, {0, 201, 10, 0}});
    return body.bytes();
}

std::vector<std::pair<int, int>> lotteryDrawEntries(int nTypeId)
{
    if (nTypeId == kFreeHeroDraw) return {{kHeroRow, 1}};
    if (nTypeId != kHeroMultiDraw) return {{kLuckStoneRow, 1}};
    std::vector<std::pair<int, int>> entries;
    // Entry 2 is the hero, odd entries are Luck Stones and the other even ones soul stones. Counts
    // run 1, 2, 3 and repeat, so the hero entry is (1, 3) and the last is (6, 1).
    for (int i = 0; i < 10; ++i) entries.emplace_back(i == 2 ? kHeroRow : (i % 2 ? kLuckStoneRow : kSoulStoneRow), 1 + i % 3);
    return entries;
}

Bytes lotteryDrawReply(int nTypeId, long long llNowMs, int nResult, long long llFreeAt)
{
    // present, free draws left, entries, a value, next free time, result, last value
    ReplyBody body;
    body.int8(1).int32(0);
    const std::vector<std::pair<int, int>> entries = nResult == 0 ? lotteryDrawEntries(nTypeId) : std::vector<std::pair<int, int>>();
    body.count(entries.size());
    for (const auto& entry : entries) writeReward(body, entry.first, entry.second);
    // A refusal passes on the caller's time; a successful free hero draw names now plus 86,400,000
    // ms; other draws name 0.
    const long long llNextFree = nResult != 0 ? llFreeAt : nTypeId == kFreeHeroDraw ? llNowMs + kLotteryFreePeriodMs : 0;
    return body.int32(0).int64(llNextFree).int32(nResult).int32(0).bytes();
}

}  // namespace testsupport
