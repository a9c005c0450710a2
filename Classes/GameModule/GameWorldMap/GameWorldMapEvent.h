#ifndef GAMEMODULE_GAMEWORLDMAP_GAMEWORLDMAPEVENT_H
#define GAMEMODULE_GAMEWORLDMAP_GAMEWORLDMAPEVENT_H

#include <vector>

#include "CoreNetwork/Protocol/MapProtocol.h"

// What the campaign's views hear of the map module; each overrides what it shows.
class IGameWorldMapEvent
{
public:
    // The last passed stage of the kind entered, and the flag its sender gave.
    virtual void onPlayerEnter(long long, bool) {}
    virtual void onGetPositionInfo(const MapProtocol::SinglePositionInfoVO&) {}
    // A stage's progress was refused (a non-zero result, or a reply without its record); the tip is shown.
    virtual void onPositionInfoRefused(int) {}
    // Never sent; kept for listeners written against it.
    virtual void onGetAllPassedPositionInfo(const MapProtocol::AllPassedPositionInfoVO&) {}
    virtual void onChallenge(int) {}
    virtual void onResetChallengeTime(int) {}
    virtual void onPlayerWipeout(const MapProtocol::WipeoutResultVO&) {}
    // Any sweep reply, before its result is looked at.
    virtual void onSweepReturn() {}
    virtual void onViewTips(const std::vector<MapProtocol::MapTipsVO>&) {}
    // The system bar's look at the last normal stage changed it.
    virtual void onLastPosition() {}
    // Never sent; kept for listeners written against it.
    virtual void onGetAreaStarRewardInfo(const std::vector<MapProtocol::MapStarRewardsVO>&) {}
    virtual void onReceiveAreaStarReward(int) {}
    // Every stage progress reply, after the manager took it: a battle on screen takes its stars.
    virtual void onPositionInfoReply(const MapProtocol::SinglePositionInfoVO&) {}

protected:
    ~IGameWorldMapEvent() = default;
};

#endif
