// Own and displayed colour and opacity; with cascade on, children show their own value times this node's.

#include "CCNode.h"

// Opacity and colour follow the same path: a setter stores the node's own value, picks the
// parent's displayed value (or full white/255 when the parent does not cascade) and calls the
// update method. That method recomputes the displayed value and passes it down the tree while
// cascade is on. Switching cascade recomputes the children alone, since the node's own displayed
// value does not depend on its own flag.
NS_CC_BEGIN

namespace {

GLubyte scaled(GLubyte own, GLubyte parent)
{
    // The product is computed as int, so 255 * 255 does not overflow; the division truncates: 200
    // under 128 gives 100. A parent of 255 leaves the value unchanged.
    return static_cast<GLubyte>(own * parent / 255);
}

}  // namespace

void CCNode::setOpacity(GLubyte opacity)
{
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    markDrawnChange();
    GLubyte parentOpacity = 255;
    if (m_pParent && m_pParent->isCascadeOpacityEnabled()) parentOpacity = m_pParent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void CCNode::updateDisplayedOpacity(GLubyte parentOpacity)
{
    m_cDisplayedOpacity = scaled(m_cRealOpacity, parentOpacity);
    markDrawnChange();
    if (!m_bCascadeOpacityEnabled) return;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        // Passes the displayed value, not the own one, so factors multiply down through
        // grandchildren.
        static_cast<CCNode*>(pObject)->updateDisplayedOpacity(m_cDisplayedOpacity);
    }
}

void CCNode::setCascadeOpacityEnabled(bool cascadeOpacityEnabled)
{
    if (m_bCascadeOpacityEnabled == cascadeOpacityEnabled) return;
    m_bCascadeOpacityEnabled = cascadeOpacityEnabled;
    // Switching off passes 255, which gives children their own value back.
    const GLubyte childParent = cascadeOpacityEnabled ? m_cDisplayedOpacity : 255;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        static_cast<CCNode*>(pObject)->updateDisplayedOpacity(childParent);
    }
}

void CCNode::setColor(const ccColor3B& color)
{
    m_tDisplayedColor = m_tRealColor = color;
    markDrawnChange();
    ccColor3B parentColor = ccWHITE;
    if (m_pParent && m_pParent->isCascadeColorEnabled()) parentColor = m_pParent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void CCNode::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_tDisplayedColor.r = scaled(m_tRealColor.r, parentColor.r);
    m_tDisplayedColor.g = scaled(m_tRealColor.g, parentColor.g);
    m_tDisplayedColor.b = scaled(m_tRealColor.b, parentColor.b);
    markDrawnChange();
    if (!m_bCascadeColorEnabled) return;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        static_cast<CCNode*>(pObject)->updateDisplayedColor(m_tDisplayedColor);
    }
}

void CCNode::setCascadeColorEnabled(bool cascadeColorEnabled)
{
    if (m_bCascadeColorEnabled == cascadeColorEnabled) return;
    m_bCascadeColorEnabled = cascadeColorEnabled;
    const ccColor3B childParent = cascadeColorEnabled ? m_tDisplayedColor : ccWHITE;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pChildren, pObject)
    {
        static_cast<CCNode*>(pObject)->updateDisplayedColor(childParent);
    }
}

NS_CC_END
