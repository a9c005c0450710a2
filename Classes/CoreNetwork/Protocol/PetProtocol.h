#pragma once

// Server module 10: the player's pets (the heroes collected and taken into
// battle): listing, recruiting, quality and star rises, talent training,
// another player's pets, the pet achievements, and the push of a pet's new
// state.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

namespace PetProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Pet, "PetProtocol"};

// One attribute of a pet by its role-attribute key.
using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

// One pet. baseId is the kind (pet table row); talents: "type_level" entries
// joined by "|"; modelId names the armature in decimal.
struct PetVO
{
    PROTOCOL_RECORD((int, baseId),
                    (std::vector<IkIvVO>, attributes),
                    (long long, petId),
                    (int, modelId),
                    (long long, ownerId),
                    (int, qualityIdentity),
                    (int, star),
                    (std::string, talents))
};

// A pet with the outcome of the request that changed it; the pet applies only
// when result is 0.
struct PetDataVO
{
    PROTOCOL_RECORD((PetVO, pet), (int, result))
};

template <int ModuleId>
struct RiseTalentRecord
{
    PROTOCOL_RECORD((int, result), (int, value1), (int, value2), (int, value3))
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using RiseTalentVO = RiseTalentRecord<kModule.id>;

// -1 in qualityReceived or starReceived: no such reward received yet.
struct PetAchievementVO
{
    PROTOCOL_RECORD((long long, petId), (int, qualityReceived), (int, starReceived), (int, gainReceived))
};

struct PlayerPetAchievementsVO
{
    PROTOCOL_RECORD((std::vector<int>, receivedCombinationIds),
                    (int, value),
                    (int, crystalReceived),
                    (std::vector<PetAchievementVO>, achievements))
};

PROTOCOL_READER(PetVO)
PROTOCOL_READER(PlayerPetAchievementsVO)

// Listener of module 10: replies whose request had no callback, and the push.
#define PET_PROTOCOL_MESSAGES(REPLY, MESSAGE)               \
    REPLY(SendRecruitPet)                                   \
    REPLY(SendListAllPet)                                   \
    MESSAGE(QueryPet, 3, PetVO)                             \
    MESSAGE(ListCurrentFormationPet, 4, std::vector<PetVO>) \
    REPLY(SendEvolution)                                    \
    REPLY(SendRiseStar)                                     \
    REPLY(SendListSameOneAllPet)                            \
    REPLY(SendGetPetAchievements)                           \
    REPLY(SendReceivePetAchievement)                        \
    REPLY(SendReceiveCombinationAchievement)                \
    REPLY(SendRiseTalent)                                   \
    REPLY(SendRiseTalentToMax)                              \
    MESSAGE(PushPet, 101, PetVO)

PROTOCOL_MODULE(IMsgEvent)

struct SendRecruitPet : Request<SendRecruitPet, 1, PetDataVO>
{
    PROTOCOL_FIELDS((int, baseId))
};

struct SendListAllPet : Request<SendListAllPet, 2, std::vector<PetVO>>
{
};

struct SendEvolution : Request<SendEvolution, 5, PetDataVO>
{
    PROTOCOL_FIELDS((long long, petId))
};

struct SendRiseStar : Request<SendRiseStar, 6, PetDataVO>
{
    PROTOCOL_FIELDS((long long, petId))
};

struct SendListSameOneAllPet : Request<SendListSameOneAllPet, 7, std::vector<PetVO>>
{
    PROTOCOL_FIELDS((long long, playerId))
};

struct SendGetPetAchievements : Request<SendGetPetAchievements, 8, PlayerPetAchievementsVO>
{
};

// achievementType 1 the reward for obtaining the pet (rewardLevel -1), 2 a
// star reward (rewardLevel the star), 3 a quality reward (the quality identity).
struct SendReceivePetAchievement : Request<SendReceivePetAchievement, 9, int>
{
    PROTOCOL_FIELDS((long long, petId), (int, achievementType), (int, rewardLevel))
};

struct SendReceiveCombinationAchievement : Request<SendReceiveCombinationAchievement, 10, int>
{
    PROTOCOL_FIELDS((int, combinationId))
};

struct SendRiseTalent : Request<SendRiseTalent, 11, RiseTalentVO>
{
    PROTOCOL_FIELDS((long long, petId), (int, talentType))
};

struct SendRiseTalentToMax : Request<SendRiseTalentToMax, 12, RiseTalentVO>
{
    PROTOCOL_FIELDS((long long, petId), (int, talentType))
};

PROTOCOL_LISTENER(IMsgEvent, PET_PROTOCOL_MESSAGES)

}  // namespace PetProtocol
