/*
 * Sample messages of the VIP and charge modules, built into one ModuleCase per module. Each row
 * joins the bytes, from the command byte on, to the listener operation they must raise and a check
 * of the decoded value. The VIP rows also carry a sender, so their bytes can serve as replies; the
 * charge rows have none and pass nullptr. Both protocol namespaces declare an IMsgEvent and a
 * msgContainer, so they are named in full at file scope and opened only inside functions.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ChargeProtocol.h"
#include "CoreNetwork/Protocol/VipProtocol.h"
#include "SocialModuleCases.h"

using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// The base class is given the listener interface and the container of the same namespace; the two
// must stay paired.
class RecordingVipListener : public testsupport::RecordingListener<VipProtocol::IMsgEvent>
{
public:
    RecordingVipListener() : RecordingListener(VipProtocol::msgContainer()) {}

    RECORD_OPERATION(msgSendBuyBargain, int)
    RECORD_OPERATION(msgSendGetBuyBarginCount, VipProtocol::BuyBarginCountVO)
};

class RecordingChargeListener : public testsupport::RecordingListener<ChargeProtocol::IMsgEvent>
{
public:
    RecordingChargeListener() : RecordingListener(ChargeProtocol::msgContainer()) {}

    RECORD_OPERATION(msgSendRechargeCrystal, ChargeProtocol::ChargeResultVO)
    RECORD_OPERATION(msgSendChargeNotice, int)
    RECORD_OPERATION(msgSendFreshPlatformInfo, int)
    RECORD_OPERATION(msgSendPushFailPayHandled, ChargeProtocol::ChargeResultVO)
};

// The purchase reply is a bare integer, while the count reply is an object with a present byte, so
// only the latter has an absent form to test.
std::vector<DecodeVector> vipVectors()
{
    using namespace VipProtocol;
    return {
        {"bargain bought",
         fromHex("02"    // command 2
                 "00"),  // result 0
         "msgSendBuyBargain", expectValue(0), sendWith<SendBuyBargain>()},
        {"bargain bought once",
         fromHex("03"    // command 3
                 "01"    // present
                 "01"    // buyCount 1
                 "00"),  // result 0
         "msgSendGetBuyBarginCount",
         [](const CallRecorder& calls) {
             const auto& count = calls.value<BuyBarginCountVO>(0);
             EXPECT_EQ(1, count.present);
             EXPECT_EQ(1, count.buyCount);
             EXPECT_EQ(0, count.result);
         },
         sendWith<SendGetBuyBarginCount>()},
        {"bargain count absent",
         fromHex("03"    // command 3
                 "00"),  // absent
         "msgSendGetBuyBarginCount",
         [](const CallRecorder& calls) {
             const auto& count = calls.value<BuyBarginCountVO>(0);
             // With present 0 the message ends after two bytes, and the remaining fields must read
             // as 0.
             EXPECT_EQ(0, count.present);
             EXPECT_EQ(0, count.buyCount);
             EXPECT_EQ(0, count.result);
         },
         sendWith<SendGetBuyBarginCount>()},
    };
}

// The parameters follow the order of the fields in the message, with the long between value1 and
// value2. It is a long long, so a value beyond 32 bits is compared whole.
void expectChargeResult(const ChargeProtocol::ChargeResultVO& vo, int present, int flag, int value1,
                        long long longValue, int value2, int value3, int value4)
{
    EXPECT_EQ(present, vo.present);
    EXPECT_EQ(flag, vo.flag);
    EXPECT_EQ(value1, vo.value1);
    EXPECT_EQ(longValue, vo.longValue);
    EXPECT_EQ(value2, vo.value2);
    EXPECT_EQ(value3, vo.value3);
    EXPECT_EQ(value4, vo.value4);
}

std::vector<DecodeVector> chargeVectors()
{
    using ChargeProtocol::ChargeResultVO;
    return {
        {"recharge result",
         fromHex("01"                 // command 1
                 "01"                 // present
                 "FF 01"              // flag -1: an int8 in two bytes
                 "AC 02"              // value1 300
                 "80 80 80 80 80 20"  // longValue 2^40
                 "01"                 // value2 1
                 "02"                 // value3 2
                 "03"),               // value4 3
         "msgSendRechargeCrystal",
         [](const CallRecorder& calls) {
             // FF 01 is 127 + 128 = 255, which as a signed byte is -1. In the long, five 80 bytes
             // add nothing but shift by 35 bits, and 0x20 << 35 is 2^40. The literal needs LL,
             // because shifting a 32-bit int by 40 is undefined.
             expectChargeResult(calls.value<ChargeResultVO>(0), 1, -1, 300, 1LL << 40, 1, 2, 3);
         },
         nullptr},
        {"charge notice",
         fromHex("02"    // command 2
                 "05"),  // 5
         "msgSendChargeNotice", expectValue(5), nullptr},
        {"platform information",
         fromHex("03"       // command 3
                 "AC 02"),  // 300
         "msgSendFreshPlatformInfo", expectValue(300), nullptr},
        {"failed payment handled, absent record",
         fromHex("65"    // command 101
                 "00"),  // absent
         "msgSendPushFailPayHandled",
         [](const CallRecorder& calls) {
             expectChargeResult(calls.value<ChargeResultVO>(0), 0, 0, 0, 0, 0, 0, 0);
         },
         nullptr},
    };
}

}  // namespace

ModuleCase vipModuleCase()
{
    return {"VipProtocol",
            Module_Vip,
            listenWith<RecordingVipListener>(),
            vipVectors(),
            {0, 1, 4, 100, 101, 255}};
}

ModuleCase chargeModuleCase()
{
    // The module id is written as a plain 22 here. The commands in the last list lie outside those
    // of the vectors, which are 1, 2, 3 and 101.
    return {
        "ChargeProtocol", 22, listenWith<RecordingChargeListener>(), chargeVectors(), {0, 4, 100, 102, 255}};
}
