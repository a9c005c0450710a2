/*
 * Sample messages of the task module, each paired with the listener operation it must raise and a
 * check of the decoded value. A message starts with its command byte, without length or module
 * byte; the module id travels beside it in the ModuleCase. Where a request exists, the row also
 * carries a sender for it, so the same bytes can be played as its reply; otherwise the sender is
 * nullptr. The truncation sweep cuts these bytes at each position and expects silence, so a
 * message must not contain a byte that decoding could do without.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "SocialModuleCases.h"

using namespace TaskProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Turns each task operation into a recorded call. The operation names must match the strings in
// the vectors, and the checks read the value back with the type given here.
class RecordingTaskListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingTaskListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendGetTaskUnitVOs, std::vector<TaskUnitVO>)
    RECORD_OPERATION(msgSendGetLastTaskUnitVO, TaskUnitVO)
    RECORD_OPERATION(msgSendGetAcceptableTaskIds, std::vector<int>)
    RECORD_OPERATION(msgSendAcceptTask, int)
    RECORD_OPERATION(msgSendAutoAcceptTasks, int)
    RECORD_OPERATION(msgSendReceiveRewards, int)
    RECORD_OPERATION(msgSendReceiveRewardAndAcceptNext, int)
    RECORD_OPERATION(msgSendGetAppointTaskUnitVOs, std::vector<TaskUnitVO>)
    RECORD_OPERATION(msgSendPostSevenLoginTask, int)
    RECORD_OPERATION(msgSendGetLoopTaskInfo, LoopTaskInfoVO)
    RECORD_OPERATION(msgSendReceiveLoopRewards, int)
    RECORD_OPERATION(msgSendPushTaskUnits, TaskUnitsPushVO)
    RECORD_OPERATION(msgSendPushLoopTaskInfo, LoopTaskInfoVO)
};

// Compares field by field, so a failure names the field that differs. An absent unit is expected
// with 0 in all four fields, not with leftovers of the unit decoded before it.
void expectUnit(const TaskUnitVO& unit, int present, int doneNum, int state, int taskId)
{
    EXPECT_EQ(present, unit.present);
    EXPECT_EQ(doneNum, unit.doneNum);
    EXPECT_EQ(state, unit.state);
    EXPECT_EQ(taskId, unit.taskId);
}

// Commands 1 to 11 are covered, then the pushes 101 and 102. Integers are varints, low seven bits
// first: AC 02 is 0x2C + 2 * 128 = 300, and 8C 01 is 12 + 128 = 140. A negative int32 takes five
// bytes, as in the refusal -1. An object starts with a present byte, and when that is 00 nothing
// more of the object follows.
std::vector<DecodeVector> taskVectors()
{
    return {
        {"task list with an absent middle element",
         fromHex("01"       // command 1
                 "03"       // units: 3
                 "01"       //   0 present
                 "AC 02"    //     doneNum 300
                 "03"       //     state 3: accepted, goal reached
                 "E9 07"    //     taskId 1001
                 "00"       //   1 absent
                 "01"       //   2 present
                 "00"       //     doneNum 0
                 "07"       //     state 7: reward taken
                 "8C 01"),  //     taskId 140
         "msgSendGetTaskUnitVOs",
         [](const CallRecorder& calls) {
             const auto& units = calls.value<std::vector<TaskUnitVO>>(0);
             // The size is asserted because the lines below index the list; on a mismatch
             // ASSERT_EQ leaves the lambda, which it can do only in a function returning void.
             ASSERT_EQ(3u, units.size());
             expectUnit(units[0], 1, 300, 3, 1001);
             // The absent element took a single byte but keeps its place in the list. Were it
             // skipped, unit 140 would move to index 1 and the size would be 2.
             expectUnit(units[1], 0, 0, 0, 0);
             expectUnit(units[2], 1, 0, 7, 140);
         },
         sendWith<SendGetTaskUnitVOs>()},
        {"empty task list",
         fromHex("01"    // command 1
                 "00"),  // units: 0
         "msgSendGetTaskUnitVOs",
         [](const CallRecorder& calls) { EXPECT_TRUE(calls.value<std::vector<TaskUnitVO>>(0).empty()); },
         sendWith<SendGetTaskUnitVOs>()},
        {"last task of a chain",
         fromHex("02"    // command 2
                 "01"    // present
                 "05"    // doneNum 5
                 "01"    // state 1: in progress
                 "65"),  // taskId 101
         "msgSendGetLastTaskUnitVO",
         [](const CallRecorder& calls) { expectUnit(calls.value<TaskUnitVO>(0), 1, 5, 1, 101); },
         sendWith<SendGetLastTaskUnitVO>()},
        {"absent last task",
         fromHex("02"    // command 2
                 "00"),  // absent
         "msgSendGetLastTaskUnitVO",
         [](const CallRecorder& calls) { expectUnit(calls.value<TaskUnitVO>(0), 0, 0, 0, 0); },
         sendWith<SendGetLastTaskUnitVO>()},
        {"acceptable task ids list<int32>",
         fromHex("03"       // command 3
                 "02"       // 2 ids
                 "0B"       //   11
                 "8C 01"),  //   140
         "msgSendGetAcceptableTaskIds", expectValue(std::vector<int>{11, 140}), nullptr},
        {"accept result",
         fromHex("04"    // command 4
                 "00"),  // result 0
         "msgSendAcceptTask", expectValue(0), nullptr},
        {"automatic acceptance result",
         fromHex("05"    // command 5
                 "00"),  // result 0
         "msgSendAutoAcceptTasks", expectValue(0), sendWith<SendAutoAcceptTasks>()},
        {"reward refusal -1",
         fromHex("06"                // command 6
                 "FF FF FF FF 0F"),  // result -1
         "msgSendReceiveRewards", expectValue(-1), nullptr},
        {"reward and next task result",
         fromHex("07"    // command 7
                 "03"),  // result 3
         "msgSendReceiveRewardAndAcceptNext", expectValue(3), sendWith<SendReceiveRewardAndAcceptNext>()},
        {"appointed tasks",
         fromHex("08"    // command 8
                 "01"    // units: 1
                 "01"    //   present
                 "01"    //     doneNum 1
                 "07"    //     state 7
                 "02"),  //     taskId 2
         "msgSendGetAppointTaskUnitVOs",
         [](const CallRecorder& calls) {
             const auto& units = calls.value<std::vector<TaskUnitVO>>(0);
             ASSERT_EQ(1u, units.size());
             // The doneNum of 1 and the state of 7 differ, so reading the two in the wrong order
             // fails here.
             expectUnit(units[0], 1, 1, 7, 2);
         },
         sendWith<SendGetAppointTaskUnitVOs>()},
        {"seven-day login result",
         fromHex("09"    // command 9
                 "00"),  // result 0
         "msgSendPostSevenLoginTask", expectValue(0), sendWith<SendPostSevenLoginTask>()},
        {"loop task round",
         fromHex("0A"             // command 10
                 "01"             // present
                 "02"             // roundCount 2
                 "02 01 02"       // drawnPhaseIds: 1, 2
                 "03 0F 10 11"),  // taskIds: 15, 16, 17
         "msgSendGetLoopTaskInfo",
         [](const CallRecorder& calls) {
             // Two lists follow each other in this message, each with its own count. The lengths
             // differ, 2 and 3, so a count applied to the wrong list shows up in both comparisons.
             const auto& info = calls.value<LoopTaskInfoVO>(0);
             EXPECT_EQ(1, info.present);
             EXPECT_EQ(2, info.roundCount);
             EXPECT_EQ((std::vector<int>{1, 2}), info.drawnPhaseIds);
             EXPECT_EQ((std::vector<int>{15, 16, 17}), info.taskIds);
         },
         sendWith<SendGetLoopTaskInfo>()},
        {"loop reward result",
         fromHex("0B"    // command 11
                 "00"),  // result 0
         "msgSendReceiveLoopRewards", expectValue(0), sendWith<SendReceiveLoopRewards>()},
        {"pushed task units",
         fromHex("65"     // command 101
                 "01"     // present
                 "01"     // units: 1
                 "01"     //   present
                 "0A"     //     doneNum 10
                 "01"     //     state 1
                 "C9 01"  //     taskId 201
                 "05"),   // taskType 5: loop tasks
         "msgSendPushTaskUnits",
         [](const CallRecorder& calls) {
             // Two present bytes occur here, one for the push object and one for the unit inside
             // it. The task type comes after the list, so it reads as 5 only if the unit used up
             // exactly its own bytes, C9 01 = 73 + 128 = 201 included.
             const auto& push = calls.value<TaskUnitsPushVO>(0);
             EXPECT_EQ(1, push.present);
             ASSERT_EQ(1u, push.units.size());
             expectUnit(push.units[0], 1, 10, 1, 201);
             EXPECT_EQ(5, push.taskType);
         },
         nullptr},
        {"pushed task units, empty list",
         fromHex("65"    // command 101
                 "01"    // present
                 "00"    // units: 0
                 "02"),  // taskType 2
         "msgSendPushTaskUnits",
         [](const CallRecorder& calls) {
             const auto& push = calls.value<TaskUnitsPushVO>(0);
             // A count of 0 is followed directly by the task type. The push is still delivered,
             // with an empty list and type 2.
             EXPECT_TRUE(push.units.empty());
             EXPECT_EQ(2, push.taskType);
         },
         nullptr},
        {"pushed loop round, absent",
         fromHex("66"    // command 102
                 "00"),  // absent
         "msgSendPushLoopTaskInfo",
         [](const CallRecorder& calls) {
             // An absent round is still reported to the listener, as an object with zeros and
             // empty lists, so a receiver has to look at present.
             const auto& info = calls.value<LoopTaskInfoVO>(0);
             EXPECT_EQ(0, info.present);
             EXPECT_EQ(0, info.roundCount);
             EXPECT_TRUE(info.drawnPhaseIds.empty());
             EXPECT_TRUE(info.taskIds.empty());
         },
         nullptr},
        {"pushed loop round",
         fromHex("66"       // command 102
                 "01"       // present
                 "01"       // roundCount 1
                 "00"       // drawnPhaseIds: none
                 "01 09"),  // taskIds: 9
         "msgSendPushLoopTaskInfo",
         [](const CallRecorder& calls) {
             const auto& info = calls.value<LoopTaskInfoVO>(0);
             EXPECT_EQ(1, info.roundCount);
             // The empty first list is the edge case: its count 00 takes no values, and the next
             // byte, 01, is the count of the task ids.
             EXPECT_TRUE(info.drawnPhaseIds.empty());
             EXPECT_EQ(std::vector<int>{9}, info.taskIds);
         },
         nullptr},
    };
}

}  // namespace

// Builds the whole case anew on each call, vectors included. This is the one function here outside
// the unnamed namespace, which lets other test sources link to it.
ModuleCase taskModuleCase()
{
    // None of the numbers in the last list is the command of a vector above. 0 and 12 border on
    // commands 1 to 11, and 100 and 103 border on the pushes 101 and 102.
    return {"TaskProtocol",
            Module_Task,
            listenWith<RecordingTaskListener>(),
            taskVectors(),
            {0, 12, 13, 99, 100, 103, 127, 128, 255}};
}
