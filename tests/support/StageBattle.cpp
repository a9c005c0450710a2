#include "support/StageBattle.h"

#include <atomic>
#include <memory>
#include <string>

#include "CoreData/ByteCompressWriter.h"
#include "support/ProtocolBody.h"
#include "support/ScriptedGameServer.h"
#include "support/StartRecords.h"

namespace testsupport {

namespace {

using namespace FightProtocol;

const int kFightModule = 3;
const int kMapModule = 9;
// The pet's skill, and the king's skill the role casts in the rounds.
const int kPetSkill = 60004;
const int kKingSkill = 50006;

UnitActionEventVO hit(long long llUnit, int nType, int nSkill, int nDamage, int nHpLeft, int nRound)
{
    return unitHit({1, llUnit, nType}, nSkill, {1, kStageBattleMonster, 4}, nDamage, nHpLeft, nRound);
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
    vo.openingEvent.fightMsg.message = "3";
    vo.openingEvent.unitActions.push_back(hit(kStageBattlePet, 2, kPetSkill, 50, 150, 1));
    vo.positionId = kStageBattleStage;
    return vo;
}

FightEventVO stageBattleRound(int nRound, int nEndMark)
{
    FightEventVO vo;
    vo.present = 1;
    vo.fightMsg.present = 1;
    vo.fightMsg.message = "3";
    const bool bLast = nRound >= 2;
    vo.unitActions.push_back(bLast ? hit(kStageBattlePet, 2, kPetSkill, 100, 0, nRound + 1)
                                   : hit(kStageBattleRole, 0, kKingSkill, 50, 100, nRound + 1));
    if (bLast) {
        vo.fightEnd = nEndMark;
        // Gold and a small stamina drink.
        vo.fightMsg.rewards = {reward(0, 500, 2), reward(1001, 1, 0)};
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
    FightActiveEndVO vo;
    vo.present = 1;
    vo.fightMsg.present = 1;
    vo.fightMsg.rewards = stageBattleRound(2).fightMsg.rewards;
    return bodyOf(vo);
}

Bytes playbackBody(const FightPlaybackVO& vo)
{
    return bodyOf(vo);
}

void scriptStageBattle(ScriptedGameServer& server,
                       const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
                       const std::function<void(ServerOutput&)>& afterDecision)
{
    auto answer = [&server, &wrap](int nModule, int nMethod, ScriptedGameServer::Responder responder) {
        server.on(nModule, nMethod, wrap ? wrap(std::move(responder)) : std::move(responder));
    };
    // Rounds pushed so far in this battle; a new start begins again.
    std::shared_ptr<std::atomic<int>> pRounds = std::make_shared<std::atomic<int>>(0);
    answer(kFightModule, 3, [pRounds](const ClientFrame& request, ServerOutput& out) {
        *pRounds = 0;
        out.frame(request.module, request.method, stageBattleStartBody());
    });
    answer(kFightModule, 4, [pRounds, afterDecision](const ClientFrame& request, ServerOutput& out) {
        const int nRound = ++*pRounds;
        out.frame(request.module, request.method, Bytes{0});
        if (nRound <= 2) out.frame(request.module, kPushFightEvent, stageBattleRoundBody(nRound));
        if (nRound == 2 && afterDecision) afterDecision(out);
    });
    answer(kFightModule, 5, ScriptedGameServer::replyWith(stageBattleEndBody()));
    answer(kMapModule, 6, ScriptedGameServer::replyWith(Bytes{0}));
}

}  // namespace testsupport
