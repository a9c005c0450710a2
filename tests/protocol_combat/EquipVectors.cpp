/*
 * Supplies hand-made messages for commands 1 to 9 of Module_Equip, each with a check of the one
 * listener call it must cause. Some bodies are a record behind a presence byte, the others a bare
 * result code. Rows with a request class also carry a sender, which lets the reply sweep run them
 * through that request's handler.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"

using namespace EquipProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// A bare result code of a command without a request class.
CombatVector resultOnly(const char* name, const char* hex, const char* operation, int code)
{
    // The check runs after this function has returned, so operation and code are captured by
    // value; the pointer stays valid because the callers pass string literals. nullptr leaves
    // sendRequest empty, and the reply truncation sweep skips such a vector.
    return {
        name, Module_Equip, fromHex(hex),
        [operation, code](const CallRecorder& calls) { EXPECT_EQ(code, onlyCall<int>(calls, operation)); },
        nullptr};
}

}  // namespace

std::vector<CombatVector> equipVectors()
{
    return {
        {"strengthen raised the star level", Module_Equip,
         fromHex("01"    // command 1
                 "01"    // StrongResultVO present
                 "05"    //   blessGain 5
                 "0A"    //   blessValue 10
                 "00"    //   result 0
                 "01"),  //   starUp 1
         [](const CallRecorder& calls) {
             const StrongResultVO& vo = onlyCall<StrongResultVO>(calls, "msgSendStrongEquip");
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(5, vo.blessGain);
             EXPECT_EQ(10, vo.blessValue);
             // The zero result stands between blessValue 10 and starUp 1, so a read that is one
             // byte off gives a nonzero value here.
             EXPECT_EQ(0, vo.result);
             EXPECT_EQ(1, vo.starUp);
         },
         sendWith<SendStrongEquip>()},
        resultOnly("forge", "02 00", "msgSendForge", 0),
        resultOnly("open hole", "03 01", "msgSendOpenHole", 1),
        resultOnly("inlay", "04 FE FF FF FF 0F", "msgSendInlay", -2),
        resultOnly("remove gem", "05 02", "msgSendRemoveGem", 2),
        {"smelt with a present and an absent reward", Module_Equip,
         fromHex("06"                   // command 6
                 "01"                   // SmeltVO present
                 "00"                   //   result 0
                 "02"                   //   rewards: 2
                 "  01 E9 07 01 00 00"  //     {goodsId 1001, count 1, 0 item, starLevel 0}
                 "  00"),               //     absent
         [](const CallRecorder& calls) {
             const SmeltVO& vo = onlyCall<SmeltVO>(calls, "msgSendSmelt");
             EXPECT_EQ(0, vo.result);
             // ASSERT leaves this lambda on a wrong size, so the indexing below cannot run past
             // the end.
             ASSERT_EQ(2u, vo.rewards.size());
             EXPECT_EQ(1001, vo.rewards[0].goodsId);
             EXPECT_EQ(1, vo.rewards[0].count);
             // An absent reward is one zero byte but still fills a slot, so the size is 2 although
             // one reward has data.
             EXPECT_EQ(0, vo.rewards[1].present);
         },
         sendWith<SendSmelt>()},
        {"absent smelt record", Module_Equip, fromHex("06 00"),  // command 6, SmeltVO absent
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<SmeltVO>(calls, "msgSendSmelt").present); },
         sendWith<SendSmelt>()},
        {"star transfer", Module_Equip,
         fromHex("07"       // command 7
                 "01"       // EquipTransferVO present
                 "00"       //   result 0
                 "01"       //   extra1 1
                 "FF 01"),  //   extra2 -1
         [](const CallRecorder& calls) {
             const EquipTransferVO& vo = onlyCall<EquipTransferVO>(calls, "msgSendTransferStar");
             EXPECT_EQ(0, vo.result);
             EXPECT_EQ(1, vo.extra1);
             // FF 01 is 127 + 1 * 128 = 255, which is -1 as a signed 8-bit value. The int -2 of
             // the inlay row takes five bytes instead.
             EXPECT_EQ(-1, vo.extra2);
         },
         sendWith<SendTransferStar>()},
        {"sale", Module_Equip, fromHex("08 00"),  // command 8, result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendSellEquips")); },
         sendWith<SendSellEquips>()},
        {"refine", Module_Equip, fromHex("09 03"),  // command 9, result 3
         [](const CallRecorder& calls) { EXPECT_EQ(3, onlyCall<int>(calls, "msgSendRefineEquip")); },
         sendWith<SendRefineEquip>()},
    };
}
