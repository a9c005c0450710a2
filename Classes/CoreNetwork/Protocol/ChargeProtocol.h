#pragma once

// Server module 22: recharge results and notices. Receive only: the client
// sends this module nothing, so it has no request class.

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace ChargeProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Charge, "ChargeProtocol"};

// A recharge result; the client reads none of its fields, named here by type
// and place.
struct ChargeResultVO
{
    PROTOCOL_RECORD((signed char, flag),
                    (int, value1),
                    (long long, longValue),
                    (int, value2),
                    (int, value3),
                    (int, value4))
};

// Listener of module 22. The values of commands 2 and 3 are not read by the client.
#define CHARGE_PROTOCOL_MESSAGES(REPLY, MESSAGE)     \
    MESSAGE(RechargeCrystal, 1, ChargeResultVO)      \
    MESSAGE(ChargeNotice, 2, int)                    \
    MESSAGE(FreshPlatformInfo, 3, int)               \
    MESSAGE(PushFailPayHandled, 101, ChargeResultVO)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(ChargeResultVO)

PROTOCOL_LISTENER(IMsgEvent, CHARGE_PROTOCOL_MESSAGES)

}  // namespace ChargeProtocol
