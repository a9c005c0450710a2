// Request packets of the friend module, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "support/RequestPacketRows.h"

using namespace FriendProtocol;

namespace {

// Makes a row's send action for requests whose only field to set is playerId. It fits any Request
// with such a field and a send() without arguments.
template <class Request>
std::function<void()> sendPlayer(long long playerId)
{
    // The id is captured by value because the function runs after sendPlayer has returned; a
    // reference would dangle.
    return [playerId] {
        Request request;
        request.playerId = playerId;
        request.send();
    };
}

// Module 14 is 0E in the header, and the fourth byte is 8 plus the body length: the six bytes of
// 2^40 give 0E there as well.
TEST(FriendRequest, HeaderAndBodyOfEachRequest)
{
    testsupport::expectRequestPacketRows({
        {"empty body: friends", [] { SendFriends().send(); }, "00 00 00 08 0E 01", ""},
        {"empty body: applications", [] { SendApplyList().send(); }, "00 00 00 08 0E 02", ""},
        {"empty body: recommendations", [] { SendRecommendFriends().send(); }, "00 00 00 08 0E 03", ""},
        {"player id 300", sendPlayer<SendApplyForFriendById>(300), "00 00 00 0A 0E 04", "AC 02"},
        {"player id 2^40", sendPlayer<SendDelFriend>(1LL << 40), "00 00 00 0E 0E 07", "80 80 80 80 80 20"},
        {"player id 5: agree", sendPlayer<SendAgreeApply>(5), "00 00 00 09 0E 08", "05"},
        {"player id 5: reject", sendPlayer<SendRejectApply>(5), "00 00 00 09 0E 0A", "05"},
        {"player id 5: fight", sendPlayer<SendFightWithFriend>(5), "00 00 00 09 0E 0E", "05"},
        {"own message board: player id 0", sendPlayer<SendGetFriendLeaveMsgVOs>(0), "00 00 00 09 0E 10",
         "00"},
        {"leave message with empty text",
         [] {
             // The content is left unset and is sent as the single length byte 00, so the body is
             // 2 + 1 bytes.
             SendSendLeaveMsg request;
             request.playerId = 300;
             request.send();
         },
         "00 00 00 0B 0E 0F", "AC 02  00"},
        {"leave message",
         [] {
             // The id comes before the text, and the text carries its own length: 05, then 02 68
             // 69.
             SendSendLeaveMsg request;
             request.playerId = 5;
             request.content = "hi";
             request.send([](const int&) {});
         },
         "00 00 00 0C 0E 0F", "05  02 68 69"},
    });
}

}  // namespace
