#pragma once

// Server module 26: the lottery's modules with the free draws of their draw
// types, and a draw.

#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace LotteryProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Lottery, "LotteryProtocol"};

// One draw type (a "LotteryTypeConfig" row); freeTime counts when above 0.
struct LotteryTypeStateVO
{
    PROTOCOL_RECORD((int, freeCount),
                    (int, stateValue),
                    (int, typeId),
                    (long long, freeTime),
                    (int, drawValue))
};

struct LotteryModuleVO
{
    PROTOCOL_RECORD((int, moduleId), (std::vector<LotteryTypeStateVO>, typeStates))
};

struct LotteryInfoVO
{
    PROTOCOL_RECORD((int, infoValue), (int, result), (std::vector<LotteryModuleVO>, modules))
};

// entryId names a "LotteryConfig" row when fromLotteryTable is 1, else a
// "SpecialLotteryConfig" row.
struct LotteryItemVO
{
    PROTOCOL_RECORD((signed char, itemFlag), (int, count), (int, entryId), (signed char, fromLotteryTable))
};

// A draw; freeCount, freeTime and drawValue are the drawn type's afterwards.
struct LotteryResultVO
{
    PROTOCOL_RECORD((int, freeCount),
                    (std::vector<LotteryItemVO>, items),
                    (int, resultValue),
                    (long long, freeTime),
                    (int, result),
                    (int, drawValue))
};

PROTOCOL_READER(LotteryTypeStateVO)
PROTOCOL_READER(LotteryModuleVO)
PROTOCOL_READER(LotteryInfoVO)
PROTOCOL_READER(LotteryResultVO)

#define LOTTERY_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendGetLotteryInfo)                     \
    REPLY(SendLottery)

PROTOCOL_MODULE(IMsgEvent)

struct SendGetLotteryInfo : Request<SendGetLotteryInfo, 1, LotteryInfoVO>
{
};

struct SendLottery : Request<SendLottery, 2, LotteryResultVO>
{
    PROTOCOL_FIELDS((int, typeId))
};

PROTOCOL_LISTENER(IMsgEvent, LOTTERY_PROTOCOL_MESSAGES)

}  // namespace LotteryProtocol
