// Module 14, friends: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace FriendProtocol {
namespace {

// Checks the friend module's byte format in both directions: incoming bytes become calls on the
// recording listener, and outgoing requests become packet bytes. A decode row pairs a message with
// the operation due to receive it, a check on the recorded argument and, for some rows, a sender
// built from a request type. A request row pairs a sending closure with the header and body it
// must produce. The registration object at the end hands both tables and the listener over
// together, so a new command needs an operation on the listener and a row naming it with the same
// argument type.
class RecordingFriendListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // RecordingListener without template arguments is the base's injected class name and stands
    // for RecordingListener<IMsgEvent>.
    RecordingFriendListener() : RecordingListener(msgContainer()) {}

    // The operation name must match the string in the rows, and the type must match the one their
    // checks ask for: msgSendPushDelFriend records a long long, so its row expects 1LL << 40 and
    // not an int. A type with a comma outside parentheses would split into two macro arguments.
    RECORD_OPERATION(msgSendFriends, std::vector<FriendVO>)
    RECORD_OPERATION(msgSendApplyList, std::vector<FriendVO>)
    RECORD_OPERATION(msgSendRecommendFriends, std::vector<FriendVO>)
    RECORD_OPERATION(msgSendApplyForFriendById, int)
    RECORD_OPERATION(msgSendApplyForFriend, int)
    RECORD_OPERATION(msgSendApplyForFriendByName, int)
    RECORD_OPERATION(msgSendDelFriend, int)
    RECORD_OPERATION(msgSendAgreeApply, int)
    RECORD_OPERATION(msgSendAgreeAllApply, FriendAgreeInfoVO)
    RECORD_OPERATION(msgSendRejectApply, int)
    RECORD_OPERATION(msgSendRegardFriend, int)
    RECORD_OPERATION(msgSendRegardAllFriends, int)
    RECORD_OPERATION(msgSendGiveConsValue, FriendGiveConsValueVO)
    RECORD_OPERATION(msgSendFightWithFriend, int)
    RECORD_OPERATION(msgSendSendLeaveMsg, int)
    RECORD_OPERATION(msgSendGetFriendLeaveMsgVOs, std::vector<FriendLeaveMsgVO>)
    RECORD_OPERATION(msgSendPushNewFriend, FriendVO)
    RECORD_OPERATION(msgSendPushDelFriend, long long)
    RECORD_OPERATION(msgSendPushNewLeaveMessage, FriendLeaveMsgVO)
    RECORD_OPERATION(msgSendPushNewFriendApply, long long)
};

// A whole FriendVO with a value of its own in every field.
const char* const kFullFriend =
    "01"                 // present
    "01"                 // applied 1
    "E8 07"              // fightCapacity 1000
    "05"                 // friendCount 5
    "91 4E"              // heroId 10001
    "1E"                 // level 30
    "00"                 // logoutTime 0: online
    "03 41 6E 6E"        // roleName "Ann"
    "80 80 80 80 80 20"  // nextGiveTime 2^40
    "AC 02"              // playerId 300
    "04"                 // qualityIdentity 4
    "01"                 // canRegard 1
    "03"                 // star 3
    "02";                // vipLevel 2

// The record of kFullFriend.
FriendVO fullFriend()
{
    // Assignments follow the byte order of kFullFriend, so the two can be compared line by line. A
    // value changed here has to change there too, since several rows compare the decoded bytes
    // with this record.
    FriendVO vo;
    vo.present = 1;
    vo.applied = 1;
    vo.fightCapacity = 1000;
    vo.friendCount = 5;
    vo.heroId = 10001;
    vo.level = 30;
    vo.logoutTime = 0;
    vo.roleName = "Ann";
    // The LL suffix is needed: shifting a 32-bit int by 40 is undefined. On the wire the value
    // takes six bytes of seven bits each, five empty ones and then 20, which is 2^5 shifted by 35.
    vo.nextGiveTime = 1LL << 40;
    vo.playerId = 300;
    vo.qualityIdentity = 4;
    vo.canRegard = 1;
    vo.star = 3;
    vo.vipLevel = 2;
    return vo;
}

