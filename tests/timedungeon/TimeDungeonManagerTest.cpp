// The time-dungeon module against the recording request seam: requests byte for byte, replies written by
// hand (command byte, then the body), on the shipped sample stages: 1 (no previous stage, level 10),
// 2 (after 1, level 15), 3 (after 2, level 30) of dungeon 1, 4 of dungeon 2, 5 (none, level 30) of 3.

#include "DungeonWorld.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameData/TipVo.h"

using testsupport::toHex;

namespace {

// Stage 2 passed with 4 wins, last fought at 1,700,000,000,999 ms; stage 1 not passed.
const char* const kDungeonOneList = "01  02  01 04 02 E7 D7 95 FF BC 31 01  01 00 01 00 00";
const char* const kDungeonTwoList = "01  01  01 03 04 00 01";

// Calls the manager directly, without panel or board. Requests land in m_sink, replies go back by
// request index, and m_events shows what the manager told its listener.
class TimeDungeonManagerTest : public DungeonWorld
{
protected:
    TimeDungeonManagerTest() : m_pManager(Singleton<TimeDungeonManager>::instance()) {}

    std::string body(std::size_t nRequest) { return toHex(m_sink.requests()[nRequest].body()); }
    // What the tip of module 25 and the code shows (the common text of the code when the module has none),
    // or "" when the tip table has neither (then a log line says so).
    std::string tipOf(int nCode)
    {
        TipsManager* pTips = Singleton<TipsManager>::instance();
        TipVo* pTip = pTips->getTipVoByModuleCode(25, nCode, -1);
        if (!pTip) pTip = pTips->getTipVoByModuleCode(0, nCode, -1);
        return pTip ? pTip->getTips() : "";
    }
    void expectTipShown(int nCode)
    {
        // The expected text is looked up instead of written out, so a change of wording in the
        // table breaks nothing here.
        const std::string strTip = tipOf(nCode);
        EXPECT_EQ(takeTip(), strTip) << "code " << nCode;
        if (strTip.empty()) {
            EXPECT_TRUE(m_harness.captureLog().contains("Module = 25 resultCode = " + std::to_string(nCode) + " no prompt"));
        }
        m_harness.captureLog().clear();
    }

