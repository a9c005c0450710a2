#ifndef GAMEUI_GOODSINFO_ITEMINFONODEPAGE_H
#define GAMEUI_GOODSINFO_ITEMINFONODEPAGE_H

#include "GameUI/GoodsInfo/GoodsInfoNodeBase.h"

class ItemMo;
class ItemVo;

// The card of an item of the player's packages: sell, use or take out of the shop backpack; a soul stone
// ends with its summon state instead of buttons.
class ItemInfoNodePage : public GoodsInfoNodeBase
{
public:
    ItemInfoNodePage();
    static ItemInfoNodePage* create();

    void setGoodsInfo(Goods* pGoods) override;
    void createHeadNode() override;
    void createBodyNode() override;
    void createTailNode() override;

    void btnSellGoods();
    void btnUseItem();
    void pickFromMallBag();

protected:
    // The soul stone's tail for types 16 and 19; false for other items.
    bool addSoulStoneTail();
    void createCanSaleTail(ItemVo* pVo);
    void createOnlyCanUseTail(ItemVo* pVo);
    void createCanNotSaleTail();

    ItemMo* m_pItemMo;
};

// An item linked in chat: the same head and body without price and without buttons.
class ItemInfoNodePageForChat : public ItemInfoNodePage
{
public:
    static ItemInfoNodePageForChat* create();

    void createBodyNode() override;
    void createTailNode() override;
};

#endif
