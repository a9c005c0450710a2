// The ranking board and rows on the shipped layouts: the entry tab, the own-rank area, the rows of 30
// players, the rewards of fixture reward rows, the profile taps and the shared records.

#include "RankingWorld.h"

#include <algorithm>
#include <ctime>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRanking/View/RankingElement.h"
#include "GameModule/GameRanking/View/RankingMainView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "cocos2d.h"
#include "support/AudioCalls.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/ScopedTableRow.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

// Puts one board and any number of loose rows on top of the ranking world, with a small reward
// table in place of the shipped one. A test selects a tab, by open() or settabId(), answers the
// request with answerLast() and then reads widgets. row() draws what the manager holds at that
// moment, so the reply has to come first.
class RankingViewsTest : public RankingWorld
{
protected:
    // Rank 1 gets two rewards, 500 and 100, ranks 2 to 10 get one of 300, and from 11 on there is
    // none. The shipped rows go first so that they cannot cover the ranks left out here.
    RankingViewsTest() : m_rewards(ArenaRankRewardConfig)
    {
        m_rewards.removeAllRows();
        m_rewards.setRow(1, R"({"beginRank": 1, "endRank": 1, "reward": "3_500|6_100"})");
        m_rewards.setRow(2, R"({"beginRank": 2, "endRank": 10, "reward": "3_300"})");
    }
    // Gives back the reference row() took for each row, takes the board off the scene and then
    // drains the pool, so that autoreleased objects go while the world of the base class still
    // stands.
    ~RankingViewsTest() override
    {
        for (CCObject* pRow : m_rows) pRow->release();
        if (m_pView) m_pView->removeFromParent();
        m_harness.drainPool();
    }

    // The entry hint must be set before the view joins the running scene, because joining is what
    // picks the tab. A second call puts the same view back instead of building another, which is
    // how the tests re-enter the board. The fixture keeps only a bare pointer to the view, so the
    // pool must not be drained between close() and open().
    RankingMainView* open(int nEnter)
    {
        ranks()->setRankEnter(nEnter);
        if (!m_pView) {
            m_pView = RankingMainView::create();
            EXPECT_NE(m_pView, nullptr);
        }
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        return m_pView;
    }
    void close() { m_pView->removeFromParent(); }

    std::string labelText(const char* pszName) const
    {
        // A missing widget or one of another type gives "?", so the comparison fails with a
        // readable value instead of a crash.
        Label* pLabel = dynamic_cast<Label*>(m_pView->widget(pszName));
        return pLabel ? pLabel->getStringValue() : "?";
    }
    // Reads the flag of the widget itself; a hidden parent does not change the answer. The name
    // must exist in the layout.
    bool shown(const char* pszName) const { return m_pView->widget(pszName)->isVisible(); }

    // The row of a rank, made for the current tab.
    ArenaRankingCell* row(int nRank)
    {
        ArenaRankingCell* pRow = ArenaRankingCell::create(nullptr);
        EXPECT_NE(pRow, nullptr);
        // create() returns an autoreleased row and most rows never get a parent, so this reference
        // keeps them alive until the destructor releases it. Each call makes a new row, even for
        // the same rank.
        pRow->retain();
        m_rows.push_back(pRow);
        pRow->showRank(ranks()->gettabId(), nRank);
        return pRow;
    }
    static std::string rowText(ArenaRankingCell* pRow, const char* pszName)
    {
        Widget* pWidget = pRow->widget(pszName);
        // The two label classes are unrelated widget types with their own getStringValue(), so
        // each needs its own cast.
        if (Label* pLabel = dynamic_cast<Label*>(pWidget)) return pLabel->getStringValue();
        if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget)) return pAtlas->getStringValue();
        return "?";
    }
    // Counts the plain nodes attached to a widget, not its child widgets. The cast to int lets the
    // count be compared with plain literals without a signedness mismatch.
    static int nodeCount(Widget* pHolder) { return static_cast<int>(pHolder->getNodes()->count()); }

    ScopedTable m_rewards;
    // Stays null in tests that only use row(), hence the check in the destructor.
    RankingMainView* m_pView = nullptr;
    // Holds one reference for each row, released in the destructor.
    std::vector<CCObject*> m_rows;
};

