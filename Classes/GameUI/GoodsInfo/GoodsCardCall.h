#ifndef GAMEUI_GOODSINFO_GOODSCARDCALL_H
#define GAMEUI_GOODSINFO_GOODSCARDCALL_H

#include "cocos2d.h"

// A button action of a goods card. A call function keeps its target; the card holds its tail and the
// tail its actions, so an action keeping the card would never let the card go. This one runs the card's
// method through a relay that does not keep the card, which outlives the tail below it.
class GoodsCardCall : public cocos2d::CCObject
{
public:
    static cocos2d::CCCallFunc* create(cocos2d::CCObject* pCard, cocos2d::SEL_CallFunc selector);

    void run();

private:
    GoodsCardCall(cocos2d::CCObject* pCard, cocos2d::SEL_CallFunc selector);

    cocos2d::CCObject* m_pCard;
    cocos2d::SEL_CallFunc m_selector;
};

#endif