    TimeDungeonManager* m_pManager;
};

TEST_F(TimeDungeonManagerTest, TheLevelIsTestedBeforeThePreviousStage)
{
    const struct
    {
        int m_nStage;
        int m_nLevel;
        // 0 is playable, 1 means the previous stage is not passed and 2 means the level is too
        // low.
        int m_nState;
    } cases[] = {
        {5, 29, 2}, {5, 30, 0}, {1, 9, 2}, {1, 10, 0},
        {3, 29, 2}, {3, 30, 1},  // no stage records yet
    };
    // Stage 3 shows the order: at level 29 both conditions fail and the answer is 2, at level 30
    // only the previous stage is wanting and it is 1.
    for (const auto& c : cases) {
        setOwnAttribute(RoleKey::kLevel, c.m_nLevel);
        EXPECT_EQ(m_pManager->checkTimeDungenCustom(c.m_nStage), c.m_nState)
            << "stage " << c.m_nStage << " at level " << c.m_nLevel;
    }

    m_pManager->reqSendListCustoms(1);
    // This list has stage 2 passed and stage 1 not, which gives stages 3 and 2 opposite answers at
    // level 30. One level lower, stage 3 falls back to 2 although its previous stage is passed.
    replyTo(0, kDungeonOneList);
    setOwnAttribute(RoleKey::kLevel, 30);
    EXPECT_EQ(m_pManager->checkTimeDungenCustom(3), 0) << "stage 2 is passed";
    EXPECT_EQ(m_pManager->checkTimeDungenCustom(2), 1) << "stage 1 is not";
    setOwnAttribute(RoleKey::kLevel, 29);
    EXPECT_EQ(m_pManager->checkTimeDungenCustom(3), 2);
}

TEST_F(TimeDungeonManagerTest, AStageWithoutItsRowIsLoggedAndLocked)
{
    // A missing row yields the same 2 as too low a level, so a caller that tests for 0 treats it
    // as locked.
    EXPECT_EQ(m_pManager->checkTimeDungenCustom(99), 2);
    EXPECT_TRUE(m_harness.captureLog().contains("stage 99 has no TimeDungeonCustomConfig row; locked"));
    EXPECT_FALSE(m_pManager->checkTimeDungen(99));
    EXPECT_TRUE(m_harness.captureLog().contains("dungeon 99 has no TimeDungeonConfig row; closed"));
}

TEST_F(TimeDungeonManagerTest, AStageListIsAskedForOnceAndToldAtOnceWhenLoaded)
{
    m_pManager->reqSendListCustoms(1);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"25.1"}));
    EXPECT_EQ(body(0), "01");
    // The dungeon waits here from the request until its reply, and the listener hears nothing in
    // between.
    EXPECT_EQ(m_pManager->getPendingDungeons(), (std::vector<int>{1}));
    EXPECT_TRUE(m_events.m_events.empty());

    replyTo(0, kDungeonOneList);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:1"}));
    EXPECT_TRUE(m_pManager->getPendingDungeons().empty());
    const TimeDungeonProtocol::TimeDungeonCustomVO stage2 = m_pManager->getTimeDungeonCustomDataById(2);
    EXPECT_EQ(stage2.winCount, 4);
    // The milliseconds need 64 bits and keep their last three digits, 999.
    EXPECT_EQ(stage2.lastFightTime, 1700000000999LL);
    EXPECT_EQ(stage2.passed, 1);

    m_pManager->reqSendListCustoms(1);
    EXPECT_EQ(m_sink.requests().size(), 1u) << "a loaded dungeon is answered without a request";
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:1", "list:1"}));

    // Closing the panel forgets the lists: the next visit asks again.
    m_pManager->clearTimeDungenData();
    EXPECT_EQ(m_pManager->getTimeDungeonCustomDataById(2).winCount, 0);
    m_pManager->reqSendListCustoms(1);
    EXPECT_EQ(m_sink.requests().size(), 2u);
}

TEST_F(TimeDungeonManagerTest, AStageWithoutARecordReadsAsNeverFought)
{
    const TimeDungeonProtocol::TimeDungeonCustomVO none = m_pManager->getTimeDungeonCustomDataById(7);
    EXPECT_EQ(none.customId, 7);
    EXPECT_EQ(none.winCount, 0);
    EXPECT_EQ(none.lastFightTime, 0);
    EXPECT_EQ(none.passed, 0);
}

TEST_F(TimeDungeonManagerTest, AnEmptyListIsToldButMarksNothingLoaded)
{
    m_pManager->reqSendListCustoms(2);
    replyTo(0, "01 00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:2"}));
    // With no record to file, nothing marks dungeon 2 as loaded, so the next visit sends a second
    // request instead of being answered from memory.
    EXPECT_FALSE(m_pManager->isDungeonLoaded(2));
    m_pManager->reqSendListCustoms(2);
    EXPECT_EQ(m_sink.requests().size(), 2u);
}

TEST_F(TimeDungeonManagerTest, AnAbsentRecordInAListIsSkipped)
{
    m_pManager->reqSendListCustoms(2);
    replyTo(0, "01  02  00  01 03 04 00 01");
    // The reply announces two records and the first is marked absent by its 00; reading goes on,
    // and the second is kept as stage 4 with 3 wins.
    EXPECT_EQ(m_pManager->getCustoms().size(), 1u);
    EXPECT_EQ(m_pManager->getTimeDungeonCustomDataById(4).winCount, 3);
    EXPECT_TRUE(m_harness.captureLog().contains("an absent stage record in the list of dungeon 2; skipped"));
}

