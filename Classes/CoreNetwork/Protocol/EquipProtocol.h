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
    int present = 0;
    int blessGain = 0;
    int blessValue = 0;
    int result = 0;
    signed char starUp = 0;
    PROTOCOL_FIELDS(blessGain, blessValue, result, starUp)
};

// The map module's reward: the same fields in the same order, so the reward
// manager turns both lists into its entries the same way.
using RewardVO = MapProtocol::RewardVO;

// What the smelted equipment gave.
struct SmeltVO
{
    int present = 0;
    int result = 0;
    std::vector<RewardVO> rewards;
    PROTOCOL_FIELDS(result, rewards)
};

// extra1 and extra2 are read only to keep the cursor right.
struct EquipTransferVO
{
    int present = 0;
    int result = 0;
    signed char extra1 = 0;
    signed char extra2 = 0;
    PROTOCOL_FIELDS(result, extra1, extra2)
};

PROTOCOL_READER(SmeltVO)

class IMsgEvent
{
public:
    virtual void msgSendStrongEquip(const StrongResultVO&) {}
    virtual void msgSendForge(const int&) {}
    virtual void msgSendOpenHole(const int&) {}
    virtual void msgSendInlay(const int&) {}
    virtual void msgSendRemoveGem(const int&) {}
    virtual void msgSendSmelt(const SmeltVO&) {}
    virtual void msgSendTransferStar(const EquipTransferVO&) {}
    virtual void msgSendSellEquips(const int&) {}
    virtual void msgSendRefineEquip(const int&) {}
};

PROTOCOL_MODULE(IMsgEvent)

// payMode: 1 normally, 2 when paying with crystal.
struct SendStrongEquip : Request<SendStrongEquip, 1, StrongResultVO>
{
    long long equipId = 0;
    int payMode = 0;
    PROTOCOL_FIELDS(equipId, payMode)
};

struct SendSmelt : Request<SendSmelt, 6, SmeltVO>
{
    std::vector<long long> equipIds;
    PROTOCOL_FIELDS(equipIds)
};

// The star levels go from equipToDownId to equipToUpId.
struct SendTransferStar : Request<SendTransferStar, 7, EquipTransferVO>
{
    long long equipToDownId = 0;
    long long equipToUpId = 0;
    PROTOCOL_FIELDS(equipToDownId, equipToUpId)
};

struct SendSellEquips : Request<SendSellEquips, 8, int>
{
    std::vector<long long> equipIds;
    PROTOCOL_FIELDS(equipIds)
};

struct SendRefineEquip : Request<SendRefineEquip, 9, int>
{
    long long equipId = 0;
    PROTOCOL_FIELDS(equipId)
};

}  // namespace EquipProtocol
