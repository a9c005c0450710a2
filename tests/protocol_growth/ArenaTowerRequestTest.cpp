// Request packets of modules 16, 15 and 19, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "support/RequestPacketRows.h"

namespace {

// Each row holds a title, a lambda that sends one request, the expected header and the expected
// body. The header is a four-byte length with the highest byte first, then the module (10 hex is
// 16) and the command. The length is 8 plus the size of the body: 08 for an empty body, 0E for the
// six bytes of the slogan.
TEST(ArenaRequests, HeaderAndBodyOfEachRequestShape)
{
    using namespace ArenaProtocol;
    testsupport::expectRequestPacketRows({
        {"empty body: arena page", [] { SendArenaPage().send(); }, "00 00 00 08 10 01", ""},
        {"empty body: new opponents", [] { SendChangeFightPlayers().send(); }, "00 00 00 08 10 03", ""},
        {"empty body: buy a fight", [] { SendAddFightNum().send(); }, "00 00 00 08 10 04", ""},
        {"empty body: remove the cool-down", [] { SendRemoveFightCd().send(); }, "00 00 00 08 10 0A", ""},
        {"empty body: fight log", [] { SendGetFightLog().send([](const std::vector<ArenaFightLogVO>&) {}); },
         "00 00 00 08 10 0F", ""},
        {"int64 and int32: challenge player 123 at rank 40",
         [] {
             // playerId is written before rank, 7B for 123 and 28 for 40. Two body bytes make the
             // length 8 + 2 = 0A.
             SendFightWithPlayer request;
             request.playerId = 123;
             request.rank = 40;
             request.send();
         },
         "00 00 00 0A 10 06", "7B 28"},
        {"empty string: slogan cleared", [] { SendSetSlogan().send(); }, "00 00 00 09 10 0B", "00"},
        {"UTF-8 string: slogan",
         [] {
             SendSetSlogan request;
             // Split so that the hex escape \xAD ends before the letters a and b, which are hex
             // digits themselves.
             request.slogan =
                 "\xE4\xB8\xAD"
                 "ab";
             request.send();
         },
         "00 00 00 0E 10 0B", "05 E4 B8 AD 61 62"},
        {"int64: may player 300 be challenged",
         [] {
             SendCheckFightableWithPlayer request;
             request.playerId = 300;
             // The callback is empty because the row compares the bytes sent and not an answer.
             request.send([](const int&) {});
         },
         "00 00 00 0A 10 0E", "AC 02"},
    });
}

TEST(GoldMstRequests, InteractionInfoIsTheHeaderAlone)
{
    // The module byte 0F is 15, and no body means length 08.
    testsupport::expectRequestPacketRows({
        {"empty body: the tower's evil monster", [] { GoldMstProtocol::SendGetMstInteractInfo().send(); },
         "00 00 00 08 0F 06", ""},
    });
}

// Module 19 is 13 in hex. The requests here are sent with a callback whose parameter is the type
// of the answer, even where the row ignores it.
TEST(EquipTowerRequests, HeaderAndBodyOfEachRequestShape)
{
    using namespace EquipTowerProtocol;
    testsupport::expectRequestPacketRows({
        {"empty body: enter", [] { SendEnter().send([](const EquipTowerVO&) {}); }, "00 00 00 08 13 01", ""},
        {"int32: floor 12",
         [] {
             SendGetPositionInfo request;
             request.layer = 12;
             request.send([](const EquipTowerLayerInfoVO&) {});
         },
         "00 00 00 09 13 02", "0C"},
        {"int32 and string: challenge floor 3",
         [] {
             // The body is the layer 03, the string length 06 and six characters, eight bytes in
             // all, so the length is 8 + 8 = 10 hex.
             SendChallenge request;
             request.layer = 3;
             request.formation = "11_5_2";
             request.send([](const int&) {});
         },
         "00 00 00 10 13 03", "03  06 31 31 5F 35 5F 32"},
        {"empty body: reset", [] { SendReset().send([](const int&) {}); }, "00 00 00 08 13 05", ""},
        {"empty body: friends",
         [] { SendGetFriendsInfo().send([](const std::vector<EquipTowerFriendVO>&) {}); },
         "00 00 00 08 13 06", ""},
        {"empty body: today's rewards",
         [] { SendGetTotalRewards().send([](const std::vector<RewardVO>&) {}); }, "00 00 00 08 13 07", ""},
    });
}

}  // namespace
