#pragma once

#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/StartRecords.h"

// The units of the recorded rounds: the own pet and the imps it fights.
const long long kPetId = 77;
const long long kImpId = 9001;
const long long kSecondImpId = 9002;
// Skills of the sample tables the pet acts with: a melee bite, a bullet shot and a summon.
const int kMelee = 60001;
const int kBullet = 60002;
const int kSummon = 60007;

// Parts of a round's unit action as the server sends them.
inline FightProtocol::UnitIdVO unitRef(long long llId, int nType)
{
    FightProtocol::UnitIdVO vo;
    vo.present = 1;
    vo.unitId = llId;
    vo.unitType = nType;
    return vo;
}

inline FightProtocol::ActionEffectBuffVO buffEffect(int nKind, int nBuffId, FightProtocol::UnitIdVO target)
{
    FightProtocol::ActionEffectBuffVO vo;
    vo.present = 1;
    vo.buffOp = static_cast<signed char>(nKind);
    vo.buffId = nBuffId;
    vo.target = target;
    return vo;
}

// Hit points and their maximum, keys 2000 and 2001.
inline std::vector<FightProtocol::IkIvVO> hpBars(int nHp, int nMaxHp)
{
    FightProtocol::IkIvVO hp;
    hp.key = 2000;
    hp.value = nHp;
    FightProtocol::IkIvVO maxHp;
    maxHp.key = 2001;
    maxHp.value = nMaxHp;
    return {hp, maxHp};
}

// A struck unit with a maximum of 250 hit points.
inline FightProtocol::ActionEffectSkillVO skillHit(int nSkillId, FightProtocol::UnitIdVO target,
                                                   int nSegments, int nDamage, int nFlags, int nHpLeft)
{
    FightProtocol::ActionEffectSkillVO vo;
    vo.present = 1;
    vo.hitCount = static_cast<signed char>(nSegments);
    vo.damageValue = nDamage;
    vo.hitFlags = static_cast<signed char>(nFlags);
    vo.skillId = nSkillId;
    vo.target = target;
    vo.attributes = hpBars(nHpLeft, 250);
    return vo;
}

// Two imps (4_301 at position 23, 4_302 at 11) summoned with the facing flag.
inline FightProtocol::ActionEffectCallUpVO twoImpsCalledUp(int nFlag)
{
    FightProtocol::ActionEffectCallUpVO vo;
    vo.present = 1;
    vo.ownSide = static_cast<signed char>(nFlag);
    vo.units = {
        testsupport::battleUnit("Bramble Imp", 301, 4, {{1011, 23}, {2015, 40001}, {2000, 200}, {2001, 250}}),
        testsupport::battleUnit("Bramble Imp", 302, 4,
                                {{1011, 11}, {2015, 40001}, {2000, 200}, {2001, 250}})};
    return vo;
}

// An action of round 1; the actor ends with 300 of 400 hit points.
inline FightProtocol::UnitActionEventVO unitAction(FightProtocol::UnitIdVO actor, int nSkillId)
{
    FightProtocol::UnitActionEventVO vo;
    vo.present = 1;
    vo.round = 1;
    vo.unit = actor;
    vo.skillId = nSkillId;
    vo.attributes = hpBars(300, 400);
    return vo;
}
