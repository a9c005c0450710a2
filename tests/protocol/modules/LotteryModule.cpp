// Module 26, the lottery: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace LotteryProtocol {
namespace {

class RecordingLotteryListener : public testsupport::RecordingListener<LotteryProtocol::IMsgEvent>
{
public:
    RecordingLotteryListener() : RecordingListener(LotteryProtocol::msgContainer()) {}
    RECORD_OPERATION(msgSendGetLotteryInfo, LotteryProtocol::LotteryInfoVO)
    RECORD_OPERATION(msgSendLottery, LotteryProtocol::LotteryResultVO)
};

std::vector<DecodeVector> lotteryVectors()
{
    return {
        {"lottery state",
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
         "msgSendGetLotteryInfo",
         expectRecord<LotteryInfoVO>([](LotteryInfoVO& vo) {
             vo.present = 1;
             vo.infoValue = 4;
             vo.result = 0;
             vo.modules.resize(1);
             vo.modules[0].moduleId = 2;
             vo.modules[0].typeStates.resize(2);
             LotteryTypeStateVO& state = vo.modules[0].typeStates[0];
             state.freeCount = 1;
             state.stateValue = 0;
             state.typeId = 101;
             state.freeTime = 1700000000999LL;
             state.drawValue = 3;
             vo.modules[0].typeStates[1].present = 0;
             vo.modules[0].present = 1;
             state.present = 1;
         }),
         sendWith<SendGetLotteryInfo>()},
        {"draw of two entries",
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
         "msgSendLottery",
         expectRecord<LotteryResultVO>([](LotteryResultVO& vo) {
             vo.present = 1;
             vo.freeCount = 0;
             vo.items.resize(2);
             vo.items[0].itemFlag = 0;
             vo.items[0].count = 1;
             vo.items[0].entryId = 101;
             vo.items[0].fromLotteryTable = 1;
             vo.items[1].itemFlag = 1;
             vo.items[1].count = 3;
             vo.items[1].entryId = 1001;
             vo.items[1].fromLotteryTable = 0;
             vo.resultValue = 9;
             vo.freeTime = 1700000000999LL;
             vo.result = 0;
             vo.drawValue = 5;
             vo.items[0].present = 1;
             vo.items[1].present = 1;
         }),
         sendWith<SendLottery>()},
    };
}

std::vector<testsupport::RequestPacketRow> lotteryRequests()
{
    return {
        {"lottery state", sent<SendGetLotteryInfo>([](auto&) {}), "00 00 00 08 1A 01", ""},
        {"draw type 101", sent<SendLottery>([](auto& r) { r.typeId = 101; }), "00 00 00 09 1A 02", "65"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingLotteryListener>(), &decodedCommands, lotteryVectors(), lotteryRequests()};
});

}  // namespace
}  // namespace LotteryProtocol