std::vector<DecodeVector> friendVectors()
{
    // Rows that splice in kFullFriend start from a std::string because two character pointers
    // can't be added. An absent record costs one byte but keeps its place in the list: count 2,
    // the full friend and 00 give two elements, the second equal to a default FriendVO.
    std::vector<DecodeVector> vectors = {
        {"friends: a whole one and an absent one",
         fromHex(std::string("01"   // command 1
                             "02")  // friends: 2
                 + kFullFriend      //   0
                 + "00"),           //   1 absent
         "msgSendFriends",
         expectValue(std::vector<FriendVO>{fullFriend(), FriendVO{}}),
         sendWith<SendFriends>()},
        {"no friends",
         fromHex("01"    // command 1
                 "00"),  // friends: 0
         "msgSendFriends",
         expectValue(std::vector<FriendVO>{}),
         sendWith<SendFriends>()},
        {"applications",
         fromHex(std::string("02"   // command 2
                             "01")  // applicants: 1
                 + kFullFriend),
         "msgSendApplyList",
         expectValue(std::vector<FriendVO>{fullFriend()}),
         sendWith<SendApplyList>()},
        {"recommendations: one absent",
         fromHex("03"    // command 3
                 "01"    // players: 1
                 "00"),  //   absent
         "msgSendRecommendFriends",
         expectRecord<std::vector<FriendVO>>([](std::vector<FriendVO>& friends) {
             // The count is 1 even though the only player is absent, so the expected list has one
             // element with present 0 and is not empty.
             friends.resize(1);
             friends[0].present = 0;
         }),
         sendWith<SendRecommendFriends>()},
        {"agreed to every application",
         fromHex("09"                 // command 9
                 "01"                 // present
                 "02"                 // playerIds: 2
                 "AC 02"              //   300
                 "80 80 80 80 80 20"  //   2^40
                 "00"),               // result 0
         "msgSendAgreeAllApply",
         expectRecord<FriendAgreeInfoVO>([](FriendAgreeInfoVO& info) {
             // The two ids are bare numbers without a present flag, unlike the records in the
             // friend lists. The 00 after them is the result, not a third id, because the count
             // was 2.
             info.present = 1;
             info.playerIds = (std::vector<long long>{300, 1LL << 40});
             info.result = 0;
         }),
         nullptr},
        {"agreed to nobody: result after the empty list",
         fromHex("09"    // command 9
                 "01"    // present
                 "00"    // playerIds: 0
                 "06"),  // result 6
         "msgSendAgreeAllApply",
         expectRecord<FriendAgreeInfoVO>([](FriendAgreeInfoVO& info) {
             // playerIds stays untouched because its count is 0. The next byte, 06, must then be
             // read as the result; taking it for an id would leave the message one byte short.
             info.present = 1;
             info.result = 6;
         }),
         nullptr},
        {"stamina given",
         fromHex("0D"                 // command 13
                 "01"                 // present
                 "80 80 80 80 80 20"  // nextGiveTime 2^40
                 "00"),               // result 0
         "msgSendGiveConsValue",
         expectRecord<FriendGiveConsValueVO>([](FriendGiveConsValueVO& given) {
             // Result 0 comes after the time, so a wrong length for the six-byte time would shift
             // it.
             given.present = 1;
             given.nextGiveTime = 1LL << 40;
             given.result = 0;
         }),
         nullptr},
        {"stamina answer absent",
         fromHex("0D"    // command 13
                 "00"),  // absent
         "msgSendGiveConsValue",
         expectRecord<FriendGiveConsValueVO>([](FriendGiveConsValueVO& given) {
             // The message ends at the flag, so neither field is read. Result is 0 here as in the
             // row before, and only present tells this answer from a real result 0.
             given.present = 0;
             given.nextGiveTime = 0;
             given.result = 0;
         }),
         nullptr},
        {"message board",
         fromHex("10"                 // command 16
                 "01"                 // messages: 1
                 "01"                 //   present
                 "91 4E"              //     heroId 10001
                 "02 68 69"           //     content "hi"
                 "03 41 6E 6E"        //     senderName "Ann"
                 "04"                 //     qualityIdentity 4
                 "03"                 //     star 3
                 "80 80 80 80 80 20"  //     sendTime 2^40
                 "0C"),               //     vipLevel 12
         "msgSendGetFriendLeaveMsgVOs",
         expectRecord<std::vector<FriendLeaveMsgVO>>([](std::vector<FriendLeaveMsgVO>& messages) {
             // The list is resized before the reference is taken, since resizing a vector can move
             // its elements and leave the reference dangling.
             messages.resize(1);
             FriendLeaveMsgVO& message = messages[0];
             message.present = 1;
             message.heroId = 10001;
             message.content = "hi";
             message.senderName = "Ann";
             message.qualityIdentity = 4;
             message.star = 3;
             message.sendTime = 1LL << 40;
             message.vipLevel = 12;
         }),
         sendWith<SendGetFriendLeaveMsgVOs>()},
        {"pushed new friend",
         fromHex(std::string("65")  // command 101
                 + kFullFriend),
         "msgSendPushNewFriend",
         expectValue(fullFriend()), nullptr},
        {"pushed removed friend: bare int64",
         fromHex("66"                   // command 102
                 "80 80 80 80 80 20"),  // playerId 2^40
         "msgSendPushDelFriend", expectValue(1LL << 40), nullptr},
        {"pushed leave message, absent",
         fromHex("67"    // command 103
                 "00"),  // absent
         "msgSendPushNewLeaveMessage",
         expectRecord<FriendLeaveMsgVO>([](FriendLeaveMsgVO& message) {
             // Only the flag follows the command, so the text and the time are expected empty and
             // zero.
             message.present = 0;
             message.content = "";
             message.sendTime = 0;
         }),
         nullptr},
        {"pushed application: bare int64",
         fromHex("68"       // command 104
                 "AC 02"),  // playerId 300
         "msgSendPushNewFriendApply", expectValue(300LL), nullptr},
    };
    // These ten commands answer with a single int, matching their operations above. Commands 9 and
    // 13 are left out of the run because they answer with records and have rows of their own.
    const DecodeVector results[] = {
        resultVector(4, "msgSendApplyForFriendById", sendWith<SendApplyForFriendById>()),
        resultVector(5, "msgSendApplyForFriend", nullptr),
        resultVector(6, "msgSendApplyForFriendByName", nullptr),
        resultVector(7, "msgSendDelFriend", sendWith<SendDelFriend>()),
        resultVector(8, "msgSendAgreeApply", sendWith<SendAgreeApply>()),
        resultVector(10, "msgSendRejectApply", sendWith<SendRejectApply>()),
        resultVector(11, "msgSendRegardFriend", nullptr),
        resultVector(12, "msgSendRegardAllFriends", nullptr),
        resultVector(14, "msgSendFightWithFriend", sendWith<SendFightWithFriend>()),
        resultVector(15, "msgSendSendLeaveMsg", sendWith<SendSendLeaveMsg>()),
    };
    // The array is const, so its rows are copied to the end of the vector, after the rows written
    // out in full.
    vectors.insert(vectors.end(), std::begin(results), std::end(results));
    return vectors;
}

