/*
 * Draws children through a stencil node that is retained but is not a child. Because the child
 * list does not cover it, this class passes enter, exit and visit on to the stencil itself. With
 * an off-screen renderer current the clipping is left to it; otherwise stencil and children are
 * simply visited in turn.
 */
#include "CCClippingNode.h"

#include "CCOffscreenRenderer.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCClippingNode::CCClippingNode() : m_pStencil(NULL), m_fAlphaThreshold(1), m_bInverted(false) {}

CCClippingNode::~CCClippingNode()
{
    CC_SAFE_RELEASE(m_pStencil);
}

CCClippingNode* CCClippingNode::create()
{
    CCClippingNode* pNode = new CCClippingNode();
    return ccAutoreleaseOrDelete(pNode, pNode->init());
}

CCClippingNode* CCClippingNode::create(CCNode* pStencil)
{
    CCClippingNode* pNode = new CCClippingNode();
    return ccAutoreleaseOrDelete(pNode, pNode->init(pStencil));
}

bool CCClippingNode::init()
{
    return init(NULL);
}

bool CCClippingNode::init(CCNode* pStencil)
{
    if (!CCNode::init()) return false;
    setStencil(pStencil);
    m_fAlphaThreshold = 1;
    m_bInverted = false;
    return true;
}

void CCClippingNode::setStencil(CCNode* pStencil)
{
    markDrawnChange();
    if (m_pStencil == pStencil) return;
    // The new stencil is retained before the old one is released, since the old one may be what
    // keeps it alive, for example as its parent.
    CC_SAFE_RETAIN(pStencil);
    if (m_pStencil && m_pStencil->isRunning()) m_pStencil->onExit();
    CC_SAFE_RELEASE(m_pStencil);
    m_pStencil = pStencil;
    if (m_pStencil && isRunning()) m_pStencil->onEnter();
}

void CCClippingNode::onEnter()
{
    CCNode::onEnter();
    // The running check keeps a stencil that has already entered from entering twice.
    if (m_pStencil && !m_pStencil->isRunning()) m_pStencil->onEnter();
}

void CCClippingNode::onExit()
{
    if (m_pStencil && m_pStencil->isRunning()) m_pStencil->onExit();
    CCNode::onExit();
}

void CCClippingNode::visit()
{
    if (!isVisible()) return;
    if (CCOffscreenRenderer* renderer = CCOffscreenRenderer::current()) {
        // The qualified call runs the base visit; a plain visit() would come back into this
        // override without end.
        renderer->visitWithStencil(this, m_pStencil, m_fAlphaThreshold, m_bInverted, [this] { CCNode::visit(); });
        return;
    }
    if (m_pStencil) m_pStencil->visit();
    CCNode::visit();
}

NS_CC_END
