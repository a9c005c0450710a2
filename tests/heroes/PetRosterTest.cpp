/*
 * Checks how the roster of owned heroes follows the server, from the bytes of a push or reply to
 * the entries, sort flags, tips and listener calls that result. Messages enter through the
 * recording sink. Outside a battle a pushed record is applied at once; during one it is held until
 * the first tick after the battle, or until 60 seconds have passed. A batch tells the listeners
 * once. The fixture starts the roster's run and registers its listener before a test, and undoes
 * both afterwards, so held records and entries do not outlast the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

using herotest::petRecord;
using herotest::varint;
using testsupport::Bytes;
using testsupport::concat;
using testsupport::fromHex;

namespace {

// Builds the body of a push: 0x65, which is 101, stands where replies carry their method number,
// and a single record follows with no count before it.
Bytes pushOf(const Bytes& record)
{
    return concat({fromHex("65"), record});
}

// Records what the roster announces, in the order it arrives, so that tests can check how often
// and with which values it was told. It serves both event lists of the roster, hence the two
// interfaces.
struct RosterListener : IUpdatePetAttribuite, IPetChangeRecordEvent
{
    void updatePetAttribute() override { ++m_nUpdates; }
    void backRecruitPet(int nBaseId) override { m_recruited.push_back(nBaseId); }
    void backPetUpgrade(int nOld, int nNew, int nBaseId) override
    {
        m_upgrades.push_back({nOld, nNew, nBaseId});
    }
    void backPetUpgradeStar(const PetProtocol::PetVO& pet) override { m_starred.push_back(pet.star); }
    void recordPetChangeData(long long llTargetId, UnitType type) override
    {
        // The unit type is stored as a number beside the id, so a hero's change reads as {id, 2}.
        m_changes.push_back({llTargetId, static_cast<long long>(type)});
    }
    int m_nUpdates = 0;
    std::vector<int> m_recruited;
    std::vector<std::vector<int>> m_upgrades;
    std::vector<int> m_starred;
    std::vector<std::vector<long long>> m_changes;
};

class PetRosterTest : public ::testing::Test
{
protected:
    PetRosterTest()
    {
        loadHeroWorld(m_harness);
        m_roster = Singleton<PetEnlistManager>::instance();
        m_roster->startRun();
        // The roster is given the address of a member of this fixture, so both registrations must
        // be taken back before the fixture goes.
        m_roster->m_attributeEvents.addNotifyInterface(&m_listener);
        m_roster->m_changeEvents.addNotifyInterface(&m_listener);
    }
    ~PetRosterTest() override
    {
        // The listener leaves first, so nothing that stopRun does can reach it.
        m_roster->m_attributeEvents.removeNotifyInterface(&m_listener);
        m_roster->m_changeEvents.removeNotifyInterface(&m_listener);
        m_roster->stopRun();
        // A battle a test began ends as the client leaves one; the battlefield and the HUD it made go
        // with it, before the manager whose clock they run on.
        if (FightManager* pFight = Singleton<FightManager>::peekInstance()) pFight->existFight();
    }

    // Starts or ends a battle through the real fight manager. A failed ASSERT here returns from
    // this helper alone; the calling test runs on and is still marked as failed.
    void fighting(bool bFighting)
    {
        FightManager* pFight = Singleton<FightManager>::instance();
        if (bFighting) {
            pFight->resetFight();
            pFight->startFight();
        } else {
            pFight->stopFight(true);
        }
        ASSERT_EQ(pFight->isFighting(), bFighting);
    }
    // Null when no owned hero has this server id. The pointer is borrowed: a star rise or stopRun
    // takes the entry out of the roster, so a test that reads it later must retain it.
    PetElementVo* owned(long long llServerId)
    {
        return m_roster->getPetElementVoByTargetIdFromServer(llServerId);
    }
    // The texts of the tips looked up since the log was cleared, in order: every tip shown is looked up.
    std::vector<std::string> tipsLooked()
    {
        // A log line counts only if it equals one of these texts in full. A test that expects
        // another tip must add its text here, or the tip goes unnoticed.
        static const std::vector<std::string> kTexts{"Done.", "A new hero joins you!", "Not enough stones."};
        std::vector<std::string> looked;
        for (const std::string& strLine : m_harness.captureLog().lines())
            if (std::find(kTexts.begin(), kTexts.end(), strLine) != kTexts.end()) looked.push_back(strLine);
        return looked;
    }

    // Members are destroyed in reverse order, so the sink and the listener outlive the harness
    // declared after them.
    testsupport::RecordingRequestSink m_sink;
    RosterListener m_listener;
    cocos2d::testing::Harness m_harness;
    PetEnlistManager* m_roster = nullptr;
};

TEST_F(PetRosterTest, PushAppliesAtOnceOutsideABattle)
{
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 2, {{2001, 500}})));
    ASSERT_NE(owned(77), nullptr);
    EXPECT_EQ(owned(77)->pPetServerData->m_nStar, 2);
    EXPECT_EQ(owned(77)->getIntAttribute(2001), 500);
    EXPECT_EQ(m_listener.m_nUpdates, 1);
    // The 2 is the unit type of a hero, not the star, which happens to be 2 as well.
    EXPECT_EQ(m_listener.m_changes, (std::vector<std::vector<long long>>{{77, 2}}));
}

TEST_F(PetRosterTest, PushDuringABattleWaitsForTheFirstTickAfterIt)
{
    fighting(true);
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 2)));
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 3)));
    // Well short of the 60 seconds after which held records are applied in spite of the battle.
    m_harness.advance(20);
    EXPECT_EQ(owned(77), nullptr);
    EXPECT_EQ(m_listener.m_nUpdates, 0);
    fighting(false);
    m_harness.advance(0.5);
    ASSERT_NE(owned(77), nullptr);
    EXPECT_EQ(owned(77)->pPetServerData->m_nStar, 3) << "applied in arrival order";
    EXPECT_EQ(m_listener.m_nUpdates, 1) << "one update for the batch";

    // A later drain finds nothing held back.
    m_roster->removePetEleByBaseId(10001);
    // The hero has just been removed, so it could come back here only from a record still waiting.
    m_roster->handlerPetVoList();
    EXPECT_EQ(owned(77), nullptr);
}

TEST_F(PetRosterTest, LongBattleAppliesAfterSixtySecondsAndALaterPushStartsANewRun)
{
    fighting(true);
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 2)));
    // 59.4 seconds are just too few; the next step brings the wait to 60.1.
    m_harness.advance(59.4);
    EXPECT_EQ(owned(77), nullptr);
    m_harness.advance(0.7);
    ASSERT_NE(owned(77), nullptr) << "60 s while the battle goes on";
    EXPECT_EQ(m_listener.m_nUpdates, 1);

    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 4)));
    m_harness.advance(30);
    // The wait is counted from the later push: 30 seconds after it star 2 still stands, though
    // over 90 have passed since the first. At 60.5 star 4 is applied.
    EXPECT_EQ(owned(77)->pPetServerData->m_nStar, 2);
    m_harness.advance(30.5);
    EXPECT_EQ(owned(77)->pPetServerData->m_nStar, 4);
    EXPECT_EQ(m_listener.m_nUpdates, 2);
}

TEST_F(PetRosterTest, StopDropsHeldRecordsAndARetainedEntryStaysValid)
{
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 2)));
    PetElementVo* pKept = owned(77);
    // stopRun lets go of the roster's entries, so this extra reference is what keeps pKept
    // readable until its release below.
    pKept->retain();
    fighting(true);
    m_sink.deliverPush(10, pushOf(petRecord(10002, 78, 1)));
    m_roster->stopRun();
    EXPECT_EQ(pKept->pPetServerData->m_llServerId, 77) << "the view's reference keeps the entry";
    pKept->release();
    m_roster->startRun();
    fighting(false);
    // Long enough for both ways a held record could be applied, the tick after the battle and the
    // 60-second limit.
    m_harness.advance(61);
    EXPECT_EQ(owned(78), nullptr) << "the held record left with the logout";
}

TEST_F(PetRosterTest, LoadTaskAsksForEveryHeroAndAnEmptyListTellsNobody)
{
    CCTask* pTask = m_roster->getLoadTasks();
    pTask->startTask(nullptr);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 10);
    EXPECT_EQ(m_sink.last().method, 2);
    // Method 2 with a count of 0. The load task must end on an empty list too, although no
    // listener hears of it.
    m_sink.deliverReply(0, fromHex("02 00"));
    EXPECT_EQ(m_listener.m_nUpdates, 0);
    EXPECT_FALSE(pTask->isRunning());

    m_roster->reqUpgradeAllPetRecruited();
    // Two records in one reply make a single update, as with a batch held back by a battle.
    m_sink.deliverReply(1, concat({fromHex("02 02"), petRecord(10001, 77, 1), petRecord(10002, 78, 1)}));
    EXPECT_NE(owned(77), nullptr);
    EXPECT_NE(owned(78), nullptr);
    EXPECT_EQ(m_listener.m_nUpdates, 1);
}

TEST_F(PetRosterTest, UnknownBaseIdIsLoggedAndSkipped)
{
    m_sink.deliverPush(10, pushOf(petRecord(19999, 77, 1)));
    EXPECT_TRUE(m_harness.captureLog().contains("Table PetConfig has no hero id = 19999"));
    EXPECT_EQ(owned(77), nullptr);
    EXPECT_EQ(m_roster->getPetElementVoById(19999), nullptr);
}

TEST_F(PetRosterTest, ServerIdsAreComparedWhole)
{
    // 77 plus 2 to the 32nd, so both ids share their low 32 bits. Compared in 32 bits, the second
    // push would hit the first hero's entry.
    const unsigned long long llHigh = 77ull + (1ull << 32);
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1)));
    m_sink.deliverPush(10, pushOf(petRecord(10002, llHigh, 1)));
    ASSERT_TRUE(owned(77) && owned(llHigh));
    EXPECT_EQ(owned(77)->pPetClientData->getId(), 10001);
    EXPECT_EQ(owned(llHigh)->pPetClientData->getId(), 10002);
    std::vector<long long> ids{5};
    m_roster->getPetIdListServer(ids);
    // The 5 is gone: this method replaces the list, whereas getPetListByTabIndex adds to it.
    EXPECT_EQ(ids, (std::vector<long long>{77, static_cast<long long>(llHigh)}));
}

TEST_F(PetRosterTest, UnownedEntryIsMadeOnceAndChangesOfTheRoleTellNobody)
{
    // Looking up a known base id creates an entry if there is none, and later calls return the
    // same one. A non-null result is thus no proof of ownership; isOwned or checkHasPet answers
    // that.
    PetElementVo* pEntry = m_roster->getPetElementVoById(10003);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_FALSE(pEntry->isOwned());
    EXPECT_EQ(pEntry->pPetServerData->m_nRecruitMark, -1);
    EXPECT_EQ(m_roster->getPetElementVoById(10003), pEntry);
    EXPECT_FALSE(m_roster->checkHasPet(10003));
    EXPECT_EQ(m_roster->getPetQualityIdentityByBaseId(10003), 2) << "the table's starting identity";
    m_roster->insertPetListChanged(0, kUnitRole);
    EXPECT_TRUE(m_listener.m_changes.empty());
}

TEST_F(PetRosterTest, FightCapacityReadsTheTenKeysInFormulaOrder)
{
    const int keys[] = {2001, 3002, 3004, 3000, 3001, 3006, 3007, 3013, 3012, 3008};
    // With a single attribute at 1 the capacity equals that key's weight: 1,000,000,000 for 2001,
    // a tenth of it for the next key, down to 1 for 3008. Two keys in the wrong order would fail
    // at both places. A push also replaces the earlier attributes, or the previous key would still
    // count.
    int nWeight = 1000000000;
    for (int nKey : keys) {
        SCOPED_TRACE(nKey);
        m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1, {{nKey, 1}})));
        EXPECT_EQ(owned(77)->getFightCapacity(), nWeight);
        nWeight /= 10;
    }
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1, {{3008, 12}})));
    EXPECT_EQ(owned(77)->getFightCapacity(), 12) << "12.9 truncated";
}

TEST_F(PetRosterTest, SortFlagsRankTheLists)
{
    // 10004 starts at star 5 and quality 5; block 300 gives fight capacity 3,000.
    m_sink.deliverPush(10, pushOf(petRecord(10004, 80, 5, {{3012, 300}})));
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1)));
    // Star 5 and quality 5 give 500,000 and 50,000, and the fight capacity adds 3,000. Hero 77,
    // with star 1, quality 1 and no capacity, gets 110,000.
    EXPECT_EQ(owned(80)->getSortFlag(), 553000);
    EXPECT_EQ(owned(77)->getSortFlag(), 110000);
    std::vector<long long> ids{9};
    m_roster->getPetListByTabIndex(0, ids);
    // Sorted heroes are added behind the 9 already in the list, which is why the list is cleared
    // before the last check.
    EXPECT_EQ(ids, (std::vector<long long>{9, 80, 77}));
    m_roster->getPetListByTabIndex(1, ids);
    EXPECT_EQ(ids.back(), 77) << "only genre 1";

    // On the user formation the same hero outranks the stronger one.
    Singleton<FormationManager>::instance()->getFormationDetailById(1)->parseFormationStateStr("22_77_2");
    m_roster->refreshPetDataByFormatChange();
    // A place in the formation adds 1,000,000, which lifts 110,000 above the other hero's 553,000.
    EXPECT_EQ(owned(77)->getSortFlag(), 1110000);
    EXPECT_EQ(owned(77)->getSortFlagTower(), 1110000);
    ids.clear();
    m_roster->getPetListByTabIndex(0, ids);
    EXPECT_EQ(ids, (std::vector<long long>{77, 80}));
}

TEST_F(PetRosterTest, RecruitReplyShowsItsTipsAndTellsTheListeners)
{
    m_roster->reqRecruitPetById(10001);
    EXPECT_EQ(m_sink.last().method, 1);
    EXPECT_EQ(m_sink.last().body(), varint(10001));
    m_harness.captureLog().clear();
    // The last byte is the result, 0 for success. The log was cleared just before, so the tips
    // found belong to this reply and not to the request.
    m_sink.deliverReply(0, concat({fromHex("01 01"), petRecord(10001, 77, 1), fromHex("00")}));
    EXPECT_EQ(tipsLooked(), (std::vector<std::string>{"Done.", "A new hero joins you!"}))
        << "the result's tip 10_0, then 10_300";
    EXPECT_EQ(testsupport::takeShownTip(), "A new hero joins you!");
    EXPECT_EQ(m_listener.m_recruited, (std::vector<int>{10001}));
    ASSERT_NE(owned(77), nullptr);
    EXPECT_EQ(owned(77)->pPetServerData->m_nFriendlyLimit, 100);
    EXPECT_EQ(owned(77)->pPetServerData->m_nRecruitMark, 0);

    m_roster->reqRecruitPetById(10002);
    // Result 5 is a refusal: its tip is shown, and the record is not applied even though the reply
    // carries one.
    m_sink.deliverReply(1, concat({fromHex("01 01"), petRecord(10002, 78, 1), fromHex("05")}));
    EXPECT_EQ(testsupport::takeShownTip(), "Not enough stones.");
    EXPECT_EQ(owned(78), nullptr);
}

TEST_F(PetRosterTest, StarRiseBuildsAFreshEntry)
{
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1)));
    PetElementVo* pOld = owned(77);
    // Besides keeping the old entry readable, the reference stops its memory from being used
    // again, so the two addresses can be compared reliably.
    pOld->retain();
    // Cleared beforehand, so that the flag found set at the end comes from the star rise.
    Singleton<MainUIPanel>::instanceInit()->setModelListChanged(false);
    m_roster->reqSendRiseStar(77);
    EXPECT_EQ(m_sink.last().method, 6);
    EXPECT_EQ(m_sink.last().body(), varint(77).size() ? fromHex("4d") : Bytes{});
    m_sink.deliverReply(m_sink.requests().size() - 1,
                        concat({fromHex("06 01"), petRecord(10001, 77, 2), fromHex("00")}));
    EXPECT_NE(owned(77), pOld);
    EXPECT_EQ(owned(77)->pPetServerData->m_nStar, 2);
    EXPECT_EQ(pOld->pPetServerData->m_nStar, 1) << "the old entry stays as the view saw it";
    pOld->release();
    EXPECT_EQ(m_listener.m_starred, (std::vector<int>{2}));
    EXPECT_TRUE(Singleton<MainUIPanel>::instance()->getModelListChanged());
}

TEST_F(PetRosterTest, QualityRiseKeepsTheValuesBeforeAndTellsOldAndNew)
{
    m_sink.deliverPush(10, pushOf(petRecord(10001, 77, 1, {{2001, 900}, {3002, 80}, {3004, 40}})));
    m_roster->reqPetUpgrade(77);
    EXPECT_EQ(m_sink.last().method, 5);
    // The values are kept when the request goes out, before a reply exists. The reply's record
    // carries no attributes, so 900 and 40 could not be read from it later. They are stored as
    // text under the attribute's number.
    EXPECT_EQ(m_roster->getAttributesBeforeUpgrade().valueForKeyRF("2001").stringValue(""), "900");
    EXPECT_EQ(m_roster->getAttributesBeforeUpgrade().valueForKeyRF("3004").stringValue(""), "40");
    m_sink.deliverReply(m_sink.requests().size() - 1,
                        concat({fromHex("05 01"), petRecord(10001, 77, 1, {}, 2), fromHex("00")}));
    // Old identity, new identity and base id; the old one has to be taken from the entry before
    // the reply's record changes it.
    EXPECT_EQ(m_listener.m_upgrades, (std::vector<std::vector<int>>{{1, 2, 10001}}));
    EXPECT_EQ(owned(77)->pPetServerData->m_nQualityIdentity, 2);
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
}

}  // namespace
