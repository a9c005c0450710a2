#ifndef CORESHARED_COCOS2DEX_NODES_TOUCHROUTER_H
#define CORESHARED_COCOS2DEX_NODES_TOUCHROUTER_H

#include "CCNode.h"

namespace cocos2d {
class CCScene;
class CCTouch;
class CCEvent;
}  // namespace cocos2d

// The one touchable node of its scene: each new touch goes to the topmost node of this subtree that
// wants it (a widget, or a node whose touch is enabled), and every taker hears the touch until it ends.
// Takers are not split by touch: with two fingers down both takers hear both, and either end ends both.
class TouchRouteNode : public cocos2d::CCNode
{
public:
    TouchRouteNode();
    virtual ~TouchRouteNode();

    static TouchRouteNode* create();
    virtual bool init() override;

    // Kept for callers that list their routed nodes; routing searches the subtree instead.
    void addRouteNode(cocos2d::CCNode* pNode, bool bRoute);

    virtual void setParent(cocos2d::CCNode* parent) override;
    virtual void registerWithTouchDispatcher() override;
    virtual void unregisterWithTouchDispatcher() override;

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // Routes a new touch through another subtree, as this node routes its own: for a node that hears
    // touches from the dispatcher itself and hands them to its widgets. The takers hear the rest of the
    // touch through this node's moved, ended and cancelled handlers. True when a node took it.
    bool routeTouchBegan(cocos2d::CCNode* pRoot, cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent);
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // The nodes that took a touch that has not ended yet.
    cocos2d::CCArray* getTakenNodes() { return m_pTakenNodes; }

private:
    enum TouchPhase
    {
        kRouteMoved,
        kRouteEnded,
        kRouteCancelled,
    };

    // True when pNode or a node below it took the touch.
    bool checkTouchEvent(cocos2d::CCNode* pNode, cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent);
    bool offerTouch(cocos2d::CCNode* pNode, cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent);
    void forwardToTakers(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent, TouchPhase phase);

    cocos2d::CCArray* m_pRouteNodes;
    cocos2d::CCArray* m_pTakenNodes;
    cocos2d::CCScene* m_pScene;
};

#endif
