#include "GameModule/GameWorldMap/PositionElementVo.h"

#include "Common/Units/NewAutoreleased.h"

PositionElementVo* PositionElementVo::create()
{
    return newAutoreleased<PositionElementVo>();
}

MapStarRewardElementVo* MapStarRewardElementVo::create()
{
    return newAutoreleased<MapStarRewardElementVo>();
}
