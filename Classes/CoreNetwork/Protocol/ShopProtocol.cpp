/*
 * Generates the decoder of module 8 for the replies to methods 4 to 6.
 */
#include "CoreNetwork/Protocol/ShopProtocol.h"

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"

namespace ShopProtocol {

PROTOCOL_MODULE_DECODER(SHOP_PROTOCOL_MESSAGES)

}  // namespace ShopProtocol
