// The activity centre on the shipped sample: its entries (the sign-in, then the activity notices in force),
// what an entry shows of a notice's title, the pages a tab and a touch choose, and the selection's life.
#include "ActivityWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameModule/GameActivity/ActivityEntry.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/ActivityMainBorad.h"
#include "GameModule/GameActivity/View/ActivityNoticeView.h"
#include "GameModule/GameActivity/View/NoticeActivityCell.h"
#include "GameModule/GameActivity/View/SignInView.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/NodeText.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

class ActivityCentreTest : public ActivityWorld
{
protected:
    std::string titleOf(unsigned int uIndex)
    {
        // A row without a cell yields a marker text, so the comparison fails readably instead of
        // dereferencing null.
        NoticeActivityCell* pCell = entryAt(uIndex);
        return pCell ? std::string(pCell->getTitleLabel()->getStringValue()) : "<no cell>";
    }
    std::string iconOf(unsigned int uIndex)
    {
        NoticeActivityCell* pCell = entryAt(uIndex);
        return pCell ? widgetNamed<ImageView>(pCell, "img_activity_type")->getTextureName() : "<no cell>";
    }
    void touchEntry(unsigned int uIndex)
    {
        // Calls the table's touch handler directly, with no touch event. A missing cell would be
        // passed on as null, so check first that the row exists.
        board()->tableCellTouched(board()->getTable(), entryAt(uIndex));
    }
};

TEST_F(ActivityCentreTest, WithoutActivityNoticesTheListHoldsTheSignInAlone)
{
    openActivity();
    // No notice was pushed, so the sign-in is the single entry, and it sits in row 0 ahead of the
    // notices that other tests add.
    EXPECT_EQ(board()->getEntryIds(), std::vector<long long>({ActivityEntry::kSignInEntry}));
    EXPECT_EQ(titleOf(0), "Sign in");
    EXPECT_EQ(iconOf(0), "android/goods/item/activity_1.png");
    EXPECT_EQ(board()->getShownPage(), board()->getSignInView());
}

TEST_F(ActivityCentreTest, ANoticeTitleNamesTheIconRowAndMayGiveThePageATitleOfItsOwn)
{
    const struct
    {
        const char* m_pszTitle;
        const char* m_pszIcon;
        const char* m_pszList;
        const char* m_pszPage;
        // Expected count of log lines about a missing icon row. The text before the first $$ picks
        // the row, the next part is the list title and a third part titles the page. "x" and "99"
        // match no row, so they take the sw1 icon and log once; a title without $$ takes the same
        // icon silently.
        int m_nLogged;
    } cases[] = {
        {"7$$Text", "android/goods/item/activity_7.png", "Text", "Text", 0},
        {"7$$List$$Page", "android/goods/item/activity_7.png", "List", "Page", 0},
        {"Plain title", "android/goods/item/sw1.png", "Plain title", "Plain title", 0},
        {"x$$Text", "android/goods/item/sw1.png", "Text", "Text", 1},
        {"99$$Text", "android/goods/item/sw1.png", "Text", "Text", 1},
    };
    // Each case gets a fresh id, 101 to 105, so no case can meet the notice of an earlier one.
    long long llId = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszTitle);
        // Makes the logged-line count below belong to this case alone.
        m_harness.captureLog().clear();
        // The message carries colour and size markup around "Feast"; the page check below expects
        // the words without it.
        addActivityNotice(++llId, c.m_pszTitle, "[c:0xf2b230 s:24 ]Feast[#:b] for all.");
        openActivity();
        // The sign-in plus this case's notice. It is an assertion because the steps below use row
        // 1.
        ASSERT_EQ(board()->getEntryIds().size(), 2u);
        EXPECT_EQ(iconOf(1), c.m_pszIcon);
        EXPECT_EQ(titleOf(1), c.m_pszList);
        EXPECT_EQ(loggedLines("names no ActivityIconConfig row"), c.m_nLogged);
        touchEntry(1);
        EXPECT_EQ(board()->getShownPage(), board()->getNoticeView());
        EXPECT_EQ(std::string(widgetNamed<Label>(board(), "lb_activity_title")->getStringValue()),
                  c.m_pszPage);
        EXPECT_EQ(testsupport::collectText(board()->getNoticeView()->getContent()), "Feast for all.");
        closeAll();
        // Without this withdrawal the next case would open with three entries and fail the size
        // check.
        Singleton<NoticeManager>::instance()->respSendPushDeleteToPlayers(llId);
    }
}

TEST_F(ActivityCentreTest, ANoticePastItsEndLeavesOnTheNextRebuildWhichKeepsTheScroll)
{
    // Ids 201 to 206. The fixture's clock stands at 10:00, so notice 206 with its 2 hours ends at
    // 12:00, while the others last 48 hours.
    for (int i = 1; i <= 6; ++i) addActivityNotice(200 + i, "3$$Event " + std::to_string(i), "Text", i == 6 ? 2 : 48);
    openActivity();
    ASSERT_EQ(board()->getEntryIds().size(), 7u);
    CCTableViewEx* pTable = board()->getTable();
    // A scroll position away from the default, so a rebuild that reset the list would show.
    pTable->setContentOffset(ccp(0, -100), false);
    // Three hours on, the last notice is over.
    setServerZoneTime(13, 0);
    // At 13:00 notice 206 is an hour past its end; the rebuild is asked for directly and drops
    // just that one.
    board()->updateActivityNotice();
    EXPECT_EQ(board()->getEntryIds(),
              std::vector<long long>({ActivityEntry::kSignInEntry, 201, 202, 203, 204, 205}));
    EXPECT_FLOAT_EQ(pTable->getContentOffset().y, -100);
}

