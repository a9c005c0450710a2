#ifndef CORESHARED_COCOS2DEX_NODES_CCCLIPPEDNODE_H
#define CORESHARED_COCOS2DEX_NODES_CCCLIPPEDNODE_H

#include "CCNode.h"

// Clips the drawing of its subtree to its own rectangle with the scissor test. The rectangle is taken
// when the node enters the scene and when it is itself moved or resized; moving an ancestor does not
// update it.
class CCClippedNode : public cocos2d::CCNode
{
public:
    CCClippedNode();
    static CCClippedNode* create();

    virtual void setPosition(const cocos2d::CCPoint& position) override;
    using cocos2d::CCNode::setPosition;
    virtual void setContentSize(const cocos2d::CCSize& size) override;
    virtual void onEnter() override;
    virtual void visit() override;

    void setClipping(bool clipping)
    {
        m_bClipping = clipping;
        markDrawnChange();
    }
    bool isClipping() const { return m_bClipping; }
    // In frame-buffer pixels.
    const cocos2d::CCRect& getClipRect() const { return m_clipRect; }

    // Recomputes the clip rectangle from the node's world place; only while running.
    void transformClipRect();

private:
    cocos2d::CCRect m_clipRect;
    bool m_bClipping;
};

#endif
