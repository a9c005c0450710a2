#ifndef GAMEUI_GOODSINFO_GOODSINFONODEBASE_H
#define GAMEUI_GOODSINFO_GOODSINFONODEBASE_H

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"

class Goods;
class GoodsInfoTailNodeBase;

// A goods card: head, body and tail stacked downwards on a stretched background. Every setGoodsInfo
// discards the elements and builds them anew for the goods.
class GoodsInfoNodeBase : public cocos2d::CCNode
{
public:
    GoodsInfoNodeBase();
    ~GoodsInfoNodeBase() override;

    // Only clears the card; the cards of a kind of goods build it.
    virtual void setGoodsInfo(Goods* pGoods);
    virtual void createHeadNode() {}
    virtual void createBodyNode() {}
    virtual void createTailNode() {}

    void setNodeTouchEnabled(bool bEnabled);
    // Hides the button tail, as the worn piece's card of a comparison does.
    void disableBtnUIWidget();
    void drawGoodsInfoBg();

    CCAlignNode* getAlignNode() const { return m_pAlignNode; }
    GoodsInfoTailNodeBase* getTailNode() const { return m_pTailNode; }
    cocos2d::CCNode* getBgImage() const { return m_pBgImage; }

protected:
    template <class T>
    static T* createCard()
    {
        T* pCard = new T();
        pCard->init();
        pCard->autorelease();
        return pCard;
    }

    // The rebuild: clears the card, keeps the goods when it is of the card's kind (asserting the member's
    // name otherwise) and builds the card for it.
    template <class Mo, class Vo>
    void rebuildFor(Goods* pGoods, Mo*& pKept, const char* pszMember)
    {
        clearCard();
        pKept = dynamic_cast<Mo*>(pGoods);
        CCAssert(pKept, pszMember);
        if (pKept && dynamic_cast<Vo*>(pKept->getGoodsVo())) buildCard();
    }

    // A head or body of the goods added to the stack.
    template <class Element>
    void addElement(Goods* pGoods)
    {
        Element* pElement = Element::create();
        pElement->setGoodsInfo(pGoods);
        m_pAlignNode->addChild(pElement);
    }

    void clearCard();
    // The new stack, built by the three element steps, laid out and put on the background.
    void buildCard();
    // A button tail (created, initialised) kept as the card's tail and added to the stack.
    GoodsInfoTailNodeBase* addButtonTail();
    // A short line of note added to the stack, as the reason over a greyed button.
    void addNoteLine(const std::string& strNote);
    // Takes the goods out of the shop backpack, by the index of its grid.
    static void pickFromShopBackpack(Goods* pGoods);

    cocos2d::CCNode* m_pBgImage;
    CCAlignNode* m_pAlignNode;
    GoodsInfoTailNodeBase* m_pTailNode;
};

#endif