// Builds the sender for a request that needs just a player id. Request must have a playerId field
// and a send() that can be called without arguments.
template <class Request>
std::function<void()> sendPlayer(long long playerId)
{
    // The id is captured by value because the closure outlives this call; a reference to the
    // parameter would dangle. A fresh request is made each time the closure runs.
    return [playerId] {
        Request request;
        request.playerId = playerId;
        request.send();
    };
}

std::vector<testsupport::RequestPacketRow> friendRequests()
{
    // The header is a four-byte length, high byte first, then module 0E and the command. The
    // length is 8 plus the body: an empty body gives 08, and the six bytes of 2^40 give 0E. A zero
    // id is still written, as one byte 00, so the message board request has length 09.
    return {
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
             // The content is left unset and still goes out as a length byte 00. With the two
             // bytes of id 300 the body has three bytes, so the length is 8 + 3 = 0B.
             SendSendLeaveMsg request;
             request.playerId = 300;
             request.send();
         },
         "00 00 00 0B 0E 0F", "AC 02  00"},
        {"leave message",
         [] {
             // The body is one byte of id and three of text, a length and two letters, so the
             // length is 8 + 4 = 0C. The callback given to send adds nothing to the packet.
             SendSendLeaveMsg request;
             request.playerId = 5;
             request.content = "hi";
             request.send([](const int&) {});
         },
         "00 00 00 0C 0E 0F", "05  02 68 69"},
    };
}

// Being at namespace scope, this object is constructed during static initialization; there is no
// call to make from elsewhere. The unnamed namespace keeps its name from clashing with the
// kRegistration of the other modules.
const ModuleCaseRegistration kRegistration([] {
    // friendVectors reads kFullFriend, a pointer to a literal that is set before any dynamic
    // initialization, so the lambda doesn't depend on the order in which source files are
    // initialized.
    return ModuleCase{kModule, listenWith<RecordingFriendListener>(), &decodedCommands, friendVectors(), friendRequests()};
});

}  // namespace
}  // namespace FriendProtocol
