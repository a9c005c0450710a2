/*
 * Supplies one state message and one draw message of Module_Lottery with their expected contents.
 * The state nests three levels of records, from the info through its modules to their type states,
 * with a count before each list and a presence byte before each record. Both messages carry a time
 * too large for 32 bits, followed by small fields that show whether its bytes were consumed
 * exactly.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"

using namespace LotteryProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

std::vector<CombatVector> lotteryVectors()
{
    return {
        {"lottery state", Module_Lottery,
         fromHex("01"                     // command 1
                 "01"                     // LotteryInfoVO present
                 "04"                     //   infoValue 4
                 "00"                     //   result 0
                 "01"                     //   modules: 1
                 "  01 02"                //     LotteryModuleVO present, moduleId 2
                 "  02"                   //     typeStates: 2
                 "    01"                 //       LotteryTypeStateVO present
                 "    01"                 //         freeCount 1
                 "    00"                 //         stateValue 0
                 "    65"                 //         typeId 101
                 "    E7 D7 95 FF BC 31"  //         freeTime 1,700,000,000,999
                 "    03"                 //         drawValue 3
                 "    00"),               //       absent
         [](const CallRecorder& calls) {
             const LotteryInfoVO& vo = onlyCall<LotteryInfoVO>(calls, "msgSendGetLotteryInfo");
             EXPECT_EQ(4, vo.infoValue);
             EXPECT_EQ(0, vo.result);
             // The sizes are asserted from the outside in, because each index below relies on the
             // list that contains it.
             ASSERT_EQ(1u, vo.modules.size());
             EXPECT_EQ(2, vo.modules[0].moduleId);
             ASSERT_EQ(2u, vo.modules[0].typeStates.size());
             const LotteryTypeStateVO& state = vo.modules[0].typeStates[0];
             EXPECT_EQ(1, state.freeCount);
             EXPECT_EQ(0, state.stateValue);
             EXPECT_EQ(101, state.typeId);
             // E7 D7 95 FF BC 31 holds six groups of seven bits, lowest first: 103 + 87 * 2^7 + 21
             // * 2^14 + 127 * 2^21 + 60 * 2^28 + 49 * 2^35 = 1,700,000,000,999. A value cut to 32
             // bits would not match.
             EXPECT_EQ(1700000000999LL, state.freeTime);
             EXPECT_EQ(3, state.drawValue);
             EXPECT_EQ(0, vo.modules[0].typeStates[1].present);
         },
         sendWith<SendGetLotteryInfo>()},
        {"draw of two entries", Module_Lottery,
         fromHex("02"                   // command 2
                 "01"                   // LotteryResultVO present
                 "00"                   //   freeCount 0
                 "02"                   //   items: 2
                 "  01 00 01 65 01"     //   {itemFlag 0, count 1, entryId 101, fromLotteryTable 1}
                 "  01 01 03 E9 07 00"  // {itemFlag 1, count 3, entryId 1001, fromLotteryTable 0}
                 "09"                   //   resultValue 9
                 "E7 D7 95 FF BC 31"    // freeTime 1,700,000,000,999
                 "00"                   //   result 0
                 "05"),                 //   drawValue 5
         [](const CallRecorder& calls) {
             const LotteryResultVO& vo = onlyCall<LotteryResultVO>(calls, "msgSendLottery");
             EXPECT_EQ(0, vo.freeCount);
             ASSERT_EQ(2u, vo.items.size());
             // The two entries carry opposite values in itemFlag and fromLotteryTable, 0 and 1,
             // then 1 and 0, so swapping the two fields fails.
             EXPECT_EQ(0, vo.items[0].itemFlag);
             EXPECT_EQ(1, vo.items[0].count);
             EXPECT_EQ(101, vo.items[0].entryId);
             EXPECT_EQ(1, vo.items[0].fromLotteryTable);
             EXPECT_EQ(1, vo.items[1].itemFlag);
             EXPECT_EQ(3, vo.items[1].count);
             EXPECT_EQ(1001, vo.items[1].entryId);
             EXPECT_EQ(0, vo.items[1].fromLotteryTable);
             EXPECT_EQ(9, vo.resultValue);
             EXPECT_EQ(1700000000999LL, vo.freeTime);
             EXPECT_EQ(0, vo.result);
             // A 5 here means that the six bytes of freeTime and the zero result before it were
             // consumed exactly.
             EXPECT_EQ(5, vo.drawValue);
         },
         sendWith<SendLottery>()},
    };
}
