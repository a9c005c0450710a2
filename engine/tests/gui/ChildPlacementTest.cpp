/*
 * Checks where children of a widget land in the world: under an image view they are placed from
 * the parent's anchor point, under a layout from its bottom-left corner. The parameterized test
 * builds one parent per table row and compares the world positions of two labels and a plain node
 * with that row. The fixture tests put widgets inside an image on a running stage and confirm the
 * same rule through taps, scaling, nesting and a later anchor change. Stored positions are read
 * back too, because the shift belongs to the transform and must not appear in getPosition().
 */
#include "GuiTestSupport.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace cocos2d {
namespace testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Allows 0.001 per coordinate, as world positions come out of float transforms. A failure is
// reported at these lines, so the parameter text or the test name has to identify the case.
void expectNear(const CCPoint& actual, const CCPoint& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

enum ParentKind
{
    IMAGE_PARENT,
    LAYOUT_PARENT,
};

struct PlacementCase
{
    ParentKind parent;
    CCPoint anchor;
    // The parent (80 x 40) stands at (200, 100) in the world.
    CCPoint worldOfChildAt0And0;
    // Exactly (10, 5) away from the point above in each row, since the parent is neither scaled
    // nor rotated.
    CCPoint worldOfChildAt10And5;
};

// GoogleTest prints the parameter through this operator when a case fails.
std::ostream& operator<<(std::ostream& os, const PlacementCase& c)
{
    return os << (c.parent == IMAGE_PARENT ? "ImageView" : "Layout") << " anchor (" << c.anchor.x << ", "
              << c.anchor.y << ")";
}

class ChildPlacementTest : public GuiTest, public ::testing::WithParamInterface<PlacementCase>
{
protected:
    // Both kinds come out 80 x 40: the layout through setSize, the image through the size of its
    // texture.
    ui::Widget* makeParent(ParentKind kind)
    {
        if (kind == LAYOUT_PARENT) {
            ui::Layout* pLayout = ui::Layout::create();
            pLayout->setSize(CCSize(80, 40));
            return pLayout;
        }
        ui::ImageView* pImage = ui::ImageView::create();
        pImage->loadTexture(image("bg.png", 80, 40).c_str());
        return pImage;
    }

    // An unsized label whose position point is the point checked in the world.
    static ui::Label* childAt(const CCPoint& position)
    {
        ui::Label* pLabel = ui::Label::create();
        pLabel->setPosition(position);
        return pLabel;
    }
};

// With anchor (0.5, 0.5) the parent covers (160, 80)-(240, 120). A child at (0, 0) then lands at
// (200, 100) in an image but at (160, 80) in a layout.
TEST_P(ChildPlacementTest, ChildrenStartFromTheAnchorExceptInLayouts)
{
    const PlacementCase& c = GetParam();
    ui::Widget* pParent = makeParent(c.parent);
    pParent->setAnchorPoint(c.anchor);
    pParent->setPosition(CCPoint(200, 100));
    ui::Label* pAtOrigin = childAt(CCPointZero);
    ui::Label* pAt10And5 = childAt(CCPoint(10, 5));
    pParent->addChild(pAtOrigin);
    pParent->addChild(pAt10And5);
    // A plain node attached with addNode has to follow the same placement rule as a child widget.
    CCNode* pNode = CCNode::create();
    pNode->setPosition(CCPoint(10, 5));
    pParent->addNode(pNode);

    expectNear(pAtOrigin->getWorldPosition(), c.worldOfChildAt0And0);
    expectNear(pAt10And5->getWorldPosition(), c.worldOfChildAt10And5);
    expectNear(pNode->convertToWorldSpace(CCPointZero), c.worldOfChildAt10And5);
    // The way back from world to node space must undo the same shift, or the two conversions would
    // disagree.
    expectNear(pAt10And5->convertToNodeSpace(c.worldOfChildAt10And5), CCPointZero);
    EXPECT_TRUE(pAt10And5->getPosition().equals(CCPoint(10, 5)));
    EXPECT_TRUE(pNode->getPosition().equals(CCPoint(10, 5)));

    // The parent itself and its renderer stay where they were: (0, 0, size) from its bottom-left corner.
    const CCPoint bottomLeft(200 - 80 * c.anchor.x, 100 - 40 * c.anchor.y);
    // Only children are shifted. For an image with anchor (1, 1) its own origin is still the
    // corner (120, 60), while its children start from (200, 100).
    expectNear(pParent->convertToWorldSpace(CCPointZero), bottomLeft);
    CCNode* pRenderer = pParent->getVirtualRenderer();
    expectNear(pRenderer->convertToWorldSpace(CCPointZero), bottomLeft);
    expectNear(pRenderer->convertToWorldSpace(CCPoint(80, 40)), bottomLeft + CCPoint(80, 40));
    // One point inside and one point outside the corner pin the touch area to the drawn rectangle.
    EXPECT_TRUE(pParent->hitTest(bottomLeft + CCPoint(1, 1)));
    EXPECT_FALSE(pParent->hitTest(bottomLeft - CCPoint(1, 1)));
}

// For images the anchor cancels out, so the three rows expect the same points. For layouts the
// start is (200 - 80 * x, 100 - 40 * y), which gives (120, 60) for anchor (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Anchors, ChildPlacementTest,
    ::testing::Values(PlacementCase{IMAGE_PARENT, CCPoint(0, 0), CCPoint(200, 100), CCPoint(210, 105)},
                      PlacementCase{IMAGE_PARENT, CCPoint(0.5f, 0.5f), CCPoint(200, 100), CCPoint(210, 105)},
                      PlacementCase{IMAGE_PARENT, CCPoint(1, 1), CCPoint(200, 100), CCPoint(210, 105)},
                      PlacementCase{LAYOUT_PARENT, CCPoint(0, 0), CCPoint(200, 100), CCPoint(210, 105)},
                      PlacementCase{LAYOUT_PARENT, CCPoint(0.5f, 0.5f), CCPoint(160, 80), CCPoint(170, 85)},
                      PlacementCase{LAYOUT_PARENT, CCPoint(1, 1), CCPoint(120, 60), CCPoint(130, 65)}));

