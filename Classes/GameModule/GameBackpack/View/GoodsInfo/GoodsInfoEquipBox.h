/*
 * Fits the shared one-card page to the two equipment cards, with and without buttons. Creation,
 * filling, touch and visibility all come from the template; the anchor override only forwards to
 * CCNode and leaves the card's own centred anchor as it is.
 */
#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOEQUIPBOX_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOEQUIPBOX_H

#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoCardBox.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"

// The equipment card with its buttons.
class GoodsInfoEquipBox : public GoodsInfoCardBox<EquipInfoNodePage>
{
public:
    static GoodsInfoEquipBox* create() { return createBox<GoodsInfoEquipBox>(); }
    void setAnchorPoint(const cocos2d::CCPoint& anchor) override { cocos2d::CCNode::setAnchorPoint(anchor); }
};

// The equipment card without buttons.
class GoodsInfoEquipBoxForChat : public GoodsInfoCardBox<EquipInfoNodePageForChat>
{
public:
    static GoodsInfoEquipBoxForChat* create() { return createBox<GoodsInfoEquipBoxForChat>(); }
    void setAnchorPoint(const cocos2d::CCPoint& anchor) override { cocos2d::CCNode::setAnchorPoint(anchor); }
};

#endif
