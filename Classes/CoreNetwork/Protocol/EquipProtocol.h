#pragma once

// Server module 13: work on owned equipment. Strengthening, smelting, star
// transfer, selling and refining; the decoder also knows the forge, open-hole,
// inlay and remove-gem results, which have no request class here.

#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/MapProtocol.h"

namespace EquipProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Equip, "EquipProtocol"};

// One strengthen attempt; starUp 1 when the star level rose.
struct StrongResultVO
{
    PROTOCOL_RECORD((int, blessGain), (int, blessValue), (int, result), (signed char, starUp))
};

// The map module's reward: the same fields in the same order, so the reward
// manager turns both lists into its entries the same way.
using RewardVO = MapProtocol::RewardVO;

// What the smelted equipment gave.
struct SmeltVO
{
    PROTOCOL_RECORD((int, result), (std::vector<RewardVO>, rewards))
};

// extra1 and extra2 are read only to keep the cursor right.
struct EquipTransferVO
{
    PROTOCOL_RECORD((int, result), (signed char, extra1), (signed char, extra2))
};

PROTOCOL_READER(SmeltVO)

#define EQUIP_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendStrongEquip)                      \
    MESSAGE(Forge, 2, int)                      \
    MESSAGE(OpenHole, 3, int)                   \
    MESSAGE(Inlay, 4, int)                      \
    MESSAGE(RemoveGem, 5, int)                  \
    REPLY(SendSmelt)                            \
    REPLY(SendTransferStar)                     \
    REPLY(SendSellEquips)                       \
    REPLY(SendRefineEquip)

PROTOCOL_MODULE(IMsgEvent)

// payMode: 1 normally, 2 when paying with crystal.
struct SendStrongEquip : Request<SendStrongEquip, 1, StrongResultVO>
{
    PROTOCOL_FIELDS((long long, equipId), (int, payMode))
};

struct SendSmelt : Request<SendSmelt, 6, SmeltVO>
{
    PROTOCOL_FIELDS((std::vector<long long>, equipIds))
};

// The star levels go from equipToDownId to equipToUpId.
struct SendTransferStar : Request<SendTransferStar, 7, EquipTransferVO>
{
    PROTOCOL_FIELDS((long long, equipToDownId), (long long, equipToUpId))
};

struct SendSellEquips : Request<SendSellEquips, 8, int>
{
    PROTOCOL_FIELDS((std::vector<long long>, equipIds))
};

struct SendRefineEquip : Request<SendRefineEquip, 9, int>
{
    PROTOCOL_FIELDS((long long, equipId))
};

PROTOCOL_LISTENER(IMsgEvent, EQUIP_PROTOCOL_MESSAGES)

}  // namespace EquipProtocol
