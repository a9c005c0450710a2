/*
 * Wraps a card's method in a small relay object that a button's call function can target.
 */
#include "GameUI/GoodsInfo/GoodsCardCall.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

GoodsCardCall::GoodsCardCall(CCObject* pCard, SEL_CallFunc selector) : m_pCard(pCard), m_selector(selector)
{
}

CCCallFunc* GoodsCardCall::create(CCObject* pCard, SEL_CallFunc selector)
{
    GoodsCardCall* pRelay = new GoodsCardCall(pCard, selector);
    // The call function retains the relay, so it survives the autorelease pool.
    pRelay->autorelease();
    return CCCallFunc::create(pRelay, callfunc_selector(GoodsCardCall::run));
}

void GoodsCardCall::run()
{
    if (m_pCard && m_selector) (m_pCard->*m_selector)();
}
