#pragma once

// Server module 25: the time-limited dungeons. The player's state of the
// stages ("customs") of one dungeon, and the battle of one stage.

#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace TimeDungeonProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_TimeDungeon, "TimeDungeonProtocol"};

// The player's state of one dungeon stage; lastFightTime in server
// milliseconds, passed non-zero once the stage has been passed.
struct TimeDungeonCustomVO
{
    PROTOCOL_RECORD((int, winCount), (int, customId), (long long, lastFightTime), (signed char, passed))
};

#define TIME_DUNGEON_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendListCustoms)                             \
    REPLY(SendFight)

PROTOCOL_MODULE(IMsgEvent)

// dungeonId: a "TimeDungeonConfig" row.
struct SendListCustoms : Request<SendListCustoms, 1, std::vector<TimeDungeonCustomVO>>
{
    PROTOCOL_FIELDS((int, dungeonId))
};

// customId: a "TimeDungeonCustomConfig" row; the reply is a result code.
struct SendFight : Request<SendFight, 2, int>
{
    PROTOCOL_FIELDS((int, customId))
};

PROTOCOL_LISTENER(IMsgEvent, TIME_DUNGEON_PROTOCOL_MESSAGES)

}  // namespace TimeDungeonProtocol
