// Module 11, tasks: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace TaskProtocol {
namespace {

// Pins down how task messages are decoded and task requests are encoded. Decode rows send bytes
// towards the recording listener and compare what a named operation received, either with a whole
// expected value or with a record filled in field by field. Request rows send a filled-in request
// and compare its header and body. A small builder supplies task units for the expected lists, and
// the registration object at the end bundles listener, tables and the protocol's command table
// into one module case.
class RecordingTaskListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // Gives the base class the event container of the task protocol, the one this listener is to
    // be used with.
    RecordingTaskListener() : RecordingListener(msgContainer()) {}

    // The type given here is the one the row's check has to use: plain int for result codes, a
    // vector for lists and a record type for single objects. Two operations with the same type are
    // still told apart by the name in the row.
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

// Builds an expected task unit with its arguments in wire order: flag, doneNum, state, taskId. An
// absent unit is written unit(0, 0, 0, 0), since no field bytes follow its flag. All arguments are
// int, so the compiler will not notice two of them swapped.
TaskUnitVO unit(int present, int doneNum, int state, int taskId)
{
    TaskUnitVO vo;
    vo.present = present;
    vo.doneNum = doneNum;
    vo.state = state;
    vo.taskId = taskId;
    return vo;
}

std::vector<DecodeVector> taskVectors()
{
    // Rows hold a name, the message, the operation, the check and a request sender or nullptr. The
    // sender is nullptr for the pushed messages, commands 101 and 102, but also for some replies.
    // Result codes have no presence flag: the number follows the command directly, so 04 00 is
    // command 4 with result 0, while single records and list elements start with a flag.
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
         expectValue(std::vector<TaskUnitVO>{unit(1, 300, 3, 1001), unit(0, 0, 0, 0), unit(1, 0, 7, 140)}),
         sendWith<SendGetTaskUnitVOs>()},
        {"empty task list",
         fromHex("01"    // command 1
                 "00"),  // units: 0
         "msgSendGetTaskUnitVOs",
         expectValue(std::vector<TaskUnitVO>{}),
         sendWith<SendGetTaskUnitVOs>()},
        {"last task of a chain",
         fromHex("02"    // command 2
                 "01"    // present
                 "05"    // doneNum 5
                 "01"    // state 1: in progress
                 "65"),  // taskId 101
         "msgSendGetLastTaskUnitVO",
         expectValue(unit(1, 5, 1, 101)),
         sendWith<SendGetLastTaskUnitVO>()},
        {"absent last task",
         fromHex("02"    // command 2
                 "00"),  // absent
         "msgSendGetLastTaskUnitVO",
         expectValue(unit(0, 0, 0, 0)),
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
         expectValue(std::vector<TaskUnitVO>{unit(1, 1, 7, 2)}),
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
         expectRecord<LoopTaskInfoVO>([](LoopTaskInfoVO& info) {
             info.present = 1;
             info.roundCount = 2;
             // Each list carries its own count. After the flag, 02 02 01 02 reads as roundCount 2,
             // then a count of 2, then the ids 1 and 2; the 03 that follows is the count for
             // taskIds.
             info.drawnPhaseIds = (std::vector<int>{1, 2});
             info.taskIds = (std::vector<int>{15, 16, 17});
         }),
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
         expectRecord<TaskUnitsPushVO>([](TaskUnitsPushVO& push) {
             push.present = 1;
             // The unit's fields come from 0A 01 C9 01, where C9 01 is 73 + 128 = 201.
             push.units = {unit(1, 10, 1, 201)};
             // taskType comes after the list, so it is right only if the units before it took
             // exactly their own bytes.
             push.taskType = 5;
         }),
         nullptr},
        {"pushed task units, empty list",
         fromHex("65"    // command 101
                 "01"    // present
                 "00"    // units: 0
                 "02"),  // taskType 2
         "msgSendPushTaskUnits",
         expectRecord<TaskUnitsPushVO>([](TaskUnitsPushVO& push) {
             push.present = 1;
             // With a count of 00 the next byte is already taskType. units is left untouched here,
             // so an empty list is expected.
             push.taskType = 2;
         }),
         nullptr},
        {"pushed loop round, absent",
         fromHex("66"    // command 102
                 "00"),  // absent
         "msgSendPushLoopTaskInfo",
         expectRecord<LoopTaskInfoVO>([](LoopTaskInfoVO& info) {
             info.present = 0;
             // The message ends at the flag, so roundCount has no byte of its own and is expected
             // to be 0.
             info.roundCount = 0;
         }),
         nullptr},
        {"pushed loop round",
         fromHex("66"       // command 102
                 "01"       // present
                 "01"       // roundCount 1
                 "00"       // drawnPhaseIds: none
                 "01 09"),  // taskIds: 9
         "msgSendPushLoopTaskInfo",
         expectRecord<LoopTaskInfoVO>([](LoopTaskInfoVO& info) {
             info.present = 1;
             info.roundCount = 1;
             // The 00 before this list is the count of drawnPhaseIds, so 01 is the count here and
             // 09 the single id.
             info.taskIds = std::vector<int>{9};
         }),
         nullptr},
    };
}

