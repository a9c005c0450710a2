// The map module against the recording request seam: requests byte for byte, replies written by hand
// (command byte, then the body), and what each changes, tells and shows.

#include "MapFixture.h"

#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"

using testsupport::toHex;

namespace {

class MapTrafficTest : public MapFixture
{
protected:
    MapTrafficTest() { m_pMap->startRun(); }

    std::string lastBody() { return toHex(m_sink.last().body()); }
    // A separate object from stageElement(id): progress replies write here, while star lists and
    // won fights write to the stage's own element.
    PositionElementVo* selected() { return m_pMap->getSelectPositonElement(); }
    void selectStage(int nPositionId) { m_pMap->setSelectPositon(m_pMap->getPositionById(nPositionId)); }
};

TEST_F(MapTrafficTest, StartAsksForTheStarsAndChestsOfEveryNormalAndEliteArea)
{
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.8", "9.9"}));
    // Count 4, then one byte per area: 0B = 11, 15 = 21, 0C = 12, 16 = 22. The order is compared
    // too.
    EXPECT_EQ(toHex(m_sink.requests()[0].body()), "04 0B 15 0C 16");
    EXPECT_EQ(toHex(m_sink.requests()[1].body()), "04 0B 15 0C 16");

    // Stars of 1010 and 1020; stage 4444 has no element.
    reply(8, "08  03  01 F2 07 01  01 FC 07 03  01 DC 22 02");
    // The entries read as present byte, stage id as a varint, stars. F2 07 is 0x72 + 7 * 128 = 114
    // + 896 = 1010, FC 07 is 1020 and DC 22 is 92 + 34 * 128 = 4444.
    EXPECT_EQ(stageElement(1010)->m_nStar, 1);
    EXPECT_EQ(stageElement(1020)->m_nStar, 3);
    EXPECT_TRUE(m_harness.captureLog().contains("stars of stage 4444, which has no element; skipped"));
    // Area 11 with chest 1 claimed and 4 stars; area 99 has no element.
    reply(9, "09  02  01 0B 01 01 04  01 63 00 00");
    // An entry is present byte, area, number of claimed chests, their ids, stars: 01 0B 01 01 04
    // is area 11, one chest, chest 1, 4 stars.
    EXPECT_EQ(areaElement(11)->m_receivedRewardIds, (std::vector<int>{1}));
    EXPECT_EQ(areaElement(11)->m_nAreaStar, 4);
    EXPECT_TRUE(m_harness.captureLog().contains("chests of area 99, which has no element; skipped"));
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(takeTip(), "") << "these replies carry no code";

    // Every start builds the elements again and asks again.
    m_pMap->startRun();
    // The star count of 1 is gone because the elements are new ones; a pointer taken before the
    // restart must not be used after it.
    EXPECT_EQ(stageElement(1010)->m_nStar, 0);
    EXPECT_EQ(m_sink.sentRequests().size(), 4u);
}

TEST_F(MapTrafficTest, EnteringAKindSetsItsLastPassedStageAndHandsTheFlagBack)
{
    m_pMap->reqSendPlayerEnter(true, kPositionElite);
    EXPECT_EQ(m_sink.sentRequests().back(), "9.1");
    // Only the flag is sent. The kind stays with the module and decides which last passed id the
    // reply sets, since the reply carries just a stage id.
    EXPECT_EQ(lastBody(), "01");
    EXPECT_EQ(m_pMap->getMapCurPositionType(), kPositionElite);
    reply(1, "01  F2 07");  // not an elite stage, as the server says it
    EXPECT_EQ(m_pMap->getLastElitePosId(), 1010);
    EXPECT_EQ(m_pMap->getLastPositionId(), 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"enter:1010:true"}));

    m_pMap->reqSendPlayerEnter(false, kPositionNormal);
    reply(1, "01  FC 07");
    EXPECT_EQ(m_pMap->getLastPositionId(), 1020);
    EXPECT_EQ(m_pMap->getNexChallengetPosition()->getId(), 1030);
    EXPECT_EQ(m_events.m_events.back(), "enter:1020:false");
}

TEST_F(MapTrafficTest, TheSystemBarsLookCountsOnlyWhileNormalStagesAreShown)
{
    m_pMap->reqSendPlayerEnter(false, kPositionElite);
    // Asked while the elite stages are shown. The reply has the same form as one to an entry, and
    // its 1020 must neither become the last normal stage nor be told as an entry.
    m_pMap->reqSendPlayerPositon(kPositionNormal);
    EXPECT_EQ(lastBody(), "00");
    reply(1, "01  FC 07");
    EXPECT_EQ(m_pMap->getLastPositionId(), 0);
    EXPECT_TRUE(m_events.m_events.empty());

    m_pMap->setMapCurPositionType(kPositionNormal);
    m_pMap->reqSendPlayerPositon(kPositionNormal);
    reply(1, "01  FC 07");
    EXPECT_EQ(m_pMap->getLastPositionId(), 1020);
    EXPECT_EQ(m_pMap->getNexChallengetPosition()->getId(), 1030);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"lastPosition"}));
}

