/*
 * Checks how widgets are kept in a tree, found in it and laid out by it. The fixture builds a
 * small tree with two equal targets at different depths, so that the order of a search shows in
 * its result. Widgets, plain nodes and a widget's own renderer are kept apart: the first two have
 * separate lists, and the renderer appears in neither. The tests go through the widget calls and
 * through a plain CCNode pointer, and expect the same lists behind both.
 */
#include "GuiTestSupport.h"
#include "UIButton.h"
#include "UIHelper.h"
#include "UIImageView.h"
#include "UILayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>

namespace cocos2d {
namespace testing {
namespace {

// Sets all three search keys at once and returns the widget, so creation and naming fit in one
// expression. The result has the base type, so a caller that needs the exact class casts it back.
ui::Widget* named(ui::Widget* pWidget, const char* name, int tag = kCCNodeTagInvalid, int actionTag = 0)
{
    pWidget->setName(name);
    pWidget->setTag(tag);
    pWidget->setActionTag(actionTag);
    return pWidget;
}

class WidgetTreeTest : public GuiTest
{
protected:
    // root
    //   a
    //     target (tag 7, action tag 70)   <- first depth-first match
    //   target (tag 7, action tag 70)
    void SetUp() override
    {
        // The cast holds because the object was just made as a Layout. The root is not retained:
        // it lives until the autorelease pool is drained, so a test that runs frames would have to
        // retain it first.
        m_pRoot = static_cast<ui::Layout*>(named(ui::Layout::create(), "root", 1, 10));
        m_pA = named(ui::Layout::create(), "a", 2, 20);
        m_pDeep = named(ui::Widget::create(), "target", 7, 70);
        m_pShallow = named(ui::Widget::create(), "target", 7, 70);
        // "a" goes in before the shallow target. This order makes the search go down through "a"
        // and meet the deep target first.
        m_pRoot->addChild(m_pA);
        m_pA->addChild(m_pDeep);
        m_pRoot->addChild(m_pShallow);
    }

