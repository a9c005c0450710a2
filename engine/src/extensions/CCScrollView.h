#ifndef ENGINE_EXTENSIONS_CCSCROLLVIEW_H
#define ENGINE_EXTENSIONS_CCSCROLLVIEW_H

// A window (the view size) onto a larger container that the finger drags. The content offset is the
// container's position; it runs from minContainerOffset() (view - container x scale) to (0, 0). After a
// drag the content glides, slowing by 0.95 a frame, then settles into bounds. Bounceable views may be
// dragged up to 20 % of the view size past the bounds. Touches arrive through the node touch API
// (ccTouchBegan and friends); two touches pinch-zoom.

#include "CCLayer.h"

NS_CC_BEGIN
class CCSet;
NS_CC_END

NS_CC_EXT_BEGIN

enum CCScrollViewDirection
{
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth,
};

class CCScrollView;

class CCScrollViewDelegate
{
public:
    virtual ~CCScrollViewDelegate() {}
    // Told on every change of the content offset.
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

class CCScrollView : public CCLayer
{
public:
    CCScrollView();
    virtual ~CCScrollView();

    // A 200 x 200 view.
    static CCScrollView* create();
    // container NULL: a fresh CCLayer.
    static CCScrollView* create(CCSize size, CCNode* container = NULL);

    virtual bool init() override;
    bool initWithViewSize(CCSize size, CCNode* container = NULL);

    // Without animation a non-bounceable view clamps the offset into bounds; with animation it moves
    // there in 0.15 s.
    void setContentOffset(CCPoint offset, bool animated = false);
    CCPoint getContentOffset();
    // A linear move to the offset; the delegate hears every frame of it.
    void setContentOffsetInDuration(CCPoint offset, float dt);

    // Scales the container about the view centre (or the pinch centre), keeping that point in place.
    void setZoomScale(float s);
    void setZoomScale(float s, bool animated);
    float getZoomScale();
    void setZoomScaleInDuration(float s, float dt);

    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    // Whether the node's bounding box (in the container) overlaps the visible part.
    bool isNodeVisible(CCNode* node);
    // Pauses and resumes the scroll view and its container with their children.
    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bBounceable) { m_bBounceable = bBounceable; }

    CCSize getViewSize() { return m_tViewSize; }
    void setViewSize(CCSize size);
    CCNode* getContainer() { return m_pContainer; }
    // Replaces the container (placed at the origin, anchor (0, 0) honoured).
    void setContainer(CCNode* pContainer);

    CCScrollViewDirection getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection eDirection) { m_eDirection = eDirection; }
    CCScrollViewDelegate* getDelegate() { return m_pDelegate; }
    // Not retained.
    void setDelegate(CCScrollViewDelegate* pDelegate) { m_pDelegate = pDelegate; }
    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool bClippingToBounds) { m_bClippingToBounds = bClippingToBounds; }
    void setMinScale(float minScale) { m_fMinScale = minScale; }
    void setMaxScale(float maxScale) { m_fMaxScale = maxScale; }

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void setTouchEnabled(bool e) override;

    // The container's size.
    virtual void setContentSize(const CCSize& size) override;
    virtual const CCSize& getContentSize() const override;
    void updateInset();

    // Children go into the container.
    using CCLayer::addChild;
    virtual void addChild(CCNode* child, int zOrder, int tag) override;

    // Sets the scissor to the view while the children are visited.
    virtual void visit() override;

protected:
    // Moves the container back into bounds when a drag or glide left it outside.
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);
    // The view in world space.
    CCRect getViewRect();
    CCPoint clampedToBounds(CCPoint offset);
    void notifyScrolled();
    void beforeDraw();
    void afterDraw();

    float m_fZoomScale;
    float m_fMinZoomScale;
    float m_fMaxZoomScale;
    CCScrollViewDelegate* m_pDelegate;
    CCScrollViewDirection m_eDirection;
    bool m_bDragging;
    CCPoint m_tContentOffset;
    CCNode* m_pContainer;
    bool m_bTouchMoved;
    CCPoint m_fMaxInset;
    CCPoint m_fMinInset;
    bool m_bBounceable;
    bool m_bClippingToBounds;
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchPoint;
    float m_fTouchLength;
    CCArray* m_pTouches;
    CCSize m_tViewSize;
    float m_fMinScale;
    float m_fMaxScale;
    bool m_bScissorRestored;
    CCRect m_tParentScissorRect;
};

NS_CC_EXT_END

#endif
