/*
 * Makes the blank progress records of stages and areas, both handed out through createKept with
 * their counters at 0.
 */
#include "GameModule/GameWorldMap/PositionElementVo.h"

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

PositionElementVo* PositionElementVo::create()
{
    return createKept(new PositionElementVo());
}

MapStarRewardElementVo* MapStarRewardElementVo::create()
{
    return createKept(new MapStarRewardElementVo());
}
