#ifndef GAMEUI_GOODSINFO_GOODSINFOHEADNODE_H
#define GAMEUI_GOODSINFO_GOODSINFOHEADNODE_H

#include "cocos2d.h"
#include "cocos-fwd.h"

class Goods;
class GoodsIcon;
class ItemMo;
class EquipMo;

// The top of a goods card: the icon, the name in its quality colour, and a type widget with the lines
// that matter for that kind of goods.
class GoodsInfoHeadNodeBase : public cocos2d::CCNode
{
public:
    GoodsInfoHeadNodeBase();

    // Builds the head's frame from the "goods_info_head" template; the worn mark starts hidden.
    virtual void initChildren();
    virtual void setGoodsInfo(Goods* pGoods) = 0;
    virtual void createDescNode() = 0;

    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    GoodsIcon* getGoodsIcon() const { return m_pGoodsIcon; }
    cocos2d::ui::Widget* getTypeBox() const { return m_pBoxType; }
    cocos2d::ui::ImageView* getWornMark() const { return m_pImgEquiped; }

protected:
    // The icon of the goods' record in the icon box, and the name label's text in the quality colour.
    void showIconAndName(Goods* pGoods, const std::string& strName);
    // Scales the name down when it would reach past the card's right edge.
    void fitNameInCard();
    // Hangs the type widget in the type box (anchor (0, 0)).
    void addTypeWidget(cocos2d::CCNode* pWidget);

    cocos2d::ui::Label* m_pLabelName;
    GoodsIcon* m_pGoodsIcon;
    cocos2d::ui::Widget* m_pBoxType;
    cocos2d::ui::Widget* m_pBoxGoodsIcon;
    cocos2d::ui::ImageView* m_pImgEquiped;
};

class ItemInfoHeadNode : public GoodsInfoHeadNodeBase
{
public:
    ItemInfoHeadNode();
    static ItemInfoHeadNode* create();

    void setGoodsInfo(Goods* pGoods) override;
    void createDescNode() override;

private:
    ItemMo* m_pItemMo;
};

class EquipInfoHeadNode : public GoodsInfoHeadNodeBase
{
public:
    EquipInfoHeadNode();
    static EquipInfoHeadNode* create();

    void setGoodsInfo(Goods* pGoods) override;
    void createDescNode() override;

    // The name with the refine text, "+" and the star level, and the highest-star text as they apply.
    static std::string composeName(EquipMo* pEquip, bool bStarMax);

private:
    EquipMo* m_pEquipMo;
};

#endif
