/*
 * Generates the decoder of module 11 for commands 1 to 11 and pushes 101 and 102.
 */
#include "CoreNetwork/Protocol/TaskProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace TaskProtocol {

PROTOCOL_MODULE_DECODER(TASK_PROTOCOL_MESSAGES)

}  // namespace TaskProtocol