TEST_F(RankingViewsTest, TheEntryHintChoosesTheFirstTab)
{
    // A hint of 1 opens tab 2, whose request is 24.1; a hint of 0 opens tab 1 with 24.2. The
    // second opening reuses the view, so its request comes from entering the scene and not from
    // creating the view.
    open(1);
    EXPECT_EQ(ranks()->gettabId(), 2);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"24.1"}));
    close();
    open(0);
    EXPECT_EQ(ranks()->gettabId(), 1);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"24.1", "24.2"}));
    // The items count from 0 while tabs count from 1, so these are the third and fourth entries of
    // the bar.
    EXPECT_FALSE(m_pView->getTabBar()->getItems()[2]->isVisible());
    EXPECT_FALSE(m_pView->getTabBar()->getItems()[3]->isVisible());
}

TEST_F(RankingViewsTest, TheOwnRankLabelFollowsTheRule)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    struct Case
    {
        int nRank;
        std::string strLabel;
        bool bNone;
    };
    // 1500 gives a text in place of the number, 0 gives another text and the "none" widget, and
    // 1000 is still shown as a number.
    const Case cases[] = {{1500, pTexts->getStringByKey("7_rank"), false},
                          {0, pTexts->getStringByKey("7_rank_2"), true},
                          {1000, "1000", false}};
    open(1);
    for (const Case& c : cases) {
        // Five seconds make the tab stale, so each round sends a request for answerLast() to
        // answer.
        m_harness.advance(5.0);
        ranks()->settabId(2);
        answerLast(arenaListReply(1, c.nRank, players(3)));
        EXPECT_EQ(labelText("ranking"), c.strLabel) << c.nRank;
        EXPECT_EQ(shown("none"), c.bNone) << c.nRank;
    }
}

TEST_F(RankingViewsTest, TheOwnRewardShowsItsMoneyBars)
{
    open(1);
    answerLast(arenaListReply(1, 1, players(3, 1)));
    EXPECT_EQ(nodeCount(m_pView->widget("reward_icon")), 1);
    EXPECT_EQ(nodeCount(m_pView->widget("reward_icon_2")), 1);
    EXPECT_TRUE(shown("reward_icon_2"));
    m_harness.advance(5.0);
    ranks()->settabId(2);
    // Rank 5 falls in the band 2 to 10 with its single reward, so the second icon is hidden. The
    // first icon must hold one node again, not two: the bar of rank 1 is replaced, not joined.
    answerLast(arenaListReply(1, 5, players(6, 5)));
    EXPECT_EQ(nodeCount(m_pView->widget("reward_icon")), 1);
    EXPECT_FALSE(shown("reward_icon_2"));
    EXPECT_EQ(m_pView->getRewardNum(2, 5), 300);
    // The rank is the same, but the reward belongs to tab 2; tab 1 gives 0.
    EXPECT_EQ(m_pView->getRewardNum(1, 5), 0);
}

TEST_F(RankingViewsTest, ReEnteringAFreshTabKeepsItsRows)
{
    open(0);
    answerLast(arenaListReply(2, 0, players(30)));
    EXPECT_EQ(m_pView->getShownRanks().size(), 30u);
    close();
    open(0);
    // No time has passed since the reply, so the second opening sends nothing and the 30 rows must
    // come from the records in memory.
    EXPECT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_pView->getShownRanks().size(), 30u);
}

TEST_F(RankingViewsTest, ThirtyRowsWearCrownsThenDigits)
{
    open(0);
    answerLast(arenaListReply(2, 0, players(30)));
    RankingListDataSource source;
    source.m_ranks = m_pView->getShownRanks();
    // The source counts backwards: index 0 is the last rank, 30, and index 29 is rank 1.
    EXPECT_EQ(source.rankAt(29), 1);
    EXPECT_EQ(source.rankAt(0), 30);
    ArenaRankingCell* pTop = row(source.rankAt(29));
    EXPECT_TRUE(pTop->widget("ranking")->isVisible());
    EXPECT_FALSE(pTop->widget("rankingNum")->isVisible());
    EXPECT_TRUE(row(2)->widget("ranking2")->isVisible());
    EXPECT_TRUE(row(3)->widget("ranking3")->isVisible());
    ArenaRankingCell* pFourth = row(4);
    // Ranks 1 to 3 each have a crown widget of their own; rank 4 is the first one written in
    // digits.
    EXPECT_TRUE(pFourth->widget("rankingNum")->isVisible());
    EXPECT_EQ(rowText(pFourth, "rankingNum"), "4");
    EXPECT_EQ(rowText(row(30), "rankingNum"), "30");
    EXPECT_EQ(rowText(pTop, "zhanli_num"), "1001");
    EXPECT_FALSE(pTop->widget("txt_reward")->isVisible());
}

