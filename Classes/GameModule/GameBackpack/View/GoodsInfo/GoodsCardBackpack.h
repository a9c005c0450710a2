#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSCARDBACKPACK_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSCARDBACKPACK_H

#include "GameUI/GoodsInfo/GoodsCardLinks.h"

// What a card's buttons do to the player's packages, the use board and the enhancement window.
class GoodsCardBackpack : public IBackpackCalls
{
public:
    void reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId) override;
    void reqUndressEquip(long long llPieceId) override;
    void useItem(int nPackageType, int nGridIndex, int nCount) override;
    void pickGoods(int nPackageType, int nGridIndex) override;
    void sellGoods(int nPackageType, Goods* pGoods, int nCount) override;
    void openUseItemGroupBoard() override;
    void openEquipCtrl(EquipMo* pEquip, int nEnterType) override;
};

#endif
