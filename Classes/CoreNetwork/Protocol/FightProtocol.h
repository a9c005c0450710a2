#pragma once

// Server module 3: live fights, the round's skill choice, replays and the
// opening fight, and the battle record the server computes for each of them.
// The battle subsystem is the only consumer; it copies what it keeps.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

namespace FightProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Fight, "FightProtocol"};

// A battle unit; unitType 0 or 1 a monster king, 2 a pet, 4 a monster.
struct UnitIdVO
{
    PROTOCOL_RECORD((long long, unitId), (int, unitType))
};

// One attribute of a unit by its role-attribute key.
using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

// A unit at the start of a fight, or one called onto the field.
struct UnitAttributesVO
{
    PROTOCOL_RECORD((std::string, name), (UnitIdVO, unit), (std::vector<IkIvVO>, attributes))
};

// rewardType: 0 item, 1 equipment (both by goodsId), others a resource kind.
struct RewardVO
{
    PROTOCOL_RECORD((int, goodsId), (int, count), (int, rewardType), (int, extra))
};

// message: the star rating so far as decimal text, in a round's events.
struct FightMsgVO
{
    PROTOCOL_RECORD((std::string, message), (std::vector<RewardVO>, rewards))
};

// One hit of a skill on one target; hitFlags bit 0 critical, 1 blocked,
// 3 dodged, 4 an extra label.
struct ActionEffectSkillVO
{
    PROTOCOL_RECORD((signed char, hitCount),
                    (int, damageValue),
                    (signed char, hitFlags),
                    (int, skillId),
                    (UnitIdVO, target),
                    (std::vector<IkIvVO>, attributes))
};

// buffOp: 1 or 4 put on, 0 or 3 taken off, 2 a label only.
struct ActionEffectBuffVO
{
    PROTOCOL_RECORD((signed char, buffOp), (int, buffId), (UnitIdVO, target))
};

// dotType: 1 damage, 2 heal, 3 poison.
struct ActionEffectDotVO
{
    PROTOCOL_RECORD((signed char, dotType),
                    (int, damageValue),
                    (UnitIdVO, target),
                    (std::vector<IkIvVO>, attributes))
};

struct ActionEffectAttrVO
{
    PROTOCOL_RECORD((std::vector<IkIvVO>, changes), (UnitIdVO, target))
};

// ownSide non-zero: the called units join the player's side.
struct ActionEffectCallUpVO
{
    PROTOCOL_RECORD((signed char, ownSide), (UnitIdVO, summoner), (std::vector<UnitAttributesVO>, units))
};

struct ActionEffectReliveVO
{
    PROTOCOL_RECORD((UnitIdVO, target), (std::vector<IkIvVO>, attributes))
};

// One unit's action in a round with every effect it has; skillId 0 when only
// effects apply.
struct UnitActionEventVO
{
    PROTOCOL_RECORD((std::vector<IkIvVO>, attributes),
                    (UnitIdVO, unit),
                    (std::vector<ActionEffectSkillVO>, effect3),
                    (std::vector<ActionEffectBuffVO>, effect4),
                    (std::vector<ActionEffectDotVO>, effect5),
                    (std::vector<ActionEffectAttrVO>, effect6),
                    (std::vector<ActionEffectCallUpVO>, effect7),
                    (std::vector<ActionEffectReliveVO>, effect8),
                    (signed char, actionFlag),
                    (short, round),
                    (short, coolDown),
                    (int, skillId))
};

// The events of one round; fightEnd 0 goes on, 1 won, any other value lost.
struct FightEventVO
{
    PROTOCOL_RECORD((std::vector<UnitActionEventVO>, unitActions),
                    (FightMsgVO, fightMsg),
                    (signed char, eventFlag),
                    (int, fightEnd))
};

// The reply to starting a fight; a non-zero result is a refusal and nothing
// else of the record is used then.
struct StartFightVO
{
    PROTOCOL_RECORD((std::vector<UnitAttributesVO>, enemyUnits),
                    (FightEventVO, openingEvent),
                    (std::vector<UnitAttributesVO>, ownUnits),
                    (int, result),
                    (long long, positionId))
};

// A stored fight: the rounds after the opening event travel before the start.
struct FightPlaybackVO
{
    PROTOCOL_RECORD((std::vector<FightEventVO>, fightEvents), (StartFightVO, startFight))
};

struct FightActiveEndVO
{
    PROTOCOL_RECORD((FightMsgVO, fightMsg), (int, endCode))
};

struct FightNoticeVO
{
    PROTOCOL_RECORD((long long, noticeValue))
};

PROTOCOL_READER(UnitAttributesVO)
PROTOCOL_READER(FightMsgVO)
PROTOCOL_READER(FightEventVO)
PROTOCOL_READER(UnitActionEventVO)
PROTOCOL_READER(ActionEffectSkillVO)
PROTOCOL_READER(ActionEffectBuffVO)
PROTOCOL_READER(ActionEffectDotVO)
PROTOCOL_READER(ActionEffectAttrVO)
PROTOCOL_READER(ActionEffectCallUpVO)
PROTOCOL_READER(ActionEffectReliveVO)
PROTOCOL_READER(StartFightVO)
PROTOCOL_READER(FightPlaybackVO)

// Listener of module 3: replies whose request had no callback, and pushes.
#define FIGHT_PROTOCOL_MESSAGES(REPLY, MESSAGE)    \
    REPLY(SendStartFight)                          \
    REPLY(SendSelectSkill)                         \
    REPLY(SendEndFight)                            \
    REPLY(SendPlayback)                            \
    REPLY(SendStartGameFight)                      \
    MESSAGE(PushFightNoticeVO, 101, FightNoticeVO) \
    MESSAGE(PushFightEventVO, 102, FightEventVO)

PROTOCOL_MODULE(IMsgEvent)

struct SendStartFight : Request<SendStartFight, 3, StartFightVO>
{
};

// skillId: the monster-king skill chosen for the round; the reply is a result code.
struct SendSelectSkill : Request<SendSelectSkill, 4, int>
{
    PROTOCOL_FIELDS((int, skillId))
};

struct SendEndFight : Request<SendEndFight, 5, FightActiveEndVO>
{
};

struct SendPlayback : Request<SendPlayback, 6, FightPlaybackVO>
{
    PROTOCOL_FIELDS((long long, fightId))
};

// The scripted opening fight after login, played like a replay.
struct SendStartGameFight : Request<SendStartGameFight, 7, FightPlaybackVO>
{
};

PROTOCOL_LISTENER(IMsgEvent, FIGHT_PROTOCOL_MESSAGES)

}  // namespace FightProtocol
