/*
 * A node is shown when it is running and neither it nor an ancestor is hidden.
 */
#include "Common/Units/NodeShown.h"

#include "CCNode.h"

bool isNodeShownOnScreen(cocos2d::CCNode* pNode)
{
    if (!pNode || !pNode->isRunning()) return false;
    for (cocos2d::CCNode* p = pNode; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}
