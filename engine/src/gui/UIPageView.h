#ifndef ENGINE_GUI_UIPAGEVIEW_H
#define ENGINE_GUI_UIPAGEVIEW_H

// Horizontal pages: page i sits at x = (i - current) * width. A drag moves every page with the finger; on
// release the view settles on the next page when the current one moved left by half the width or more,
// the previous one when it moved right as far, otherwise the current one. Touches of child widgets feed
// the same drag; once a child's touch moves more than 5 points the child loses it (CANCELED).

#include "UILayout.h"

NS_CC_BEGIN

namespace ui {

enum PageViewEventType
{
    PAGEVIEW_EVENT_TURNING,
};

typedef void (CCObject::*SEL_PageViewEvent)(CCObject*, PageViewEventType);
#define pagevieweventselector(_SELECTOR) (cocos2d::ui::SEL_PageViewEvent)(&_SELECTOR)

enum PVTouchDir
{
    PAGEVIEW_TOUCHLEFT,
    PAGEVIEW_TOUCHRIGHT,
};

class PageView : public Layout
{
public:
    PageView();
    virtual ~PageView();

    static PageView* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    // The page takes the view's size; a page already in the view is ignored.
    void addPage(Layout* page);
    void insertPage(Layout* page, int idx);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    // Sets the index at once and scrolls the pages there in 0.2 s; TURNING follows when they arrive.
    void scrollToPage(int idx);
    int getCurPageIndex() const { return m_curPageIdx; }
    CCArray* getPages() { return m_pages; }
    Layout* getPage(int index);

    // Not retained.
    void addEventListenerPageView(CCObject* target, SEL_PageViewEvent selector);

    virtual bool onTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void onTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void onTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void onTouchCancelled(CCTouch* touch, CCEvent* event) override;
    virtual void checkChildInfo(int handleState, Widget* sender, const CCPoint& touchPoint) override;

    virtual void onEnter() override;
    virtual void update(float dt) override;

protected:
    virtual void onSizeChanged() override;
    float getPositionXByIndex(int idx);
    void updatePagePositions();
    // Moves every page by offset at once.
    void movePages(float offset);
    // Moves with the finger, kept so that no gap opens before the first or after the last page.
    void scrollPages(float touchOffset);
    void handlePressLogic(const CCPoint& touchPoint);
    void handleMoveLogic(const CCPoint& touchPoint);
    void handleReleaseLogic(const CCPoint& touchPoint);
    void interceptTouchEvent(int handleState, Widget* sender, const CCPoint& touchPoint);
    void pageTurningEvent();

    CCArray* m_pages;
    int m_curPageIdx;
    PVTouchDir m_touchMoveDir;
    float m_touchStartLocation;
    float m_touchMoveStartLocation;
    float m_autoScrollDistance;
    float m_autoScrollSpeed;
    int m_autoScrollDir;
    bool m_isAutoScrolling;
    float m_childFocusCancelOffset;
    CCObject* m_pPageViewEventListener;
    SEL_PageViewEvent m_pfnPageViewEventSelector;
};

}  // namespace ui

NS_CC_END

#endif
