/*
 * Carries out what the buttons of a goods card ask for, so that the card itself need not know the
 * backpack. Dressing and undressing go straight to the backpack manager, because they name pieces
 * and units by id. Using, picking and selling first look up the package by its type and then act
 * on that package. The last two calls open windows instead of touching a package.
 */
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsCardBackpack.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/UseItemGroupBoard.h"

namespace {

// Null when the manager has no package of that type; the three callers then do nothing more, and
// the log names the type and the request that was dropped.
GridBackpack* packageOf(int nPackageType, const char* pszWhat)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(nPackageType);
    if (!pPackage) cocos2d::CCLog("goods card: no package %d for %s", nPackageType, pszWhat);
    return pPackage;
}

}  // namespace

void GoodsCardBackpack::reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId)
{
    Singleton<BackpackManager>::instance()->reqDressEquip(llUnitId, llPieceId, llReplacedId);
}

void GoodsCardBackpack::reqUndressEquip(long long llPieceId)
{
    Singleton<BackpackManager>::instance()->reqUndressEquip(llPieceId);
}

void GoodsCardBackpack::useItem(int nPackageType, int nGridIndex, int nCount)
{
    if (GridBackpack* pPackage = packageOf(nPackageType, "a use")) pPackage->useItem(nGridIndex, nCount);
}

void GoodsCardBackpack::pickGoods(int nPackageType, int nGridIndex)
{
    if (GridBackpack* pPackage = packageOf(nPackageType, "a pick")) pPackage->pickGoods(nGridIndex);
}

void GoodsCardBackpack::sellGoods(int nPackageType, Goods* pGoods, int nCount)
{
    if (GridBackpack* pPackage = packageOf(nPackageType, "a sale")) pPackage->sellGoods(pGoods, nCount);
}

void GoodsCardBackpack::openUseItemGroupBoard()
{
    UseItemGroupBoard* pBoard = new UseItemGroupBoard();
    pBoard->init();
    pBoard->autorelease();
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void GoodsCardBackpack::openEquipCtrl(EquipMo* pEquip, int nEnterType)
{
    BoardRoutes::open(routes::EquipmentPiece{pEquip, nEnterType});
}
