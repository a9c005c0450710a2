#pragma once

// Server module 23: the VIP bargain, the goods pack offered at each VIP level.
// Buying it and asking how often it was bought.

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace VipProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Vip, "VipProtocol"};

// How many times the player bought the bargain; the consumer takes buyCount
// only when result is 0.
struct BuyBarginCountVO
{
    PROTOCOL_RECORD((int, buyCount), (int, result))
};

// Listener of module 23: replies whose request had no callback.
#define VIP_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendBuyBargain)                     \
    REPLY(SendGetBuyBarginCount)

PROTOCOL_MODULE(IMsgEvent)

// The goods id and piece count of the bargain of the player's VIP level.
struct SendBuyBargain : Request<SendBuyBargain, 2, int>
{
    PROTOCOL_FIELDS((int, bargainId), (int, bargainCount))
};

struct SendGetBuyBarginCount : Request<SendGetBuyBarginCount, 3, BuyBarginCountVO>
{
};

PROTOCOL_LISTENER(IMsgEvent, VIP_PROTOCOL_MESSAGES)

}  // namespace VipProtocol
