/*
 * Generates the decoder of module 18, whose list holds replies and no push.
 */
#include "CoreNetwork/Protocol/MailProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace MailProtocol {

PROTOCOL_MODULE_DECODER(MAIL_PROTOCOL_MESSAGES)

}  // namespace MailProtocol
