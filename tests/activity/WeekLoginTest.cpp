// The seven-day login on the shipped rows (83001 to 83007): the day it opens on and the list's marks,
// what the centre shows of a day's first applicable drop, receiving, and the grid of the day's rewards.
#include "ActivityWorld.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameActivity/View/WeekLoginCell.h"
#include "GameModule/GameActivity/View/WeekLoginMainView.h"
#include "GameModule/GameActivity/View/WeekLoginRwdPanel.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Figure/GameUnit.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/AudioCalls.h"
#include "support/JsonRow.h"
#include "support/OwnedPets.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

// Checks the seven-day login page from the reported state of each day to what the list, the centre
// and the reward grid show. The week is reported before the page opens, because the opening picks
// the day to show from those states. Tests of particular drops then put a row of their own in
// place of the shown day. Choosing a day also refills the reward list in TaskManager, and
// receiving goes through a request and its reply before a board appears.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// These states choose the group under the day: 7 shows box_drawn, 3 shows box_btn_draw and 1 shows
// box_lack_condition.
const int kDrawn = 7;
const int kWaiting = 3;
const int kAccepted = 1;
const int kHeroKing = 10101;

// Reads the page back as short texts, so that one comparison covers the whole week or grid, and
// makes rows with chosen drops.
class WeekLoginTest : public ActivityWorld
{
protected:
    // "C" complete, "N" new, "." neither, for the seven days.
    std::string marks()
    {
        // The cells are asked from the data source and not from the table, so days scrolled out of
        // view are read as well. The complete mark is tested first and wins if both images are
        // visible.
        std::string strMarks;
        WeekLoginSource& source = weekView()->getDataSource();
        for (unsigned int i = 0; i < source.getItems().size(); ++i) {
            WeekLoginCell* pCell = dynamic_cast<WeekLoginCell*>(source.tableCellAtIndex(weekView()->getTable(), i));
            strMarks += widgetNamed(pCell, "img_complete")->isVisible() ? "C"
                        : widgetNamed(pCell, "img_new")->isVisible()    ? "N"
                                                                        : ".";
        }
        return strMarks;
    }
    std::string stateGroup()
    {
        // Returns the first visible group in this order, or an empty text when none is shown. It
        // does not notice a second visible group.
        for (const char* pszGroup : {"box_drawn", "box_btn_draw", "box_lack_condition"}) {
            Widget* pGroup = weekView()->getChildUIWidgetByName(pszGroup);
            if (pGroup && pGroup->isVisible()) return pszGroup;
        }
        return "";
    }
    std::string gridRewards()
    {
        // Uses the kind:baseIdxcount form with a space after each reward, in the grid's order, so
        // a comparison checks the order too.
        std::string strRewards;
        for (const CRewardVo& reward : weekView()->getRewardGrid()->getRewards())
            strRewards += std::to_string(reward.getKind()) + ":" + std::to_string(reward.getBaseId()) + "x" +
                          std::to_string(reward.getCount()) + " ";
        return strRewards;
    }
    // A seven-day row of the test with that reward text.
    TaskConfig* day(const std::string& strRewards)
    {
        // The reward text is a list of drop ids split by "|", such as "71005|71007|71050", and
        // goes into the JSON unescaped, so it must hold no quotes.
        m_rows.push_back(new TaskConfig(jsonRow(R"({"id": 83099, "sort": 9, "type": 2, "num": 1, "rewardId": ")" +
                                                strRewards + "\"}")));
        m_rows.back()->autorelease();
        // The row starts as waiting, which makes the page offer the draw button for it.
        m_rows.back()->setState(kWaiting);
        return m_rows.back();
    }
    std::vector<TaskConfig*> m_rows;
};

TEST_F(WeekLoginTest, ItOpensSilentlyOnTheFirstDayNotReceivedScrolledAsFarAsTheListAllows)
{
    reportWeek({{83001, kDrawn}, {83002, kDrawn}, {83003, kDrawn}, {83004, kAccepted}});
    // Empties the recorded audio calls, so the count after opening covers the opening alone.
    takeAudioCalls("", "");
    openWeekLogin();
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 0);
    // Index 3 is day 4, the first one not drawn. Its line begins 270 below the top of a 630 high
    // list, and bringing it to the top would need an offset of 470 - 360 = 110. The table's
    // highest offset is 0, so it stops there.
    EXPECT_EQ(weekView()->getSelectIndex(), 3);
    ASSERT_NE(weekView()->getShownTask(), nullptr);
    EXPECT_EQ(weekView()->getShownTask()->getTaskId(), 83004);
    // Seven lines of 90 in a view of 470: the list stops at its end before day 4 reaches the top.
    EXPECT_FLOAT_EQ(weekView()->getTable()->getContentOffset().y, 0);
    EXPECT_EQ(marks(), "CCCN...");
    EXPECT_EQ(stateGroup(), "box_lack_condition");

    WeekLoginCell* pSecond = dynamic_cast<WeekLoginCell*>(weekView()->getTable()->cellAtIndex(1));
    ASSERT_NE(pSecond, nullptr);
    weekView()->tableCellTouched(weekView()->getTable(), pSecond);
    // A touch plays the click once, whereas the selection made while opening played none.
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 1);
    EXPECT_EQ(weekView()->getShownTask()->getTaskId(), 83002);
    EXPECT_EQ(weekView()->getSelectIndex(), 1);
    EXPECT_EQ(stateGroup(), "box_drawn");
}

