#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOCARDBOX_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFOCARDBOX_H

#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "cocos2d.h"

class Goods;

// A page of the goods pop-up holding one card of a kind; the card is the page's node and is rebuilt for
// each goods it is given.
template <class Card>
class GoodsInfoCardBox : public cocos2d::CCNode, public IPageCtrl
{
public:
    bool init() override
    {
        if (!cocos2d::CCNode::init()) return false;
        m_pCard = Card::create();
        m_pCard->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
        addChild(m_pCard);
        return true;
    }

    virtual void setGoodsInfo(Goods* pGoods) { m_pCard->setGoodsInfo(pGoods); }
    void setPageTouchEnable(bool bEnable) override { m_pCard->setNodeTouchEnabled(bEnable); }
    void setPageVisible(bool bVisible) override { m_pCard->setVisible(bVisible); }
    cocos2d::CCNode* getPageNode() override { return m_pCard; }

protected:
    template <class Box>
    static Box* createBox()
    {
        Box* pBox = new Box();
        pBox->init();
        pBox->autorelease();
        return pBox;
    }

    Card* m_pCard = nullptr;
};

#endif