// Pairs a function that sends one request with the packet it should produce, header and body given
// separately.
std::vector<testsupport::RequestPacketRow> taskRequests()
{
    // In the header, the fourth byte is 8 plus the body size, the fifth is the module, 0B, and the
    // sixth the command. Adding a field to a request changes both its body and that length byte.
    return {
        {"task kind: daily tasks without a callback",
         [] {
             SendGetTaskUnitVOs request;
             // A zero is still written, as the byte 00, so the length is 09 and not the 08 of an
             // empty body.
             request.taskType = 0;
             request.send();
         },
         "00 00 00 09 0B 01", "00"},
        {"task kind: last level-gift task",
         [] {
             SendGetLastTaskUnitVO request;
             request.taskType = 4;
             // The callback's parameter type follows the reply, here a single unit where the list
             // request above would take a vector. It leaves no trace in the packet.
             request.send([](const TaskUnitVO&) {});
         },
         "00 00 00 09 0B 02", "04"},
        {"task kind: automatic acceptance of loop tasks",
         [] {
             SendAutoAcceptTasks request;
             request.taskType = 5;
             request.send();
         },
         "00 00 00 09 0B 05", "05"},
        {"task id 1001: two-byte varint",
         [] {
             SendReceiveRewardAndAcceptNext request;
             // 1001 is 105 + 7 * 128, so it is sent as E9 07 and the length becomes 8 + 2 = 0A.
             request.taskId = 1001;
             request.send();
         },
         "00 00 00 0A 0B 07", "E9 07"},
        {"list of two ids: count before the values",
         [] {
             SendGetAppointTaskUnitVOs request;
             request.taskType = 2;
             request.appointType = 3;
             // The body is 02, 03, then the count 02 and the ids 02 03: five bytes, giving length
             // 13, or 0D. The count is taken from the list, so a third id would add one byte and
             // raise both count and length by one.
             request.appointIds = {2, 3};
             request.send([](const std::vector<TaskUnitVO>&) {});
         },
         "00 00 00 0D 0B 08", "02  03  02 02 03"},
        {"empty body: seven-day login", [] { SendPostSevenLoginTask().send([](const int&) {}); },
         "00 00 00 08 0B 09", ""},
        {"empty body: loop task round", [] { SendGetLoopTaskInfo().send([](const LoopTaskInfoVO&) {}); },
         "00 00 00 08 0B 0A", ""},
        {"phase 3 reward",
         [] {
             SendReceiveLoopRewards request;
             // Module and command are both 11 here, hence 0B 0B at the end of the header.
             request.phaseId = 3;
             request.send([](const int&) {});
         },
         "00 00 00 09 0B 0B", "03"},
    };
}

// Constructed during static initialization, which is what makes the module known to the tests. The
// name can repeat in the other module sources because the unnamed namespace keeps it local to this
// one.
const ModuleCaseRegistration kRegistration([] {
    // The order of the five values matters: module number, listener factory, command table, decode
    // rows, request rows. The two tables are built anew whenever the lambda runs.
    return ModuleCase{kModule, listenWith<RecordingTaskListener>(), &decodedCommands, taskVectors(), taskRequests()};
});

}  // namespace
}  // namespace TaskProtocol
