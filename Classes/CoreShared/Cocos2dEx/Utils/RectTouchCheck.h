#ifndef CORESHARED_COCOS2DEX_UTILS_RECTTOUCHCHECK_H
#define CORESHARED_COCOS2DEX_UTILS_RECTTOUCHCHECK_H

#include "CCNode.h"

class RectTouchCheck;

// Told where a touch lies relative to a check's rectangle when it begins, moves and ends; locations are in
// world coordinates. A listener overrides the phases it cares about.
class IRectTouchCheckEvent
{
public:
    virtual void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location);
    virtual void onTouchMove(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location);
    virtual void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location);

protected:
    ~IRectTouchCheckEvent() = default;
};

// Reports each touch's begin and end against a world rectangle, edges included. It listens as a
// standard delegate, so set up after the scene it sees touches before the scene's nodes do; it never
// claims or changes a touch. Boards use it to close when a tap lands outside them.
class RectTouchCheck : public cocos2d::CCNode
{
public:
    RectTouchCheck();
    virtual ~RectTouchCheck();

    static RectTouchCheck* create(const cocos2d::CCRect& rect);
    bool initWithRect(const cocos2d::CCRect& rect);

    // Registers once; closeCheck removes the registration again.
    void setupCheck();
    void closeCheck();
    bool isSetup() const { return m_bSetup; }

    void setDelegate(IRectTouchCheckEvent* pDelegate) { m_pDelegate = pDelegate; }
    void setRect(const cocos2d::CCRect& rect) { m_rect = rect; }
    const cocos2d::CCRect& getRect() const { return m_rect; }
    // The node's origin in world space and its content size.
    void setRectByNode(cocos2d::CCNode* pNode);
    // Off: nothing is reported, the check stays registered.
    void setTouchEnable(bool bEnable) { m_bTouchEnable = bEnable; }
    bool isTouchEnable() const { return m_bTouchEnable; }

    virtual void ccTouchesBegan(cocos2d::CCSet* pTouches, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchesMoved(cocos2d::CCSet* pTouches, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchesEnded(cocos2d::CCSet* pTouches, cocos2d::CCEvent* pEvent) override;

protected:
    enum CheckPhase
    {
        kCheckBegan,
        kCheckMoved,
        kCheckEnded,
    };

    // One touch of the event's set, while touch is enabled.
    virtual void checkTouch(cocos2d::CCTouch* pTouch, CheckPhase phase);
    void report(CheckPhase phase, bool bInside, const cocos2d::CCPoint& location);

    IRectTouchCheckEvent* m_pDelegate;
    cocos2d::CCRect m_rect;
    bool m_bSetup;
    bool m_bTouchEnable;

private:
    void checkAnyTouch(cocos2d::CCSet* pTouches, CheckPhase phase);
};

// Checks against a node's current rectangle. With restrict on, a touch outside the node is moved off
// screen, so no node downstream finds it inside itself: a pop-up blocks the screen around it.
class NodeTouchCheck : public RectTouchCheck
{
public:
    NodeTouchCheck();

    static NodeTouchCheck* create(cocos2d::CCNode* pNode);

    // Not retained; the owner clears it before the node goes.
    void setNode(cocos2d::CCNode* pNode) { m_pNode = pNode; }
    cocos2d::CCNode* getNode() { return m_pNode; }
    void setRestrict(bool bRestrict) { m_bRestrict = bRestrict; }
    bool isRestrict() const { return m_bRestrict; }

protected:
    virtual void checkTouch(cocos2d::CCTouch* pTouch, CheckPhase phase) override;

private:
    cocos2d::CCNode* m_pNode;
    bool m_bRestrict;
};

#endif
