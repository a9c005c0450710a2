#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOITEMBOX_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOITEMBOX_H

#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoCardBox.h"
#include "GameUI/GoodsInfo/ItemInfoNodePage.h"

// The item card with its buttons.
class GoodsInfoItemBox : public GoodsInfoCardBox<ItemInfoNodePage>
{
public:
    static GoodsInfoItemBox* create() { return createBox<GoodsInfoItemBox>(); }
};

// The item card without buttons, for goods the player only looks at.
class GoodsInfoItemBoxForChat : public GoodsInfoCardBox<ItemInfoNodePageForChat>
{
public:
    static GoodsInfoItemBoxForChat* create() { return createBox<GoodsInfoItemBoxForChat>(); }
};

#endif
