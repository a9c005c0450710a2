// Listeners that drop the last reference to the widget reporting to them, as closing a dialog does.

#include "CCIMEDispatcher.h"
#include "CCTouch.h"
#include "GuiTestSupport.h"
#include "UITextField.h"

#include <gtest/gtest.h>

#include <cstring>

namespace cocos2d {
namespace testing {
namespace {

class WidgetCallbackLifetimeTest : public GuiTest
{
};

// Releases the field it owns when the field reports the given event.
class ReleasingFieldListener : public CCObject
{
public:
    ReleasingFieldListener(ui::TextField* pField, ui::TextFiledEventType releaseOn)
        : m_pField(pField), m_eReleaseOn(releaseOn)
    {
    }
    void onField(CCObject*, ui::TextFiledEventType type)
    {
        m_events.push_back(type);
        if (type != m_eReleaseOn || !m_pField) return;
        ui::TextField* pField = m_pField;
        m_pField = NULL;
        pField->release();
    }
    ui::TextField* m_pField;
    ui::TextFiledEventType m_eReleaseOn;
    std::vector<int> m_events;
};

TEST_F(WidgetCallbackLifetimeTest, EnterClosingTheFieldFromItsDetachEventIsSafe)
{
    ui::TextField* pField = new ui::TextField();
    ASSERT_TRUE(pField->init());
    ReleasingFieldListener listener(pField, ui::TEXTFIELD_EVENT_DETACH_WITH_IME);
    pField->addEventListenerTextField(&listener, textfieldeventselector(ReleasingFieldListener::onField));
    pField->attachWithIME();
    m_harness.drainPool();

    const char* typed = "ok\n";
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(typed, static_cast<int>(strlen(typed)));

    EXPECT_EQ(NULL, listener.m_pField);
    ASSERT_FALSE(listener.m_events.empty());
    EXPECT_EQ(ui::TEXTFIELD_EVENT_ATTACH_WITH_IME, listener.m_events.front());
    // Typing goes to nobody once the field is gone.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

// Releases the widget it owns when that widget reports the given touch event.
class ReleasingTouchListener : public CCObject
{
public:
    ReleasingTouchListener(ui::Widget* pWidget, ui::TouchEventType releaseOn)
        : m_pWidget(pWidget), m_eReleaseOn(releaseOn)
    {
    }
    void onTouch(CCObject*, ui::TouchEventType type)
    {
        if (type != m_eReleaseOn || !m_pWidget) return;
        ui::Widget* pWidget = m_pWidget;
        m_pWidget = NULL;
        pWidget->release();
    }
    ui::Widget* m_pWidget;
    ui::TouchEventType m_eReleaseOn;
};

// A route node hands touches to the page view directly; the view's listener may close it on any event.
TEST_F(WidgetCallbackLifetimeTest, PageViewListenerReleasingTheViewIsSafe)
{
    const ui::TouchEventType events[] = {ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_MOVED, ui::TOUCH_EVENT_ENDED,
                                         ui::TOUCH_EVENT_CANCELED};
    for (ui::TouchEventType releaseOn : events) {
        SCOPED_TRACE(releaseOn);
        ui::PageView* pView = new ui::PageView();
        ASSERT_TRUE(pView->init());
        pView->setSize(CCSize(200, 100));
        pView->addPage(ui::Layout::create());
        pView->addPage(ui::Layout::create());
        ReleasingTouchListener listener(pView, releaseOn);
        pView->addTouchEventListener(&listener, toucheventselector(ReleasingTouchListener::onTouch));
        m_harness.drainPool();

        CCTouch* pTouch = new CCTouch();
        const CCPoint start = TouchDriver::toFramePixels(CCPoint(150, 50));
        const CCPoint end = TouchDriver::toFramePixels(CCPoint(20, 50));
        pTouch->setTouchInfo(0, start.x, start.y);
        if (pView->onTouchBegan(pTouch, NULL) && listener.m_pWidget) {
            pTouch->setTouchInfo(0, end.x, end.y);
            pView->onTouchMoved(pTouch, NULL);
        }
        if (listener.m_pWidget) {
            if (releaseOn == ui::TOUCH_EVENT_CANCELED) {
                pView->onTouchCancelled(pTouch, NULL);
            } else {
                pView->onTouchEnded(pTouch, NULL);
            }
        }
        pTouch->release();
        EXPECT_EQ(NULL, listener.m_pWidget);
    }
}

// A full-screen cover that closes on the first touch: its listener removes it from the group on BEGAN.
class RemovingOnBeganListener : public CCObject
{
public:
    void onTouch(CCObject* pSender, ui::TouchEventType type)
    {
        m_events.push_back(type);
        if (type == ui::TOUCH_EVENT_BEGAN) static_cast<ui::Widget*>(pSender)->removeFromParent();
    }
    std::vector<int> m_events;
};

TEST_F(WidgetCallbackLifetimeTest, TouchGroupWidgetRemovedByItsBeganListenerIsSafe)
{
    ui::TouchGroup* pGroup = stage();
    ui::Widget* pCover = ui::Widget::create();
    pCover->setSize(CCSize(100, 100));
    pCover->setPosition(CCPoint(200, 200));
    pCover->setTouchEnabled(true);
    RemovingOnBeganListener listener;
    pCover->addTouchEventListener(&listener, toucheventselector(RemovingOnBeganListener::onTouch));
    pGroup->addWidget(pCover);
    m_harness.drainPool();

    m_touch.tap(CCPoint(200, 200));

    EXPECT_EQ(0u, pGroup->getRootWidget()->getChildrenCount());
    EXPECT_EQ((std::vector<int>{ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_ENDED}), listener.m_events);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