// One reply that never came once filed every later list under the wrong dungeon.
TEST_F(TimeDungeonManagerTest, EachListIsFiledUnderTheDungeonItWasAskedFor)
{
    m_pManager->reqSendListCustoms(1);
    m_pManager->reqSendListCustoms(2);
    EXPECT_EQ(body(1), "02");
    // Reply 1 arrives while request 0 is still open. Taking the oldest pending dungeon would file
    // it under 1; the match is by request, so 2 is loaded and 1 goes on waiting.
    replyTo(1, kDungeonTwoList);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:2"}));
    EXPECT_TRUE(m_pManager->isDungeonLoaded(2));
    EXPECT_FALSE(m_pManager->isDungeonLoaded(1));
    EXPECT_EQ(m_pManager->getPendingDungeons(), (std::vector<int>{1}));
}

TEST_F(TimeDungeonManagerTest, RepliesAskedForBeforeAReconnectAreDropped)
{
    // Creating the controller here means the fixture's own startRun ran before it existed, which
    // is why startRun is called a second time.
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    m_pManager->startRun();  // joins the controller made just now
    m_pManager->reqSendListCustoms(1);
    pNet->clearDataQueue();
    EXPECT_TRUE(m_pManager->getPendingDungeons().empty());

    m_pManager->reqSendListCustoms(2);
    // The old reply comes in while dungeon 2 is pending. It must neither be stored nor use up that
    // entry, and the reply to request 1 then lands under dungeon 2 as usual.
    replyTo(0, kDungeonOneList);
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_TRUE(m_pManager->getCustoms().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("stage list of dungeon 1 asked before the connection was reset; dropped"));
    replyTo(1, kDungeonTwoList);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:2"}));
}

TEST_F(TimeDungeonManagerTest, AnUnreadableListClearsItsPendingEntryAndTellsNobody)
{
    m_pManager->reqSendListCustoms(1);
    // Two records are announced, but the bytes end inside the first. The entry still leaves the
    // pending list, so the dungeon does not wait for ever.
    replyTo(0, "01  02  01 04");
    EXPECT_TRUE(m_pManager->getPendingDungeons().empty());
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("the stage list of dungeon 1 could not be read"));
}

TEST_F(TimeDungeonManagerTest, AFightReplyShowsItsTipAndIsToldOnlyWhenAccepted)
{
    m_pManager->reqSendFight(3);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"25.2"}));
    EXPECT_EQ(body(0), "03");
    // Code 7 is a refusal: its tip is due, but no fight event follows. The event comes with code 0
    // below.
    replyTo(0, "02 07");
    expectTipShown(7);
    EXPECT_TRUE(m_events.m_events.empty());

    m_pManager->reqSendFight(3);
    replyTo(1, "02 00");
    expectTipShown(0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"fight"}));
}

TEST_F(TimeDungeonManagerTest, TheShippedDungeonsOpenByTheServerClock)
{
    // 2015-04-29 12:00 of the server zone is a Wednesday.
    EXPECT_TRUE(m_pManager->checkTimeDungen(1));
    EXPECT_TRUE(m_pManager->checkTimeDungen(2));
    EXPECT_FALSE(m_pManager->checkTimeDungen(3));
    // Dungeon 1's Wednesday opening ended on Thursday at 10:00, and Saturday noon falls between
    // dungeon 3's edges, May 1 20:00:01 and May 3 20:00:01.
    setServerTime(2015, 5, 2, 12);
    EXPECT_FALSE(m_pManager->checkTimeDungen(1));
    EXPECT_TRUE(m_pManager->checkTimeDungen(3));
    EXPECT_EQ(m_pManager->combinationStr(findGameRecord<TimeDungeonConfigVo>(TimeDungeonConfig, 1)),
              "Weekly: Mon, Wed");
    EXPECT_EQ(m_pManager->combinationStr(findGameRecord<TimeDungeonConfigVo>(TimeDungeonConfig, 3)),
              "5.1 day~5.3 day");
    // A null dungeon is accepted and gives no text.
    EXPECT_EQ(m_pManager->combinationStr(nullptr), "");
}

}  // namespace
