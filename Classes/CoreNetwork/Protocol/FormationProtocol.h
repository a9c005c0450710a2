#pragma once

// Server module 6: the player's formation on the nine sites, single site
// changes, another player's formation and the arena's guard formation.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace FormationProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Formation, "FormationProtocol"};

// formationStates: "id:combinations:state" entries joined by "|"; combination
// ids joined by "_", state items "site_targetId_targetType" joined by "#".
struct FormationVO
{
    PROTOCOL_RECORD((int, formationId), (int, formationLevel), (std::string, formationStates))
};

// The user formation's combination ids after a change; result 0 or a refusal.
struct FormationChangeVO
{
    PROTOCOL_RECORD((std::vector<int>, combinationIds), (int, result))
};

// site: tens the row, units the column, both from 1; targetType 0 monster king, 2 pet.
template <int ModuleId>
struct FormationUnitRecord
{
    PROTOCOL_RECORD((int, baseId),
                    (int, fightCapacity),
                    (long long, targetId),
                    (int, petModel),
                    (int, qualityId),
                    (signed char, site),
                    (int, speedValue),
                    (int, starCount),
                    (signed char, targetType))
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using FormationUnitVO = FormationUnitRecord<kModule.id>;

// A whole formation of a player.
struct FormationInfoVO
{
    PROTOCOL_RECORD((std::vector<int>, values),
                    (std::vector<FormationUnitVO>, units),
                    (int, formationId),
                    (int, formationLevel))
};

PROTOCOL_READER(FormationVO)
PROTOCOL_READER(FormationChangeVO)
PROTOCOL_READER(FormationUnitVO)
PROTOCOL_READER(FormationInfoVO)

// Listener of module 6. Command 4, a level-up result, has no request class here.
#define FORMATION_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendGetFormation)                         \
    REPLY(SendUpdateFormationSite)                  \
    REPLY(SendRemoveFormationSite)                  \
    MESSAGE(FormationLevelup, 4, int)               \
    REPLY(SendCurrFormation)                        \
    REPLY(SendGuardFormation)                       \
    REPLY(SendSetGuardFormation)

PROTOCOL_MODULE(IMsgEvent)

struct SendGetFormation : Request<SendGetFormation, 1, FormationVO>
{
};

// extraValue and flag are passed on from the caller as they are.
struct SendUpdateFormationSite : Request<SendUpdateFormationSite, 2, FormationChangeVO>
{
    PROTOCOL_FIELDS((int, site),
                    (long long, targetId),
                    (int, targetType),
                    (int, extraValue),
                    (signed char, flag))
};

struct SendRemoveFormationSite : Request<SendRemoveFormationSite, 3, FormationChangeVO>
{
    PROTOCOL_FIELDS((int, site), (int, formationId))
};

struct SendCurrFormation : Request<SendCurrFormation, 6, FormationInfoVO>
{
    PROTOCOL_FIELDS((long long, playerId))
};

struct SendGuardFormation : Request<SendGuardFormation, 7, FormationInfoVO>
{
    PROTOCOL_FIELDS((long long, playerId))
};

// formationState: the guard formation in the item form of formationStates.
struct SendSetGuardFormation : Request<SendSetGuardFormation, 8, FormationChangeVO>
{
    PROTOCOL_FIELDS((std::string, formationState))
};

PROTOCOL_LISTENER(IMsgEvent, FORMATION_PROTOCOL_MESSAGES)

}  // namespace FormationProtocol
