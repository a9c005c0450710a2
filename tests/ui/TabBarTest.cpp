/*
 * Checks tab bars built over the widgets of a loaded layout, and the row of page dots. Tab tests
 * build a bar from widget names, then drive it by index, by synthetic taps or by direct calls to
 * its touch handler, and read the result from icons, label colours, positions and a recording
 * listener. Tabs are numbered from 1 while the item and label vectors start at 0, and dots are
 * numbered from 0. Tests that expect an exact list of notifications depend on whether the listener
 * is added before or after the first update.
 */
#include "GameUI/Component/CCTabBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameCache/GUIFileCache.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/TableViewBar.h"
#include "GameUI/Component/UITipTab.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

const char* kLayout = "Common/TableViewBar.ExportJson";

// Entry i of both vectors belongs to the same notification. Repeats are kept, so a test can tell
// one notification from two.
class SelectionRecorder : public ITabBarEvent
{
public:
    void onSelectItem(CCTabBar* pBar, int nIndex) override
    {
        bars.push_back(pBar);
        indexes.push_back(nIndex);
    }
    std::vector<CCTabBar*> bars;
    std::vector<int> indexes;
};

bool sameColor(const ccColor3B& left, const ccColor3B& right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

class TabBarTest : public ::testing::Test
{
protected:
    TabBarTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // Under a route node, as boards show their layers, so synthetic taps reach the tabs.
        CCWidgetLayer* pLayer = CCWidgetLayer::create(kLayout);
        m_pRoot = pLayer->getRootUIWidget();
        CCScene* pScene = CCScene::create();
        TouchRouteNode* pRoute = TouchRouteNode::create();
        pScene->addChild(pRoute);
        pRoute->addChild(pLayer);
        m_harness.runScene(pScene);
    }

    // The hero-category bar as its owners build it.
    template <class Bar>
    Bar* makeBar()
    {
        // A name's place in the list gives its tab number, from "all_0" as 1 to "assist_0" as 4.
        // The NULL ends the variadic list and must stay last.
        Bar* pBar = Bar::create("", m_pRoot, "all_0", "alive_0", "output_0", "assist_0", NULL);
        pBar->setDefaultIcon("tab_select.png", "tab_default.png");
        // Labels are matched to tabs by position, so this list has to keep the order of the names
        // given to create.
        pBar->setTextUI("all_text_0", "alive_text_0", "output_text_0", "assist_text_0", NULL);
        pBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
        return pBar;
    }

    // Which tabs show the selected icon and which labels the selected colour, as "1000".
    std::string selectionPattern(CCTabBarText* pBar)
    {
        std::string strPattern;
        // Each item and label is dereferenced, so this cannot be used on a bar with a missing tab,
        // whose slot is null.
        for (size_t i = 0; i < pBar->getItems().size(); ++i) {
            const bool bIcon = pBar->getItems()[i]->getTextureName() == "tab_select.png";
            const bool bColor = sameColor(pBar->getLabels()[i]->getColor(), gDarkYellow);
            EXPECT_EQ(bIcon, bColor) << "tab " << i + 1;
            // An unselected label must carry the grey tab colour exactly; merely differing from
            // the selected colour is not enough.
            EXPECT_TRUE(bColor || sameColor(pBar->getLabels()[i]->getColor(), gTabGrayYellow));
            strPattern += bIcon ? "1" : "0";
        }
        return strPattern;
    }

    Widget* tab(const char* pszName) { return UIHelper::seekWidgetByName(m_pRoot, pszName); }

    // Declared ahead of the harness and so destroyed after it: the tests register its address with
    // bars and do not remove it again.
    SelectionRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    Widget* m_pRoot = nullptr;
};

TEST_F(TabBarTest, NewBarSelectsTheFirstTabAndTellsListenersOnEveryUpdate)
{
    ASSERT_NE(m_pRoot, nullptr);
    CCTabBarText* pBar = makeBar<CCTabBarText>();
    // The listener is added before the first update, so that update accounts for the first entry,
    // 1.
    pBar->m_tabBarEvent.addNotifyInterface(&m_recorder, true);
    pBar->update();
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 1);
    EXPECT_EQ(selectionPattern(pBar), "1000");
    EXPECT_EQ(m_recorder.indexes, std::vector<int>{1});
    EXPECT_EQ(m_recorder.bars.front(), pBar);
    for (int nIndex = 1; nIndex <= 4; ++nIndex) EXPECT_EQ(pBar->getItems()[nIndex - 1]->getTag(), nIndex);

    pBar->setSelectPage(3);
    EXPECT_EQ(selectionPattern(pBar), "0010");
    // Selecting the selected tab again still redraws and tells.
    pBar->setSelectPage(3);
    EXPECT_EQ(m_recorder.indexes, (std::vector<int>{1, 3, 3}));
}

