/*
 * Supplies the friend module's cases for decoding incoming messages. One complete friend record,
 * kept as hex text, is reused inside lists and a push, and a shared helper checks it. Vectors for
 * records, lists and bare ids are written out one by one; the answers that are a single int are
 * generated from a short table and appended. friendModuleCase() joins these vectors with the
 * recording listener and some command numbers that no vector uses.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "SocialModuleCases.h"

using namespace FriendProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Has one operation for each of the commands 1 to 16 and 101 to 104, and each is named by at least
// one vector below.
class RecordingFriendListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingFriendListener() : RecordingListener(msgContainer()) {}

    // Three kinds of argument occur: records or lists of them, int results, and bare long long ids
    // for the pushes about a removed friend and a new application. A check has to ask for exactly
    // the type given here.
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

// The expected half of kFullFriend: its values are the hex bytes above, decoded, in the same
// order. A change to one needs the same change to the other. For example, 91 4E is 17 + 78*128 =
// 10001, and E8 07 is 104 + 7*128 = 1000.
void expectFullFriend(const FriendVO& vo)
{
    EXPECT_EQ(1, vo.present);
    EXPECT_EQ(1, vo.applied);
    EXPECT_EQ(1000, vo.fightCapacity);
    EXPECT_EQ(5, vo.friendCount);
    EXPECT_EQ(10001, vo.heroId);
    EXPECT_EQ(30, vo.level);
    // Zero is also the default, so this line alone would not notice a skipped field; the role name
    // right after it would.
    EXPECT_EQ(0, vo.logoutTime);
    EXPECT_EQ("Ann", vo.roleName);
    EXPECT_EQ(1LL << 40, vo.nextGiveTime);
    EXPECT_EQ(300, vo.playerId);
    EXPECT_EQ(4, vo.qualityIdentity);
    EXPECT_EQ(1, vo.canRegard);
    EXPECT_EQ(3, vo.star);
    EXPECT_EQ(2, vo.vipLevel);
}

// The list is not const because the plain results are added to it before it is returned.
std::vector<DecodeVector> friendVectors()
{
    // The std::string around the first literal is needed where kFullFriend is appended: two char
    // pointers cannot be added with +. Literals that stand side by side are joined by the compiler
    // before that.
    std::vector<DecodeVector> vectors = {
        {"friends: a whole one and an absent one",
         fromHex(std::string("01"   // command 1
                             "02")  // friends: 2
                 + kFullFriend      //   0
                 + "00"),           //   1 absent
         "msgSendFriends",
         [](const CallRecorder& calls) {
             const auto& friends = calls.value<std::vector<FriendVO>>(0);
             ASSERT_EQ(2u, friends.size());
             expectFullFriend(friends[0]);
             // The last 00 of the message is read as this presence byte only if the friend before
             // it used up exactly its own bytes.
             EXPECT_EQ(0, friends[1].present);
             EXPECT_EQ("", friends[1].roleName);
             EXPECT_EQ(0, friends[1].playerId);
         },
         sendWith<SendFriends>()},
        {"no friends",
         fromHex("01"    // command 1
                 "00"),  // friends: 0
         "msgSendFriends",
         [](const CallRecorder& calls) { EXPECT_TRUE(calls.value<std::vector<FriendVO>>(0).empty()); },
         sendWith<SendFriends>()},
        {"applications",
         fromHex(std::string("02"   // command 2
                             "01")  // applicants: 1
                 + kFullFriend),
         "msgSendApplyList",
         [](const CallRecorder& calls) {
             // The record is the same as in the friend list; only the command byte and the
             // operation differ.
             const auto& friends = calls.value<std::vector<FriendVO>>(0);
             ASSERT_EQ(1u, friends.size());
             expectFullFriend(friends[0]);
         },
         sendWith<SendApplyList>()},
        {"recommendations: one absent",
         fromHex("03"    // command 3
                 "01"    // players: 1
                 "00"),  //   absent
         "msgSendRecommendFriends",
         [](const CallRecorder& calls) {
             const auto& friends = calls.value<std::vector<FriendVO>>(0);
             // An absent player still counts as an entry: a list of one absent record has size 1,
             // unlike a list with the count 00.
             ASSERT_EQ(1u, friends.size());
             EXPECT_EQ(0, friends[0].present);
         },
         sendWith<SendRecommendFriends>()},
        {"agreed to every application",
         fromHex("09"                 // command 9
                 "01"                 // present
                 "02"                 // playerIds: 2
                 "AC 02"              //   300
                 "80 80 80 80 80 20"  //   2^40
                 "00"),               // result 0
         "msgSendAgreeAllApply",
         [](const CallRecorder& calls) {
             const auto& info = calls.value<FriendAgreeInfoVO>(0);
             EXPECT_EQ(1, info.present);
             // The ids take two and six bytes, so the list must be walked id by id and not in
             // fixed steps. The outer parentheses keep the comma in the braces from splitting the
             // macro argument.
             EXPECT_EQ((std::vector<long long>{300, 1LL << 40}), info.playerIds);
             EXPECT_EQ(0, info.result);
         },
         nullptr},
        {"agreed to nobody: result after the empty list",
         fromHex("09"    // command 9
                 "01"    // present
                 "00"    // playerIds: 0
                 "06"),  // result 6
         "msgSendAgreeAllApply",
         [](const CallRecorder& calls) {
             const auto& info = calls.value<FriendAgreeInfoVO>(0);
             EXPECT_TRUE(info.playerIds.empty());
             // With no ids the result follows the count directly. It is 6 rather than 0 so that it
             // differs from the default.
             EXPECT_EQ(6, info.result);
         },
         nullptr},
        {"stamina given",
         fromHex("0D"                 // command 13
                 "01"                 // present
                 "80 80 80 80 80 20"  // nextGiveTime 2^40
                 "00"),               // result 0
         "msgSendGiveConsValue",
         [](const CallRecorder& calls) {
             const auto& given = calls.value<FriendGiveConsValueVO>(0);
             EXPECT_EQ(1, given.present);
             // The time comes before the result, and its value lies beyond 32 bits, so a narrowed
             // field would give 0 here.
             EXPECT_EQ(1LL << 40, given.nextGiveTime);
             EXPECT_EQ(0, given.result);
         },
         nullptr},
        {"stamina answer absent",
         fromHex("0D"    // command 13
                 "00"),  // absent
         "msgSendGiveConsValue",
         [](const CallRecorder& calls) {
             const auto& given = calls.value<FriendGiveConsValueVO>(0);
             // After the absence byte the message is over, so time and result must keep their zero
             // defaults.
             EXPECT_EQ(0, given.present);
             EXPECT_EQ(0, given.nextGiveTime);
             EXPECT_EQ(0, given.result);
         },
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
         [](const CallRecorder& calls) {
             const auto& messages = calls.value<std::vector<FriendLeaveMsgVO>>(0);
             ASSERT_EQ(1u, messages.size());
             // The fields arrive in the order of the checks below: hero, content, sender, quality,
             // star, time, VIP level. Quality 4 and star 3 differ, so a swap would show.
             const FriendLeaveMsgVO& message = messages[0];
             EXPECT_EQ(1, message.present);
             EXPECT_EQ(10001, message.heroId);
             EXPECT_EQ("hi", message.content);
             EXPECT_EQ("Ann", message.senderName);
             EXPECT_EQ(4, message.qualityIdentity);
             EXPECT_EQ(3, message.star);
             EXPECT_EQ(1LL << 40, message.sendTime);
             // This is the last byte of the message and comes after the six-byte time, so it is
             // right only if everything before it was read at the proper length.
             EXPECT_EQ(12, message.vipLevel);
         },
         sendWith<SendGetFriendLeaveMsgVOs>()},
        {"pushed new friend",
         fromHex(std::string("65")  // command 101
                 + kFullFriend),
         "msgSendPushNewFriend",
         [](const CallRecorder& calls) { expectFullFriend(calls.value<FriendVO>(0)); }, nullptr},
        {"pushed removed friend: bare int64",
         fromHex("66"                   // command 102
                 "80 80 80 80 80 20"),  // playerId 2^40
         "msgSendPushDelFriend", expectValue(1LL << 40), nullptr},
        {"pushed leave message, absent",
         fromHex("67"    // command 103
                 "00"),  // absent
         "msgSendPushNewLeaveMessage",
         [](const CallRecorder& calls) {
             const auto& message = calls.value<FriendLeaveMsgVO>(0);
             // A lone record has a presence byte just as one in a list does, unlike the bare ids
             // of the pushes 102 and 104.
             EXPECT_EQ(0, message.present);
             EXPECT_EQ("", message.content);
             EXPECT_EQ(0, message.sendTime);
         },
         nullptr},
        {"pushed application: bare int64",
         fromHex("68"       // command 104
                 "AC 02"),  // playerId 300
         "msgSendPushNewFriendApply", expectValue(300LL), nullptr},
    };
    // These are the ten commands whose answer is a plain int, so they differ only in number,
    // operation and sender. The numbers 9, 13 and 16 are left out because they answer with a
    // record or a list and have vectors above. Commands 5, 6, 11 and 12 are not paired with a
    // request and pass nullptr.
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
    // Copies the results behind the written vectors. The source is a separate array, so its
    // iterators stay valid even if the vector has to grow.
    vectors.insert(vectors.end(), std::begin(results), std::end(results));
    return vectors;
}

}  // namespace

ModuleCase friendModuleCase()
{
    // None of the closing numbers is a command used above: 0 and 17 border on 1 to 16, 100 and 105
    // on 101 to 104. Adding command 17 or 105 would mean taking it out of this list.
    return {"FriendProtocol",
            Module_Friend,
            listenWith<RecordingFriendListener>(),
            friendVectors(),
            {0, 17, 99, 100, 105, 255}};
}
