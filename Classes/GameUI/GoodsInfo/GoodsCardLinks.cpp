/*
 * Keeps one program-wide pointer for each kind of host and hands it to the cards on request. A
 * setter replaces the earlier pointer without deleting its object, and null clears it. Until the
 * first set, a getter returns null.
 */
#include "GameUI/GoodsInfo/GoodsCardLinks.h"

namespace {

IGoodsInfoBoard* s_pInfoBoard = nullptr;
IBackpackCalls* s_pBackpack = nullptr;
IEquipCalls* s_pEquip = nullptr;
IPetEnlistCalls* s_pPetEnlist = nullptr;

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

IPetEnlistCalls* GoodsCardLinks::petEnlist()
{
    return s_pPetEnlist;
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

void GoodsCardLinks::setPetEnlist(IPetEnlistCalls* pCalls)
{
    s_pPetEnlist = pCalls;
}