TEST_F(WeekLoginTest, WithEveryDayReceivedItOpensOnTheLastDayShownReceived)
{
    // No day is left to receive, so the choice falls on the last day instead of none.
    reportWeek({{83001, kDrawn}, {83002, kDrawn}, {83003, kDrawn}, {83004, kDrawn}, {83005, kDrawn},
                {83006, kDrawn}, {83007, kDrawn}});
    openWeekLogin();
    EXPECT_EQ(weekView()->getShownTask()->getTaskId(), 83007);
    EXPECT_EQ(stateGroup(), "box_drawn");
    EXPECT_EQ(marks(), "CCCCCCC");
}

TEST_F(WeekLoginTest, AnItemsNameTakesItsCountFromTwoOn)
{
    // Rows added here last as long as this object, so the shipped table is back for the next test.
    ScopedTable drops(TaskDropConfig);
    drops.setRow(71030, R"({"id": 71030, "rewardId": 70003, "num": "1", "filterCondition": ""})");
    drops.setRow(71031, R"({"id": 71031, "rewardId": 70003, "num": "3", "filterCondition": ""})");
    reportWeek({{83001, kWaiting}});
    openWeekLogin();
    // The test's row replaces the shown day. Both drops give reward 70003 and differ only in their
    // number: 1 leaves the bare name, 3 adds " x3".
    weekView()->setWeekLoginTask(day("71030"));
    EXPECT_EQ(std::string(widgetNamed<Label>(weekView(), "lb_item_name")->getStringValue()),
              "Stamina Potion");
    // The holder's tag is 0 for this item. A day without an applicable drop sets it to -1, as
    // checked further down.
    EXPECT_EQ(widgetNamed(weekView(), "box_soulstone")->getTag(), 0);
    weekView()->setWeekLoginTask(day("71031"));
    EXPECT_EQ(std::string(widgetNamed<Label>(weekView(), "lb_item_name")->getStringValue()),
              "Stamina Potion x3");
    EXPECT_EQ(stateGroup(), "box_btn_draw");
}

TEST_F(WeekLoginTest, AHerosDayShowsItsFigureStarsAndTheSkillsOfShownKinds)
{
    // The king is set before the page opens because drops are filtered by the player's king, as
    // the drops for job 3 in other tests show.
    setOwnAttribute(RoleKey::kKingId, kHeroKing);
    reportWeek({{83001, kWaiting}});
    openWeekLogin();
    // Day 7: hero 10001, whose quality-5 skills are of icon types 1, 2, 3 and 1.
    weekView()->setWeekLoginTask(Singleton<TaskManager>::instance()->getTaskConfig(kTaskWeekLogin, 83007));
    ASSERT_NE(weekView()->getHeroModel(), nullptr);
    EXPECT_EQ(std::string(widgetNamed<Label>(weekView(), "lb_pet_name")->getStringValue()), "Ember Fox");
    std::vector<int> skills;
    for (MstKingSkill* pSkill : weekView()->getSkillIcons()) skills.push_back(pSkill->getSkillBaseVo()->getSkillId());
    // Four skills give three icons, so one is left out by its kind. The comparison also fixes the
    // order of those that remain.
    EXPECT_EQ(skills, std::vector<int>({50001, 50012, 50004}));
    EXPECT_TRUE(weekView()->getHeroReward());
    // Kind 14 is a hero and the id after it is the hero's own: hero 10001, once.
    EXPECT_EQ(gridRewards(), "14:10001x1 ");
}