TEST_F(RankingViewsTest, ArenaRowsShowTheRewardsOfTheirRank)
{
    open(1);
    answerLast(arenaListReply(1, 0, players(30)));
    ArenaRankingCell* pFirst = row(1);
    // The reward text "3_500|6_100" fills both places of the row: the amounts after the
    // underscores appear as 500 and 100.
    EXPECT_EQ(rowText(pFirst, "rewardCount"), "500");
    EXPECT_EQ(rowText(pFirst, "rewardCount_2"), "100");
    EXPECT_EQ(nodeCount(pFirst->widget("Image_reward")), 1);
    EXPECT_EQ(nodeCount(pFirst->widget("Image_reward_2")), 1);
    ArenaRankingCell* pFifth = row(5);
    EXPECT_EQ(rowText(pFifth, "rewardCount"), "300");
    // Rank 5 has one reward, so the second place must be hidden.
    EXPECT_FALSE(pFifth->widget("Image_reward_2")->isVisible());
    EXPECT_EQ(nodeCount(pFifth->widget("Image_reward")), 1);
    // No row holds rank 20: no reward.
    EXPECT_FALSE(row(20)->widget("Image_reward")->isVisible());
}

TEST_F(RankingViewsTest, EvilMonsterRowsShowTheLocalFinishTime)
{
    // The expected date is built as local time, so the test holds in whatever time zone it runs.
    // Years count from 1900 and months from 0, so 2 is March, and -1 lets mktime find out about
    // daylight saving.
    std::tm local{};
    local.tm_year = 2025 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_isdst = -1;
    // The cast comes before the multiplication, so the milliseconds are computed in 64 bits.
    const long long llMs = static_cast<long long>(std::mktime(&local)) * 1000;
    // The date has no leading zeros, while hours and minutes are padded to two digits.
    EXPECT_EQ(ArenaRankingCell::finishDate(llMs), "3/5");
    EXPECT_EQ(ArenaRankingCell::finishTime(llMs), "09:07");
    ranks()->settabId(3);
    answerLast(evilListReply(3, 0, 1, llMs, 4321));
    ArenaRankingCell* pRow = row(1);
    EXPECT_EQ(rowText(pRow, "damage_num"), "4321");
    EXPECT_EQ(rowText(pRow, "finish_date"), "3/5");
    EXPECT_TRUE(pRow->widget("total_damage")->isVisible());
    EXPECT_FALSE(pRow->widget("total_lv")->isVisible());
    // The evil-monster reward tables are never loaded: no reward, and no stop.
    EXPECT_FALSE(pRow->widget("Image_reward")->isVisible());
    ranks()->settabId(4);
    answerLast(evilListReply(4, 2, 1, llMs, 77));
    // The same field of the reply, the value, is shown as damage on tab 3 and as a level on tab 4.
    EXPECT_EQ(rowText(row(1), "lv_num"), "77");
}

TEST_F(RankingViewsTest, TheNameBlockFollowsTheVipLevel)
{
    ranks()->settabId(1);
    // The third number is the VIP level. At 0 the name goes into "only_name"; at 3 it moves to
    // "vip_name", with the icon and the level beside it.
    answerLast(arenaListReply(2, 0, {{1, 11, 0}, {2, 12, 3}}));
    ArenaRankingCell* pPlain = row(1);
    EXPECT_EQ(rowText(pPlain, "only_name"), "P1");
    EXPECT_FALSE(pPlain->widget("Image_vip")->isVisible());
    ArenaRankingCell* pVip = row(2);
    EXPECT_TRUE(pVip->widget("Image_vip")->isVisible());
    EXPECT_EQ(rowText(pVip, "vip_count"), "3");
    EXPECT_EQ(rowText(pVip, "vip_name"), "P2");
    EXPECT_FALSE(pVip->widget("only_name")->isVisible());
}

