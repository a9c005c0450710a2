// The gold-monster module on the shipped sample tables: its two records, the seat table, the handbook's
// query, the flags, the listener that ignores module 15 and the evil monsters' end time on a stepped clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/ScopedTableRow.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// The server's time in seconds at the start of each test. End times in notices are in
// milliseconds, so the tests multiply by 1000LL, which keeps the product in 64 bits even where
// long has 32.
const long kModuleServerNow = 1700000000;

// Keeps each show or hide in the order heard, so a test can compare the whole history and not just
// the last state. The other events fall to the interface's own empty or default handling.
class RecordingGoldMstEvents : public IUpdateGoldMstData
{
public:
    void showGoldMst(bool bShow) override { m_shows.push_back(bShow); }
    std::vector<bool> m_shows;
};

// Starts the module on a known server time and listens to it. The clock is set before the module
// runs, because end times are measured against it.
class GoldMstModuleTest : public ::testing::Test
{
protected:
    GoldMstModuleTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        Singleton<Clock>::instance()->adjustServerTime(kModuleServerNow);
        gold()->startRun();
        gold()->m_goldMstEvents.addNotifyInterface(&m_events);
    }
    ~GoldMstModuleTest() override
    {
        // The manager is reached through a singleton and holds a pointer to this member, so the
        // pointer is taken out before the member is destroyed.
        gold()->m_goldMstEvents.removeNotifyInterface(&m_events);
    }

    static GoldMstManager* gold() { return Singleton<GoldMstManager>::instance(); }

    // Builds a notice marked as present. The end is in milliseconds, and the key goes into
    // evilMstId, where zero means that there is no monster to show.
    static GoldMstProtocol::EvilMstDesktopNoticeVO notice(long long llEndMillis, long long llKey)
    {
        GoldMstProtocol::EvilMstDesktopNoticeVO vo;
        vo.present = 1;
        vo.endTime = llEndMillis;
        vo.evilMstId = llKey;
        return vo;
    }

    RecordingGoldMstEvents m_events;
    cocos2d::testing::Harness m_harness;
};

TEST_F(GoldMstModuleTest, ASeatRowGivesItsColumnsAndZeroRunTimeFields)
{
    ScopedTableRow row(MstSitConfig, 3, R"({"id": 3, "OpenLev": 25, "needTime": 3600, "goldNum": 500, "times": 4})");
    MstSitVo* pSeat = row.record<MstSitVo>();
    ASSERT_NE(pSeat, nullptr);
    EXPECT_EQ(pSeat->getId(), 3);
    EXPECT_EQ(pSeat->getOpenLevel(), 25);
    EXPECT_EQ(pSeat->getNeedTime(), 3600);
    EXPECT_EQ(pSeat->getGoldNum(), 500);
    EXPECT_EQ(pSeat->getTimes(), 4);
    // The fields from here on are not columns of the row. Even the seat number is 0 while the id
    // is 3: loading a record does not fill it, whereas the seats in the manager's map carry their
    // key there.
    EXPECT_EQ(pSeat->m_nUsedTimes, 0);
    EXPECT_EQ(pSeat->m_llStartTime, 0);
    EXPECT_EQ(pSeat->m_nMonsterId, 0);
    EXPECT_EQ(pSeat->m_nSitId, 0);
    EXPECT_EQ(pSeat->m_nPetFlag, 0);
}

TEST_F(GoldMstModuleTest, TimesMissingOrAsTextReadZero)
{
    // One row lacks the column and the other holds the text "4". Both read as 0: text is not
    // converted to a number, and the record is still made.
    for (const char* pszRow : {R"({"id": 5, "OpenLev": 25})", R"({"id": 5, "times": "4"})"}) {
        ScopedTableRow row(MstSitConfig, 5, pszRow);
        ASSERT_NE(row.record<MstSitVo>(), nullptr) << pszRow;
        EXPECT_EQ(row.record<MstSitVo>()->getTimes(), 0) << pszRow;
    }
}

TEST_F(GoldMstModuleTest, TheFightCostRowReadsItsThreeColumns)
{
    // The three values differ, so a column read into the wrong field would show.
    ScopedTableRow row(EvilMsFightConfig, 2, R"({"id": 2, "damagePct": 200, "vigourCost": 3})");
    EvilMsFightVo* pCost = row.record<EvilMsFightVo>();
    ASSERT_NE(pCost, nullptr);
    EXPECT_EQ(pCost->getId(), 2);
    EXPECT_EQ(pCost->getDamagePct(), 200);
    EXPECT_EQ(pCost->getVigourCost(), 3);
}

