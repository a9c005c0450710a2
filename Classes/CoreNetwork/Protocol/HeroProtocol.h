#pragma once

// Server module 21: the growth of the player's own hero, the monster king:
// quality (evolution) and star rises and talent training. The server knows
// which hero is meant; only the talent travels. No pushes.

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/PetProtocol.h"

namespace HeroProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Hero, "HeroProtocol"};

// heroId: the monster-king table row; the other fields apply only when result is 0.
struct HeroEvolutionVO
{
    PROTOCOL_RECORD((int, heroId), (int, qualityIdentity), (int, result))
};

using RiseTalentVO = PetProtocol::RiseTalentRecord<kModule.id>;

// Listener of module 21: replies whose request had no callback.
#define HERO_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendEvolution)                       \
    REPLY(SendRiseStar)                        \
    REPLY(SendRiseTalent)                      \
    REPLY(SendRiseTalentToMax)

PROTOCOL_MODULE(IMsgEvent)

struct SendEvolution : Request<SendEvolution, 5, HeroEvolutionVO>
{
};

struct SendRiseStar : Request<SendRiseStar, 6, int>
{
};

struct SendRiseTalent : Request<SendRiseTalent, 7, RiseTalentVO>
{
    PROTOCOL_FIELDS((int, talentType))
};

struct SendRiseTalentToMax : Request<SendRiseTalentToMax, 8, RiseTalentVO>
{
    PROTOCOL_FIELDS((int, talentType))
};

PROTOCOL_LISTENER(IMsgEvent, HERO_PROTOCOL_MESSAGES)

}  // namespace HeroProtocol