TEST_F(MapTrafficTest, AStagesProgressGoesToTheSelectedElementOnlyOnSuccess)
{
    selectStage(1010);
    m_pMap->reqSendGetPositionInfo(1010);
    EXPECT_EQ(lastBody(), "F2 07");
    reply(2, "02  01  00  01");  // refused: no stage, result 1
    EXPECT_EQ(selected()->m_nChallengeCount, 0);
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(takeTip(), "No challenges left.");

    m_pMap->reqSendGetPositionInfo(1010);
    // Record present, stage present, 2 challenges, stage F2 07 = 1010, 1 reset, 3 stars, then
    // result 0. The result comes last, so the stage is read before the code is known.
    reply(2, "02  01  01 02 F2 07 01 03  00");
    EXPECT_EQ(selected()->m_nChallengeCount, 2);
    EXPECT_EQ(selected()->m_nResetCount, 1);
    EXPECT_EQ(selected()->m_nStar, 3);
    EXPECT_EQ(stageElement(1010)->m_nStar, 0) << "the stage's own element is not the selected one";
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"positionInfo:1010"}));
    EXPECT_EQ(takeTip(), "Done.") << "code 0 has its tip too";
}

TEST_F(MapTrafficTest, SweepsAddToTheChallengesAndAResetClearsThem)
{
    selectStage(1010);
    m_pMap->reqSendPlayerWipeout(1010, 3);
    EXPECT_EQ(m_sink.sentRequests().back(), "9.5");
    EXPECT_EQ(lastBody(), "F2 07 03");
    // The reply names no count, so the module remembers the 3 it asked for; the challenges and the
    // analytics report below both take it from there.
    EXPECT_EQ(m_pMap->getPendingWipeoutCount(), 3);
    reply(5, "05  01 00  01  01 00");
    EXPECT_EQ(selected()->m_nChallengeCount, 3);
    EXPECT_EQ(m_pMap->getPendingWipeoutCount(), 0);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"useItem:Sweep Ticket:3"}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"sweepReturn", "wipeout:1"}));
    EXPECT_EQ(takeTip(), "Done.");

    m_pMap->reqSendPlayerWipeout(1010, 5);
    reply(5, "05  01 02  00");
    EXPECT_EQ(selected()->m_nChallengeCount, 3);
    EXPECT_EQ(m_pMap->getPendingWipeoutCount(), 5) << "kept until a request overwrites it";
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"sweepReturn", "wipeout:1", "sweepReturn"}));
    EXPECT_EQ(takeTip(), "Not enough sweep tickets.");

    m_pMap->reqSendResetChallengeTime(1010);
    EXPECT_EQ(lastBody(), "F2 07");
    reply(4, "04  00");
    EXPECT_EQ(selected()->m_nChallengeCount, 0);
    EXPECT_EQ(selected()->m_nResetCount, 1);
    EXPECT_EQ(m_events.m_events.back(), "reset:0");
    EXPECT_EQ(takeTip(), "Done.");
    reply(4, "04  01");
    EXPECT_EQ(selected()->m_nResetCount, 1);
    EXPECT_EQ(takeTip(), "No challenges left.");
}

TEST_F(MapTrafficTest, AnAbsentSweepRecordIsARefusal)
{
    selectStage(1010);
    m_pMap->reqSendPlayerWipeout(1010, 2);
    // The record's present byte is 0, so no result code follows. Treating the missing code as 0
    // would count 2 sweeps that did not happen.
    reply(5, "05  00");
    EXPECT_EQ(selected()->m_nChallengeCount, 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"sweepReturn"}));
    EXPECT_TRUE(m_analytics.m_events.empty());
}

TEST_F(MapTrafficTest, AChallengeIsToldOnlyWhenAccepted)
{
    m_pMap->reqSendChallenge(1020);
    EXPECT_EQ(m_sink.sentRequests().back(), "9.6");
    EXPECT_EQ(lastBody(), "FC 07");
    reply(6, "06  01");
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(takeTip(), "No challenges left.");
    reply(6, "06  00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"challenge:0"}));
}

TEST_F(MapTrafficTest, StrategyEntriesAreKeptAndTold)
{
    m_pMap->reqSendViewTips(1010);
    EXPECT_EQ(m_sink.sentRequests().back(), "9.7");
    reply(7, "07  01  01 C0 B8 02 1E 03 41 6E 6E C1 AF 05 09");
    // In the entry, C0 B8 02 is 64 + 56 * 128 + 2 * 16384 = 40000 and 03 is the length of the
    // name. The size is asserted because the next line reads element 0.
    ASSERT_EQ(m_pMap->getMapTipVos().size(), 1u);
    EXPECT_EQ(m_pMap->getMapTipVos()[0].roleName, "Ann");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"tips:1"}));
    EXPECT_EQ(takeTip(), "");
}