TEST_F(WeekLoginTest, AHeroWithTooManySkillsOrNoRecordIsLoggedNotStopped)
{
    ScopedTable drops(TaskDropConfig);
    ScopedTable rewards(NewRewardConfig);
    // For reward type 14 the detail holds the hero's id. 10003 has one skill more than the page
    // shows, and 19999 has no row at all.
    rewards.setRow(70040, R"({"id": 70040, "rewardType": 14, "detail": "10003"})");
    rewards.setRow(70041, R"({"id": 70041, "rewardType": 14, "detail": "19999"})");
    drops.setRow(71040, R"({"id": 71040, "rewardId": 70040, "num": "1", "filterCondition": ""})");
    drops.setRow(71041, R"({"id": 71041, "rewardId": 70041, "num": "1", "filterCondition": ""})");
    reportWeek({{83001, kWaiting}});
    openWeekLogin();
    weekView()->setWeekLoginTask(day("71040"));
    EXPECT_EQ(loggedLines("hero 10003 has 5 skills"), 1);
    // The extra skill is logged and dropped, while the others are still shown.
    EXPECT_EQ(weekView()->getSkillIcons().size(), 4u) << "the first four";
    // The second hero comes after one that could be shown, so this also checks that no earlier
    // figure stays behind.
    weekView()->setWeekLoginTask(day("71041"));
    EXPECT_EQ(loggedLines("hero 19999 has no PetConfig row"), 1);
    EXPECT_EQ(weekView()->getHeroModel(), nullptr);
}

TEST_F(WeekLoginTest, ADayWithoutAnApplicableDropShowsEmptyHoldersAndGrid)
{
    // Days 1 and 2 are drawn, which makes day 3 the one the page opens on.
    reportWeek({{83001, kDrawn}, {83002, kDrawn}, {83003, kWaiting}});
    openWeekLogin();
    // Day 3's one drop is for kings of job 3.
    EXPECT_EQ(weekView()->getShownTask()->getTaskId(), 83003);
    EXPECT_EQ(widgetNamed(weekView(), "box_soulstone")->getNodes()->count(), 0u);
    EXPECT_EQ(widgetNamed(weekView(), "box_soulstone")->getTag(), -1);
    EXPECT_EQ(weekView()->getHeroModel(), nullptr);
    EXPECT_EQ(std::string(widgetNamed<Label>(weekView(), "lb_item_name")->getStringValue()), "");
    EXPECT_TRUE(weekView()->getRewardGrid()->getItems().empty());
    // The reward list in TaskManager must be emptied along with the widgets, or it would still
    // hold the rewards of another day.
    EXPECT_TRUE(Singleton<TaskManager>::instance()->getTaskCRewardVo().empty());
    EXPECT_EQ(stateGroup(), "box_btn_draw") << "the state still follows the row";
    // With no items the grid shrinks to nothing and does not keep the height of one line.
    EXPECT_FLOAT_EQ(weekView()->getRewardGrid()->getContentSize().height, 0);
}

TEST_F(WeekLoginTest, ReceivingAnOwnedHeroShowsTheHeroBoardForThreeSeconds)
{
    setOwnAttribute(RoleKey::kKingId, kHeroKing);
    // Hero 10001 is owned before the page opens, which is what getHeroOwned and later the board's
    // getHasPet report. It is also the hero of day 7, the one day left to receive.
    testsupport::ownPet(10001, 5001, 1);
    reportWeek({{83001, kDrawn}, {83002, kDrawn}, {83003, kDrawn}, {83004, kDrawn}, {83005, kDrawn},
                {83006, kDrawn}, {83007, kWaiting}});
    openWeekLogin();
    EXPECT_TRUE(weekView()->getHeroOwned());
    takeRequests();
    weekView()->onUIButton(static_cast<Button*>(weekView()->getChildUIWidgetByName("btn_draw")));
    // The row's id travels in base 128: BF 88 05 is 63 + 8 * 128 + 5 * 16384 = 83007.
    EXPECT_EQ(takeRequests(), std::vector<std::string>({"11.7 BF 88 05"}));
    reply(11, 7, "07 00");
    m_harness.step(5);
    AcquirePetAniBoard* pBoard = weekView()->getHeroBoard();
    ASSERT_NE(pBoard, nullptr);
    EXPECT_TRUE(pBoard->isOpened());
    EXPECT_TRUE(pBoard->getHasPet());
    // The two waits stand on either side of the three seconds: the board is still open after about
    // 2.5 and closed after about 3.5.
    m_harness.advance(2.5);
    EXPECT_TRUE(pBoard->isOpened());
    m_harness.advance(1.0);
    EXPECT_FALSE(pBoard->isOpened());
}

TEST_F(WeekLoginTest, ReceivingGoodsPopsUpTheDaysGrid)
{
    reportWeek({{83001, kDrawn}, {83002, kWaiting}});
    openWeekLogin();
    EXPECT_EQ(weekView()->getShownTask()->getTaskId(), 83002);
    // Requests are not taken again until the end, so the list compared there holds both the
    // receiving and what followed its reply.
    takeRequests();
    weekView()->onUIButton(static_cast<Button*>(weekView()->getChildUIWidgetByName("btn_draw")));
    reply(11, 7, "07 00");
    // The pop-up lists its rewards once its opening has played.
    m_harness.step(90);
    GainRewarAct* pAct = topBoard<GainRewarAct>();
    ASSERT_NE(pAct, nullptr);
    ASSERT_EQ(pAct->getShowRewards().size(), 1u);
    // The pop-up shows what the grid held for day 2: a single reward with a count of 50.
    EXPECT_EQ(pAct->getShowRewards()[0].getCount(), 50);
    // Day 2 (83002) received, the engine asks for the seven-day units again.
    EXPECT_EQ(takeRequests(), std::vector<std::string>({"11.7 BA 88 05", "11.8 02 03 01 02"}));
}

