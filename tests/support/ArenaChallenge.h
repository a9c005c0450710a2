#pragma once

// The arena challenge the scripted game server plays: the arena page with one opponent and no fight used
// today, the opponent's guard formation, the challenge accepted, and the live arena battle with the sides
// and rounds of the stored arena battle (support/ReplayScript.h).

#include "support/StageBattle.h"

namespace testsupport {

// The opponent's rank on the page, at which the editor challenges.
const int kArenaOpponentRank = 8;

// Answers the arena page (16/1), the guard formation (6/7), the challenge (16/6: 0, accepted) and the
// battle (3/3, 3/4, 3/5). Each answer goes through wrap when given.
void scriptArenaChallenge(ScriptedGameServer& server, const ResponderWrap& wrap = {});

}  // namespace testsupport
