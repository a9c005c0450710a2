#pragma once

// The lottery of the stand-in world: its modules and draw types as the server shows them, and what a draw
// gives.

#include <utility>
#include <vector>

#include "support/ScriptedReplies.h"

namespace testsupport {

// The lottery module's information as the server keeps it at that moment: the hero module with its free
// single draw ready (reward group 1) or back at llHeroFreeAt when that is later, the monster module whose
// free draw comes back in an hour (group 2), the equipment module whose free draw comes back in two
// (group 201).
Bytes lotteryInfoReply(long long llNowMs, long long llHeroFreeAt = 0);
// What a draw of the type gives, each a "LotteryConfig" row and its count: the free hero draw the hero of
// row 1, the hero multiple draw ten entries with that hero among Luck Stones (row 6) and soul stones (row
// 7); any other type one Luck Stone.
std::vector<std::pair<int, int>> lotteryDrawEntries(int nTypeId);
// A draw of the type: its entries, no free draw left and the free hero draw's next named in a day; with a
// refusal code in place of 0, no entries and the type's next free draw at llFreeAt (0: none).
Bytes lotteryDrawReply(int nTypeId, long long llNowMs, int nResult = 0, long long llFreeAt = 0);
// The free hero draw's period, and the lottery's refusals: a draw the role cannot pay in crystals, in
// keys, and a free draw not open now.
const long long kLotteryFreePeriodMs = 24LL * 3600 * 1000;
const int kLotteryShortOfCrystal = 1;
const int kLotteryShortOfKeys = 2;
const int kLotteryNotOpen = 3;

}  // namespace testsupport
