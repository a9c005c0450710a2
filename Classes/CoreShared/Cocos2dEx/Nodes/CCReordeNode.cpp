/*
 * Keeps child nodes in an array ordered by height instead of by z-order. Both reorderChild forms
 * just raise the dirty flag, and sortAllChildren does the work later and lowers the flag again.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCReordeNode.h"

#include "CCArray.h"
#include "ccCreateHelpers.h"

using cocos2d::CCNode;
using cocos2d::CCObject;

CCReorderNode* CCReorderNode::create()
{
    CCReorderNode* pRet = new CCReorderNode();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->init());
}

void CCReorderNode::addChild(CCNode* child, int zOrder)
{
    CC_UNUSED_PARAM(child);
    CC_UNUSED_PARAM(zOrder);
    CCAssert(false, "CCReorderNode orders its children by height; add them without a z-order");
}

void CCReorderNode::reorderChild(CCNode* child, int zOrder)
{
    CC_UNUSED_PARAM(child);
    CC_UNUSED_PARAM(zOrder);
    m_bReorderChildDirty = true;
    markDrawnChange();
}

void CCReorderNode::reorderChild()
{
    m_bReorderChildDirty = true;
    markDrawnChange();
}

void CCReorderNode::sortAllChildren()
{
    if (!m_bReorderChildDirty) return;
    std::vector<CCObject*>& children = CCNode::getChildren()->data();
    // Stable insertion sort, highest first: children of equal height keep their order.
    for (size_t i = 1; i < children.size(); ++i) {
        CCObject* pItem = children[i];
        const float y = static_cast<CCNode*>(pItem)->getPositionY();
        size_t j = i;
        // The strict comparison moves lower children one place on and stops at an equal one, which
        // keeps ties in order. Heights 10, 30, 20 become 30, 10, 20 and then 30, 20, 10.
        for (; j > 0 && static_cast<CCNode*>(children[j - 1])->getPositionY() < y; --j) {
            children[j] = children[j - 1];
        }
        children[j] = pItem;
    }
    m_bReorderChildDirty = false;
}
