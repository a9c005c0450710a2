/*
 * Checks which widget a touch group gives a touch to, and that the same widget then gets the moves
 * and the end or cancel. Widgets are placed on a running stage, touched through m_touch, and their
 * events are compared as ordered text. The last tests cover lookups, clearing, and a widget that
 * removes itself while it is being touched.
 */
#include "GuiTestSupport.h"
#include "UIButton.h"
#include "UILayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchGroupTest : public GuiTest
{
protected:
    void SetUp() override { m_pGroup = stage(); }

    // A touch-enabled widget of 100 x 100 centred on the point.
    ui::Widget* square(const char* name, const CCPoint& centre)
    {
        // A bare widget has no texture to take a size from, so size and touch are set by hand.
        ui::Widget* pWidget = ui::Widget::create();
        pWidget->setName(name);
        pWidget->setSize(CCSize(100, 100));
        pWidget->setPosition(centre);
        pWidget->setTouchEnabled(true);
        m_recorder.listenTo(pWidget);
        return pWidget;
    }

    ui::TouchGroup* m_pGroup = NULL;
    EventRecorder m_recorder;
};

TEST_F(TouchGroupTest, LaterOfTwoOverlappingWidgetsTakesTheTouchAndItsMovesAndEnd)
{
    m_pGroup->addWidget(square("under", CCPoint(200, 200)));
    m_pGroup->addWidget(square("over", CCPoint(230, 200)));

    // At x = 220 both squares are hit: "under" covers 150 to 250 and "over" 180 to 280.
    m_touch.drag(CCPoint(220, 200), CCPoint(225, 210), 2);

    EXPECT_THAT(m_recorder.take(), ElementsAre("over BEGAN", "over MOVED...", "over ENDED"));
}

TEST_F(TouchGroupTest, HigherZOrderWinsOverLaterArrival)
{
    ui::Widget* pUnder = square("under", CCPoint(200, 200));
    m_pGroup->addWidget(pUnder);
    m_pGroup->addWidget(square("over", CCPoint(230, 200)));
    // Raised after both were added, so the search has to follow the z-order at the time of the
    // touch, not the order of arrival.
    pUnder->setZOrder(5);

    m_touch.tap(CCPoint(220, 200));

    EXPECT_THAT(m_recorder.take(), ElementsAre("under BEGAN", "under ENDED"));
}

TEST_F(TouchGroupTest, ChildIsSearchedBeforeItsParentAndTheParentTakesWhatTheChildMisses)
{
    ui::Widget* pParent = square("parent", CCPoint(300, 300));
    // The bottom-left quarter of the parent: a widget's children are placed from its anchor (its centre).
    ui::Widget* pChild = square("child", CCPoint(-25, -25));
    pChild->setSize(CCSize(50, 50));
    pParent->addChild(pChild);
    m_pGroup->addWidget(pParent);

    // The child is centred at (300, 300) + (-25, -25) and covers (250, 250)-(300, 300), so this
    // point lies in both widgets.
    m_touch.tap(CCPoint(275, 275));
    EXPECT_THAT(m_recorder.take(), ElementsAre("child BEGAN", "child ENDED"));

    // Outside the child but within the parent, which reaches to (350, 350).
    m_touch.tap(CCPoint(330, 330));
    EXPECT_THAT(m_recorder.take(), ElementsAre("parent BEGAN", "parent ENDED"));
}

TEST_F(TouchGroupTest, EachFingerReachesOnlyTheWidgetItTook)
{
    m_pGroup->addWidget(square("left", CCPoint(100, 100)));
    m_pGroup->addWidget(square("right", CCPoint(400, 100)));

    // The touches overlap, and the second finger ends first, so a group remembering just one taker
    // would mix them up.
    m_touch.began(0, CCPoint(100, 100));
    m_touch.began(1, CCPoint(400, 100));
    m_touch.moved(1, CCPoint(410, 100));
    m_touch.ended(1, CCPoint(410, 100));
    m_touch.ended(0, CCPoint(100, 100));

    EXPECT_THAT(m_recorder.take(),
                ElementsAre("left BEGAN", "right BEGAN", "right MOVED...", "right ENDED", "left ENDED"));
}

TEST_F(TouchGroupTest, TouchOnNothingIsRefused)
{
    m_pGroup->addWidget(square("only", CCPoint(100, 100)));

    // Starts on empty space and ends on the widget: a touch nobody took at its start is not picked
    // up on the way.
    m_touch.drag(CCPoint(600, 500), CCPoint(100, 100), 2);

    EXPECT_THAT(m_recorder.take(), IsEmpty());
}

TEST_F(TouchGroupTest, CancelReachesTheTaker)
{
    m_pGroup->addWidget(square("only", CCPoint(100, 100)));

    m_touch.began(0, CCPoint(100, 100));
    m_touch.cancelled(0, CCPoint(100, 100));

    EXPECT_THAT(m_recorder.take(), ElementsAre("only BEGAN", "only CANCELED"));
}

TEST_F(TouchGroupTest, LookupsAndClear)
{
    ui::Widget* pWidget = square("named", CCPoint(100, 100));
    pWidget->setTag(42);
    m_pGroup->addWidget(pWidget);

    EXPECT_EQ(pWidget, m_pGroup->getWidgetByName("named"));
    EXPECT_EQ(pWidget, m_pGroup->getWidgetByTag(42));
    // Widgets added to the group become children of its root widget, which is still there after
    // clear().
    EXPECT_EQ(m_pGroup->getRootWidget(), pWidget->getWidgetParent());

    m_pGroup->clear();
    EXPECT_EQ(NULL, m_pGroup->getWidgetByName("named"));
    EXPECT_EQ(0u, m_pGroup->getRootWidget()->getChildrenCount());
}

// A full-screen cover that closes on the first touch: its listener removes it from the group on BEGAN.
class RemovingOnBeganListener : public CCObject
{
public:
    // Records each event before acting on it, so the list also shows what arrives after the
    // removal. The cast relies on the sender being a widget.
    void onTouch(CCObject* pSender, ui::TouchEventType type)
    {
        m_events.push_back(type);
        if (type == ui::TOUCH_EVENT_BEGAN) static_cast<ui::Widget*>(pSender)->removeFromParent();
    }
    std::vector<int> m_events;
};

// Regression: a widget removed by its own began listener was freed while the group still held it for the touch.
TEST_F(TouchGroupTest, WidgetRemovedByItsBeganListenerIsSafe)
{
    ui::TouchGroup* pGroup = m_pGroup;
    ui::Widget* pCover = ui::Widget::create();
    pCover->setSize(CCSize(100, 100));
    pCover->setPosition(CCPoint(200, 200));
    pCover->setTouchEnabled(true);
    RemovingOnBeganListener listener;
    pCover->addTouchEventListener(&listener, toucheventselector(RemovingOnBeganListener::onTouch));
    pGroup->addWidget(pCover);
    // Leaves the group's side as the holder of the cover, so its removal during BEGAN would free
    // it unless it is also kept for the touch.
    m_harness.drainPool();

    m_touch.tap(CCPoint(200, 200));

    EXPECT_EQ(0u, pGroup->getRootWidget()->getChildrenCount());
    // ENDED still reaches the removed widget, because the touch stays with its taker until it is
    // over.
    EXPECT_EQ((std::vector<int>{ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_ENDED}), listener.m_events);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