TEST_F(GoldMstModuleTest, TheSeatTableHoldsTheSampleSeatsByKeyAndAMissingSeatAddsNothing)
{
    std::map<int, MstSitVo*>* pSeats = gold()->getSitVoMap();
    ASSERT_EQ(pSeats->size(), 4u);
    int nExpected = 1;
    // The map runs in key order, so counting up alongside it proves that the keys are 1 to 4
    // without a gap, and that each seat carries its own key.
    for (const auto& seat : *pSeats) {
        EXPECT_EQ(seat.first, nExpected);
        EXPECT_EQ(seat.second->m_nSitId, nExpected);
        ++nExpected;
    }
    // A lookup that inserted on a miss would leave a null entry and grow the map to five.
    EXPECT_EQ(gold()->getMstSitVo(9), nullptr);
    EXPECT_EQ(pSeats->size(), 4u);
    // A second start keeps the entries it holds.
    MstSitVo* pFirst = gold()->getMstSitVo(1);
    gold()->startRun();
    // The same pointer must come back, so seats held from before the second start stay valid and
    // keep their run-time fields.
    EXPECT_EQ(gold()->getMstSitVo(1), pFirst);
    EXPECT_EQ(pSeats->size(), 4u);
}

TEST_F(GoldMstModuleTest, TheFlagsStartAsTheTowerExpects)
{
    EXPECT_EQ(gold()->getDrawLeftTimes(), 1);
    EXPECT_FALSE(gold()->getIsSelectMst());
    EXPECT_FALSE(gold()->getIsInterAct());
    EXPECT_FALSE(gold()->getOnTimeMst());
    EXPECT_FALSE(gold()->getHasEvilMonster());
    EXPECT_EQ(gold()->getMonster().nModelId, 0);
    gold()->setMonster(0);
    EXPECT_EQ(gold()->getMonster().nHp, 0);
}

