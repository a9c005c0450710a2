/*
 * Builds the records of a short scripted battle and registers the server answers that play it.
 * unitHit and reward make the pieces, stageBattleStart and stageBattleRound assemble them, and the
 * body functions encode them with bodyOf. liveBattleAnswers encodes its bodies up front and ties
 * start and choice together by one shared round count. scriptLiveBattle registers the three
 * answers, and scriptStageBattle plays the stage battle through it and adds the challenge.
 */
#include "support/StageBattle.h"

#include <atomic>
#include <memory>
#include <string>

#include "CoreData/ByteCompressWriter.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ProtocolBody.h"
#include "support/ScriptedGameServer.h"
#include "support/StartRecords.h"

namespace testsupport {

namespace {

using namespace FightProtocol;

// The pet's skill, and the king's skill the role casts in the rounds.

UnitActionEventVO hit(long long llUnit, int nType, int nSkill, int nDamage, int nHpLeft, int nRound)
{
    return unitHit({1, llUnit, nType}, nSkill, {1, kStageBattleMonster, 4}, nDamage, nHpLeft, nRound);
}

// The end reply: the battle's rewards.
Bytes endBodyWith(const std::vector<RewardVO>& rewards)
{
    FightActiveEndVO vo;
    vo.present = 1;
    vo.fightMsg.present = 1;
    vo.fightMsg.rewards = rewards;
    return bodyOf(vo);
}

}  // namespace

UnitActionEventVO unitHit(const UnitIdVO& attacker, int nSkill, const UnitIdVO& target, int nDamage, int nHpLeft,
                          int nRound)
{
    UnitActionEventVO action;
    action.present = 1;
    action.unit = attacker;
    action.skillId = nSkill;
    action.round = static_cast<short>(nRound);
    ActionEffectSkillVO effect;
    effect.present = 1;
    effect.hitCount = 1;
    effect.damageValue = nDamage;
    effect.skillId = nSkill;
    effect.target = target;
    // Attribute 2000 carries the hit points left, under the same id as in the units of
    // stageBattleStart. Nothing here subtracts nDamage, so the caller must keep the two values in
    // step.
    effect.attributes.push_back({1, 2000, nHpLeft});
    action.effect3.push_back(effect);
    return action;
}

RewardVO reward(int nGoods, int nCount, int nKind)
{
    RewardVO vo;
    vo.present = 1;
    vo.goodsId = nGoods;
    vo.count = nCount;
    vo.rewardType = nKind;
    return vo;
}

StartFightVO stageBattleStart()
{
    StartFightVO vo;
    vo.present = 1;
    vo.ownUnits = {battleUnit("Hero", kStageBattleRole, 0, {{1011, 22}, {2015, 10101}, {2021, 1}, {2000, 500}, {2001, 1000}}),
                   battleUnit("Ember Fox", kStageBattlePet, 2, {{1011, 11}, {2015, 10001}, {2000, 300}, {2001, 400}})};
    vo.enemyUnits = {battleUnit("Bramble Imp", kStageBattleMonster, 4, {{1011, 12}, {2015, 40001}, {2000, 200}, {2001, 250}})};
    vo.openingEvent.present = 1;
    vo.openingEvent.fightMsg.present = 1;
    vo.openingEvent.fightMsg.message = std::to_string(kStageBattleStars);
    // The monster starts with 200 in attribute 2000, so a hit of 50 leaves 150; stageBattleRound
    // goes on from there.
    vo.openingEvent.unitActions.push_back(hit(kStageBattlePet, 2, kStageBattlePetSkill, 50, 150, 1));
    vo.positionId = kStageBattleStage;
    return vo;
}

std::vector<RewardVO> stageBattleRewards()
{
    return {reward(0, 500, 2), reward(1001, 1, 0)};
}

FightEventVO stageBattleRound(int nRound, int nEndMark)
{
    FightEventVO vo;
    vo.present = 1;
    vo.fightMsg.present = 1;
    vo.fightMsg.message = std::to_string(kStageBattleStars);
    const bool bLast = nRound >= 2;
    // Round 1 takes the monster from 150 to 100, round 2 from 100 to 0. The opening event already
    // bears round 1, so these are numbered one higher, 2 and 3.
    vo.unitActions.push_back(bLast ? hit(kStageBattlePet, 2, kStageBattlePetSkill, 100, 0, nRound + 1)
                                   : hit(kStageBattleRole, 0, kStageBattleKingSkill, 50, 100, nRound + 1));
    // nEndMark counts only here; round 1 ignores it and carries no rewards.
    if (bLast) {
        vo.fightEnd = nEndMark;
        vo.fightMsg.rewards = stageBattleRewards();
    }
    return vo;
}

Bytes stageBattleStartBody(int nResult)
{
    StartFightVO vo = stageBattleStart();
    vo.result = nResult;
    return bodyOf(vo);
}

Bytes stageBattleRoundBody(int nRound, int nEndMark)
{
    return bodyOf(stageBattleRound(nRound, nEndMark));
}

Bytes stageBattleEndBody()
{
    return endBodyWith(stageBattleRewards());
}

Bytes playbackBody(const FightPlaybackVO& vo)
{
    return bodyOf(vo);
}

LiveBattleAnswers liveBattleAnswers(const StartFightVO& start, const std::vector<FightEventVO>& rounds,
                                    const std::function<void(ServerOutput&)>& afterDecision)
{
    const Bytes startBody = bodyOf(start);
    std::vector<Bytes> roundBodies;
    for (const FightEventVO& round : rounds) roundBodies.push_back(bodyOf(round));
    // back() on an empty vector is undefined, so a battle without rounds ends with no rewards.
    const Bytes endBody = endBodyWith(rounds.empty() ? std::vector<RewardVO>() : rounds.back().fightMsg.rewards);
    // Rounds pushed so far in this battle; a new start begins again.
    std::shared_ptr<std::atomic<int>> pRounds = std::make_shared<std::atomic<int>>(0);
    LiveBattleAnswers answers;
    // Both lambdas hold the shared pointer by value, so copies of the responders still use one
    // counter; the reset lets one registration serve several battles.
    answers.start = [pRounds, startBody](const ClientFrame& request, ServerOutput& out) {
        *pRounds = 0;
        out.frame(request.module, request.method, startBody);
    };
    answers.choice = [pRounds, roundBodies, afterDecision](const ClientFrame& request, ServerOutput& out) {
        // Incremented before use, so the first choice gives 1 and pushes roundBodies[0]. With two
        // rounds, a third choice gives 3 and gets the acceptance alone.
        const size_t nRound = static_cast<size_t>(++*pRounds);
        out.frame(request.module, request.method, Bytes{0});
        if (nRound <= roundBodies.size()) out.frame(request.module, kPushFightEvent, roundBodies[nRound - 1]);
        // Equality runs afterDecision once per battle, after the deciding round is written. With
        // no rounds the count is at least 1 here and never matches.
        if (nRound == roundBodies.size() && afterDecision) afterDecision(out);
    };
    answers.end = ScriptedGameServer::replyWith(endBody);
    return answers;
}

void scriptLiveBattle(ScriptedGameServer& server, const StartFightVO& start, const std::vector<FightEventVO>& rounds,
                      const ResponderWrap& wrap, const std::function<void(ServerOutput&)>& afterDecision)
{
    const LiveBattleAnswers answers = liveBattleAnswers(start, rounds, afterDecision);
    auto answer = [&server, &wrap](int nMethod, ScriptedGameServer::Responder responder) {
        // An empty wrap tests false, and the responder is then registered as it is.
        server.on(Module_Fight, nMethod, wrap ? wrap(std::move(responder)) : std::move(responder));
    };
    answer(3, answers.start);
    answer(4, answers.choice);
    answer(5, answers.end);
}

void scriptStageBattle(ScriptedGameServer& server, const ResponderWrap& wrap,
                       const std::function<void(ServerOutput&)>& afterDecision)
{
    scriptLiveBattle(server, stageBattleStart(), {stageBattleRound(1), stageBattleRound(2)}, wrap, afterDecision);
    // Bytes{0} is a vector of one zero byte, not an empty one.
    const ScriptedGameServer::Responder challenge = ScriptedGameServer::replyWith(Bytes{0});
    server.on(Module_Map, 6, wrap ? wrap(challenge) : challenge);
}

}  // namespace testsupport