TEST_F(ActivityCentreTest, TheSignInTabHighlightsTheFirstEntryAndShowsTheCalendar)
{
    addActivityNotice(301, "7$$Feast", "Text");
    // Tab 1 is the sign-in. The notice is added so that there is a second row whose highlight must
    // stay off.
    openActivity(1);
    EXPECT_EQ(board()->getSelectIndex(), 0);
    EXPECT_EQ(board()->getSelectedCell(), entryAt(0));
    EXPECT_TRUE(entryAt(0)->getSelectImage()->isVisible());
    EXPECT_FALSE(entryAt(1)->getSelectImage()->isVisible());
    EXPECT_EQ(board()->getShownPage(), board()->getSignInView());
    EXPECT_TRUE(board()->getSignInView()->isVisible());
    EXPECT_FALSE(board()->getNoticeView()->isVisible());
    // March in the server zone; three days signed.
    EXPECT_EQ(std::string(static_cast<LabelAtlas*>(widgetNamed(board(), "Atlas_Month"))->getStringValue()),
              "3");
    // This 3 is the sign-in count set by the fixture's constructor; it matches the month above
    // only by coincidence.
    EXPECT_EQ(std::string(static_cast<LabelAtlas*>(board()->getCountLabel())->getStringValue()), "3");
}

TEST_F(ActivityCentreTest, ATabWithoutAPageOfItsOwnShowsTheCalendarAndSaysSo)
{
    // Tab 2 has order 2: page index 1, which no page has.
    openActivity(2);
    // The calendar stands in for the missing page, and the highlight goes to its row.
    EXPECT_EQ(board()->getShownPage(), board()->getSignInView());
    EXPECT_EQ(board()->getSelectIndex(), 0);
    EXPECT_EQ(loggedLines("no page of index 1"), 1);
    // Closed so that the next tab is chosen by a new opening. The log is kept, as the second check
    // looks for a different text.
    closeAll();
    openActivity(42);
    EXPECT_EQ(board()->getShownPage(), board()->getSignInView());
    EXPECT_EQ(loggedLines("has no tab 42"), 1);
}

TEST_F(ActivityCentreTest, LeavingForgetsTheSelectionAndTheNextOpeningShowsTheCalendar)
{
    addActivityNotice(401, "7$$Feast", "Text");
    openActivity();
    touchEntry(1);
    EXPECT_EQ(board()->getSelectIndex(), 1);
    EXPECT_EQ(board()->getShownPage(), board()->getNoticeView());
    closeAll();
    // The board object can still be queried after closing, and its index is already back to 0
    // before the next opening.
    EXPECT_EQ(board()->getSelectIndex(), 0);
    // With -1 no tab is selected, so the calendar shown here follows from the forgotten selection
    // and not from a tab choice.
    openActivity(-1);
    EXPECT_EQ(board()->getShownPage(), board()->getSignInView());
    EXPECT_TRUE(entryAt(0)->getSelectImage()->isVisible());
}

TEST_F(ActivityCentreTest, ANoticeGoneSinceTheListWasBuiltShowsAnEmptyPage)
{
    addActivityNotice(501, "7$$Feast$$The feast", "Text");
    openActivity();
    // Fetched while the list still holds notice 501; this same cell is touched after the notice
    // has gone.
    NoticeActivityCell* pCell = entryAt(1);
    ASSERT_NE(pCell, nullptr);
    // Deleted without the list hearing of it yet.
    NotifyContainer<IUpdateNotice>& events = Singleton<NoticeManager>::instance()->m_noticeEvents;
    // While unhooked, the board misses the deletion and keeps its outdated row. Otherwise the list
    // would rebuild at once, as in the withdrawal test below.
    events.removeNotifyInterface(board());
    Singleton<NoticeManager>::instance()->respSendPushDeleteToPlayers(501);
    // Hooked up again before the touch, so the board is a listener once more when the fixture
    // closes it.
    events.addNotifyInterface(board(), false);
    board()->tableCellTouched(board()->getTable(), pCell);
    EXPECT_EQ(board()->getShownPage(), board()->getNoticeView());
    // Neither "Feast" nor "The feast" appears: a page for a notice that no longer exists gets an
    // empty title and empty content.
    EXPECT_EQ(std::string(widgetNamed<Label>(board(), "lb_activity_title")->getStringValue()), "");
    EXPECT_EQ(testsupport::collectText(board()->getNoticeView()->getContent()), "");
}

// The list of an open centre follows the server's withdrawals, the last one too.
TEST_F(ActivityCentreTest, WithdrawnNoticesLeaveTheOpenList)
{
    addActivityNotice(601, "7$$Feast", "Text");
    addActivityNotice(602, "7$$Fair", "Text");
    openActivity();
    ASSERT_EQ(board()->getEntryIds().size(), 3u);
    // No rebuild is called here; the board hears of the deletion as a listener and updates its
    // list by itself.
    Singleton<NoticeManager>::instance()->respSendPushDeleteToPlayers(601);
    EXPECT_EQ(board()->getEntryIds(), std::vector<long long>({ActivityEntry::kSignInEntry, 602}));
    // Removing the last notice must also reach the list, leaving the sign-in alone.
    Singleton<NoticeManager>::instance()->respSendPushDeleteToPlayers(602);
    EXPECT_EQ(board()->getEntryIds(), std::vector<long long>({ActivityEntry::kSignInEntry}));
    // Row 1 must lose its cell too, not just its id.
    EXPECT_EQ(entryAt(1), nullptr);
}

}  // namespace
