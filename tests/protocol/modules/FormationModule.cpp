// Module 6, formations: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace FormationProtocol {
namespace {

// Verifies that formation messages decode into the right records and that formation requests
// produce the right packets. Several commands share a record type, so a decode row names both the
// operation that must be called on this listener and the value it must receive. The request table
// is independent of the listener and compares sent packets with fixed header and body bytes. Both
// tables meet the listener only in the registration at the end, which bundles them into the
// ModuleCase for this module.
class RecordingFormationListener : public testsupport::RecordingListener<FormationProtocol::IMsgEvent>
{
public:
    RecordingFormationListener() : RecordingListener(FormationProtocol::msgContainer()) {}
    // FormationChangeVO serves three operations here and FormationInfoVO two. A message routed to
    // the wrong one of them would still have a fitting type, so only the operation name in the row
    // exposes the mix-up.
    RECORD_OPERATION(msgSendGetFormation, FormationProtocol::FormationVO)
    RECORD_OPERATION(msgSendUpdateFormationSite, FormationProtocol::FormationChangeVO)
    RECORD_OPERATION(msgSendRemoveFormationSite, FormationProtocol::FormationChangeVO)
    RECORD_OPERATION(msgSendFormationLevelup, int)
    RECORD_OPERATION(msgSendCurrFormation, FormationProtocol::FormationInfoVO)
    RECORD_OPERATION(msgSendGuardFormation, FormationProtocol::FormationInfoVO)
    RECORD_OPERATION(msgSendSetGuardFormation, FormationProtocol::FormationChangeVO)
};

// Rows run in command order, and the command is the first byte of the message. The last member is
// the request belonging to the reply; the level-up row has nullptr there and so checks decoding
// alone.
std::vector<DecodeVector> formationVectors()
{
    return {
        {"formation list",
         fromHex("01"                                     // command 1
                 "01"                                     // FormationVO present
                 "05"                                     //   formationId 5
                 "02"                                     //   formationLevel 2
                 "0B 35 3A 33 3A 31 31 5F 37 37 5F 32"),  //   formationStates "5:3:11_77_2"
         "msgSendGetFormation",
         expectRecord<FormationVO>([](FormationVO& vo) {
             vo.present = 1;
             vo.formationId = 5;
             vo.formationLevel = 2;
             // The states arrive as one string, 0B for its 11 characters and then the text, and
             // are expected unparsed, with the separators still in place.
             vo.formationStates = "5:3:11_77_2";
         }),
         sendWith<SendGetFormation>()},
        {"site change with three combinations",
         fromHex("02"              // command 2
                 "01"              // FormationChangeVO present
                 "03 01 02 AC 02"  //   combinationIds: 1, 2, 300
                 "00"),            //   result 0
         "msgSendUpdateFormationSite",
         expectRecord<FormationChangeVO>([](FormationChangeVO& vo) {
             vo.present = 1;
             // The count 03 is a number of elements, not of bytes: 1 and 2 take one byte each, but
             // 300 takes two (AC 02).
             vo.combinationIds = (std::vector<int>{1, 2, 300});
             vo.result = 0;
         }),
         sendWith<SendUpdateFormationSite>()},
        {"site removal refused without combinations",
         fromHex("03"                // command 3
                 "01"                // FormationChangeVO present
                 "00"                //   combinationIds: none
                 "8C B1 FF FF 0F"),  //   result -10100
         "msgSendRemoveFormationSite",
         expectRecord<FormationChangeVO>([](FormationChangeVO& vo) {
             vo.present = 1;
             // Negative 32-bit results are sent as their unsigned bit pattern, here 0xFFFFD88C,
             // which needs five bytes. The list is left untouched because its count is 00.
             vo.result = -10100;
         }),
         sendWith<SendRemoveFormationSite>()},
        {"level-up result",
         fromHex("04"    // command 4
                 "00"),  // result 0
         "msgSendFormationLevelup",
         expectValue<int>(0),
         nullptr},
        {"another player's formation",
         fromHex("06"          // command 6
                 "01"          // FormationInfoVO present
                 "02 07 08"    //   values: 7, 8
                 "02"          //   units: 2
                 "  01"        //     FormationUnitVO present
                 "  AD 02"     //       baseId 301
                 "  C0 B8 02"  //      fightCapacity 40000
                 "  4D"        //       targetId 77
                 "  0C"        //       petModel 12
                 "  04"        //       qualityId 4
                 "  17"        //       site 23
                 "  96 01"     //       speedValue 150
                 "  05"        //       starCount 5
                 "  02"        //       targetType 2 pet
                 "  00"        //     absent
                 "05"          //   formationId 5
                 "03"),        //   formationLevel 3
         "msgSendCurrFormation",
         expectRecord<FormationInfoVO>([](FormationInfoVO& vo) {
             vo.present = 1;
             vo.values = (std::vector<int>{7, 8});
             // Both entries are created first, as the absent one is counted too. The reference on
             // the next line stays valid only while units is not resized again.
             vo.units.resize(2);
             FormationUnitVO& unit = vo.units[0];
             unit.present = 1;
             unit.baseId = 301;
             // Three bytes are needed from 16384 upwards: C0 B8 02 is 64 + 56 * 128 + 2 * 16384 =
             // 40000.
             unit.fightCapacity = 40000;
             unit.targetId = 77;
             unit.petModel = 12;
             unit.qualityId = 4;
             unit.site = 23;
             unit.speedValue = 150;
             unit.starCount = 5;
             unit.targetType = 2;
             // The second unit consists of its 00 byte alone, so the 05 after it is already the
             // formationId of the enclosing record.
             vo.units[1].present = 0;
             vo.formationId = 5;
             vo.formationLevel = 3;
         }),
         sendWith<SendCurrFormation>()},
        {"guard formation without units",
         fromHex("07"       // command 7
                 "01"       // FormationInfoVO present
                 "00 00"    //   values, units: none
                 "05 02"),  //   formationId 5, formationLevel 2
         "msgSendGuardFormation",
         expectRecord<FormationInfoVO>([](FormationInfoVO& vo) {
             vo.present = 1;
             // The two lists before this field still take a 00 count byte each, although they are
             // empty; without those bytes the decoder would take 05 for a count.
             vo.formationId = 5;
             vo.formationLevel = 2;
         }),
         sendWith<SendGuardFormation>()},
        {"absent guard formation change",
         fromHex("08"    // command 8
                 "00"),  // FormationChangeVO absent
         "msgSendSetGuardFormation",
         expectRecord<FormationChangeVO>([](FormationChangeVO& vo) {
             // The message ends after the 00 byte, so presence is the only thing the row states
             // about the record.
             vo.present = 0;
         }),
         sendWith<SendSetGuardFormation>()},
    };
}

// The length field is again 8 plus the body size, so the guard row for player -1 has 0x12 = 18: a
// negative 64-bit id takes ten bytes. A player id of 1234567 takes only three, which gives 0B.
std::vector<testsupport::RequestPacketRow> formationRequests()
{
    return {
        {"formation", sent<SendGetFormation>([](auto&) {}), "00 00 00 08 06 01", ""},
        {"site 11 to pet 1234", sent<SendUpdateFormationSite>([](auto& r) {
             // The body carries the fields in the order of these assignments. Since site is a
             // single byte and 1234 takes two (D2 09), the five fields make 6 bytes and the length
             // is 0E.
             r.site = 11;
             r.targetId = 1234;
             r.targetType = 2;
             // A zero is not left out of the packet: it is sent as 00 and keeps flag in its place.
             r.extraValue = 0;
             r.flag = 1;
         }),
         "00 00 00 0E 06 02", "0B  D2 09  02  00  01"},
        {"remove site 11 of formation 5", sent<SendRemoveFormationSite>([](auto& r) {
             // The site goes before the formation on the wire. Both fit in one byte, so swapping
             // them would keep the length and show only in the body, 0B 05.
             r.site = 11;
             r.formationId = 5;
         }),
         "00 00 00 0A 06 03", "0B  05"},
        {"current formation of 1234567", sent<SendCurrFormation>([](auto& r) { r.playerId = 1234567; }),
         "00 00 00 0B 06 06", "87 AD 4B"},
        {"guard formation of -1", sent<SendGuardFormation>([](auto& r) { r.playerId = -1; }),
         "00 00 00 12 06 07", "FF FF FF FF FF FF FF FF FF 01"},
        {"set guard formation", sent<SendSetGuardFormation>([](auto& r) { r.formationState = "11_77_2"; }),
         "00 00 00 10 06 08", "07 31 31 5F 37 37 5F 32"},
    };
}

// The lambda gathers the parts in the order ModuleCase expects: module, listener, decoded
// commands, decode rows, request rows. A new row in either table is picked up here without a
// change.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingFormationListener>(), &decodedCommands, formationVectors(), formationRequests()};
});

}  // namespace
}  // namespace FormationProtocol
