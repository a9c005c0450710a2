#pragma once

// The stand-in world "guide-late": the role a server holds once the new player's guide has summoned its
// fourth hero. The role is at level 6 with the first five stages won; the king stands on 21 and the hero
// placed on the third stage's formation on 32, the summoned one waits off the formation; the day's first task
// reward waits, which accepts a stage task; its last guide task (6011, the sixth stage's formation)
// is under way, so the login resumes the guide there.

#include <functional>

#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"

namespace testsupport {

// The hero the guide's summoning step recruited.
const int kGuideLateSummoned = 10004;

// The role's daily tasks: the first daily reward finished and waiting, whose reward accepts a stage fight.
void setGuideDailyTasks(StandInWorld& world);

// Installs the world's own answers over the default script's (its level and guide task are in kGuideWorlds).
void scriptGuideLateWorld(ScriptedGameServer& server, StandInWorld& world,
                          const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport
