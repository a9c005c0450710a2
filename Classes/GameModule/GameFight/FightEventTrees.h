#ifndef GAMEMODULE_GAMEFIGHT_FIGHTEVENTTREES_H
#define GAMEMODULE_GAMEFIGHT_FIGHTEVENTTREES_H

#include <deque>
#include <functional>
#include <string>

#include "CoreNetwork/Protocol/FightProtocol.h"

class CCAutoState;
class CCSerialState;

// What the battle asks of its effects: the animation trees of the server's events and the state that
// ends a battle. The effects define them (GameEffect/ActionStrategy/), acting on the battle's units and
// field, so the battle names no effect and the two folders depend one way only.

typedef std::deque<std::string> FightResourceList;
typedef std::function<void(CCAutoState*)> FightActionPushCallback;
typedef std::function<void()> FightEventFinishCallback;

// The trees of a whole server event, its armatures loaded first. At once, in one serial state, while a
// battle loads; or one unit action per frame on the director's own clock, each tree handed over as soon
// as it is built, for the rounds pushed during the battle. One event is built at a time: the next build
// starts from the finish callback of the previous one.
CCSerialState* makeFightEventAction(const FightProtocol::FightEventVO& event);
void makeFightEventActionAsync(const FightProtocol::FightEventVO& event, FightActionPushCallback pushCallback,
                               FightEventFinishCallback finishCallback);
// The builder finishes on its next frame without building more; a tree is handed over whole or not at all.
void stopAsyncMakeEventAction();

// The armatures a skill's trees play, appended for loading ahead of the battle.
void calcUnitActionResourceBySkillId(int nSkillId, FightResourceList& resources);

// When a battle stops: every unit stands, every cell back home.
CCAutoState* makeLastFightState();

#endif
