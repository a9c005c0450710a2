/*
 * Registers fixed answers for the arena page, the guard formation and the challenge, then hands
 * the battle to scriptLiveBattle. arenaPage and guardFormation fill the records and bodyOf turns
 * them into bytes. Both use the same opponent role and king, so the guards shown belong to the
 * player on the page.
 */
#include "support/ArenaChallenge.h"

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ProtocolBody.h"
#include "support/ReplayScript.h"

namespace testsupport {

namespace {

const int kOwnRank = 120;
// The opponent's king and hero, as the stored arena battle fields them.
const int kOpponentKing = 10101;
const int kOpponentPetBase = 10001;

ArenaProtocol::ArenaPageVO arenaPage()
{
    ArenaProtocol::ArenaPlayerVO opponent;
    opponent.present = 1;
    opponent.fightCapacity = 900;
    opponent.heroId = kOpponentKing;
    opponent.level = 20;
    opponent.roleName = "Rowan";
    opponent.playerId = kArenaOpponentRole;
    opponent.rank = kArenaOpponentRank;
    ArenaProtocol::ArenaPageVO page;
    page.present = 1;
    page.players.push_back(opponent);
    page.rank = kOwnRank;
    return page;
}

// nSite and nType are narrowed to signed char, so they must stay within -128 to 127.
FormationProtocol::FormationUnitVO guard(int nBaseId, long long llTarget, int nSite, int nType)
{
    FormationProtocol::FormationUnitVO unit;
    unit.present = 1;
    unit.baseId = nBaseId;
    unit.fightCapacity = 450;
    unit.targetId = llTarget;
    unit.qualityId = 1;
    unit.site = static_cast<signed char>(nSite);
    unit.starCount = 1;
    unit.targetType = static_cast<signed char>(nType);
    return unit;
}

FormationProtocol::FormationInfoVO guardFormation()
{
    FormationProtocol::FormationInfoVO info;
    info.present = 1;
    // The king stands at site 22 with type 0 and targets the opponent's role; the pet stands at
    // site 12 with type 2 and targets its own id.
    info.units = {guard(kOpponentKing, kArenaOpponentRole, 22, 0),
                  guard(kOpponentPetBase, kArenaOpponentPet, 12, 2)};
    info.formationId = 1;
    info.formationLevel = 1;
    return info;
}

}  // namespace

void scriptArenaChallenge(ScriptedGameServer& server, const ResponderWrap& wrap)
{
    // wrap is empty by default, so it is tested first and the plain responder is registered when
    // there is none.
    auto answer = [&server, &wrap](int nModule, int nMethod, const Bytes& body) {
        const ScriptedGameServer::Responder responder = ScriptedGameServer::replyWith(body);
        server.on(nModule, nMethod, wrap ? wrap(responder) : responder);
    };
    answer(Module_Arena, 1, bodyOf(arenaPage()));
    answer(Module_Formation, 7, bodyOf(guardFormation()));
    // 0: the challenge is accepted (a number is a moved rank, a negative one a refusal).
    answer(Module_Arena, 6, Bytes{0});
    // Start and events come from one replay, so the rounds fit the sides.
    const FightProtocol::FightPlaybackVO battle = arenaReplay();
    scriptLiveBattle(server, battle.startFight, battle.fightEvents, wrap);
}

}  // namespace testsupport