TEST_F(MapTrafficTest, AClaimedChestJoinsItsOwnAreaAndShowsNoTip)
{
    // The current area is 11 while chest 2 belongs to area 12, so a claim recorded under the
    // current area would show up below.
    m_pMap->setCurArea(11);
    m_pMap->reqSendReceiveAreaStarReward(2);  // a chest of area 12
    EXPECT_EQ(m_sink.sentRequests().back(), "9.10");
    EXPECT_EQ(lastBody(), "02");
    reply(10, "0A  01");
    EXPECT_TRUE(areaElement(12)->m_receivedRewardIds.empty());
    EXPECT_TRUE(m_events.m_events.empty());
    // The reply is a lone result byte; the chest id comes from the request and is still held after
    // the refusal above.
    reply(10, "0A  00");
    EXPECT_EQ(areaElement(12)->m_receivedRewardIds, (std::vector<int>{2}));
    EXPECT_TRUE(areaElement(11)->m_receivedRewardIds.empty());
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"chest:0"}));
    EXPECT_EQ(takeTip(), "");

    m_pMap->reqSendReceiveAreaStarReward(99);
    reply(10, "0A  00");
    EXPECT_TRUE(m_harness.captureLog().contains("claimed chest 99 has no area element; not recorded"));
    EXPECT_EQ(m_events.m_events.back(), "chest:0");
}

TEST_F(MapTrafficTest, AWonFightRaisesTheStagesStarsAndItsOwnAreasTotal)
{
    // Stage 1010 starts with 1 star and 1020 with 3. Area totals are not summed from this reply,
    // so area 11 starts at 0.
    reply(8, "08  02  01 F2 07 01  01 FC 07 03");
    const struct
    {
        const char* m_pszName;
        int m_nStage;
        int m_nFightStars;
        int m_nStageStars;
        // The cases share one run, so this is the running total: the third case adds the gain 3 -
        // 1 = 2 to 0, not the full 3. Reordering the rows changes the expected totals.
        int m_nArea11Stars;
        std::vector<std::string> m_reports;
    } cases[] = {
        {"fewer stars than held", 1020, 2, 3, 0, {}},
        {"as many stars as held", 1020, 3, 3, 0, {}},
        {"3 stars on a stage with 1", 1010, 3, 3, 2,
         {"taskBegin:stars 3 on stage 1010", "taskCompleted:stars 3 on stage 1010"}},
    };
    m_pMap->setCurArea(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        m_analytics.m_events.clear();
        selectStage(c.m_nStage);
        m_pMap->setStar(c.m_nFightStars);
        m_pMap->updatePositonInfo();
        EXPECT_EQ(stageElement(c.m_nStage)->m_nStar, c.m_nStageStars);
        EXPECT_EQ(areaElement(11)->m_nAreaStar, c.m_nArea11Stars);
        EXPECT_EQ(areaElement(12)->m_nAreaStar, 0) << "the current area is another";
        EXPECT_EQ(m_analytics.m_events, c.m_reports);
    }

    m_analytics.m_events.clear();
    // From 0 stars the whole 2 go to area 12, and the stage counts as passed for the first time.
    // Stage 1010 had a star already and so got no first-pass report.
    selectStage(1030);
    m_pMap->setStar(2);
    m_pMap->updatePositonInfo();
    EXPECT_EQ(areaElement(12)->m_nAreaStar, 2);
    EXPECT_EQ(m_analytics.m_events,
              (std::vector<std::string>{"taskBegin:stars 2 on stage 1030", "taskCompleted:stars 2 on stage 1030",
                                        "taskBegin:first pass of stage 1030",
                                        "taskCompleted:first pass of stage 1030"}));
}

TEST_F(MapTrafficTest, AWinWithoutAnElementIsLoggedAndKeepsNothing)
{
    m_pMap->updatePositonInfo();
    EXPECT_TRUE(m_harness.captureLog().contains("the won stage has no element; its stars are not kept"));
    // A stage of a kind without chests keeps its stars; its area has no total.
    selectStage(9010);
    m_pMap->setStar(1);
    m_pMap->updatePositonInfo();
    // The stage's stars are written even though its area has no total to add them to.
    EXPECT_EQ(stageElement(9010)->m_nStar, 1);
    EXPECT_TRUE(m_harness.captureLog().contains("area 0 of stage 9010 has no chests; its star total is not kept"));
}

TEST_F(MapTrafficTest, RepliesAfterTheStopReachNoHandler)
{
    m_pMap->reqSendPlayerEnter(false, kPositionNormal);
    m_pMap->stopRun();
    // The request was sent before the stop, yet its answer finds the handlers gone.
    reply(1, "01  FC 07");
    EXPECT_EQ(m_pMap->getLastPositionId(), 0);
    EXPECT_TRUE(m_events.m_events.empty());
}

}  // namespace
