#ifndef CORESHARED_COCOS2DEX_NODES_CCALIGNNODE_H
#define CORESHARED_COCOS2DEX_NODES_CCALIGNNODE_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"

// A node that lays its children out in a column or a row (CCAlign) and lines them up by its mode after
// each layout. Adding children does not lay them out; its opacity reaches its children.
class CCAlignNode : public cocos2d::CCNode
{
public:
    CCAlignNode();
    static CCAlignNode* create();
    virtual bool init() override;

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding, bool upward);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding, bool rightward);

    // Applies the mode to the children at once.
    void setAlignMode(NodeAlignMode mode);
    NodeAlignMode getAlignMode() const { return m_eAlignMode; }

    using cocos2d::CCNode::addChild;

private:
    NodeAlignMode m_eAlignMode;
};

#endif
