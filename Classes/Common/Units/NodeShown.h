#ifndef COMMON_UNITS_NODESHOWN_H
#define COMMON_UNITS_NODESHOWN_H

namespace cocos2d {
class CCNode;
}

// Whether the node is drawn: in the running scene, and it and every ancestor visible. A node that hears
// the touch dispatcher by itself asks this before it takes a touch, so one kept aside or hidden takes none.
bool isNodeShownOnScreen(cocos2d::CCNode* pNode);

#endif
