// Module 20, notices: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace NoticeProtocol {
namespace {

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

NoticeVO notice(const ExpectedNotice& expected)
{
    NoticeVO vo;
    vo.present = expected.present;
    vo.endTime = expected.endTime;
    vo.noticeId = expected.noticeId;
    vo.intervalTime = expected.intervalTime;
    vo.message = expected.message;
    vo.priority = expected.priority;
    vo.startTime = expected.startTime;
    vo.title = expected.title;
    vo.noticeType = expected.noticeType;
    return vo;
}

std::vector<DecodeVector> noticeVectors()
{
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
         expectValue(std::vector<NoticeVO>{notice({1, 1LL << 41, 300, 60, "m", 2, 1LL << 40, "t", 4}),
                                           notice({0, 0, 0, 0, "", 0, 0, "", 0})}),
         sendWith<SendGetNotices>()},
        {"no notices",
         fromHex("01"    // command 1
                 "00"),  // notices: 0
         "msgSendGetNotices",
         expectValue(std::vector<NoticeVO>{}),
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
         expectValue(notice({1, 10, 5, 0, "", 1, 0, "", 3})),
         nullptr},
        {"pushed withdrawal: bare int64",
         fromHex("66"    // command 102
                 "05"),  // noticeId 5
         "msgSendPushDeleteToPlayers", expectValue(5LL), nullptr},
        {"pushed update, absent",
         fromHex("67"    // command 103
                 "00"),  // absent
         "msgSendPushUpdateToPlayers",
         expectValue(notice({0, 0, 0, 0, "", 0, 0, "", 0})),
         nullptr},
        {"pushed player event",
         fromHex("68"             // command 104
                 "01"             // present
                 "07"             // notableId 7
                 "02"             // params: 2
                 "03 41 6E 6E"    //   "Ann"
                 "03 33 23 78"),  //   "3#x": grade 3
         "msgSendPushPlayerEventNoticeToPlayers",
         expectRecord<PlayerEventNoticeVO>([](PlayerEventNoticeVO& event) {
             event.present = 1;
             event.notableId = 7;
             event.params = (std::vector<std::string>{"Ann", "3#x"});
         }),
         nullptr},
        {"pushed player event without parameters",
         fromHex("68"    // command 104
                 "01"    // present
                 "07"    // notableId 7
                 "00"),  // params: 0
         "msgSendPushPlayerEventNoticeToPlayers",
         expectRecord<PlayerEventNoticeVO>([](PlayerEventNoticeVO& event) {
             event.present = 1;
             event.notableId = 7;
         }),
         nullptr},
    };
}

std::vector<testsupport::RequestPacketRow> noticeRequests()
{
    return {
        {"empty body: notices in force", [] { SendGetNotices().send([](const std::vector<NoticeVO>&) {}); },
         "00 00 00 08 14 01", ""},
    };
}

const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingNoticeListener>(), &decodedCommands, noticeVectors(), noticeRequests()};
});

}  // namespace
}  // namespace NoticeProtocol
