/*
 * Drives touches through a stage holding one panel with one button and checks which events the
 * button sends and how it looks meanwhile. The fixture builds that tree and attaches a recorder; a
 * test changes the state of a widget, plays a tap or drag in world coordinates, then takes the
 * recorded events as text. Repeated moves are folded into one "MOVED..." entry, so expectations do
 * not depend on how many steps a drag has. Other tests cover enabling, visibility, clipping and
 * check boxes.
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

// The panel spans (100, 100)-(500, 400) in the world, with its position at its lower left corner.
// Positions given to children are local to it: world position = local position + (100, 100).
class WidgetTouchTest : public GuiTest
{
protected:
    void SetUp() override
    {
        m_pGroup = stage();
        m_pPanel = ui::Layout::create();
        m_pPanel->setName("panel");
        m_pPanel->setSize(CCSize(400, 300));
        m_pPanel->setPosition(CCPoint(100, 100));
        m_pGroup->addWidget(m_pPanel);

        // Covers (150, 130)-(250, 170) in the world.
        m_pButton = ui::Button::create();
        // The recorder puts this name in front of each event, as in "ok BEGAN".
        m_pButton->setName("ok");
        m_pButton->loadTextures(image("n.png", 100, 40).c_str(), image("p.png", 100, 40).c_str(), "");
        m_pButton->setPosition(CCPoint(100, 50));
        m_pPanel->addChild(m_pButton);
        m_recorder.listenTo(m_pButton);
    }

    ui::TouchGroup* m_pGroup = NULL;
    ui::Layout* m_pPanel = NULL;
    ui::Button* m_pButton = NULL;
    EventRecorder m_recorder;
};

TEST_F(WidgetTouchTest, TapSendsBeganThenEnded)
{
    m_touch.tap(CCPoint(200, 150));

    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok ENDED"));
}

TEST_F(WidgetTouchTest, ButtonShowsPressedImageOnlyWhileFocused)
{
    m_touch.began(0, CCPoint(200, 150));
    EXPECT_TRUE(m_pButton->isFocused());
    EXPECT_EQ(m_harness.writablePath() + "p.png", m_pButton->getCurrentTextureName());

    m_touch.ended(0, CCPoint(200, 150));
    EXPECT_FALSE(m_pButton->isFocused());
    EXPECT_EQ(m_harness.writablePath() + "n.png", m_pButton->getCurrentTextureName());
}

TEST_F(WidgetTouchTest, ReleaseOffTheButtonCancels)
{
    // The drag ends at x = 400, past the button's right edge at 250, so the release cancels
    // instead of ending.
    m_touch.drag(CCPoint(200, 150), CCPoint(400, 150), 4);

    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok MOVED...", "ok CANCELED"));
}

TEST_F(WidgetTouchTest, DraggingBackOntoTheButtonEndsTheTap)
{
    m_touch.began(0, CCPoint(200, 150));
    m_touch.moved(0, CCPoint(400, 150));
    // Focus is lost outside, but the button keeps receiving the moves of a touch that began on it.
    // That is why coming back to x = 210 can still end the tap.
    EXPECT_FALSE(m_pButton->isFocused());
    m_touch.moved(0, CCPoint(210, 150));
    m_touch.ended(0, CCPoint(210, 150));

    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok MOVED...", "ok ENDED"));
}

TEST_F(WidgetTouchTest, DisablingTheParentHidesAndBlocksTheWholeSubtree)
{
    m_pPanel->setEnabled(false);

    // Disabling works on drawing and touch but not on the visible flag, which must stay as it was,
    // so that enabling the panel again does not show widgets that were hidden on purpose.
    EXPECT_FALSE(m_pPanel->isEnabled());
    EXPECT_FALSE(m_pButton->isEnabled());
    EXPECT_FALSE(m_pPanel->isDrawn());
    EXPECT_FALSE(m_pButton->isDrawn());
    EXPECT_TRUE(m_pPanel->isVisible());
    EXPECT_TRUE(m_pButton->isVisible());
    m_touch.tap(CCPoint(200, 150));
    EXPECT_THAT(m_recorder.take(), IsEmpty());

    // The button was never enabled by itself here; enabling the panel must bring it back as well.
    m_pPanel->setEnabled(true);
    EXPECT_TRUE(m_pButton->isDrawn());
    m_touch.tap(CCPoint(200, 150));
    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok ENDED"));
}

TEST_F(WidgetTouchTest, ReenabledChildOfDisabledParentStaysBlocked)
{
    m_pPanel->setEnabled(false);
    // Turning on the button's own flag is not enough: the disabled panel above still keeps it from
    // being drawn and touched.
    m_pButton->setEnabled(true);

    m_touch.tap(CCPoint(200, 150));

    EXPECT_THAT(m_recorder.take(), IsEmpty());
    EXPECT_FALSE(m_pButton->isDrawn());
}

TEST_F(WidgetTouchTest, DisabledSubtreeIsNotVisited)
{
    // Counts its draw calls, which shows whether the scene walk reached it. It hangs below the
    // button, two levels under the panel that gets disabled.
    class CountingNode : public CCNode
    {
    public:
        void draw() override { ++m_nDraws; }
        int m_nDraws = 0;
    };
    CountingNode* pNode = new CountingNode();
    pNode->autorelease();
    // Plain nodes go in through addNode(), since addChild() on a widget takes widgets only.
    m_pButton->addNode(pNode);

    m_harness.step();
    const int drawsWhileEnabled = pNode->m_nDraws;
    m_pPanel->setEnabled(false);
    m_harness.step();

    // One frame gives one draw. The count must still be 1 after the second frame, which ran with
    // the panel disabled.
    EXPECT_EQ(1, drawsWhileEnabled);
    EXPECT_EQ(1, pNode->m_nDraws);
}

TEST_F(WidgetTouchTest, InvisibleAncestorBlocksTheButton)
{
    // Only the panel is hidden; the button's own visible flag stays set, so the check has to look
    // up through the ancestors.
    m_pPanel->setVisible(false);

    m_touch.tap(CCPoint(200, 150));

    EXPECT_THAT(m_recorder.take(), IsEmpty());
}

TEST_F(WidgetTouchTest, ClippingLayoutBlocksTouchesOutsideItsArea)
{
    // The button sticks out of the panel's left edge: (75, 130)-(175, 170) against a panel from x = 100.
    m_pButton->setPosition(CCPoint(25, 50));
    m_pPanel->setClippingEnabled(true);

    // x = 90 is on the button but left of the panel, so clipping refuses it. x = 110 is on both.
    // With clipping off, 90 works again.
    m_touch.tap(CCPoint(90, 150));
    EXPECT_THAT(m_recorder.take(), IsEmpty());

    m_touch.tap(CCPoint(110, 150));
    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok ENDED"));

    m_pPanel->setClippingEnabled(false);
    m_touch.tap(CCPoint(90, 150));
    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok ENDED"));
}

TEST_F(WidgetTouchTest, NotBrightKeepsTakingTouchesWithTheDisabledLook)
{
    m_pButton->loadTextureDisabled(image("d.png", 100, 40).c_str());
    // Brightness changes the look only. Taps still arrive, and the tap must not switch the picture
    // back to the normal one, as the last check shows.
    m_pButton->setBright(false);

    EXPECT_EQ(m_harness.writablePath() + "d.png", m_pButton->getCurrentTextureName());
    m_touch.tap(CCPoint(200, 150));
    EXPECT_THAT(m_recorder.take(), ElementsAre("ok BEGAN", "ok ENDED"));
    EXPECT_EQ(m_harness.writablePath() + "d.png", m_pButton->getCurrentTextureName());
}

TEST_F(WidgetTouchTest, TouchBeganInsideFlagFollowsTheLastTouch)
{
    m_touch.tap(CCPoint(200, 150));
    EXPECT_TRUE(m_pButton->isTouchBeganInside());

    // This point is on the panel but off the button. A touch that misses must still reset the flag
    // left by the earlier hit.
    m_touch.tap(CCPoint(450, 350));
    EXPECT_FALSE(m_pButton->isTouchBeganInside());
}

TEST_F(WidgetTouchTest, ListenerRemovingTheButtonOnEndedIsSafe)
{
    class Remover : public CCObject
    {
    public:
        void onTouch(CCObject* pSender, ui::TouchEventType type)
        {
            // Takes the button out of the tree while its own event is still being sent. The sender
            // may be destroyed once nothing else holds it, so the check afterwards asks the panel,
            // not the button.
            if (type == ui::TOUCH_EVENT_ENDED) static_cast<ui::Widget*>(pSender)->removeFromParent();
        }
    } remover;
    m_pButton->addTouchEventListener(&remover, toucheventselector(Remover::onTouch));

    m_touch.tap(CCPoint(200, 150));

    EXPECT_EQ(0u, m_pPanel->getChildrenCount());
}

TEST_F(WidgetTouchTest, CheckBoxReleaseEndsThenToggles)
{
    ui::CheckBox* pBox = ui::CheckBox::create();
    pBox->setName("box");
    // Only the background and the cross have pictures; the empty names leave the pressed and
    // disabled looks without one.
    pBox->loadTextures(image("bg.png", 40, 40).c_str(), "", image("cross.png", 40, 40).c_str(), "", "");
    pBox->setPosition(CCPoint(300, 200));  // (380, 280)-(420, 320) in the world
    m_pPanel->addChild(pBox);
    m_recorder.listenTo(pBox);
    // The same recorder takes touch and selection events, so their relative order can be checked:
    // the state changes after ENDED.
    pBox->addEventListenerCheckBox(&m_recorder, checkboxselectedeventselector(EventRecorder::onCheckBox));

    m_touch.tap(CCPoint(400, 300));
    EXPECT_THAT(m_recorder.take(), ElementsAre("box BEGAN", "box ENDED", "box SELECTED"));
    EXPECT_TRUE(pBox->getSelectedState());
    EXPECT_EQ(m_harness.writablePath() + "cross.png", pBox->getShownCrossName());

    m_touch.tap(CCPoint(400, 300));
    EXPECT_THAT(m_recorder.take(), ElementsAre("box BEGAN", "box ENDED", "box UNSELECTED"));
    EXPECT_EQ("", pBox->getShownCrossName());

    // Ends at x = 500, past the box's edge at 420. The touch is cancelled, so the box stays
    // unselected and sends no selection event.
    m_touch.drag(CCPoint(400, 300), CCPoint(500, 300), 2);
    EXPECT_THAT(m_recorder.take(), ElementsAre("box BEGAN", "box MOVED...", "box CANCELED"));
    EXPECT_FALSE(pBox->getSelectedState());
}

TEST_F(WidgetTouchTest, SetSelectedStateSendsNothing)
{
    ui::CheckBox* pBox = ui::CheckBox::create();
    pBox->addEventListenerCheckBox(&m_recorder, checkboxselectedeventselector(EventRecorder::onCheckBox));

    // Setting the state from code must not call the listener, or a listener that sets the state
    // itself could trigger further calls.
    pBox->setSelectedState(true);

    EXPECT_TRUE(pBox->getSelectedState());
    EXPECT_THAT(m_recorder.take(), IsEmpty());
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
