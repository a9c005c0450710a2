/*
 * Keeps one shared pointer each to an info board, a backpack and an equipment interface, so
 * callers can reach them without knowing who implements them. Each is null until set, and none is
 * owned here.
 */
#include "GameModule/GameBackpack/GoodsCardLinks.h"

namespace {

IGoodsInfoBoard* s_pInfoBoard = nullptr;
IBackpackCalls* s_pBackpack = nullptr;
IEquipCalls* s_pEquip = nullptr;

}  // namespace

IGoodsInfoBoard* GoodsCardLinks::infoBoard()
{
    return s_pInfoBoard;
}

IBackpackCalls* GoodsCardLinks::backpack()
{
    return s_pBackpack;
}

IEquipCalls* GoodsCardLinks::equip()
{
    return s_pEquip;
}

void GoodsCardLinks::setInfoBoard(IGoodsInfoBoard* pBoard)
{
    s_pInfoBoard = pBoard;
}

void GoodsCardLinks::setBackpack(IBackpackCalls* pCalls)
{
    s_pBackpack = pCalls;
}

void GoodsCardLinks::setEquip(IEquipCalls* pCalls)
{
    s_pEquip = pCalls;
}
