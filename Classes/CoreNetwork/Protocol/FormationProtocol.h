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
    int present = 0;
    int formationId = 0;
    int formationLevel = 0;
    std::string formationStates;
    PROTOCOL_FIELDS(formationId, formationLevel, formationStates)
};

// The user formation's combination ids after a change; result 0 or a refusal.
struct FormationChangeVO
{
    int present = 0;
    std::vector<int> combinationIds;
    int result = 0;
    PROTOCOL_FIELDS(combinationIds, result)
};

// site: tens the row, units the column, both from 1; targetType 0 monster king, 2 pet.
template <int ModuleId>
struct FormationUnitRecord
{
    int present = 0;
    int baseId = 0;
    int fightCapacity = 0;
    long long targetId = 0;
    int petModel = 0;
    int qualityId = 0;
    signed char site = 0;
    int speedValue = 0;
    int starCount = 0;
    signed char targetType = 0;
    PROTOCOL_FIELDS(baseId, fightCapacity, targetId, petModel, qualityId, site, speedValue, starCount,
                    targetType)
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using FormationUnitVO = FormationUnitRecord<kModule.id>;

// A whole formation of a player.
struct FormationInfoVO
{
    int present = 0;
    std::vector<int> values;
    std::vector<FormationUnitVO> units;
    int formationId = 0;
    int formationLevel = 0;
    PROTOCOL_FIELDS(values, units, formationId, formationLevel)
};

PROTOCOL_READER(FormationVO)
PROTOCOL_READER(FormationChangeVO)
PROTOCOL_READER(FormationUnitVO)
PROTOCOL_READER(FormationInfoVO)

// Listener of module 6. Command 4, a level-up result, has no request class here.
class IMsgEvent
{
public:
    virtual void msgSendGetFormation(const FormationVO&) {}
    virtual void msgSendUpdateFormationSite(const FormationChangeVO&) {}
    virtual void msgSendRemoveFormationSite(const FormationChangeVO&) {}
    virtual void msgSendFormationLevelup(const int&) {}
    virtual void msgSendCurrFormation(const FormationInfoVO&) {}
    virtual void msgSendGuardFormation(const FormationInfoVO&) {}
    virtual void msgSendSetGuardFormation(const FormationChangeVO&) {}
};

PROTOCOL_MODULE(IMsgEvent)

struct SendGetFormation : Request<SendGetFormation, 1, FormationVO>
{
};

// extraValue and flag are passed on from the caller as they are.
struct SendUpdateFormationSite : Request<SendUpdateFormationSite, 2, FormationChangeVO>
{
    int site = 0;
    long long targetId = 0;
    int targetType = 0;
    int extraValue = 0;
    signed char flag = 0;
    PROTOCOL_FIELDS(site, targetId, targetType, extraValue, flag)
};

struct SendRemoveFormationSite : Request<SendRemoveFormationSite, 3, FormationChangeVO>
{
    int site = 0;
    int formationId = 0;
    PROTOCOL_FIELDS(site, formationId)
};

struct SendCurrFormation : Request<SendCurrFormation, 6, FormationInfoVO>
{
    long long playerId = 0;
    PROTOCOL_FIELDS(playerId)
};

struct SendGuardFormation : Request<SendGuardFormation, 7, FormationInfoVO>
{
    long long playerId = 0;
    PROTOCOL_FIELDS(playerId)
};

// formationState: the guard formation in the item form of formationStates.
struct SendSetGuardFormation : Request<SendSetGuardFormation, 8, FormationChangeVO>
{
    std::string formationState;
    PROTOCOL_FIELDS(formationState)
};

}  // namespace FormationProtocol
