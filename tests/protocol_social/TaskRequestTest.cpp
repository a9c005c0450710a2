// Request packets of the task module, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "support/RequestPacketRows.h"

using namespace TaskProtocol;

namespace {

// The first string is the header: a big-endian length, the module byte 0B and the command byte. In
// these rows the length is 8 plus the size of the body: 08 for an empty body, 0D for the five
// bytes of the list request.
TEST(TaskRequest, HeaderAndBodyOfEachRequest)
{
    testsupport::expectRequestPacketRows({
        {"task kind: daily tasks without a callback",
         [] {
             // A task type of 0 still takes its own byte, so the length is 9 and not the 8 of an
             // empty body.
             SendGetTaskUnitVOs request;
             request.taskType = 0;
             request.send();
         },
         "00 00 00 09 0B 01", "00"},
        {"task kind: last level-gift task",
         [] {
             SendGetLastTaskUnitVO request;
             request.taskType = 4;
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
             // 1001 is 7 * 128 + 105. The low seven bits go first with the continuation bit set,
             // 0x69 | 0x80 = E9, then 07.
             SendReceiveRewardAndAcceptNext request;
             request.taskId = 1001;
             request.send();
         },
         "00 00 00 0A 0B 07", "E9 07"},
        {"list of two ids: count before the values",
         [] {
             // The plain fields come first, 02 and 03, then the list as its count 02 and the ids
             // 02 03.
             SendGetAppointTaskUnitVOs request;
             request.taskType = 2;
             request.appointType = 3;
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
             request.phaseId = 3;
             request.send([](const int&) {});
         },
         "00 00 00 09 0B 0B", "03"},
    });
}

}  // namespace
