/*
 * Wraps a laid-out node with a highlight and a hit test, and passes a finished tap on to the
 * linker. Creation joins the linker first, then attaches the highlight and the content. A touch
 * that begins on the node lights it; when it ends, the light goes and the linker gets the world
 * point, from which it finds the hit links itself. Node and linker refer to each other: setLinker
 * changes both sides, while forgetLinker clears the node's side alone.
 */
#include "GameUI/RichText/CCLinkNode.h"

#include "GameUI/RichText/CCLinker.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const ccColor4B kPressedColor = {255, 0, 0, 120};

}  // namespace

CCLinkNode::CCLinkNode() : m_pColorLayer(NULL), m_pLinker(NULL)
{
}

CCLinkNode::~CCLinkNode()
{
}

CCLinkNode* CCLinkNode::create(CCLinker* pLinker, CCNode* pContent)
{
    CCLinkNode* pNode = new CCLinkNode();
    return ccAutoreleaseOrDelete(pNode, pNode->initWithLinker(pLinker, pContent));
}

bool CCLinkNode::initWithLinker(CCLinker* pLinker, CCNode* pContent)
{
    // Checked before the linker is joined, so a node refused for lack of content is never
    // registered.
    if (!CCNode::init() || !pContent) return false;
    setTouchEnabled(true);
    setLinker(pLinker);
    bindToNode(pContent);
    return true;
}

void CCLinkNode::bindToNode(CCNode* pContent)
{
    // The size comes first because the highlight is made from it. The highlight is added before
    // the content, which therefore draws over it.
    setContentSize(pContent->getContentSize());
    updateColorLayer(kPressedColor);
    pContent->ignoreAnchorPointForPosition(false);
    pContent->setAnchorPoint(CCPointZero);
    pContent->setPosition(CCPointZero);
    addChild(pContent);
}

void CCLinkNode::setLinker(CCLinker* pLinker)
{
    // The old linker may hold the last reference.
    retain();
    if (m_pLinker) m_pLinker->removeLinkNode(this);
    m_pLinker = pLinker;
    if (m_pLinker) m_pLinker->addLinkNode(this);
    release();
}

void CCLinkNode::forgetLinker(CCLinker* pLinker)
{
    // A node that has joined another linker meanwhile keeps that one.
    if (m_pLinker == pLinker) m_pLinker = NULL;
}

void CCLinkNode::updateColorLayer(const ccColor4B& color)
{
    const CCSize& size = getContentSize();
    // An existing layer is changed in place, so it keeps its position among the children, below
    // the content.
    if (m_pColorLayer) {
        m_pColorLayer->setContentSize(size);
        m_pColorLayer->setColor(ccc3(color.r, color.g, color.b));
        m_pColorLayer->setOpacity(color.a);
    } else {
        m_pColorLayer = CCLayerColor::create(color, size.width, size.height);
        m_pColorLayer->ignoreAnchorPointForPosition(false);
        m_pColorLayer->setAnchorPoint(CCPointZero);
        m_pColorLayer->setPosition(CCPointZero);
        addChild(m_pColorLayer);
    }
    m_pColorLayer->setVisible(false);
}

void CCLinkNode::highLight()
{
    if (m_pColorLayer) m_pColorLayer->setVisible(true);
}

void CCLinkNode::normalLight()
{
    if (m_pColorLayer) m_pColorLayer->setVisible(false);
}

bool CCLinkNode::isHit(const CCPoint& worldPoint)
{
    CCObject* pObject = NULL;
    // Each child is tested in its own space, so the position and scale of its ancestors are taken
    // into account. The highlight layer counts as a child even while hidden.
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        const CCPoint local = pChild->convertToNodeSpace(worldPoint);
        const CCSize& size = pChild->getContentSize();
        if (CCRect(0, 0, size.width, size.height).containsPoint(local)) return true;
    }
    return false;
}

bool CCLinkNode::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    if (!isHit(pTouch->getLocation())) return false;
    highLight();
    return true;
}

void CCLinkNode::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
}

void CCLinkNode::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    normalLight();
    const CCPoint location = pTouch->getLocation();
    // A finger that slid off the link before lifting reports nothing. The call comes last, since
    // the delegate behind the linker may drop records, and this node with them.
    if (m_pLinker && isHit(location)) m_pLinker->checkLinkNode(location);
}

void CCLinkNode::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    // A press the system takes away is no press: the light goes, nothing is reported.
    normalLight();
}

CCLinkNodeGoods::CCLinkNodeGoods() : m_llGoodsId(0)
{
}

CCLinkNodeGoods* CCLinkNodeGoods::create(CCLinker* pLinker, CCNode* pContent, long long llGoodsId)
{
    CCLinkNodeGoods* pNode = new CCLinkNodeGoods();
    // Set before init, so the id is already there when the node joins its linker.
    pNode->m_llGoodsId = llGoodsId;
    return ccAutoreleaseOrDelete(pNode, pNode->initWithLinker(pLinker, pContent));
}

CCLinkNodePlayerName::CCLinkNodePlayerName() : m_llPlayerId(0)
{
}

CCLinkNodePlayerName* CCLinkNodePlayerName::create(CCLinker* pLinker, CCNode* pContent, const std::string& strName,
                                                   long long llPlayerId)
{
    CCLinkNodePlayerName* pNode = new CCLinkNodePlayerName();
    pNode->m_llPlayerId = llPlayerId;
    pNode->m_strPlayerName = strName;
    return ccAutoreleaseOrDelete(pNode, pNode->initWithLinker(pLinker, pContent));
}
