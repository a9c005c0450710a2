#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOCMPBOX_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOCMPBOX_H

#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAlignNode;
class EquipInfoNodePage;
class Goods;

// A piece's card beside the card of the piece the unit wears in that slot: the worn one on the left
// without buttons, the piece on the right with them.
class GoodsInfoCmpBox : public cocos2d::CCNode, public IPageCtrl
{
public:
    static GoodsInfoCmpBox* create() { return createKept(new GoodsInfoCmpBox()); }
    bool init() override;

    void setGoodsInfo(Goods* pGoods, Goods* pCompared);
    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override;
    cocos2d::CCNode* getPageNode() override;

    EquipInfoNodePage* getLeftCard() const { return m_pLeft; }
    EquipInfoNodePage* getRightCard() const { return m_pRight; }

private:
    CCAlignNode* m_pAlignNode = nullptr;
    EquipInfoNodePage* m_pLeft = nullptr;
    EquipInfoNodePage* m_pRight = nullptr;
};

#endif
