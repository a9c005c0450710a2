#ifndef GAMEMODULE_GAMEFIGHT_IPLAYMODE_H
#define GAMEMODULE_GAMEFIGHT_IPLAYMODE_H

#include "CoreNetwork/Protocol/FightProtocol.h"

// A way of playing a battle (live, replay, scripted opening). The manager calls these at the steps of
// a battle; it never owns the mode. A mode overrides the steps it acts on; the others do nothing.
class IPlayMode
{
public:
    virtual void onStateFightTask() {}
    virtual void onFightLayerOnEnter() {}
    virtual void onFightStartAnimationFinish() {}
    virtual void onFightStart() {}
    virtual void onFightFinish() {}
    virtual void onFightStop() {}
    virtual void onFightEndButton() {}
    virtual void onPlayFightEventActionFinish() {}
    virtual void onFightActionsComplete() {}
    virtual void onWin() {}
    virtual void onLost() {}
    virtual void onExist() {}
    virtual void onNextRound() {}
    virtual void onCheckFightSite() {}
    virtual void onCombina() {}

protected:
    ~IPlayMode() = default;
};

// Told when a battle starts playing and when it ends.
class IGameFight
{
public:
    virtual void onStartPlayFight() {}
    virtual void onFinishPlayFight(bool bWin) { (void)bWin; }
    virtual void onPlayBack(const FightProtocol::FightPlaybackVO& playback) { (void)playback; }

protected:
    ~IGameFight() = default;
};

#endif
