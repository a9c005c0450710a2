#ifndef CORESHARED_COCOS2DEX_NODES_CCREORDENODE_H
#define CORESHARED_COCOS2DEX_NODES_CCREORDENODE_H

#include "CCNode.h"

// Draws its children by their height on screen: the higher a child stands, the further behind it is
// drawn. Z-orders are ignored. Adding a child re-sorts before the next draw; after moving children the
// owner calls reorderChild().
class CCReorderNode : public cocos2d::CCNode
{
public:
    static CCReorderNode* create();

    // A z-order means nothing here; refused.
    virtual void addChild(cocos2d::CCNode* child, int zOrder) override;
    using cocos2d::CCNode::addChild;
    virtual void reorderChild(cocos2d::CCNode* child, int zOrder) override;
    void reorderChild();
    virtual void sortAllChildren() override;
};

#endif