TEST_F(RankingViewsTest, PlayersNamesShowAsWritten)
{
    // Every other row with a VIP level, which shows the name in another label.
    const std::vector<std::string>& names = testsupport::hostileTexts();
    std::vector<Listed> listed = players(static_cast<int>(names.size()));
    // Evaluated from left to right: odd ranks get 1 * 3 = 3 and even ranks 0.
    for (Listed& player : listed) player.nVip = player.nRank % 2 * 3;
    ranks()->settabId(1);
    answerLast(arenaListReply(2, 0, listed, names));
    for (const Listed& player : listed) {
        ArenaRankingCell* pRow = row(player.nRank);
        CCDirector::sharedDirector()->getRunningScene()->addChild(pRow);
        EXPECT_EQ(testsupport::shownAsWritten(pRow, names[player.nRank - 1]), "") << names[player.nRank - 1];
        // A long name takes the room up to the figures, not less.
        const std::string strShown = rowText(pRow, player.nVip != 0 ? "vip_name" : "only_name");
        // The sizes are in bytes. A name of 5 bytes must show at least 5, and one of 40 may be cut
        // but must still show at least 12.
        EXPECT_GE(strShown.size(), std::min<std::size_t>(names[player.nRank - 1].size(), 12)) << strShown;
        // Alone on the screen, the row's name stays on its plate.
        for (const std::string& strFault : testsupport::textsOutOfPlace(
                 m_harness.writablePath(), "ranking-row-" + std::to_string(player.nRank) + ".png"))
            ADD_FAILURE() << strFault;
        // The placement check looks at what is on the screen, so a row left there would mix with
        // the next one. The row itself lives on through the reference in m_rows.
        pRow->removeFromParent();
    }
}

TEST_F(RankingViewsTest, TheOwnRowIsLitAndOpensNoProfile)
{
    ranks()->settabId(1);
    answerLast(arenaListReply(2, 2, players(3, 2)));
    // Drops the request for the list, so whatever the sink holds afterwards comes from the tap.
    m_sink.clear();
    ArenaRankingCell* pOwn = row(2);
    CCDirector::sharedDirector()->getRunningScene()->addChild(pOwn);
    EXPECT_TRUE(pOwn->widget("img_light")->isVisible());
    pOwn->onUIButton(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
    // The click sounds even on the own row, where no request follows. Taking the calls also clears
    // them, which is why the next tap counts 1 again and not 2.
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 1);
    ArenaRankingCell* pOther = row(3);
    pOther->onUIButton(nullptr);
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 1);
    // The other row, rank 3, hands the id of its player, 9003, to the profile manager.
    EXPECT_EQ(Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing(), 9003);
    pOwn->removeFromParent();
}

TEST_F(RankingViewsTest, GapsAndDuplicatesDrawBlankRowsAndTapsDoNothing)
{
    ranks()->settabId(1);
    answerLast(arenaListReply(2, 0, {{1, 11}, {2, 12}, {2, 13}, {4, 14}}));
    RankingListDataSource source;
    ranks()->getRankDataSourceByTab(1, source.m_ranks);
    for (unsigned int i = 0; i < source.m_ranks.size(); ++i) row(source.rankAt(i));
    // Rank 3 is not in the list, so the row is made by hand. It holds no record but still writes
    // its rank, and a tap on it sends nothing and leaves a log line.
    ArenaRankingCell* pGap = row(3);
    EXPECT_EQ(pGap->getElement(), nullptr);
    EXPECT_EQ(rowText(pGap, "rankingNum"), "3");
    m_sink.clear();
    pGap->onUIButton(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("tab 1 has no record of rank 3"));
}

TEST_F(RankingViewsTest, RowsHoldTheirRecordsAcrossReplies)
{
    open(0);
    answerLast(arenaListReply(2, 0, players(5)));
    ArenaRankingCell* pRow = row(1);
    // A bare pointer without a reference of the test's own, so that the count checked below is the
    // row's alone.
    RankElementVo* pShown = pRow->getElement();
    for (int i = 0; i < 3; ++i) {
        // Makes the tab stale each time, so three new replies rebuild the list while the row keeps
        // its first record.
        m_harness.advance(5.0);
        ranks()->settabId(1);
        answerLast(arenaListReply(2, 0, players(5)));
    }
    // The row's own reference keeps its record whole; the lists let theirs go.
    EXPECT_EQ(pShown->retainCount(), 1u);
    EXPECT_EQ(pShown->name, "P1");
    pRow->showRank(1, 1);
    // Showing the rank again lets the old record go, so pShown is only compared here and no longer
    // read. The current record was made while the old one was still held, so their addresses must
    // differ.
    EXPECT_NE(pRow->getElement(), pShown);
}

}  // namespace
