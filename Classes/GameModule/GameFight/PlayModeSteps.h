#ifndef GAMEMODULE_GAMEFIGHT_PLAYMODESTEPS_H
#define GAMEMODULE_GAMEFIGHT_PLAYMODESTEPS_H

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameModule/GameFight/FightManager.h"

class AlertBoard;
class IAlertBoard;

// The steps the play modes (live, replay, scripted opening) take alike.
namespace PlayModeSteps {

// The battlefield's scenery of the battle's kind: a stage its map, the tower its own, any other kind its
// target. Empty, logged, when the server names a stage or target the client cannot use.
std::string sceneryName(FightManager::FightType eType, long long llTargetId);

// The mode plays the next battle, of that kind, from a reset manager; the switch to the battle scene
// begins, whose load task asks the mode for its battle.
void enterBattle(IPlayMode* pMode, FightManager::FightType eType);

// The start animation has ended: the front tree plays and the queued rounds start to build.
void playAfterStartAnimation();

// Asks with the text of that key whether to end the battle; the battle pauses while the question is open.
void askToEnd(const char* pszQuestionKey, IAlertBoard* pDelegate);
// The answer: the battle goes on, and is stopped when the player confirmed while it still runs.
void answerEnd(AlertBoard* pBoard, bool bOk);

// After a stop: every queued round and built tree goes, and a reset of the units ends in the
// battlefield's finish check.
void pushResetAfterStop();

// A stored record holds nothing to play: no action in its opening event and no round.
bool isEmptyRecord(const FightProtocol::FightPlaybackVO& record);
// The opening event's tree goes to the manager and every round to its queue, in order. The outcome: the
// last round with a non-zero end mark decides (1 won); a record without one counts as lost.
bool queueRecord(const FightProtocol::FightPlaybackVO& record);
// A played record that holds no deciding round would wait for ever: once its last tree has played and
// nothing is left to build, the battle is finished through the battlefield's finish check. True then.
bool finishIfPlayedOut();

}  // namespace PlayModeSteps

#endif
