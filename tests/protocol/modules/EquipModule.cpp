// Module 13, equipment: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace EquipProtocol {
namespace {

class RecordingEquipListener : public testsupport::RecordingListener<EquipProtocol::IMsgEvent>
{
public:
    RecordingEquipListener() : RecordingListener(EquipProtocol::msgContainer()) {}
    RECORD_OPERATION(msgSendStrongEquip, EquipProtocol::StrongResultVO)
    RECORD_OPERATION(msgSendForge, int)
    RECORD_OPERATION(msgSendOpenHole, int)
    RECORD_OPERATION(msgSendInlay, int)
    RECORD_OPERATION(msgSendRemoveGem, int)
    RECORD_OPERATION(msgSendSmelt, EquipProtocol::SmeltVO)
    RECORD_OPERATION(msgSendTransferStar, EquipProtocol::EquipTransferVO)
    RECORD_OPERATION(msgSendSellEquips, int)
    RECORD_OPERATION(msgSendRefineEquip, int)
};

// A bare result code of a command without a request class.
DecodeVector resultOnly(const char* name, const char* hex, const char* operation, int code)
{
    return {name, fromHex(hex), operation, expectValue(code), nullptr};
}

// Strengthens equipment 88001 with the given pay mode.
std::function<void()> strengthen(int payMode)
{
    return sent<SendStrongEquip>([payMode](auto& r) {
        r.equipId = 88001;
        r.payMode = payMode;
    });
}

std::vector<DecodeVector> equipVectors()
{
    return {
        {"strengthen raised the star level",
         fromHex("01"    // command 1
                 "01"    // StrongResultVO present
                 "05"    //   blessGain 5
                 "0A"    //   blessValue 10
                 "00"    //   result 0
                 "01"),  //   starUp 1
         "msgSendStrongEquip",
         expectRecord<StrongResultVO>([](StrongResultVO& vo) {
             vo.present = 1;
             vo.blessGain = 5;
             vo.blessValue = 10;
             vo.result = 0;
             vo.starUp = 1;
         }),
         sendWith<SendStrongEquip>()},
        resultOnly("forge", "02 00", "msgSendForge", 0),
        resultOnly("open hole", "03 01", "msgSendOpenHole", 1),
        resultOnly("inlay", "04 FE FF FF FF 0F", "msgSendInlay", -2),
        resultOnly("remove gem", "05 02", "msgSendRemoveGem", 2),
        {"smelt with a present and an absent reward",
         fromHex("06"                   // command 6
                 "01"                   // SmeltVO present
                 "00"                   //   result 0
                 "02"                   //   rewards: 2
                 "  01 E9 07 01 00 00"  //     {goodsId 1001, count 1, 0 item, starLevel 0}
                 "  00"),               //     absent
         "msgSendSmelt",
         expectRecord<SmeltVO>([](SmeltVO& vo) {
             vo.present = 1;
             vo.result = 0;
             vo.rewards.resize(2);
             vo.rewards[0].goodsId = 1001;
             vo.rewards[0].count = 1;
             vo.rewards[1].present = 0;
             vo.rewards[0].present = 1;
         }),
         sendWith<SendSmelt>()},
        {"absent smelt record", fromHex("06 00"),  // command 6, SmeltVO absent
         "msgSendSmelt",
         expectRecord<SmeltVO>([](SmeltVO& vo) {
             vo.present = 0;
         }),
         sendWith<SendSmelt>()},
        {"star transfer",
         fromHex("07"       // command 7
                 "01"       // EquipTransferVO present
                 "00"       //   result 0
                 "01"       //   extra1 1
                 "FF 01"),  //   extra2 -1
         "msgSendTransferStar",
         expectRecord<EquipTransferVO>([](EquipTransferVO& vo) {
             vo.present = 1;
             vo.result = 0;
             vo.extra1 = 1;
             vo.extra2 = -1;
         }),
         sendWith<SendTransferStar>()},
        {"sale", fromHex("08 00"),  // command 8, result 0
         "msgSendSellEquips",
         expectValue<int>(0),
         sendWith<SendSellEquips>()},
        {"refine", fromHex("09 03"),  // command 9, result 3
         "msgSendRefineEquip",
         expectValue<int>(3),
         sendWith<SendRefineEquip>()},
    };
}

std::vector<testsupport::RequestPacketRow> equipRequests()
{
    return {
        {"strengthen without crystal", strengthen(1), "00 00 00 0C 0D 01", "C1 AF 05  01"},
        {"strengthen with crystal", strengthen(2), "00 00 00 0C 0D 01", "C1 AF 05  02"},
        {"smelt two", sent<SendSmelt>([](auto& r) {
             r.equipIds = {88001, 1LL << 40};
         }),
         "00 00 00 12 0D 06", "02  C1 AF 05  80 80 80 80 80 20"},
        {"transfer: giving equipment first", sent<SendTransferStar>([](auto& r) {
             r.equipToDownId = 5;
             r.equipToUpId = 6;
         }),
         "00 00 00 0A 0D 07", "05  06"},
        {"sell nothing", sent<SendSellEquips>([](auto&) {}), "00 00 00 09 0D 08", "00"},
        {"refine", sent<SendRefineEquip>([](auto& r) { r.equipId = 88001; }), "00 00 00 0B 0D 09",
         "C1 AF 05"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingEquipListener>(), &decodedCommands, equipVectors(), equipRequests()};
});

}  // namespace
}  // namespace EquipProtocol
