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
    int present = 0;
    int freeCount = 0;
    int stateValue = 0;
    int typeId = 0;
    long long freeTime = 0;
    int drawValue = 0;
    PROTOCOL_FIELDS(freeCount, stateValue, typeId, freeTime, drawValue)
};

struct LotteryModuleVO
{
    int present = 0;
    int moduleId = 0;
    std::vector<LotteryTypeStateVO> typeStates;
    PROTOCOL_FIELDS(moduleId, typeStates)
};

struct LotteryInfoVO
{
    int present = 0;
    int infoValue = 0;
    int result = 0;
    std::vector<LotteryModuleVO> modules;
    PROTOCOL_FIELDS(infoValue, result, modules)
};

// entryId names a "LotteryConfig" row when fromLotteryTable is 1, else a
// "SpecialLotteryConfig" row.
struct LotteryItemVO
{
    int present = 0;
    signed char itemFlag = 0;
    int count = 0;
    int entryId = 0;
    signed char fromLotteryTable = 0;
    PROTOCOL_FIELDS(itemFlag, count, entryId, fromLotteryTable)
};

// A draw; freeCount, freeTime and drawValue are the drawn type's afterwards.
struct LotteryResultVO
{
    int present = 0;
    int freeCount = 0;
    std::vector<LotteryItemVO> items;
    int resultValue = 0;
    long long freeTime = 0;
    int result = 0;
    int drawValue = 0;
    PROTOCOL_FIELDS(freeCount, items, resultValue, freeTime, result, drawValue)
};

PROTOCOL_READER(LotteryTypeStateVO)
PROTOCOL_READER(LotteryModuleVO)
PROTOCOL_READER(LotteryInfoVO)
PROTOCOL_READER(LotteryResultVO)

class IMsgEvent
{
public:
    virtual void msgSendGetLotteryInfo(const LotteryInfoVO&) {}
    virtual void msgSendLottery(const LotteryResultVO&) {}
};

PROTOCOL_MODULE(IMsgEvent)

struct SendGetLotteryInfo : Request<SendGetLotteryInfo, 1, LotteryInfoVO>
{
};

struct SendLottery : Request<SendLottery, 2, LotteryResultVO>
{
    int typeId = 0;
    PROTOCOL_FIELDS(typeId)
};

}  // namespace LotteryProtocol
