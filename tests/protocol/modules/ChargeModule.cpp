// Module 22, recharges: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ChargeProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace ChargeProtocol {
namespace {

class RecordingChargeListener : public testsupport::RecordingListener<ChargeProtocol::IMsgEvent>
{
public:
    RecordingChargeListener() : RecordingListener(ChargeProtocol::msgContainer()) {}

    RECORD_OPERATION(msgSendRechargeCrystal, ChargeProtocol::ChargeResultVO)
    RECORD_OPERATION(msgSendChargeNotice, int)
    RECORD_OPERATION(msgSendFreshPlatformInfo, int)
    RECORD_OPERATION(msgSendPushFailPayHandled, ChargeProtocol::ChargeResultVO)
};

ChargeResultVO chargeResult(int present, signed char flag, int value1, long long longValue, int value2,
                            int value3, int value4)
{
    ChargeResultVO vo;
    vo.present = present;
    vo.flag = flag;
    vo.value1 = value1;
    vo.longValue = longValue;
    vo.value2 = value2;
    vo.value3 = value3;
    vo.value4 = value4;
    return vo;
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
         expectValue(chargeResult(1, -1, 300, 1LL << 40, 1, 2, 3)),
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
         expectValue(ChargeResultVO{}),
         nullptr},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingChargeListener>(), &decodedCommands, chargeVectors(), {}};
});

}  // namespace
}  // namespace ChargeProtocol