    ui::Layout* m_pRoot = NULL;
    ui::Widget* m_pA = NULL;
    ui::Widget* m_pDeep = NULL;
    ui::Widget* m_pShallow = NULL;
};

TEST_F(WidgetTreeTest, SeekByNameFindsTheRootFirstThenDepthFirstInChildOrder)
{
    EXPECT_EQ(m_pRoot, ui::UIHelper::seekWidgetByName(m_pRoot, "root"));
    // Both targets match. The deep one wins because the subtree of "a" is searched in full before
    // the next child of the root.
    EXPECT_EQ(m_pDeep, ui::UIHelper::seekWidgetByName(m_pRoot, "target"));
    EXPECT_EQ(m_pA, ui::UIHelper::seekWidgetByName(m_pRoot, "a"));
    EXPECT_EQ(NULL, ui::UIHelper::seekWidgetByName(m_pRoot, "absent"));
    // A missing name or a missing root gives NULL instead of failing.
    EXPECT_EQ(NULL, ui::UIHelper::seekWidgetByName(m_pRoot, NULL));
    EXPECT_EQ(NULL, ui::UIHelper::seekWidgetByName(NULL, "root"));

    // Now the root matches too, and it is tested before its children.
    m_pRoot->setName("target");
    EXPECT_EQ(m_pRoot, ui::UIHelper::seekWidgetByName(m_pRoot, "target"));
}

TEST_F(WidgetTreeTest, SeekByTagAndActionTagFollowTheSameOrder)
{
    EXPECT_EQ(m_pDeep, ui::UIHelper::seekWidgetByTag(m_pRoot, 7));
    EXPECT_EQ(m_pRoot, ui::UIHelper::seekWidgetByTag(m_pRoot, 1));
    EXPECT_EQ(NULL, ui::UIHelper::seekWidgetByTag(m_pRoot, 99));
    EXPECT_EQ(m_pDeep, ui::UIHelper::seekActionWidgetByActionTag(m_pRoot, 70));
    EXPECT_EQ(m_pA, ui::UIHelper::seekActionWidgetByActionTag(m_pRoot, 20));
    EXPECT_EQ(NULL, ui::UIHelper::seekActionWidgetByActionTag(m_pRoot, 99));
}

TEST_F(WidgetTreeTest, ChildrenListWidgetsOnlyAndNodesListPlainNodesOnly)
{
    CCNode* pPlain = CCNode::create();
    m_pRoot->addNode(pPlain);
    // The background picture adds a renderer to the layout. The counts below must not change
    // because of it: two widgets, one plain node.
    m_pRoot->setBackGroundImage(image("bg.png", 20, 20).c_str());

    ASSERT_EQ(2u, m_pRoot->getChildrenCount());
    EXPECT_EQ(m_pA, m_pRoot->getChildren()->objectAtIndex(0));
    EXPECT_EQ(m_pShallow, m_pRoot->getChildren()->objectAtIndex(1));
    ASSERT_EQ(1u, m_pRoot->getNodes()->count());
    EXPECT_EQ(pPlain, m_pRoot->getNodes()->objectAtIndex(0));
    // Being in a separate list does not change the parent link, which still points at the widget.
    EXPECT_EQ(m_pRoot, pPlain->getParent());
    EXPECT_EQ(m_pA, m_pRoot->getChildByName("a"));
    // Direct children only: the deeper match is not seen.
    EXPECT_EQ(m_pShallow, m_pRoot->getChildByName("target"));
}

TEST_F(WidgetTreeTest, RendererBelongsToNeitherList)
{
    ui::ImageView* pImage = ui::ImageView::create();
    pImage->loadTexture(image("icon.png", 30, 20).c_str());

    EXPECT_EQ(0u, pImage->getChildrenCount());
    EXPECT_EQ(0u, pImage->getNodes()->count());
    ASSERT_NE(nullptr, pImage->getVirtualRenderer());
    // The renderer hangs in the node tree under its widget even though neither list shows it. A
    // layout has no separate one and returns itself.
    EXPECT_EQ(pImage, pImage->getVirtualRenderer()->getParent());
    EXPECT_EQ(m_pRoot, m_pRoot->getVirtualRenderer());
}

TEST_F(WidgetTreeTest, WrongKindOfChildAsserts)
{
    EXPECT_THROW(m_pRoot->addChild(CCNode::create()), CCAssertionError);
    EXPECT_THROW(m_pRoot->addNode(ui::Widget::create()), CCAssertionError);
    // The refused calls must leave both lists as they were, with nothing half added.
    EXPECT_EQ(2u, m_pRoot->getChildrenCount());
    EXPECT_EQ(0u, m_pRoot->getNodes()->count());
}

TEST_F(WidgetTreeTest, RemovalsKeepTheListsApart)
{
    CCNode* pPlain = CCNode::create();
    m_pRoot->addNode(pPlain, 0, 5);

    m_pRoot->removeChild(m_pA);
    EXPECT_EQ(1u, m_pRoot->getChildrenCount());
    // The removed widget can still be read here, because the autorelease pool holds it until it is
    // drained.
    EXPECT_EQ(NULL, m_pA->getParent());

    m_pRoot->removeAllChildren();
    EXPECT_EQ(0u, m_pRoot->getChildrenCount());
    // Removing all the widgets leaves the plain node with tag 5 in place.
    EXPECT_EQ(pPlain, m_pRoot->getNodeByTag(5));

    m_pRoot->addChild(m_pShallow);
    // The other way round: clearing the nodes must not touch the widget that was just put back.
    m_pRoot->removeAllNodes();
    EXPECT_EQ(0u, m_pRoot->getNodes()->count());
    EXPECT_EQ(1u, m_pRoot->getChildrenCount());
}

// Code that holds a widget as a node (a parent's loop, the scene tree) adds, finds and removes through
// the widget's own lists.
TEST_F(WidgetTreeTest, TreeCallsThroughTheNodeUseTheWidgetsLists)
{
    CCNode* pPlain = CCNode::create();
    m_pRoot->addNode(pPlain, 0, 5);
    // The same object through its base type, so each call below depends on the widget overriding
    // the node's virtual method.
    CCNode* pAsNode = m_pRoot;

    // Only direct children are looked at, so tag 7 gives the shallow target, not the deep one.
    EXPECT_EQ(m_pShallow, pAsNode->getChildByTag(7));
    EXPECT_EQ(m_pA, pAsNode->getChildByTag(2));
    // Tag 5 belongs to a plain node. It is not in the widget list, so it is not found as a child.
    EXPECT_EQ(NULL, pAsNode->getChildByTag(5));
    EXPECT_THROW(pAsNode->addChild(CCNode::create()), CCAssertionError);

    ui::Widget* pAdded = named(ui::Widget::create(), "added", 9, 90);
    pAsNode->addChild(pAdded);
    ASSERT_EQ(3u, m_pRoot->getChildrenCount());
    EXPECT_EQ(pAdded, m_pRoot->getChildByTag(9));

    pAsNode->removeChild(m_pA);
    EXPECT_EQ(2u, m_pRoot->getChildrenCount());
    EXPECT_EQ(NULL, pAsNode->getChildByTag(2));
    pAsNode->removeAllChildren();
    EXPECT_EQ(0u, m_pRoot->getChildrenCount());
    EXPECT_EQ(pPlain, m_pRoot->getNodeByTag(5));
    EXPECT_EQ(m_pRoot, pPlain->getParent());
}

TEST_F(WidgetTreeTest, ChildrenFollowDrawingOrderAfterAVisit)
{
    m_pA->setZOrder(3);

    // Changing the order does not sort the list at once; "a" is still first until the next visit
    // sorts it. Code that walks the children by index can therefore see the old order within a
    // frame.
    EXPECT_EQ(m_pA, m_pRoot->getChildren()->objectAtIndex(0));
    m_pRoot->visit();
    EXPECT_EQ(m_pShallow, m_pRoot->getChildren()->objectAtIndex(0));
    EXPECT_EQ(m_pA, m_pRoot->getChildren()->objectAtIndex(1));
}

TEST_F(WidgetTreeTest, ExactClassesAreTellableByTypeid)
{
    ui::Widget* pPageView = ui::PageView::create();
    ui::Widget* pLayout = ui::Layout::create();
    ui::Widget* pButton = ui::Button::create();

    EXPECT_TRUE(typeid(*pLayout) == typeid(ui::Layout));
    // A page view is a kind of layout, so dynamic_cast accepts it, while typeid compares the exact
    // class. Code that must treat the two differently needs typeid.
    EXPECT_FALSE(typeid(*pPageView) == typeid(ui::Layout));
    EXPECT_TRUE(dynamic_cast<ui::Layout*>(pPageView) != NULL);
    EXPECT_TRUE(typeid(*pButton) == typeid(ui::Button));
    EXPECT_EQ("PageView", pPageView->getDescription());
    EXPECT_EQ("Layout", pLayout->getDescription());
    EXPECT_EQ("Button", pButton->getDescription());
}

TEST_F(WidgetTreeTest, PercentSizeAndPositionFollowTheParent)
{
    m_pRoot->setSize(CCSize(400, 300));
    // Turned off first so that the widget's own size setting counts, not the size of its content.
    m_pShallow->ignoreContentAdaptWithSize(false);
    m_pShallow->setSizeType(ui::SIZE_PERCENT);
    m_pShallow->setSizePercent(CCPoint(0.5f, 0.1f));
    m_pShallow->setPositionType(ui::POSITION_PERCENT);
    m_pShallow->setPositionPercent(CCPoint(0.25f, 1.0f));

    // 0.5 x 400 = 200 and 0.1 x 300 = 30. The position below is 0.25 x 400 = 100 and 1.0 x 300 =
    // 300.
    EXPECT_TRUE(m_pShallow->getSize().equals(CCSize(200, 30)));
    EXPECT_TRUE(m_pShallow->getPosition().equals(CCPoint(100, 300)));

    // Doubling the parent must update size and position without the percentages being set again.
    m_pRoot->setSize(CCSize(800, 600));
    EXPECT_TRUE(m_pShallow->getSize().equals(CCSize(400, 60)));
    EXPECT_TRUE(m_pShallow->getPosition().equals(CCPoint(200, 600)));
}

TEST_F(WidgetTreeTest, WorldPositionIsWhereThePositionPointLies)
{
    m_pRoot->setPosition(CCPoint(10, 20));
    m_pShallow->setPosition(CCPoint(5, 6));

    // The root has no parent, so its position is the whole offset: 10 + 5 = 15 and 20 + 6 = 26.
    EXPECT_TRUE(m_pShallow->getWorldPosition().equals(CCPoint(15, 26)));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