class ChildInImageTest : public GuiTest
{
protected:
    void SetUp() override
    {
        m_pGroup = stage();
        // Covers (200, 150)-(400, 250) in the world; its children start from (300, 200).
        m_pImage = ui::ImageView::create();
        m_pImage->loadTexture(image("board.png", 200, 100).c_str());
        m_pImage->setPosition(CCPoint(300, 200));
        m_pGroup->addWidget(m_pImage);
    }

    // The button is 60 x 30, centred on the position, and already reports to m_recorder. The
    // caller still has to add it to a parent.
    ui::Button* button(const char* name, const CCPoint& position)
    {
        ui::Button* pButton = ui::Button::create();
        pButton->setName(name);
        pButton->loadTextureNormal(image("close.png", 60, 30).c_str());
        pButton->setPosition(position);
        m_recorder.listenTo(pButton);
        return pButton;
    }

    ui::TouchGroup* m_pGroup = NULL;
    ui::ImageView* m_pImage = NULL;
    EventRecorder m_recorder;
};

TEST_F(ChildInImageTest, ButtonIsHitWhereItIsSeenNotFromTheImageCorner)
{
    // Seen at (320, 205)-(380, 235); from the corner it would be at (220, 155)-(280, 185).
    ui::Button* pClose = button("close", CCPoint(50, 20));
    m_pImage->addChild(pClose);

    // Inside the rectangle counted from the corner but outside the real one, so nothing may be
    // recorded.
    m_touch.tap(CCPoint(250, 170));
    EXPECT_THAT(m_recorder.take(), IsEmpty());

    m_touch.tap(CCPoint(375, 230));
    EXPECT_THAT(m_recorder.take(), ElementsAre("close BEGAN", "close ENDED"));
    EXPECT_TRUE(pClose->getPosition().equals(CCPoint(50, 20)));
}

TEST_F(ChildInImageTest, NestedWidgetsComposeTheirAnchorsAndScales)
{
    m_pImage->setScale(2);
    // Its anchor lands at (300, 200) + 2 * (50, 20).
    ui::Button* pButton = button("ok", CCPoint(50, 20));
    // The position now marks the button's top-left corner, and the title is placed from that same
    // corner.
    pButton->setAnchorPoint(CCPoint(0, 1));
    m_pImage->addChild(pButton);
    ui::Label* pTitle = ui::Label::create();
    pTitle->setPosition(CCPoint(10, -5));
    pButton->addChild(pTitle);

    expectNear(pButton->getWorldPosition(), CCPoint(400, 240));
    // The image's scale reaches the grandchild: (400, 240) + 2 * (10, -5) = (420, 230).
    expectNear(pTitle->getWorldPosition(), CCPoint(420, 230));
    expectNear(pTitle->convertToNodeSpace(CCPoint(420, 230)), CCPointZero);
    EXPECT_TRUE(pTitle->getPosition().equals(CCPoint(10, -5)));
}

TEST_F(ChildInImageTest, LayoutInsideAnImageStartsAtTheAnchorAndPlacesItsOwnChildrenFromItsCorner)
{
    ui::Layout* pPanel = ui::Layout::create();
    pPanel->setSize(CCSize(100, 50));
    pPanel->setPosition(CCPoint(-50, -25));
    m_pImage->addChild(pPanel);
    // The panel covers (250, 175)-(350, 225); the button's centre is 10 right of its corner.
    ui::Button* pButton = button("inner", CCPoint(10, 25));
    pPanel->addChild(pButton);

    expectNear(pPanel->convertToWorldSpace(CCPointZero), CCPoint(250, 175));
    // The two rules meet here: the panel's corner is (300, 200) + (-50, -25), and the button
    // counts from that corner, (250, 175) + (10, 25).
    expectNear(pButton->getWorldPosition(), CCPoint(260, 200));
    m_touch.tap(CCPoint(285, 210));
    EXPECT_THAT(m_recorder.take(), ElementsAre("inner BEGAN", "inner ENDED"));
}

TEST_F(ChildInImageTest, ChildFollowsWhenTheParentAnchorChanges)
{
    ui::Label* pLabel = ui::Label::create();
    pLabel->setPosition(CCPoint(10, 5));
    m_pImage->addChild(pLabel);

    // The image now covers (300, 200)-(500, 300) and its anchor is its bottom-left corner.
    m_pImage->setAnchorPoint(CCPointZero);

    // The label was added before the anchor changed, so an offset fixed at addChild time would be
    // stale. Its world position is still the anchor point (300, 200) plus (10, 5), although the
    // image itself has moved.
    expectNear(pLabel->getWorldPosition(), CCPoint(310, 205));
    EXPECT_TRUE(pLabel->getPosition().equals(CCPoint(10, 5)));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
