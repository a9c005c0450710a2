#ifndef GAMEUI_GOODSINFO_GOODSINFOBODYNODE_H
#define GAMEUI_GOODSINFO_GOODSINFOBODYNODE_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "cocos2d.h"

// Shows the debug id label of a goods card's body.
#define GOODS_INFO_SHOWID 0

class Goods;
class ItemMo;
class EquipMo;

// The middle of a goods card: a 320 x 220 frame whose 290 x 220 view scrolls the goods' descriptive
// content, then the rows the goods needs (expire time, gem slots, price).
class GoodsInfoBodyNodeBase : public CCAlignNode, public CCScrollViewDelegateEx
{
public:
    GoodsInfoBodyNodeBase();

    // Fills the body once.
    virtual void setGoodsInfo(Goods* pGoods);
    virtual void createStaticChildren() {}
    virtual void setGMBaseInfo();

    CCScrollViewEx* getScrollView() const { return m_pScrollView; }
    cocos2d::CCLabelTTF* getGMLabel() const { return m_pGMLabel; }

protected:
    // Keeps the goods when it is of the body's kind; false (asserted) otherwise.
    virtual bool keepGoods(Goods* pGoods) = 0;
    void initScrollView();
    // The content becomes the scrolled container, its top edge at the top of the view.
    void setScrollContent(cocos2d::CCNode* pContent);
    // The expire-time row when the goods has one, in red once expired when bRedOnceExpired.
    void addExpireTimeRow(Goods* pGoods, bool bRedOnceExpired);

    CCScrollViewEx* m_pScrollView;
    cocos2d::CCLabelTTF* m_pGMLabel;
};

class ItemInfoBodyNodeBase : public GoodsInfoBodyNodeBase
{
public:
    ItemInfoBodyNodeBase();
    static ItemInfoBodyNodeBase* create();

    void createStaticChildren() override;
    void createDescNode();
    void createExpireTimeNode();
    void createPriceNode();

protected:
    bool keepGoods(Goods* pGoods) override;

    ItemMo* m_pItemMo;
};

class ItemInfoBodyNodeBaseForChat : public ItemInfoBodyNodeBase
{
public:
    static ItemInfoBodyNodeBaseForChat* create();
    void createStaticChildren() override;
};

class EquipInfoBodyNodeBase : public GoodsInfoBodyNodeBase
{
public:
    EquipInfoBodyNodeBase();
    static EquipInfoBodyNodeBase* create();

    void createStaticChildren() override;
    void createDescNode();
    void createExpireTimeNode();
    void createGemNode();
    // Equipment cards show no price row.
    void createPriceNode() {}

protected:
    bool keepGoods(Goods* pGoods) override;

    EquipMo* m_pEquipMo;
};

class EquipInfoBodyNodeBaseForChat : public EquipInfoBodyNodeBase
{
public:
    static EquipInfoBodyNodeBaseForChat* create();
    void createStaticChildren() override;
};

#endif
