/*
 * Checks how a menu lays out its items and turns touches into selecting, unselecting and
 * activating them. Items that write each call into a shared list make the exact order visible, and
 * a test compares the whole list after playing a tap or drag. Most touches go through the scene,
 * where the fixture registers the menu; a few call the menu's touch method directly to read
 * whether it accepts the touch. Further tests cover removal of items or the menu during a touch,
 * item images, and toggles.
 */
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCTouch.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

// Calls in the order they happened, each as "name call".
typedef std::vector<std::string> Calls;

// A plain node of a given size standing in for an item image.
CCNode* imageOfSize(float width, float height)
{
    CCNode* pImage = CCNode::create();
    pImage->setContentSize(CCSize(width, height));
    return pImage;
}

// A menu item that notes each call before passing it on to the base class. It is also its own
// target, so its handler shows that the menu item passes itself as the sender.
class RecordingItem : public CCMenuItemSprite
{
public:
    static RecordingItem* create(Calls* pCalls, const std::string& name)
    {
        RecordingItem* pItem = new RecordingItem(pCalls, name);
        // The three images have equal sizes, so a change of state never changes the area that can
        // be touched.
        pItem->initWithNormalSprite(imageOfSize(100, 40), imageOfSize(100, 40), imageOfSize(100, 40), pItem,
                                    menu_selector(RecordingItem::onActivated));
        pItem->autorelease();
        return pItem;
    }
    void selected() override
    {
        m_pCalls->push_back(m_strName + " selected");
        CCMenuItemSprite::selected();
    }
    void unselected() override
    {
        m_pCalls->push_back(m_strName + " unselected");
        CCMenuItemSprite::unselected();
    }
    void activate() override
    {
        // Written before the base call, which runs the handler. That is why "activate" stands
        // before "handler" in the list.
        m_pCalls->push_back(m_strName + " activate");
        CCMenuItemSprite::activate();
    }
    void onActivated(CCObject* pSender)
    {
        m_pCalls->push_back(m_strName + (pSender == this ? " handler" : " handler from elsewhere"));
    }

private:
    RecordingItem(Calls* pCalls, const std::string& name) : m_pCalls(pCalls), m_strName(name) {}
    // Not owned: the list belongs to the fixture and must outlive the item.
    Calls* m_pCalls;
    std::string m_strName;
};

