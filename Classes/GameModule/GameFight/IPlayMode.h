#ifndef GAMEMODULE_GAMEFIGHT_IPLAYMODE_H
#define GAMEMODULE_GAMEFIGHT_IPLAYMODE_H

#include "CoreNetwork/Protocol/FightProtocol.h"

// A way of playing a battle (live, replay, scripted opening). The manager calls these at the steps of
// a battle; it never owns the mode.
class IPlayMode
{
public:
    virtual void onStateFightTask() = 0;
    virtual void onFightLayerOnEnter() = 0;
    virtual void onFightStartAnimationFinish() = 0;
    virtual void onFightStart() = 0;
    virtual void onFightFinish() = 0;
    virtual void onFightStop() = 0;
    virtual void onFightEndButton() = 0;
    virtual void onPlayFightEventActionFinish() = 0;
    virtual void onFightActionsComplete() = 0;
    virtual void onWin() = 0;
    virtual void onLost() = 0;
    virtual void onExist() = 0;
    virtual void onNextRound() = 0;
    virtual void onCheckFightSite() = 0;
    virtual void onCombina() = 0;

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
