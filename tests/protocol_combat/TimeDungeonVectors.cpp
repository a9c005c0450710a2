/*
 * Supplies hand-computed messages of the time dungeon module with the values their decoding must
 * yield. Command 1 carries a bare list, its count right after the command byte and a presence flag
 * in front of each element, while command 2 carries a single int32. Each check takes the one
 * recorded call by operation name and compares its payload.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"

using namespace TimeDungeonProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

std::vector<CombatVector> timeDungeonVectors()
{
    return {
        {"dungeon stages: passed is the last field", Module_TimeDungeon,
         fromHex("01"                     // command 1
                 "03"                     // list: 3
                 "  01"                   //   TimeDungeonCustomVO present
                 "  02"                   //     winCount 2
                 "  E9 07"                //     customId 1001
                 "  E7 D7 95 FF BC 31"    //     lastFightTime 1,700,000,000,999
                 "  01"                   //     passed 1
                 "  00"                   //   absent
                 "  01 00 EA 07 00 00"),  // {winCount 0, customId 1002, lastFightTime 0, passed 0}
         [](const CallRecorder& calls) {
             const auto& customs = onlyCall<std::vector<TimeDungeonCustomVO>>(calls, "msgSendListCustoms");
             ASSERT_EQ(3u, customs.size());
             EXPECT_EQ(2, customs[0].winCount);
             EXPECT_EQ(1001, customs[0].customId);
             // The six bytes E7 D7 95 FF BC 31 give seven bits each, lowest group first. The sum
             // lies far above the int32 range, so the field has to be read as 64 bits.
             EXPECT_EQ(1700000000999LL, customs[0].lastFightTime);
             EXPECT_EQ(1, customs[0].passed);
             EXPECT_EQ(0, customs[1].present);
             EXPECT_EQ(1, customs[2].present);
             // Reading 1002 here shows that the absent element before it used up exactly one byte;
             // one byte more or less would shift the fields of this record.
             EXPECT_EQ(1002, customs[2].customId);
             EXPECT_EQ(0, customs[2].passed);
         },
         sendWith<SendListCustoms>()},
        {"no dungeon stages", Module_TimeDungeon, fromHex("01 00"),  // command 1, list: none
         [](const CallRecorder& calls) {
             EXPECT_TRUE(onlyCall<std::vector<TimeDungeonCustomVO>>(calls, "msgSendListCustoms").empty());
         },
         sendWith<SendListCustoms>()},
        {"stage fight refused", Module_TimeDungeon, fromHex("02 07"),  // command 2, result 7
         [](const CallRecorder& calls) { EXPECT_EQ(7, onlyCall<int>(calls, "msgSendFight")); },
         sendWith<SendFight>()},
    };
}
