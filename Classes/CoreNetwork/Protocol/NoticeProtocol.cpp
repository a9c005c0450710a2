/*
 * Generates the decoder of module 20 for one reply and pushes 101 to 104.
 */
#include "CoreNetwork/Protocol/NoticeProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace NoticeProtocol {

PROTOCOL_MODULE_DECODER(NOTICE_PROTOCOL_MESSAGES)

}  // namespace NoticeProtocol
