#ifndef CORESHARED_COCOS2DEX_NODES_CCSCROLLVIEWEX_H
#define CORESHARED_COCOS2DEX_NODES_CCSCROLLVIEWEX_H

#include "CCLayer.h"

namespace cocos2d {
class CCArray;
}

// The scroll view of the game's lists and text panels: a window of the view size onto a container the
// finger drags. It feels heavier than the engine's: dragging past an end moves at a fifth of the finger's
// speed, the margin past the ends is a fixed 15 points, and the content settles back with a 0.8 s elastic
// move. Touches reach it through the scene's touch route node.

enum CCScrollViewDirectionEx
{
    kCCScrollViewDirectionExNone = -1,
    kCCScrollViewDirectionExHorizontal = 0,
    kCCScrollViewDirectionExVertical = 1,
    kCCScrollViewDirectionExBoth = 2,
};

class CCScrollViewEx;

class CCScrollViewDelegateEx
{
public:
    virtual ~CCScrollViewDelegateEx() {}
    // Told on every change of the content offset, also when it did not move.
    virtual void scrollViewDidScroll(CCScrollViewEx* view) { CC_UNUSED_PARAM(view); }
    virtual void scrollViewDidZoom(CCScrollViewEx* view) { CC_UNUSED_PARAM(view); }
};

class CCScrollViewEx : public cocos2d::CCLayer
{
public:
    CCScrollViewEx();
    virtual ~CCScrollViewEx();

    // A 200 x 200 view with a fresh container.
    static CCScrollViewEx* create();
    static CCScrollViewEx* create(cocos2d::CCSize size, cocos2d::CCNode* container = NULL);
    virtual bool init() override;
    bool initWithViewSize(cocos2d::CCSize size, cocos2d::CCNode* container = NULL);

    // Animated: an elastic 0.8 s move. Otherwise a view that does not bounce clamps the offset into bounds.
    void setContentOffset(cocos2d::CCPoint offset, bool animated = false);
    cocos2d::CCPoint getContentOffset();
    cocos2d::CCPoint minContainerOffset();
    cocos2d::CCPoint maxContainerOffset();
    // Scales the container about the pinch centre (or the view centre), keeping that point in place.
    void setZoomScale(float s);

    cocos2d::CCSize getViewSize() { return m_tViewSize; }
    void setViewSize(cocos2d::CCSize size);
    cocos2d::CCNode* getContainer() { return m_pContainer; }
    // Ignores NULL; the new container replaces every child.
    void setContainer(cocos2d::CCNode* pContainer);
    // The container's size.
    virtual void setContentSize(const cocos2d::CCSize& size) override;
    virtual const cocos2d::CCSize& getContentSize() const override;
    // The bounce margins: 15 points past either end.
    void updateInset();
    // Moves the container back into bounds and always tells the delegate, also when it did not move.
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    // Stops a glide where it is, without settling.
    void stopDeaccelerateScrolling();
    // The view in world space.
    cocos2d::CCRect getViewRect();

    // Short content rests at the bottom of the view instead of the top. Cannot be undone.
    void setDropToDown() { m_bDropToDown = true; }

    CCScrollViewDelegateEx* getDelegate() { return m_pDelegate; }
    // Not retained.
    void setDelegate(CCScrollViewDelegateEx* pDelegate) { m_pDelegate = pDelegate; }
    CCScrollViewDirectionEx getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirectionEx eDirection) { m_eDirection = eDirection; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bBounceable) { m_bBounceable = bBounceable; }
    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool bClippingToBounds) { m_bClippingToBounds = bClippingToBounds; }
    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }
    void setMinScale(float minScale) { m_fMinScale = minScale; }
    void setMaxScale(float maxScale) { m_fMaxScale = maxScale; }

    using cocos2d::CCLayer::addChild;
    virtual void addChild(cocos2d::CCNode* child, int zOrder) override;
    // Children go into the container.
    virtual void addChild(cocos2d::CCNode* child, int zOrder, int tag) override;
    virtual void visit() override;
    virtual void setTouchEnabled(bool enabled) override;
    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    static const float kBounceMargin;
    static const float kSettleDuration;

protected:
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(cocos2d::CCNode* node);
    void notifyScrolled();
    // Sets the scissor to the view, inside any clip already set.
    void beforeDraw();
    void afterDraw();
    bool isOutsideContent();

    CCScrollViewDelegateEx* m_pDelegate;
    CCScrollViewDirectionEx m_eDirection;
    bool m_bDragging;
    cocos2d::CCNode* m_pContainer;
    bool m_bTouchMoved;
    cocos2d::CCPoint m_fMaxInset;
    cocos2d::CCPoint m_fMinInset;
    bool m_bBounceable;
    bool m_bClippingToBounds;
    cocos2d::CCPoint m_tScrollDistance;
    cocos2d::CCPoint m_tTouchPoint;
    float m_fTouchLength;
    cocos2d::CCArray* m_pTouches;
    cocos2d::CCSize m_tViewSize;
    float m_fMinScale;
    float m_fMaxScale;
    bool m_bDropToDown;
    cocos2d::CCRect m_tParentScissorRect;
    bool m_bScissorRestored;
};

// A scroll view that also hands its touches to its container, for containers that react to taps.
class CCScrollViewTouchContainer : public CCScrollViewEx
{
public:
    CCScrollViewTouchContainer();
    static CCScrollViewTouchContainer* create(cocos2d::CCSize size, cocos2d::CCNode* container = NULL);

    virtual bool getContainerTouchEnabled() { return m_bContainerTouchEnabled; }
    virtual void setContainerTouchEnabled(bool enabled) { m_bContainerTouchEnabled = enabled; }

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    bool passesToContainer() const { return m_bContainerTouchEnabled && m_pContainer && m_bContainerAccepted; }

    bool m_bContainerTouchEnabled;
    bool m_bContainerAccepted;
};

#endif
