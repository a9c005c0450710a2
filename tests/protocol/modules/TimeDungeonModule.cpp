// Module 25, time dungeons: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace TimeDungeonProtocol {
namespace {

class RecordingTimeDungeonListener : public testsupport::RecordingListener<TimeDungeonProtocol::IMsgEvent>
{
public:
    RecordingTimeDungeonListener() : RecordingListener(TimeDungeonProtocol::msgContainer()) {}
    RECORD_OPERATION(msgSendListCustoms, std::vector<TimeDungeonProtocol::TimeDungeonCustomVO>)
    RECORD_OPERATION(msgSendFight, int)
};

std::vector<DecodeVector> timeDungeonVectors()
{
    return {
        {"dungeon stages: passed is the last field",
         fromHex("01"                     // command 1
                 "03"                     // list: 3
                 "  01"                   //   TimeDungeonCustomVO present
                 "  02"                   //     winCount 2
                 "  E9 07"                //     customId 1001
                 "  E7 D7 95 FF BC 31"    //     lastFightTime 1,700,000,000,999
                 "  01"                   //     passed 1
                 "  00"                   //   absent
                 "  01 00 EA 07 00 00"),  // {winCount 0, customId 1002, lastFightTime 0, passed 0}
         "msgSendListCustoms",
         expectRecord<std::vector<TimeDungeonCustomVO>>([](std::vector<TimeDungeonCustomVO>& customs) {
             customs.resize(3);
             customs[0].winCount = 2;
             customs[0].customId = 1001;
             customs[0].lastFightTime = 1700000000999LL;
             customs[0].passed = 1;
             customs[1].present = 0;
             customs[2].present = 1;
             customs[2].customId = 1002;
             customs[2].passed = 0;
             customs[0].present = 1;
         }),
         sendWith<SendListCustoms>()},
        {"no dungeon stages", fromHex("01 00"),  // command 1, list: none
         "msgSendListCustoms",
         expectValue(std::vector<TimeDungeonCustomVO>{}),
         sendWith<SendListCustoms>()},
        {"stage fight refused", fromHex("02 07"),  // command 2, result 7
         "msgSendFight",
         expectValue<int>(7),
         sendWith<SendFight>()},
    };
}

std::vector<testsupport::RequestPacketRow> timeDungeonRequests()
{
    return {
        {"dungeon 3 stages", sent<SendListCustoms>([](auto& r) { r.dungeonId = 3; }), "00 00 00 09 19 01",
         "03"},
        {"fight stage 1001", sent<TimeDungeonProtocol::SendFight>([](auto& r) { r.customId = 1001; }),
         "00 00 00 0A 19 02", "E9 07"},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingTimeDungeonListener>(), &decodedCommands, timeDungeonVectors(), timeDungeonRequests()};
});

}  // namespace
}  // namespace TimeDungeonProtocol
