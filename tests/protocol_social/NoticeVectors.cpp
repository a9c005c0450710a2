/*
 * Supplies the notice module's messages to the shared suites, covering both the answer to a
 * request and messages the server pushes unasked. noticeModuleCase ties the vectors to a recording
 * listener, and each check compares the recorded value with one worked out by hand. Vectors for
 * commands 101 to 104 carry no request sender, so they run in the push and mutation tests but are
 * skipped by the reply tests.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "SocialModuleCases.h"

using namespace NoticeProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// A new or changed notice arrives as a whole NoticeVO, a withdrawal only as an id. Both NoticeVO
// pushes record the same type, so the operation name alone shows whether command 101 or 103 was
// routed correctly.
class RecordingNoticeListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingNoticeListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendGetNotices, std::vector<NoticeVO>)
    RECORD_OPERATION(msgSendPushAddToPlayers, NoticeVO)
    RECORD_OPERATION(msgSendPushDeleteToPlayers, long long)
    RECORD_OPERATION(msgSendPushUpdateToPlayers, NoticeVO)
    RECORD_OPERATION(msgSendPushPlayerEventNoticeToPlayers, PlayerEventNoticeVO)
};

// The members follow the wire order, with endTime ahead of startTime, and are filled by position
// from brace lists. Reordering them would still compile in places, because an int constant
// converts to long long, and would silently compare the wrong fields.
struct ExpectedNotice
{
    int present;
    long long endTime;
    long long noticeId;
    int intervalTime;
    const char* message;
    int priority;
    long long startTime;
    const char* title;
    int noticeType;
};

// Uses non-fatal checks throughout, so one shifted field reports every later mismatch as well,
// which helps to find where the decoding went wrong.
void expectNotice(const NoticeVO& vo, const ExpectedNotice& expected)
{
    EXPECT_EQ(expected.present, vo.present);
    EXPECT_EQ(expected.endTime, vo.endTime);
    EXPECT_EQ(expected.noticeId, vo.noticeId);
    EXPECT_EQ(expected.intervalTime, vo.intervalTime);
    EXPECT_EQ(expected.message, vo.message);
    EXPECT_EQ(expected.priority, vo.priority);
    EXPECT_EQ(expected.startTime, vo.startTime);
    EXPECT_EQ(expected.title, vo.title);
    EXPECT_EQ(expected.noticeType, vo.noticeType);
}

std::vector<DecodeVector> noticeVectors()
{
    // The command is the first byte in hex: 65, 66, 67 and 68 are 101 to 104. A null last entry
    // becomes an empty std::function, which marks the vector as a push.
    return {
        {"notices in wire order, end before start, with an absent one",
         fromHex("01"                 // command 1
                 "02"                 // notices: 2
                 "01"                 //   0 present
                 "80 80 80 80 80 40"  //     endTime 2^41
                 "AC 02"              //     noticeId 300
                 "3C"                 //     intervalTime 60
                 "01 6D"              //     message "m"
                 "02"                 //     priority 2
                 "80 80 80 80 80 20"  //     startTime 2^40
                 "01 74"              //     title "t"
                 "04"                 //     noticeType 4: update board
                 "00"),               //   1 absent
         "msgSendGetNotices",
         [](const CallRecorder& calls) {
             const auto& notices = calls.value<std::vector<NoticeVO>>(0);
             ASSERT_EQ(2u, notices.size());
             // The two times differ so that swapping them fails: a last byte of 40 gives 2^(35+6)
             // = 2^41 for the end, and 20 gives 2^(35+5) = 2^40 for the start.
             expectNotice(notices[0], {1, 1LL << 41, 300, 60, "m", 2, 1LL << 40, "t", 4});
             // The lone 00 byte must still produce an element, with zero numbers and empty
             // strings.
             expectNotice(notices[1], {0, 0, 0, 0, "", 0, 0, "", 0});
         },
         sendWith<SendGetNotices>()},
        {"no notices",
         fromHex("01"    // command 1
                 "00"),  // notices: 0
         "msgSendGetNotices",
         [](const CallRecorder& calls) { EXPECT_TRUE(calls.value<std::vector<NoticeVO>>(0).empty()); },
         sendWith<SendGetNotices>()},
        {"pushed new notice",
         fromHex("65"    // command 101
                 "01"    // present
                 "0A"    // endTime 10
                 "05"    // noticeId 5
                 "00"    // intervalTime 0: plays once
                 "00"    // message ""
                 "01"    // priority 1
                 "00"    // startTime 0
                 "00"    // title ""
                 "03"),  // noticeType 3: activity centre
         "msgSendPushAddToPlayers",
         [](const CallRecorder& calls) {
             // Here present comes right after the command, because a pushed notice is a single
             // object without a list count.
             expectNotice(calls.value<NoticeVO>(0), {1, 10, 5, 0, "", 1, 0, "", 3});
         },
         nullptr},
        {"pushed withdrawal: bare int64",
         fromHex("66"    // command 102
                 "05"),  // noticeId 5
         "msgSendPushDeleteToPlayers", expectValue(5LL), nullptr},
        {"pushed update, absent",
         fromHex("67"    // command 103
                 "00"),  // absent
         "msgSendPushUpdateToPlayers",
         [](const CallRecorder& calls) {
             // An absent object is still a valid message: the listener is called once with a
             // default notice, and the call is not suppressed.
             expectNotice(calls.value<NoticeVO>(0), {0, 0, 0, 0, "", 0, 0, "", 0});
         },
         nullptr},
        {"pushed player event",
         fromHex("68"             // command 104
                 "01"             // present
                 "07"             // notableId 7
                 "02"             // params: 2
                 "03 41 6E 6E"    //   "Ann"
                 "03 33 23 78"),  //   "3#x": grade 3
         "msgSendPushPlayerEventNoticeToPlayers",
         [](const CallRecorder& calls) {
             // The reference points into the recorder, which outlives the check.
             const auto& event = calls.value<PlayerEventNoticeVO>(0);
             EXPECT_EQ(1, event.present);
             EXPECT_EQ(7, event.notableId);
             // The outer parentheses keep the comma inside the braces from splitting the macro's
             // arguments. The second parameter is expected as the raw text 3#x, so decoding must
             // not take it apart.
             EXPECT_EQ((std::vector<std::string>{"Ann", "3#x"}), event.params);
         },
         nullptr},
        {"pushed player event without parameters",
         fromHex("68"    // command 104
                 "01"    // present
                 "07"    // notableId 7
                 "00"),  // params: 0
         "msgSendPushPlayerEventNoticeToPlayers",
         [](const CallRecorder& calls) {
             const auto& event = calls.value<PlayerEventNoticeVO>(0);
             EXPECT_EQ(7, event.notableId);
             // A count of 0 ends the message, and an empty list is delivered with the event.
             EXPECT_TRUE(event.params.empty());
         },
         nullptr},
    };
}

}  // namespace

ModuleCase noticeModuleCase()
{
    // The ignored commands surround the handled ones: 0 and 2 lie beside 1, while 100 and 105 lie
    // beside the pushes 101 to 104.
    return {"NoticeProtocol",
            Module_Notice,
            listenWith<RecordingNoticeListener>(),
            noticeVectors(),
            {0, 2, 99, 100, 105, 255}};
}
