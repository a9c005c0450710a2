#ifndef ENGINE_NODES_CCNODEORDER_H
#define ENGINE_NODES_CCNODEORDER_H

#include "CCNode.h"

NS_CC_BEGIN

// Drawing order among siblings: z, then arrival (addChild or reorderChild).
inline bool ccNodeDrawsBefore(CCNode* a, CCNode* b)
{
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

NS_CC_END

#endif
