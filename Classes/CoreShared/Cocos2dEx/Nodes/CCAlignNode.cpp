/*
 * Joins the two steps of CCAlign on one node: each layout first puts the children back on the
 * centre line and then applies the stored mode to those fresh positions.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"

#include "ccCreateHelpers.h"

CCAlignNode::CCAlignNode() : m_eAlignMode(kNodeAlignCenter)
{
}

CCAlignNode* CCAlignNode::create()
{
    CCAlignNode* pRet = new CCAlignNode();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool CCAlignNode::init()
{
    if (!CCNode::init()) return false;
    // Lets a fade of this node reach the children without setting each of them.
    setCascadeOpacityEnabled(true);
    return true;
}

void CCAlignNode::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(CCAlign::kDefaultPadding, false);
}

void CCAlignNode::alignItemsVerticallyWithPadding(float padding, bool upward)
{
    CCAlign::alignItemsVerticallyWithPadding(this, padding, upward);
    // Must come after the layout, since the mode's factors multiply the centred positions; in the
    // reverse order the layout would overwrite the edge positions.
    CCAlign::updateChildNodeAlignMode(this, m_eAlignMode);
}

void CCAlignNode::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(CCAlign::kDefaultPadding, true);
}

void CCAlignNode::alignItemsHorizontallyWithPadding(float padding, bool rightward)
{
    CCAlign::alignItemsHorizontallyWithPadding(this, padding, rightward);
    CCAlign::updateChildNodeAlignMode(this, m_eAlignMode);
}

void CCAlignNode::setAlignMode(NodeAlignMode mode)
{
    m_eAlignMode = mode;
    CCAlign::updateChildNodeAlignMode(this, mode);
}
