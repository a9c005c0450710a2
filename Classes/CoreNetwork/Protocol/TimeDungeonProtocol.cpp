/*
 * Expands the module's message list into the decoder for its replies.
 */
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace TimeDungeonProtocol {

PROTOCOL_MODULE_DECODER(TIME_DUNGEON_PROTOCOL_MESSAGES)

}  // namespace TimeDungeonProtocol
