/*
 * Rebuilds a goods card from nothing each time it is given goods. buildCard makes an align node,
 * lets the derived class add its elements through the three create steps, lays them out and puts a
 * background of matching size behind them. The card holds its own reference to the align node,
 * while the background and the tail are plain pointers into the node tree.
 */
#include "GameUI/GoodsInfo/GoodsInfoNodeBase.h"

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kStackPadding = 10.0f;
const float kBorder = 20.0f;
const CCPoint kStackOrigin(8, 10);
const float kNoteFontSize = 20.0f;
const ccColor3B kNoteColour = {255, 120, 90};

}  // namespace

GoodsInfoNodeBase::GoodsInfoNodeBase() : m_pBgImage(nullptr), m_pAlignNode(nullptr), m_pTailNode(nullptr)
{
}

// Gives back the reference taken in buildCard. The elements are removed first because the
// background also holds the align node, which would otherwise keep them until the base destructor
// runs.
GoodsInfoNodeBase::~GoodsInfoNodeBase()
{
    if (m_pAlignNode) {
        m_pAlignNode->removeAllChildrenWithCleanup(true);
        m_pAlignNode->release();
    }
}

// The pointers are reset along with the nodes they point to, so the tail calls do nothing until a
// new tail is added. Clearing an empty card is allowed.
void GoodsInfoNodeBase::clearCard()
{
    if (m_pAlignNode) {
        m_pAlignNode->removeAllChildrenWithCleanup(true);
        m_pAlignNode->release();
        m_pAlignNode = nullptr;
    }
    removeAllChildrenWithCleanup(true);
    m_pBgImage = nullptr;
    m_pTailNode = nullptr;
}

void GoodsInfoNodeBase::setGoodsInfo(Goods*)
{
    clearCard();
}

// Expects a cleared card, since m_pAlignNode is overwritten without releasing an earlier one.
void GoodsInfoNodeBase::buildCard()
{
    m_pAlignNode = CCAlignNode::create();
    // The node has no parent until drawGoodsInfoBg adds it, so the card itself holds it meanwhile.
    m_pAlignNode->retain();
    createHeadNode();
    createBodyNode();
    createTailNode();
    m_pAlignNode->setAlignMode(NodeAlignMode(0));
    // The layout comes before the background, which takes its size from the align node.
    m_pAlignNode->alignItemsVerticallyWithPadding(kStackPadding, false);
    drawGoodsInfoBg();
}

// Needs the align node, so it belongs in createTailNode. init runs before the tail is returned
// because it binds the buttons that the tail's setters work on.
GoodsInfoTailNodeBase* GoodsInfoNodeBase::addButtonTail()
{
    GoodsInfoTailNodeBase* pTail = new GoodsInfoTailNodeBase();
    pTail->init();
    pTail->autorelease();
    m_pTailNode = pTail;
    m_pAlignNode->addChild(pTail);
    return pTail;
}

void GoodsInfoNodeBase::addNoteLine(const std::string& strNote)
{
    CCLabelTTF* pNote = CCLabelTTF::create(strNote.c_str(), "Arial", kNoteFontSize);
    pNote->setColor(kNoteColour);
    m_pAlignNode->addChild(pNote);
}

void GoodsInfoNodeBase::drawGoodsInfoBg()
{
    const CCSize stack = m_pAlignNode->getContentSize();
    // A stack of 320 by 400 gives a card of 340 by 420.
    const CCSize card(stack.width + kBorder, stack.height + kBorder);
    CCNode* pBg = ComponentFactory::createImage("goodsinfo_bg.png", card.width, card.height);
    if (!pBg) {
        // Without its picture the card still shows its elements, on a bare node of the same size.
        CCLog("goods card: frame 'goodsinfo_bg.png' is not loaded");
        pBg = CCNode::create();
        pBg->setContentSize(card);
    }
    m_pBgImage = pBg;
    m_pBgImage->setAnchorPoint(CCPoint(0, 0));
    m_pAlignNode->setPosition(kStackOrigin);
    m_pBgImage->addChild(m_pAlignNode);
    addChild(m_pBgImage);
    setContentSize(card);
}

void GoodsInfoNodeBase::setNodeTouchEnabled(bool bEnabled)
{
    if (m_pTailNode) m_pTailNode->setTouchEnable(bEnabled);
}

void GoodsInfoNodeBase::disableBtnUIWidget()
{
    if (m_pTailNode) m_pTailNode->setBtnsVisibled(false);
}

// Without a backpack to call it returns before looking at the grid. Null goods are treated like
// goods on no grid and logged with id 0.
void GoodsInfoNodeBase::pickFromShopBackpack(Goods* pGoods)
{
    IBackpackCalls* pCalls = GoodsCardAsk::backpack("taking goods out of the shop backpack");
    GoodsGrid* pGrid = pGoods ? pGoods->getGoodsGrid() : nullptr;
    if (!pCalls) return;
    if (!pGrid) {
        CCLog("goods card: goods %lld lies on no grid; nothing to take out", pGoods ? pGoods->getId() : 0LL);
        return;
    }
    pCalls->pickGoods(kPackageShop, pGrid->getIndex());
}
