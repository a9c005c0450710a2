#ifndef CORESHARED_COCOS2DEX_NODES_CCALIGN_H
#define CORESHARED_COCOS2DEX_NODES_CCALIGN_H

#include "CCNode.h"

// Which edge the children of a laid-out node line up on. Left and right are for columns, top and bottom
// for rows, centre for both.
enum NodeAlignMode
{
    kNodeAlignLeft = 0,
    kNodeAlignRight = 1,
    kNodeAlignCenter = 2,
    kNodeAlignTop = 3,
    kNodeAlignBottom = 4,
};

// Lays a node's children out in a column or a row and sizes the node to fit them. Children are centred on
// the cross axis, their anchors assumed at their centres; sizes count each child's scale.
class CCAlign
{
public:
    // Downward puts the first child at the top; upward at the bottom.
    static void alignItemsVerticallyWithPadding(cocos2d::CCNode* pNode, float padding, bool upward);
    static void alignItemsVertically(cocos2d::CCNode* pNode);
    // Rightward puts the first child at the left.
    static void alignItemsHorizontallyWithPadding(cocos2d::CCNode* pNode, float padding, bool rightward);
    static void alignItemsHorizontally(cocos2d::CCNode* pNode);

    // Scales every child's position by the mode's factor and sets the matching anchor. Meant to follow a
    // layout, which leaves the children on the centre line: applied twice it multiplies twice.
    static void updateChildNodeAlignMode(cocos2d::CCNode* pNode, NodeAlignMode mode);

    static const float kDefaultPadding;
};

#endif
