// Module 23, VIP bargains: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/VipProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace VipProtocol {
namespace {

class RecordingVipListener : public testsupport::RecordingListener<VipProtocol::IMsgEvent>
{
public:
    RecordingVipListener() : RecordingListener(VipProtocol::msgContainer()) {}

    RECORD_OPERATION(msgSendBuyBargain, int)
    RECORD_OPERATION(msgSendGetBuyBarginCount, VipProtocol::BuyBarginCountVO)
};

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
         expectRecord<BuyBarginCountVO>([](BuyBarginCountVO& count) {
             count.present = 1;
             count.buyCount = 1;
             count.result = 0;
         }),
         sendWith<SendGetBuyBarginCount>()},
        {"bargain count absent",
         fromHex("03"    // command 3
                 "00"),  // absent
         "msgSendGetBuyBarginCount",
         expectRecord<BuyBarginCountVO>([](BuyBarginCountVO& count) {
             count.present = 0;
             count.buyCount = 0;
             count.result = 0;
         }),
         sendWith<SendGetBuyBarginCount>()},
    };
}

std::vector<testsupport::RequestPacketRow> vipRequests()
{
    return {
        {"bargain purchase",
         [] {
             SendBuyBargain request;
             request.bargainId = 5;
             request.bargainCount = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0A 17 02", "05 01"},
        {"bargain goods id 300",
         [] {
             SendBuyBargain request;
             request.bargainId = 300;
             request.bargainCount = 10;
             request.send([](const int&) {});
         },
         "00 00 00 0B 17 02", "AC 02  0A"},
        {"empty body: bargain count", [] { SendGetBuyBarginCount().send([](const BuyBarginCountVO&) {}); },
         "00 00 00 08 17 03", ""},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingVipListener>(), &decodedCommands, vipVectors(), vipRequests()};
});

}  // namespace
}  // namespace VipProtocol