// With four tabs, 0 and 5 lie just outside the range at either end. Such an index is still passed
// on to listeners unchanged, and no tab keeps the look of being selected.
TEST_F(TabBarTest, IndexOfNoTabShowsEveryTabUnselected)
{
    ASSERT_NE(m_pRoot, nullptr);
    CCTabBarText* pBar = makeBar<CCTabBarText>();
    pBar->m_tabBarEvent.addNotifyInterface(&m_recorder, true);
    for (int nIndex : {0, 5, -1}) {
        pBar->setSelectPage(nIndex);
        EXPECT_EQ(selectionPattern(pBar), "0000") << nIndex;
    }
    EXPECT_EQ(m_recorder.indexes, (std::vector<int>{0, 5, -1}));
}

TEST_F(TabBarTest, TapOnAnotherVisibleTabSelectsIt)
{
    ASSERT_NE(m_pRoot, nullptr);
    CCTabBarText* pBar = makeBar<CCTabBarText>();
    pBar->update();
    // Added after the first update, so the recorder sees nothing but the changes made by taps.
    pBar->m_tabBarEvent.addNotifyInterface(&m_recorder, true);
    cocos2d::testing::TouchDriver touches;
    touches.tap(tab("output_0")->getWorldPosition());
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 3);
    EXPECT_EQ(selectionPattern(pBar), "0010");
    // The selected tab again: nothing.
    touches.tap(tab("output_0")->getWorldPosition());
    // Two taps but one entry: unlike setSelectPage, a tap on the selected tab does not notify
    // again.
    EXPECT_EQ(m_recorder.indexes, std::vector<int>{3});
    // Only the end of a touch selects.
    touches.began(0, tab("all_0")->getWorldPosition());
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 3);
    touches.ended(0, tab("all_0")->getWorldPosition());
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 1);
}

// The handler is called directly, so each refusal comes from the bar itself and not from a touch
// that failed to hit the widget.
TEST_F(TabBarTest, HiddenTabsAndDisabledTouchesSelectNothing)
{
    ASSERT_NE(m_pRoot, nullptr);
    CCTabBarText* pBar = makeBar<CCTabBarText>();
    pBar->update();
    pBar->m_tabBarEvent.addNotifyInterface(&m_recorder, true);
    pBar->showTabWithName("alive_0", false);
    EXPECT_FALSE(tab("alive_0")->isVisible());
    EXPECT_TRUE(tab("alive_text_0")->isVisible()) << "the label keeps its visibility";
    pBar->onSelect(tab("alive_0"), TOUCH_EVENT_ENDED);
    pBar->setTouchEnable(false);
    pBar->onSelect(tab("assist_0"), TOUCH_EVENT_ENDED);
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 1);
    // The update ran before the recorder was added, so an empty list shows that neither refused
    // call notified.
    EXPECT_TRUE(m_recorder.indexes.empty());
    pBar->setTouchEnable(true);
    // Touches are enabled again here, so only the event type can hold this one back.
    pBar->onSelect(tab("assist_0"), TOUCH_EVENT_MOVED);
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 1);
    pBar->onSelect(tab("assist_0"), TOUCH_EVENT_ENDED);
    EXPECT_EQ(pBar->getCurrentSelectedIndex(), 4);
}

