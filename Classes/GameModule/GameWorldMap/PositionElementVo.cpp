#include "GameModule/GameWorldMap/PositionElementVo.h"

PositionElementVo* PositionElementVo::create()
{
    PositionElementVo* pElement = new PositionElementVo();
    pElement->init();
    pElement->autorelease();
    return pElement;
}

MapStarRewardElementVo* MapStarRewardElementVo::create()
{
    MapStarRewardElementVo* pElement = new MapStarRewardElementVo();
    pElement->init();
    pElement->autorelease();
    return pElement;
}