TEST_F(WeekLoginTest, TheGridHasTwoColumnsFromTheTopAndOnlyApplicableDrops)
{
    ScopedTable drops(TaskDropConfig);
    drops.setRow(71050, R"({"id": 71050, "rewardId": 70004, "num": "1", "filterCondition": ""})");
    reportWeek({{83001, kWaiting}});
    openWeekLogin();
    WeekLoginRwdPanel* pGrid = weekView()->getRewardGrid();
    // Crystal, an equipment piece, a drop for job 3 only, and Luck Stones.
    weekView()->setWeekLoginTask(day("71003|71050|71006|71007"));
    // Four drops are named but only three apply, and the one left out makes no gap. This is an
    // ASSERT because the lines below read item 2.
    ASSERT_EQ(pGrid->getItems().size(), 3u);
    EXPECT_FLOAT_EQ(pGrid->getContentSize().width, 176);
    // Lines are 90 apart and 80 high: two of them take 90 + 80 = 170, and a single one takes 80,
    // as the last check shows.
    EXPECT_FLOAT_EQ(pGrid->getContentSize().height, 170);
    // Heights count from the bottom, so the first line stands at 170 and the second at 80. The
    // third item starts the second line, back at x 0.
    EXPECT_EQ(pGrid->getItems()[2]->getPosition(), ccp(0, 80));
    EXPECT_EQ(pGrid->getItems()[1]->getPosition(), ccp(90, 170));
    EXPECT_EQ(gridRewards(), "0:3x50 1:30001x1 0:21002x2 ");
    // The list in TaskManager is filtered the same way as the grid, so it too has three entries.
    EXPECT_EQ(Singleton<TaskManager>::instance()->getTaskCRewardVo().size(), 3u);
    weekView()->setWeekLoginTask(day("71007"));
    EXPECT_FLOAT_EQ(pGrid->getContentSize().height, 80);
}

TEST_F(WeekLoginTest, AGoodsOfTheGridOpensItsCardAndAHeroHeadNothing)
{
    setOwnAttribute(RoleKey::kKingId, kHeroKing);
    ScopedTable drops(TaskDropConfig);
    drops.setRow(71050, R"({"id": 71050, "rewardId": 70004, "num": "1", "filterCondition": ""})");
    reportWeek({{83001, kWaiting}});
    openWeekLogin();
    WeekLoginRwdPanel* pGrid = weekView()->getRewardGrid();
    // The order gives the grid its indexes: 0 is the hero, 1 the Luck Stones and 2 the equipment
    // piece.
    weekView()->setWeekLoginTask(day("71005|71007|71050"));
    ASSERT_EQ(pGrid->getItems().size(), 3u);
    // A page of -1 stands for an item whose touch the grid must not take. It comes last, after
    // both kinds of card have opened.
    const struct
    {
        int m_nItem;
        int m_nPage;
    } cases[] = {{1, GoodsInfoBoard::kPageItemCard}, {2, GoodsInfoBoard::kPageEquipCard}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nItem);
        // The item is read again for each case, because the day is set again at the end of the one
        // before.
        WeekLoginRwdComp* pItem = pGrid->getItems()[c.m_nItem];
        CCTouch touch;
        const CCPoint centre = pItem->convertToWorldSpace(ccp(pItem->getContentSize().width / 2, pItem->getContentSize().height / 2));
        // World points count from the bottom left, but a CCTouch stores view points from the top
        // left, so the height has to be turned over first.
        const CCPoint view = CCDirector::sharedDirector()->convertToUI(centre);
        touch.setTouchInfo(0, view.x, view.y);
        const bool bTaken = pGrid->ccTouchBegan(&touch, nullptr);
        EXPECT_EQ(bTaken, c.m_nPage != -1);
        // A touch that was not taken gets no end event from the dispatcher either, so the case
        // stops here.
        if (!bTaken) continue;
        pGrid->ccTouchEnded(&touch, nullptr);
        m_harness.step(10);
        GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instanceInit();
        EXPECT_EQ(pCard->getPage(), c.m_nPage);
        // The card must hold the very goods object of the touched item, not just one that looks
        // the same.
        EXPECT_EQ(pCard->getGoods(), pItem->getRwdGoods());
        closeAll();
        // closeAll has closed the page together with the card, so the page and its day are set up
        // again for the next case.
        openWeekLogin();
        weekView()->setWeekLoginTask(day("71005|71007|71050"));
    }
}

}  // namespace