TEST_F(TabBarTest, PackingMovesTheShownTabsIntoTheFirstPlaces)
{
    ASSERT_NE(m_pRoot, nullptr);
    // The places are read before the bar is built, since packing moves the widgets and the
    // layout's own positions could not be read from them afterwards.
    std::vector<CCPoint> tabPlaces, labelPlaces;
    for (const char* pszName : {"all_0", "alive_0", "output_0", "assist_0"})
        tabPlaces.push_back(tab(pszName)->getPosition());
    for (const char* pszName : {"all_text_0", "alive_text_0", "output_text_0", "assist_text_0"})
        labelPlaces.push_back(tab(pszName)->getPosition());
    CCTabBarAutoAlign* pBar = makeBar<CCTabBarAutoAlign>();
    pBar->update();

    pBar->setTabIndexShowState(false, 2);
    // The list holds tab numbers, and a tab's position in it picks its place: 1, 3 and 4 take
    // places 0, 1 and 2, so "output_0" moves to tabPlaces[1].
    EXPECT_EQ(pBar->getShownTabs(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(tab("output_0")->getPosition().equals(tabPlaces[1]));
    EXPECT_TRUE(tab("assist_0")->getPosition().equals(tabPlaces[2]));
    EXPECT_TRUE(tab("output_text_0")->getPosition().equals(labelPlaces[1]));
    EXPECT_TRUE(tab("assist_text_0")->getPosition().equals(labelPlaces[2]));
    // The hidden tab waits, with its label, on the place of the next shown one.
    EXPECT_FALSE(tab("alive_0")->isVisible());
    EXPECT_FALSE(tab("alive_text_0")->isVisible());
    EXPECT_TRUE(tab("alive_0")->getPosition().equals(tabPlaces[1]));

    pBar->setTabIndexShowState(false, 1);
    // The repeated call must change nothing; the list stays {3, 4} and no further tab drops out.
    pBar->setTabIndexShowState(false, 1);
    EXPECT_EQ(pBar->getShownTabs(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(tab("output_0")->getPosition().equals(tabPlaces[0]));
    pBar->setTabIndexShowState(true, 2);
    // A tab shown again goes back by its number, not at the end, so 2 comes before 3 and takes the
    // first place.
    EXPECT_EQ(pBar->getShownTabs(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(tab("alive_0")->getPosition().equals(tabPlaces[0]));

    // Tab 1 is still hidden at this point, so the call has to make it visible as well as put all
    // four back on their own places.
    pBar->showAllTabs();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pBar->getItems()[i]->getPosition().equals(tabPlaces[i])) << i;
        EXPECT_TRUE(pBar->getItems()[i]->isVisible());
        EXPECT_TRUE(pBar->getLabels()[i]->getPosition().equals(labelPlaces[i])) << i;
    }
}

TEST_F(TabBarTest, MissingTabIsLoggedAndTheOthersKeepTheirNumbers)
{
    ASSERT_NE(m_pRoot, nullptr);
    // The unknown name in the middle is what matters: were its slot dropped, "output_0" would
    // become tab 2.
    CCTabBarText* pBar = CCTabBarText::create("", m_pRoot, "all_0", "no_such_tab", "output_0", NULL);
    pBar->setDefaultIcon("tab_select.png", "tab_default.png");
    pBar->setTextUI("all_text_0", "no_such_label", "output_text_0", NULL);
    EXPECT_TRUE(m_harness.captureLog().contains("pUIWidget 'no_such_tab' is not exist!"));
    EXPECT_TRUE(m_harness.captureLog().contains("pUIWidget 'no_such_label' is not exist!"));
    // The slot stays in the vector as null, so code that walks the items has to test each one.
    EXPECT_EQ(pBar->getItems()[1], nullptr);
    // Selecting page 3 redraws the whole bar and has to pass over the null tab and label on its
    // way.
    pBar->setSelectPage(3);
    EXPECT_EQ(tab("output_0")->getTag(), 3);
    EXPECT_EQ(static_cast<ImageView*>(tab("output_0"))->getTextureName(), "tab_select.png");

    // Without a root no lookup is possible. The log then names the root as the missing part, and
    // update must cope with a bar that found no tab.
    CCTabBarText* pRootless = CCTabBarText::create("", nullptr, "all_0", NULL);
    pRootless->update();
    EXPECT_TRUE(m_harness.captureLog().contains("pRootWidget 'all_0' is NULL!"));
}

TEST_F(TabBarTest, ComponentBuildsTheHeroCategoryBar)
{
    GuiFileCache* pCache = new GuiFileCache();
    pCache->loadResouces("Common/TableViewBar.ExportJson");
    CCWidgetLayer* pLayer = pCache->createComponent("btn_bar_box");
    // The cast shows that the cache built the bar's own class for this component and not a plain
    // widget layer.
    TableViewBar* pBar = dynamic_cast<TableViewBar*>(pLayer);
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pBar->getTabBar(), nullptr);
    // Nothing has been selected by the test yet, so the component must have chosen tab 1 while it
    // was being built.
    EXPECT_EQ(selectionPattern(pBar->getTabBar()), "1000");
    pBar->getTabBar()->m_tabBarEvent.addNotifyInterface(&m_recorder, true);
    pBar->getTabBar()->setSelectPage(4);
    EXPECT_EQ(m_recorder.indexes, std::vector<int>{4});
    EXPECT_EQ(selectionPattern(pBar->getTabBar()), "0001");
    // Balances the new above, and comes after the last use of the bar.
    pCache->release();
}

class TipTabTest : public ::testing::Test
{
protected:
    TipTabTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
    }
    cocos2d::testing::Harness m_harness;
};

TEST_F(TipTabTest, DotsAreBuiltCentredAndOneIsLit)
{
    UITipTab* pDots = UITipTab::create();
    pDots->setTotalPage(3);
    ASSERT_EQ(pDots->getPages().size(), 3u);
    // Three dots of 16 with two gaps of 10 make 68, which puts the dot centres at -26, 0 and 26.
    EXPECT_EQ(pDots->getContentSize().width, 3 * 16 + 2 * 10);
    const std::vector<TogglePage*>& pages = pDots->getPages();
    EXPECT_FLOAT_EQ(pages[0]->getPositionX(), -pages[2]->getPositionX());
    EXPECT_FLOAT_EQ(pages[1]->getPositionX(), 0);
    for (TogglePage* pPage : pages) {
        EXPECT_TRUE(pPage->getNormalSprite()->isVisible());
        EXPECT_TRUE(pPage->getSelectedSprite()->isVisible()) << "both until a page is set";
    }
    // Pages count from 0, so 1 lights the middle dot.
    pDots->setCurrentPage(1);
    EXPECT_TRUE(pages[1]->getSelectedSprite()->isVisible());
    EXPECT_FALSE(pages[1]->getNormalSprite()->isVisible());
    EXPECT_FALSE(pages[0]->getSelectedSprite()->isVisible());
    EXPECT_TRUE(pages[2]->getNormalSprite()->isVisible());

    // The valid pages are 0 to 2. The out of range 3 is stored as the current page, yet the dots
    // keep showing page 1.
    pDots->setCurrentPage(3);
    EXPECT_EQ(pDots->getCurrentPage(), 3);
    EXPECT_TRUE(pages[1]->getSelectedSprite()->isVisible()) << "an index of no dot changes nothing";

    TogglePage* pFirst = pages[0];
    pDots->setTotalPage(3);
    EXPECT_EQ(pDots->getPages()[0], pFirst) << "the same count keeps the dots";
    pDots->setTotalPage(5);
    // Five children, not eight: the three old dots leave the node when the count changes. Pointers
    // read from the earlier dots must not be used after this.
    EXPECT_EQ(pDots->getChildrenCount(), 5u);
    // New dots show both images again; the stored page 3, now in range, is not applied until
    // setCurrentPage is called.
    EXPECT_TRUE(pDots->getPages()[0]->getSelectedSprite()->isVisible());
}

TEST_F(TipTabTest, AdjustingMovesEveryDotByTheModesShare)
{
    UITipTab* pDots = UITipTab::create();
    pDots->adjustChild(TipTabAdjustRight);
    pDots->setTotalPage(2);
    // Read once the dots exist, so the checks below measure shifts from the built position,
    // whatever the earlier call on an empty row did.
    const float fFirst = pDots->getPages()[0]->getPositionX();
    const float fWidth = pDots->getContentSize().width;
    pDots->adjustChild(TipTabAdjustLeft);
    EXPECT_FLOAT_EQ(pDots->getPages()[0]->getPositionX(), fFirst);
    pDots->adjustChild(TipTabAdjustRight);
    // Left adds no shift and right moves a dot back by the whole row width, 2 * 16 + 10 = 42 for
    // two dots.
    EXPECT_FLOAT_EQ(pDots->getPages()[0]->getPositionX(), fFirst - fWidth);
}

}  // namespace
