/*
 * Expands the module's message list into its reply and push decoder.
 */
#include "CoreNetwork/Protocol/UserProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace UserProtocol {

PROTOCOL_MODULE_DECODER(USER_PROTOCOL_MESSAGES)

}  // namespace UserProtocol