class MenuTest : public HarnessTest
{
protected:
    void SetUp() override
    {
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    // A menu at the window centre (480, 320) with the items in a column: the first centred at
    // (480, 365), the second at (480, 320), the third at (480, 275).
    CCMenu* showMenu(CCMenuItem* first, CCMenuItem* second = NULL, CCMenuItem* third = NULL)
    {
        // The list of items ends at the first NULL, so items left out by the caller simply shorten
        // the menu.
        CCMenu* pMenu = CCMenu::create(first, second, third, NULL);
        pMenu->alignItemsVertically();
        m_pScene->addChild(pMenu);
        // Being a child of the scene is not enough here; the menu is registered as well so that
        // driven touches reach it.
        m_pScene->addTouchableNode(pMenu);
        return pMenu;
    }

    CCScene* m_pScene = nullptr;
    TouchDriver m_touch;
    Calls m_calls;
};

TEST_F(MenuTest, NewMenuStandsAtTheWindowCentre)
{
    CCMenu* pMenu = CCMenu::create();
    EXPECT_TRUE(pMenu->getPosition().equals(CCPoint(480, 320)));
    EXPECT_TRUE(pMenu->getContentSize().equals(CCSize(960, 640)));
    // With the anchor ignored, the menu's origin lies at its position. An item at (0, 0) therefore
    // appears at the centre of the 960 x 640 window.
    EXPECT_TRUE(pMenu->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(pMenu->isTouchEnabled());
    EXPECT_TRUE(pMenu->isCascadeOpacityEnabled());
}

TEST_F(MenuTest, AlignmentCentresItemsOnTheMenuOrigin)
{
    CCMenuItem* a = RecordingItem::create(&m_calls, "a");
    CCMenuItem* b = RecordingItem::create(&m_calls, "b");
    CCMenuItem* c = RecordingItem::create(&m_calls, "c");
    c->setScale(0.5f);
    CCMenu* pMenu = CCMenu::create(a, b, c, NULL);
    pMenu->alignItemsVertically();  // heights 40, 40, 20 with padding 5: 110 in all
    // The column runs from 55 down to -55. "a" takes 55 to 15, centre 35; after the padding "b"
    // takes 10 to -30, centre -10; "c", scaled to 20 high, takes -35 to -55, centre -45.
    EXPECT_TRUE(a->getPosition().equals(CCPoint(0, 35)));
    EXPECT_TRUE(b->getPosition().equals(CCPoint(0, -10)));
    EXPECT_TRUE(c->getPosition().equals(CCPoint(0, -45)));
    pMenu->alignItemsHorizontallyWithPadding(10);  // widths 100, 100, 50 with padding 10: 270
    // The row runs from -135 to 135: "a" is centred at -135 + 50 = -85, "b" starts at -25 and is
    // centred at 25, and "c", 50 wide after scaling, starts at 85 and is centred at 110.
    EXPECT_TRUE(a->getPosition().equals(CCPoint(-85, 0)));
    EXPECT_TRUE(b->getPosition().equals(CCPoint(25, 0)));
    EXPECT_TRUE(c->getPosition().equals(CCPoint(110, 0)));
}

TEST_F(MenuTest, TapSelectsUnselectsThenActivates)
{
    showMenu(RecordingItem::create(&m_calls, "a"), RecordingItem::create(&m_calls, "b"));
    m_touch.tap(CCPoint(480, 342));  // on "a" (342.5 +- 20)
    // The item is unselected before it is activated, so a handler finds it already back in its
    // normal state.
    EXPECT_EQ(m_calls, Calls({"a selected", "a unselected", "a activate", "a handler"}));
}

TEST_F(MenuTest, DragOffBeforeReleaseDoesNotActivate)
{
    showMenu(RecordingItem::create(&m_calls, "a"));
    // Leaving the item unselects it, and the release over empty space then has nothing to
    // activate.
    m_touch.drag(CCPoint(480, 320), CCPoint(800, 320), 3);
    EXPECT_EQ(m_calls, Calls({"a selected", "a unselected"}));
}

TEST_F(MenuTest, DragOntoAnotherItemMovesTheSelection)
{
    showMenu(RecordingItem::create(&m_calls, "a"), RecordingItem::create(&m_calls, "b"));
    // Two items of 40 with padding 5 are centred at 342.5 and 297.5. The drag goes from one to the
    // other in a single step, so the old item must be unselected before the new one is selected.
    m_touch.drag(CCPoint(480, 342), CCPoint(480, 298), 1);
    EXPECT_EQ(m_calls,
              Calls({"a selected", "a unselected", "b selected", "b unselected", "b activate", "b handler"}));
}

TEST_F(MenuTest, DisabledItemOrMenuTakesNothing)
{
    RecordingItem* pItem = RecordingItem::create(&m_calls, "a");
    CCMenu* pMenu = showMenu(pItem);
    pItem->setEnabled(false);
    CCTouch touch;
    // At the centre the height is 320 counted from the top or from the bottom of the 640 high
    // window, so view and world coordinates agree.
    touch.setTouchInfo(0, 480, 320);  // view coordinates: the window centre
    // Refusing the touch matters as well as not activating: a refused touch is not claimed by the
    // menu.
    EXPECT_FALSE(pMenu->ccTouchBegan(&touch, NULL));
    m_touch.tap(CCPoint(480, 320));
    EXPECT_TRUE(m_calls.empty());

    pItem->setEnabled(true);
    pMenu->setEnabled(false);
    m_touch.tap(CCPoint(480, 320));
    EXPECT_TRUE(m_calls.empty());
    pMenu->setEnabled(true);
    m_touch.tap(CCPoint(480, 320));
    // The list was never cleared, so it also proves that the two earlier taps added nothing.
    EXPECT_EQ(m_calls, Calls({"a selected", "a unselected", "a activate", "a handler"}));
}

TEST_F(MenuTest, HiddenAncestorRefusesTheTouch)
{
    CCNode* pHolder = CCNode::create();
    m_pScene->addChild(pHolder);
    CCMenu* pMenu = CCMenu::create(RecordingItem::create(&m_calls, "a"), NULL);
    pHolder->addChild(pMenu);
    // The menu itself stays visible; only its parent is hidden, so the menu has to check its
    // ancestors.
    pHolder->setVisible(false);
    CCTouch touch;
    touch.setTouchInfo(0, 480, 320);
    EXPECT_FALSE(pMenu->ccTouchBegan(&touch, NULL));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(MenuTest, SecondTouchIsRefusedWhileTracking)
{
    CCMenu* pMenu = showMenu(RecordingItem::create(&m_calls, "a"));
    m_touch.began(0, CCPoint(480, 320));
    CCTouch second;
    second.setTouchInfo(1, 480, 320);
    // Touch 0 is still down, and a menu follows one touch at a time.
    EXPECT_FALSE(pMenu->ccTouchBegan(&second, NULL));
    // Cancelling unselects the item without activating it and makes the menu ready for the next
    // touch.
    m_touch.cancelled(0, CCPoint(480, 320));
    EXPECT_EQ(m_calls, Calls({"a selected", "a unselected"}));
    EXPECT_EQ(pMenu->getState(), kCCMenuStateWaiting);
}

TEST_F(MenuTest, ItemsRemovedAllAtOnceWhileTrackingAreNotTouchedAgain)
{
    CCMenu* pMenu = showMenu(RecordingItem::create(&m_calls, "a"));
    m_touch.began(0, CCPoint(480, 320));
    pMenu->removeAllChildrenWithCleanup(true);
    m_harness.drainPool();  // the removed item dies here
    m_touch.ended(0, CCPoint(480, 320));
    // There is no "unselected" entry: the menu must forget the selected item when its children are
    // removed, because by the time the touch ends that item has been destroyed.
    EXPECT_EQ(m_calls, Calls({"a selected"}));
    EXPECT_EQ(pMenu->getState(), kCCMenuStateWaiting);
}

// Removes the menu from inside the item's handler.
class ClosingTarget : public CCObject
{
public:
    // Filled in after creation, since the item needs its target before the menu that holds the
    // item can exist.
    CCMenu* pMenu = nullptr;
    int closed = 0;
    void close(CCObject*)
    {
        pMenu->removeFromParent();
        ++closed;
    }
};

TEST_F(MenuTest, HandlerMayRemoveTheMenu)
{
    ClosingTarget target;
    CCMenuItem* pItem =
        CCMenuItemSprite::create(imageOfSize(100, 40), NULL, &target, menu_selector(ClosingTarget::close));
    target.pMenu = showMenu(pItem);
    m_touch.tap(CCPoint(480, 320));
    EXPECT_EQ(target.closed, 1);
    // The menu left the scene while it was still handling the touch that ended.
    EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
    // Runs one more frame after the removal, so that anything still referring to the menu would
    // show up here.
    m_harness.step();
}

TEST_F(MenuTest, ItemSpriteShowsTheImageOfItsState)
{
    CCNode* normal = imageOfSize(60, 30);
    CCNode* selected = imageOfSize(70, 35);
    CCNode* disabled = imageOfSize(60, 30);
    CCMenuItemSprite* pItem = CCMenuItemSprite::create(normal, selected, disabled);
    EXPECT_TRUE(pItem->getContentSize().equals(CCSize(60, 30)));
    // All three images are children at the same time; a state is shown by switching their
    // visibility, not by swapping children. The content size comes from the normal image.
    EXPECT_EQ(pItem->getChildrenCount(), 3u);
    // Gives one letter for each visible image, so two images shown at once would appear as two
    // letters and fail the check.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "N" : "") + (selected->isVisible() ? "S" : "") +
               (disabled->isVisible() ? "D" : "");
    };
    EXPECT_EQ(shown(), "N");
    pItem->selected();
    EXPECT_EQ(shown(), "S");
    pItem->unselected();
    pItem->setEnabled(false);
    EXPECT_EQ(shown(), "D");
    pItem->setEnabled(true);
    EXPECT_EQ(shown(), "N");

    CCMenuItemSprite* pOnlyNormal = CCMenuItemSprite::create(imageOfSize(10, 10), NULL);
    pOnlyNormal->selected();
    // Without a selected image the normal one has to stay visible, or the pressed item would
    // vanish.
    EXPECT_TRUE(pOnlyNormal->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ItemImageNeedsItsNormalFile)
{
    // Makes the bare file names below resolve to the folder where the picture is written.
    m_harness.setResourceRoot(m_harness.writablePath());
    ASSERT_TRUE(writePng(m_harness.writablePath() + "button.png", 80, 24));
    CCMenuItemImage* pItem = CCMenuItemImage::create("button.png", "absent_pressed.png");
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->getContentSize().equals(CCSize(80, 24)));
    // A missing pressed picture is tolerated and leaves that image empty. A missing normal picture
    // makes create() return null, even when the pressed one exists.
    EXPECT_EQ(pItem->getSelectedImage(), nullptr);
    EXPECT_EQ(CCMenuItemImage::create("absent.png", "button.png"), nullptr);
}

class ToggleTarget : public CCObject
{
public:
    std::vector<unsigned int> seen;
    void toggled(CCObject* pSender)
    {
        // Reads the index at the moment of the call, which shows whether the toggle moved on
        // before or after calling the handler.
        seen.push_back(static_cast<CCMenuItemToggle*>(pSender)->getSelectedIndex());
    }
};

TEST_F(MenuTest, ToggleAdvancesBeforeCallingTheHandler)
{
    ToggleTarget target;
    CCMenuItem* on = CCMenuItemSprite::create(imageOfSize(40, 20), NULL);
    CCMenuItem* off = CCMenuItemSprite::create(imageOfSize(50, 20), NULL);
    CCMenuItem* mute = CCMenuItemSprite::create(imageOfSize(60, 20), NULL);
    CCMenuItemToggle* pToggle = CCMenuItemToggle::createWithTarget(
        &target, menu_selector(ToggleTarget::toggled), on, off, mute, NULL);
    EXPECT_EQ(pToggle->getSelectedIndex(), 0u);
    EXPECT_EQ(pToggle->selectedItem(), on);
    EXPECT_EQ(pToggle->getSubItems()->count(), 3u);

    pToggle->activate();
    pToggle->activate();
    pToggle->activate();
    // Starting from 0, the handler sees 1, then 2, then 0 again: the index wraps around after the
    // third item.
    EXPECT_EQ(target.seen, std::vector<unsigned int>({1, 2, 0}));

    pToggle->setSelectedIndex(1);
    // Still three calls: setting the index from code does not run the handler.
    EXPECT_EQ(target.seen.size(), 3u);
    EXPECT_EQ(pToggle->selectedItem(), off);
    EXPECT_TRUE(pToggle->getContentSize().equals(CCSize(50, 20)));
    // Only the chosen item is a child of the toggle, and the toggle takes its size, 50 x 20. The
    // others have no parent but remain in the list of sub-items.
    EXPECT_EQ(pToggle->getChildrenCount(), 1u);
    EXPECT_EQ(off->getParent(), pToggle);
    EXPECT_EQ(on->getParent(), nullptr);
}

TEST_F(MenuTest, ToggleInAMenuAdvancesOnTap)
{
    ToggleTarget target;
    CCMenuItemToggle* pToggle = CCMenuItemToggle::createWithTarget(
        &target, menu_selector(ToggleTarget::toggled), CCMenuItemSprite::create(imageOfSize(40, 40), NULL),
        CCMenuItemSprite::create(imageOfSize(40, 40), NULL), NULL);
    showMenu(pToggle);
    m_touch.tap(CCPoint(480, 320));
    EXPECT_EQ(target.seen, std::vector<unsigned int>({1}));
    // The toggle itself ends unselected after the tap; what changed is its index.
    EXPECT_FALSE(pToggle->isSelected());
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