TEST_F(GoldMstModuleTest, TheHandbookQueryAppendsTheRaceAndCountsEveryBookMonster)
{
    // The shipped monsters are removed so that the counts come from the three rows below alone.
    ScopedTable monsters(MonsterConfig);
    monsters.removeAllRows();
    // Row 41 fits the query; 51 is in the handbook but of another race; 61 has the right race but
    // is not in the handbook.
    monsters.setRow(41, R"({"id": 41, "book": true, "race": 4, "hide": true})");
    monsters.setRow(51, R"({"id": 51, "book": true, "race": 5})");
    monsters.setRow(61, R"({"id": 61, "book": false, "race": 4})");
    std::vector<MstStoreVo> entries;
    // The result is false when the race has entries and true when it has none, as the last query
    // here shows.
    EXPECT_FALSE(gold()->getMstStoresByRace(4, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].m_nMonsterId, 41);
    EXPECT_EQ(entries[0].m_nHide, 1);
    EXPECT_EQ(entries[0].m_nRace, 4);
    EXPECT_FALSE(entries[0].m_bCollected);
    // The total ignores the race asked for: 41 and 51 are both in the handbook, so it is 2
    // although one entry was appended.
    EXPECT_EQ(gold()->getTotalCount(), 2);
    EXPECT_EQ(gold()->getCollectCount(), 0);
    // The caller's vector is not cleared, so asking again adds monster 41 a second time.
    EXPECT_FALSE(gold()->getMstStoresByRace(4, entries));
    EXPECT_EQ(entries.size(), 2u);
    // A race without a handbook monster appends nothing.
    EXPECT_TRUE(gold()->getMstStoresByRace(3, entries));
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(GoldMstModuleTest, EveryReplyAndPushOfTheModuleLeavesTheModuleAsItWas)
{
    // Both values differ from their starting ones, 1 and false, so a message that reset the module
    // would be noticed as well as one that wrote to it.
    gold()->setDrawLeftTimes(3);
    gold()->setIsInterAct(true);
    // The commands come from the protocol's own list, so a command added to that list is tried
    // here too.
    for (int nCommand : GoldMstProtocol::decodedCommands()) {
        // The command byte and an absent record, an empty list or a zero.
        const testsupport::Bytes message = {static_cast<unsigned char>(nCommand), 0};
        EXPECT_TRUE(GoldMstProtocol::doMessage(reinterpret_cast<const char*>(message.data()), message.size()))
            << "command " << nCommand;
    }
    EXPECT_EQ(gold()->getDrawLeftTimes(), 3);
    EXPECT_TRUE(gold()->getIsInterAct());
    EXPECT_FALSE(gold()->getIsSelectMst());
    EXPECT_FALSE(gold()->getHasEvilMonster());
    EXPECT_EQ(gold()->getLatestEndTime(), 0);
    EXPECT_EQ(gold()->getFightEvilMstVo().monsterId, 0);
    EXPECT_EQ(gold()->getSitVoMap()->size(), 4u);
    EXPECT_TRUE(m_events.m_shows.empty());
}

TEST_F(GoldMstModuleTest, TheLoadTaskCompletesAtOnce)
{
    CCTask* pTask = gold()->getLoadTasks();
    ASSERT_NE(pTask, nullptr);
    // No frame is stepped before the check, so the task has to finish inside startTask itself.
    pTask->startTask(nullptr);
    EXPECT_FALSE(pTask->isRunning());
}

TEST_F(GoldMstModuleTest, AKeyOfZeroHidesTheMonsterWithoutATick)
{
    // The end lies 60 s ahead, so the hiding comes from the zero key and not from an end already
    // reached. That end is not kept either.
    gold()->repsSendGetLatestEndMst(notice((kModuleServerNow + 60) * 1000LL, 0));
    EXPECT_EQ(m_events.m_shows, std::vector<bool>{false});
    EXPECT_FALSE(gold()->isTicking());
    EXPECT_EQ(gold()->getLatestEndTime(), 0);
}

TEST_F(GoldMstModuleTest, TheLatestEndTimeIsKeptAndTheTickHidesTheMonsterWhenItIsReached)
{
    // The first end is 5 s after the start. The second notice, at 2 s, is ignored, and the third,
    // at 8 s, moves the end on.
    const long long llFirst = (kModuleServerNow + 5) * 1000LL;
    gold()->repsSendGetLatestEndMst(notice(llFirst, 7));
    EXPECT_EQ(m_events.m_shows, std::vector<bool>{true});
    EXPECT_TRUE(gold()->isTicking());
    EXPECT_TRUE(gold()->getHasEvilMonster());
    // An earlier end keeps the first; a later one replaces it.
    gold()->repsSendGetLatestEndMst(notice(llFirst - 3000, 8));
    EXPECT_EQ(gold()->getLatestEndTime(), llFirst);
    const long long llLater = llFirst + 3000;
    gold()->repsSendGetLatestEndMst(notice(llLater, 9));
    EXPECT_EQ(gold()->getLatestEndTime(), llLater);
    // Forgets the shows from the notices, so that what is recorded next comes from the tick.
    m_events.m_shows.clear();

    // Server seconds reach the end 8 s on: the tick of that second (a frame may round it on) hides the
    // monster and stops.
    for (int nSecond = 1; nSecond < 8; ++nSecond) {
        // Seven separate seconds, each still short of the end at 8 s. A hide during one of them
        // would mean that the first end, at 5 s, was still in force.
        m_harness.advance(1.0);
        ASSERT_TRUE(m_events.m_shows.empty()) << "second " << nSecond;
    }
    // Reaches 8.5 s, half a second past the end, which leaves room for a tick that falls a frame
    // late.
    m_harness.advance(1.5);
    EXPECT_EQ(m_events.m_shows, std::vector<bool>{false});
    EXPECT_FALSE(gold()->isTicking());
    EXPECT_FALSE(gold()->getHasEvilMonster());
    EXPECT_EQ(gold()->getLatestEndTime(), 0);
    // Three more seconds bring no second hide, since the tick stopped with the first.
    m_harness.advance(3.0);
    EXPECT_EQ(m_events.m_shows.size(), 1u);
}

TEST_F(GoldMstModuleTest, TheFightRecordResetClearsItsMonsterFields)
{
    gold()->resetFightFightEvilVo();
    // Taken after the reset, so the checks cover both of the monster's ids as well as its hit
    // points.
    const GoldMstProtocol::EvilMstVO monster = gold()->getFightEvilMstVo();
    EXPECT_EQ(monster.monsterId, 0);
    EXPECT_EQ(monster.hp, 0);
    EXPECT_EQ(monster.maxHp, 0);
    EXPECT_EQ(monster.evilMstId, 0);
}

}  // namespace
