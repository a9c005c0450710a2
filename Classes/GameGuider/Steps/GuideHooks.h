#ifndef GAMEGUIDER_STEPS_GUIDEHOOKS_H
#define GAMEGUIDER_STEPS_GUIDEHOOKS_H

#include <initializer_list>
#include <vector>

#include "GameGuider/GuiderAbstract.h"

// The makers of the script's hooks, one per kind of hook: whether a group or step may start (conditions),
// what it does on starting (begins) and on finishing (ends). The hooks keep no state; what they change
// lives in the saved progress, the guide controller and the user defaults.
namespace GuideHooks {

typedef GuiderTrigger::ConditionHook Condition;
typedef GuiderTrigger::BeginHook Begin;
typedef GuiderTrigger::EndHook End;

// The main line and the restart groups run only below this level.
const int kGuideLevelLimit = 15;
// The arena guide's level window: ConditionConfig's record of this id, its "guider" text.
const int kArenaWindowCondition = 12;
// Guide ids the server records as passed.
const int kArenaGuidePassed = 1001;
const int kEliteGuidePassed = 1002;

// Conditions.
Condition always();
Condition progress(int nProgress);
// The progress is due and the level below the limit. A due group that the level refuses lets the guide's
// lock go: the step that took it expected this group to release it.
Condition mainLine(int nProgress);
Condition progressUnlock(int nProgress);
Condition unlock();
Condition unlockTrackBegin(int nStep);
Condition progressElseRestartOff(int nProgress);
Condition restart(std::initializer_list<int> progresses);
Condition restartBelowLevel(std::initializer_list<int> progresses);
// The per-player opening-battle flag, true while none is stored.
Condition openingFlag();
Condition arenaWindow();
Condition arenaWindowFuncOn();
Condition eliteOpen();
Condition eliteOpenFuncOn();
Condition markArena();
Condition markElite();

// Begins.
Begin nothing();
Begin trackBegin(int nStep);
Begin trackEnd(int nStep);

// Ends that report an analytics step as ended, then do what the chained calls add, in this order:
// progress, lock, restart off, guide off; false unless beginNext() makes the next step live at once.
class TrackEnd
{
public:
    explicit TrackEnd(int nStep) : m_nStep(nStep) {}
    TrackEnd& progress(int nProgress);
    TrackEnd& lock();
    TrackEnd& restartOff();
    TrackEnd& guideOff();
    TrackEnd& beginNext();
    operator End() const;

private:
    int m_nStep;
    int m_nProgress = 0;
    bool m_bLock = false;
    bool m_bRestartOff = false;
    bool m_bGuideOff = false;
    bool m_bBeginNext = false;
};
TrackEnd track(int nStep);

// What a group's end would have given, for a group that ends without its steps: the progress moves on to
// the value, never back; the finished main line also turns the guide state off.
Begin giveUpAt(int nProgress);
// The function state off, as the arena's and the elite stages' last steps do.
Begin giveUpFunction();
End endFalse();
End funcOff();
End resumeFight();

// The player's level; 0 without a player.
int playerLevel();
// The arena window of ConditionConfig's record; false, logged, when there is none or it gives no two
// numbers.
bool arenaLevelWindow(int& nLower, int& nUpper);

}  // namespace GuideHooks

#endif
