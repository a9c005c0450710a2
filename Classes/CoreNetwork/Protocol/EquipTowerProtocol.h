#pragma once

// Server module 19: the equipment tower, a climb of floors fought one after
// another with the units' hit points kept between fights: entering, one
// floor's enemy and the kept state, challenges, resets, the friends' progress
// and today's rewards. A floor is a tower-table row id; 0 is no floor. No pushes.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

namespace EquipTowerProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_EquipTower, "EquipTowerProtocol"};

// A friend's progress; layer travels in 8 bits, so floors above 127 do not fit.
struct EquipTowerFriendVO
{
    PROTOCOL_RECORD((int, heroId), (long long, playerId), (signed char, layer), (int, qualityId), (int, star))
};

// layer: the floor cleared last; the other fields count only when result is 0.
struct EquipTowerVO
{
    PROTOCOL_RECORD((std::vector<EquipTowerFriendVO>, friends),
                    (int, layer),
                    (int, resetCount),
                    (int, result))
};

// Kept hit points of one pet; hp 0: dead in the tower.
struct PetHpVO
{
    PROTOCOL_RECORD((int, maxHp), (int, hp), (long long, petId))
};

// One unit on a formation site (11 to 33); targetType 0 a role, 2 a pet.
using FormationUnitVO = FormationProtocol::FormationUnitRecord<kModule.id>;

struct FormationUnitWithHpVO
{
    PROTOCOL_RECORD((FormationUnitVO, unit), (int, maxHp), (int, hp))
};

// One floor with the player's kept state. formation: combination ids joined by
// "_", ":", then "site_unitId_unitType" entries joined by "#".
struct EquipTowerLayerInfoVO
{
    PROTOCOL_RECORD((std::vector<long long>, deadPetIds),
                    (int, formationLevel),
                    (int, formationId),
                    (int, roleHp),
                    (int, value),
                    (std::vector<PetHpVO>, petHps),
                    (int, result),
                    (std::string, formation),
                    (std::vector<int>, enemyCombinationIds),
                    (std::vector<FormationUnitWithHpVO>, enemyUnits))
};

// star: of an equipment reward, taken as a signed 8-bit value.
using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

PROTOCOL_READER(EquipTowerVO)
PROTOCOL_READER(EquipTowerLayerInfoVO)
PROTOCOL_READER(EquipTowerFriendVO)
PROTOCOL_READER(FormationUnitVO)

// Listener of module 19: replies whose request had no callback.
#define EQUIP_TOWER_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendEnter)                                  \
    REPLY(SendGetPositionInfo)                        \
    REPLY(SendChallenge)                              \
    REPLY(SendReset)                                  \
    REPLY(SendGetFriendsInfo)                         \
    REPLY(SendGetTotalRewards)

PROTOCOL_MODULE(IMsgEvent)

struct SendEnter : Request<SendEnter, 1, EquipTowerVO>
{
};

struct SendGetPositionInfo : Request<SendGetPositionInfo, 2, EquipTowerLayerInfoVO>
{
    PROTOCOL_FIELDS((int, layer))
};

// formation: the nine sites 11 to 33 in order, "site_unitId_unitType" joined by "#".
struct SendChallenge : Request<SendChallenge, 3, int>
{
    PROTOCOL_FIELDS((int, layer), (std::string, formation))
};

struct SendReset : Request<SendReset, 5, int>
{
};

struct SendGetFriendsInfo : Request<SendGetFriendsInfo, 6, std::vector<EquipTowerFriendVO>>
{
};

struct SendGetTotalRewards : Request<SendGetTotalRewards, 7, std::vector<RewardVO>>
{
};

class IMsgEvent
{
public:
    PROTOCOL_LISTENER_OPERATIONS(EQUIP_TOWER_PROTOCOL_MESSAGES)
    // No command notifies it: the tower's shop exchanges through the item module.
    virtual void msgSendExchange(const int&) {}
};

}  // namespace EquipTowerProtocol
