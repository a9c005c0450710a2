#ifndef CORESHARED_COCOS2DEX_UICTRL_UIPAGEVIEWHOLD_H
#define CORESHARED_COCOS2DEX_UICTRL_UIPAGEVIEWHOLD_H

#include "UIPageView.h"

NS_CC_BEGIN
namespace ui {

// What a hold view reports; the delegate hit-tests the points against its items.
class IPageViewSelectHoldEvent
{
public:
    virtual ~IPageViewSelectHoldEvent() {}
    virtual void onSelectHold(PageView* pView, CCPoint& location) = 0;
    virtual void onSelectClick(PageView* pView, CCPoint& location) = 0;
    virtual void onUIPageViewDragBegan(PageView* pView, CCPoint& begin, CCPoint& current) = 0;
    virtual void onUIPageViewDrag(PageView* pView, CCPoint& begin, CCPoint& current) = 0;
    virtual void onUIPageViewDragEnd(PageView* pView, CCPoint& begin, CCPoint& end) = 0;
};

// A page view whose items can be clicked, pressed and held (a whole server second), or, with moves
// ignored, dragged out instead of turning the pages.
class UIPageViewHold : public PageView
{
public:
    // How far a touch moves before it counts as a move, in points.
    static const int kMoveOverOffset = 30;

    UIPageViewHold();
    ~UIPageViewHold() override;
    CREATE_FUNC(UIPageViewHold);

    void setHoldDelegate(IPageViewSelectHoldEvent* pDelegate) { m_pHoldDelegate = pDelegate; }

    virtual bool getIgnoreMove() const { return m_bIgnoreMove; }
    virtual void setIgnoreMove(bool bIgnore) { m_bIgnoreMove = bIgnore; }
    virtual bool checkMoveOverOffset(CCTouch* pTouch);
    virtual CCTouch* getBeganTouch() const { return m_pBeganTouch; }
    virtual void setBeganTouch(CCTouch* pTouch);
    virtual CCEvent* getBeganEvent() const { return m_pBeganEvent; }
    virtual void setBeganEvent(CCEvent* pEvent);

    bool onTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    void onTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    void onTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    // A touch the system takes away is neither a hold nor a click; a drag under way ends where it began.
    void onTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;
    void onExit() override;

    void updateClock(float dt);

private:
    void stopHoldClock();
    void resetTouchState();

    bool m_bIgnoreMove = false;
    IPageViewSelectHoldEvent* m_pHoldDelegate = nullptr;
    CCPoint m_beginPoint;
    int m_nBeginTime = 0;
    bool m_bHoldFired = false;
    bool m_bMoveOver = false;
    CCTouch* m_pBeganTouch = nullptr;
    CCEvent* m_pBeganEvent = nullptr;
};

}  // namespace ui
NS_CC_END

#endif
