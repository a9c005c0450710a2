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
    int present = 0;
    long long unitId = 0;
    int unitType = 0;
    PROTOCOL_FIELDS(unitId, unitType)
};

// One attribute of a unit by its role-attribute key.
using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

// A unit at the start of a fight, or one called onto the field.
struct UnitAttributesVO
{
    int present = 0;
    std::string name;
    UnitIdVO unit;
    std::vector<IkIvVO> attributes;
    PROTOCOL_FIELDS(name, unit, attributes)
};

// rewardType: 0 item, 1 equipment (both by goodsId), others a resource kind.
struct RewardVO
{
    int present = 0;
    int goodsId = 0;
    int count = 0;
    int rewardType = 0;
    int extra = 0;
    PROTOCOL_FIELDS(goodsId, count, rewardType, extra)
};

// message: the star rating so far as decimal text, in a round's events.
struct FightMsgVO
{
    int present = 0;
    std::string message;
    std::vector<RewardVO> rewards;
    PROTOCOL_FIELDS(message, rewards)
};

// One hit of a skill on one target; hitFlags bit 0 critical, 1 blocked,
// 3 dodged, 4 an extra label.
struct ActionEffectSkillVO
{
    int present = 0;
    signed char hitCount = 0;
    int damageValue = 0;
    signed char hitFlags = 0;
    int skillId = 0;
    UnitIdVO target;
    std::vector<IkIvVO> attributes;
    PROTOCOL_FIELDS(hitCount, damageValue, hitFlags, skillId, target, attributes)
};

// buffOp: 1 or 4 put on, 0 or 3 taken off, 2 a label only.
struct ActionEffectBuffVO
{
    int present = 0;
    signed char buffOp = 0;
    int buffId = 0;
    UnitIdVO target;
    PROTOCOL_FIELDS(buffOp, buffId, target)
};

// dotType: 1 damage, 2 heal, 3 poison.
struct ActionEffectDotVO
{
    int present = 0;
    signed char dotType = 0;
    int damageValue = 0;
    UnitIdVO target;
    std::vector<IkIvVO> attributes;
    PROTOCOL_FIELDS(dotType, damageValue, target, attributes)
};

struct ActionEffectAttrVO
{
    int present = 0;
    std::vector<IkIvVO> changes;
    UnitIdVO target;
    PROTOCOL_FIELDS(changes, target)
};

// ownSide non-zero: the called units join the player's side.
struct ActionEffectCallUpVO
{
    int present = 0;
    signed char ownSide = 0;
    UnitIdVO summoner;
    std::vector<UnitAttributesVO> units;
    PROTOCOL_FIELDS(ownSide, summoner, units)
};

struct ActionEffectReliveVO
{
    int present = 0;
    UnitIdVO target;
    std::vector<IkIvVO> attributes;
    PROTOCOL_FIELDS(target, attributes)
};

// One unit's action in a round with every effect it has; skillId 0 when only
// effects apply.
struct UnitActionEventVO
{
    int present = 0;
    std::vector<IkIvVO> attributes;
    UnitIdVO unit;
    std::vector<ActionEffectSkillVO> effect3;
    std::vector<ActionEffectBuffVO> effect4;
    std::vector<ActionEffectDotVO> effect5;
    std::vector<ActionEffectAttrVO> effect6;
    std::vector<ActionEffectCallUpVO> effect7;
    std::vector<ActionEffectReliveVO> effect8;
    signed char actionFlag = 0;
    short round = 0;
    short coolDown = 0;
    int skillId = 0;
    PROTOCOL_FIELDS(attributes, unit, effect3, effect4, effect5, effect6, effect7, effect8, actionFlag, round,
                    coolDown, skillId)
};

// The events of one round; fightEnd 0 goes on, 1 won, any other value lost.
struct FightEventVO
{
    int present = 0;
    std::vector<UnitActionEventVO> unitActions;
    FightMsgVO fightMsg;
    signed char eventFlag = 0;
    int fightEnd = 0;
    PROTOCOL_FIELDS(unitActions, fightMsg, eventFlag, fightEnd)
};

// The reply to starting a fight; a non-zero result is a refusal and nothing
// else of the record is used then.
struct StartFightVO
{
    int present = 0;
    std::vector<UnitAttributesVO> enemyUnits;
    FightEventVO openingEvent;
    std::vector<UnitAttributesVO> ownUnits;
    int result = 0;
    long long positionId = 0;
    PROTOCOL_FIELDS(enemyUnits, openingEvent, ownUnits, result, positionId)
};

// A stored fight: the rounds after the opening event travel before the start.
struct FightPlaybackVO
{
    int present = 0;
    std::vector<FightEventVO> fightEvents;
    StartFightVO startFight;
    PROTOCOL_FIELDS(fightEvents, startFight)
};

struct FightActiveEndVO
{
    int present = 0;
    FightMsgVO fightMsg;
    int endCode = 0;
    PROTOCOL_FIELDS(fightMsg, endCode)
};

struct FightNoticeVO
{
    int present = 0;
    long long noticeValue = 0;
    PROTOCOL_FIELDS(noticeValue)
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
class IMsgEvent
{
public:
    virtual void msgSendStartFight(const StartFightVO&) {}
    virtual void msgSendSelectSkill(const int&) {}
    virtual void msgSendEndFight(const FightActiveEndVO&) {}
    virtual void msgSendPlayback(const FightPlaybackVO&) {}
    virtual void msgSendStartGameFight(const FightPlaybackVO&) {}
    virtual void msgSendPushFightNoticeVO(const FightNoticeVO&) {}
    virtual void msgSendPushFightEventVO(const FightEventVO&) {}
};

PROTOCOL_MODULE(IMsgEvent)

struct SendStartFight : Request<SendStartFight, 3, StartFightVO>
{
};

// skillId: the monster-king skill chosen for the round; the reply is a result code.
struct SendSelectSkill : Request<SendSelectSkill, 4, int>
{
    int skillId = 0;
    PROTOCOL_FIELDS(skillId)
};

struct SendEndFight : Request<SendEndFight, 5, FightActiveEndVO>
{
};

struct SendPlayback : Request<SendPlayback, 6, FightPlaybackVO>
{
    long long fightId = 0;
    PROTOCOL_FIELDS(fightId)
};

// The scripted opening fight after login, played like a replay.
struct SendStartGameFight : Request<SendStartGameFight, 7, FightPlaybackVO>
{
};

}  // namespace FightProtocol
