// Attributes records, the end of a first login, the level-up reaction and regeneration.

#include "LoginFixture.h"

#include "CCUserDefault.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "support/ScopedTableRow.h"

using testsupport::Bytes;
using testsupport::fromHex;

namespace {

// The player's own record, which attribute messages for the logged-in role are written to.
RoleDataEntry* ownRole()
{
    return Singleton<RoleManager>::instance()->getHero();
}

// Feeds attribute records straight into the login handler and looks at the role, the events and
// the requests that result. endFirstLogin() comes before replyLastTask(), because the reply
// answers a request that the end of the first login sends.
class LoginAttributesTest : public LoginFixture
{
protected:
    void apply(const AttributeValues& values) { m_pLogin->respSendAttributes(makeAttributes(values)); }
    // Ends a first login for the role at the level; the last-task request is the last one sent.
    void endFirstLogin(long long llPlayerId, int nLevel)
    {
        // A full record is what ends the first login; one value less would leave it open and send
        // nothing.
        apply(fullRole(llPlayerId, nLevel));
        ASSERT_FALSE(m_pLogin->getFirstLogin());
        // The last story task, then the hero list of the first level seen.
        ASSERT_EQ(sentRequests(), std::vector<std::string>({"11.2", "10.2"}));
    }
    // Answers request 0, which is the 11.2 that endFirstLogin() has just checked. The caller
    // supplies the state byte and the task id in hex, the id as a varint: f1 2e is 113 + 46 * 128
    // = 6001.
    void replyLastTask(const char* pszStateAndId)
    {
        // command 2; present, done count 0, then state and task id
        m_sink.deliverReply(0, fromHex(std::string("02 01 00 ") + pszStateAndId));
    }
};

// The ten values are stored, as the level 5 shows, but they trigger no analytics, request or
// event. The eleventh value then ends the first login, which reports to analytics in a fixed order
// and clears the flag for creating a role.
TEST_F(LoginAttributesTest, TenValuesKeepTheFirstLoginElevenEndIt)
{
    m_pLogin->setNeedCreate(true);
    m_pLogin->setRoleName("Nova");
    AttributeValues values = fullRole(10002, 5);
    values.ints.pop_back();
    apply(values);
    EXPECT_TRUE(m_pLogin->getFirstLogin());
    EXPECT_EQ(ownRole()->getIntAttribute(2006), 5);
    EXPECT_TRUE(m_analytics.m_events.empty());
    EXPECT_TRUE(sentRequests().empty());

    apply(fullRole(10002, 5));
    EXPECT_FALSE(m_pLogin->getFirstLogin());
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>({"playerInfo", "selectRole:Nova", "updatePlayerInfo"}));
    EXPECT_FALSE(m_pLogin->getNeedCreate());
    EXPECT_EQ(m_pLogin->getFirstLoginLevel(), 5);
    EXPECT_EQ(m_pLogin->getLoginVIPLevel(), 0);
    // The last story task (Task module method 2, type 4), then the hero list of the first level seen.
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"11.2", "10.2"}));
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("04"));
    // A single event after two records: the incomplete one raised none.
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"updateAttribuite"}));
}

// A record is matched by its target id. 777 is neither the own role nor a viewed player, so its
// gold of 1 must not replace the 500, and no event or request may follow.
TEST_F(LoginAttributesTest, RecordOfNeitherTheOwnNorTheViewedPlayerChangesNothing)
{
    endFirstLogin(10002, 5);
    m_events.m_events.clear();
    const std::size_t nSent = m_sink.requests().size();
    AttributeValues stranger;
    stranger.ints = {{1800, 1}, {2006, 90}};
    stranger.owner = 777;
    apply(stranger);
    EXPECT_EQ(ownRole()->getIntAttribute(1800), 500);
    EXPECT_EQ(ownRole()->getOwnerId(), 10002);
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(m_sink.requests().size(), nSent);

    // The second half uses the own id but marks the record as absent, so the presence flag has to
    // be honoured even when the target matches.
    UserProtocol::AttributesVO absent = makeAttributes(stranger);
    absent.present = 0;
    absent.target.targetId = 10002;
    m_pLogin->respSendAttributes(absent);
    EXPECT_EQ(ownRole()->getIntAttribute(1800), 500);
}

// While player 555 is being viewed, a record for that id fills the viewer's hero, including its
// owner kind and text values. The own role keeps its gold and level, and no update event is
// raised.
TEST_F(LoginAttributesTest, ViewedPlayersRecordGoesOnlyToItsRecord)
{
    endFirstLogin(10002, 5);
    m_events.m_events.clear();
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    pViewer->setPlayerIdViewing(555);
    AttributeValues other;
    other.ints = {{1800, 9}, {2006, 40}};
    other.texts = {{1002, "Rival"}};
    other.owner = 555;
    other.kind = 1;
    apply(other);
    EXPECT_EQ(pViewer->getOtherPlayerHero()->getIntAttribute(1800), 9);
    EXPECT_EQ(pViewer->getOtherPlayerHero()->getOwnerValue(), 1);
    EXPECT_EQ(KeyValue::stringValue(pViewer->getOtherPlayerHero()->valueForKey(1002), ""), "Rival");
    EXPECT_EQ(ownRole()->getIntAttribute(1800), 500);
    EXPECT_EQ(ownRole()->getIntAttribute(2006), 5);
    EXPECT_TRUE(m_events.m_events.empty());
}

// Attribute 2008, the job, is derived from the king in attribute 2020. In the first part king 2
// has the job 3 given by the row set up here.
TEST_F(LoginAttributesTest, KingIdSetsTheOwnJobFromTheKingTableWhoeverTheRecordIsFor)
{
    ScopedTableRow king(MstKingConfig, 2, R"({"id": 2, "name": "Storm King", "job": 3})");
    AttributeValues values = fullRole(10002, 5);
    values.ints.push_back({2020, 2});
    apply(values);
    EXPECT_EQ(ownRole()->getIntAttribute(2008), 3);

    // The derivation reads the own role's king, also while applying another player's record.
    ownRole()->addKeyValue(KeyValue(KeyValue::IntKey(2020), 1));
    Singleton<ViewOtherPlayerManager>::instance()->setPlayerIdViewing(555);
    AttributeValues other;
    other.ints = {{2020, 2}};
    other.owner = 555;
    apply(other);
    EXPECT_EQ(ownRole()->getIntAttribute(2008), 1);
}

// A king id without a table row leaves the job at 0 and writes the table's name to the log. The id
// itself is stored all the same, so the rest of the record does not depend on the lookup.
TEST_F(LoginAttributesTest, KingWithoutARowIsLoggedAndTheRecordStillApplies)
{
    AttributeValues values = fullRole(10002, 5);
    values.ints.push_back({2020, 404});
    apply(values);
    EXPECT_EQ(ownRole()->getIntAttribute(2020), 404);
    EXPECT_EQ(ownRole()->getIntAttribute(2008), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("MstKingConfig")) << m_harness.captureLog().joined();
}

// One reply to the last-task request and the state expected after it.
struct ContinuationCase
{
    const char* m_pszName;
    long long m_llPlayerId;
    int m_nLevel;
    // State byte and task id in hex, as replyLastTask() takes them: 00 for a task not yet under
    // way, 01 for an interrupted one, 02 for a done one, 03 for one given up.
    const char* m_pszStateAndId;
    bool m_bGuideState;
    // 1 where the tutorial is picked up midway, 0 where it begins at its first step or does not
    // run.
    int m_nReStart;
    // The step stored on the device. 6018 is expected where the tutorial lies behind the role.
    int m_nStep;
    // The guider can be started although the guide state is off: a finished tutorial starts it at
    // step 6018.
    bool m_bGuiderStarted;
    bool m_bOpeningBattle;
};

class ContinuationTest : public LoginAttributesTest, public ::testing::WithParamInterface<ContinuationCase>
{
};

// The reply to the last-task request sets the tutorial step and then picks what comes next, the
// opening battle or the main scene. Of the cases below, the battle follows for a role at level 1
// whose first task is not yet under way; the same task at level 15 leads to the main scene with no
// guider started.
TEST_P(ContinuationTest, LastTaskDecidesTheTutorialAndWhatFollows)
{
    const ContinuationCase& c = GetParam();
    endFirstLogin(c.m_llPlayerId, c.m_nLevel);
    replyLastTask(c.m_pszStateAndId);

    // The player id is part of the keys on the device and needs its full 64 bits. The case
    // 4294967297 is 2^32 + 1, so an id cut to 32 bits would read and write the keys of player 1.
    const std::string strId = std::to_string(c.m_llPlayerId);
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    EXPECT_EQ(pDefaults->getIntegerForKey((strId + "_GuiderStep").c_str()), c.m_nStep);
    EXPECT_EQ(pGuider->getGuideState(), c.m_bGuideState);
    EXPECT_EQ(pGuider->getReStartState(), c.m_nReStart);
    EXPECT_EQ(pGuider->isStarted(), c.m_bGuiderStarted);
    // The start step is meaningful only once the guider runs, so the case that leaves it stopped
    // skips this check.
    if (c.m_bGuiderStarted) {
        EXPECT_EQ(pGuider->getStartStep(), c.m_nStep);
    }
    if (c.m_bOpeningBattle) {
        // The opening battle is asked for; the main scene waits for its end.
        EXPECT_FALSE(pDefaults->hasKey((strId + "_OpenFight").c_str()));
        EXPECT_EQ(sentRequests().back(), "3.7");
        EXPECT_NE(Singleton<SceneNormalTrs>::instance()->getTargetScene(), Singleton<SceneMain>::instance());
    } else {
        EXPECT_FALSE(Singleton<SceneMain>::instance()->hasCallFunc());
        EXPECT_EQ(Singleton<SceneNormalTrs>::instance()->getTargetScene(), Singleton<SceneMain>::instance());
        EXPECT_TRUE(pDefaults->hasKey((strId + "_OpenFight").c_str()));
        // The default passed is true, so the false must come from the stored value and not from
        // the fallback.
        EXPECT_FALSE(pDefaults->getBoolForKey((strId + "_OpenFight").c_str(), true));
        EXPECT_EQ(sentRequests().back(), "14.1");
    }
}

// Task ids: 5000 88 27, 6001 f1 2e, 6005 f5 2e, 6010 fa 2e, 6011 fb 2e; the state byte comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuationTest,
    ::testing::Values(ContinuationCase{"FirstTaskAtLevel1", 10002, 1, "00 f1 2e", true, 0, 6001, true, true},
                      ContinuationCase{"FirstTaskAtLevel15", 10002, 15, "00 f1 2e", false, 0, 6001, false, false},
                      ContinuationCase{"DoneTask", 10002, 5, "02 f5 2e", false, 0, 6018, true, false},
                      ContinuationCase{"InterruptedTask", 10002, 5, "01 fa 2e", true, 1, 6010, true, false},
                      ContinuationCase{"InterruptedAt6011", 10002, 5, "01 fb 2e", true, 1, 6011, true, false},
                      ContinuationCase{"PassedAt6011", 10002, 5, "02 fb 2e", false, 0, 6018, true, false},
                      ContinuationCase{"GivenUpAt6011", 10002, 5, "03 fb 2e", false, 0, 6018, true, false},
                      ContinuationCase{"BelowTheGuide", 10002, 5, "00 88 27", false, 0, 6018, true, false},
                      ContinuationCase{"IdAbove32Bits", 4294967297LL, 1, "00 f1 2e", true, 0, 6001, true, true}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) { return std::string(info.param.m_pszName); });

// The step this device saved and the server's last story task: the greater wins, so a finished tutorial
// stays finished after a relogin whatever task the server names, and a server that knows more moves the
// device on. A task outside the guide's ids (the level-gift chain's 2010, "da 0f") says nothing of the
// guide: the saved step stands, and only a device without one takes the tutorial as behind the role.
// Task ids: 6001 f1 2e, 6005 f5 2e, 6007 f7 2e, 6010 fa 2e, 6011 fb 2e; the state byte comes first.
struct SavedStepCase
{
    const char* m_pszName;
    // 0 stands for a device without a saved step; the test then writes no key at all.
    int m_nSaved;
    const char* m_pszStateAndId;
    bool m_bGuideState;
    int m_nReStart;
    int m_nStep;
};

class SavedStepTest : public LoginAttributesTest, public ::testing::WithParamInterface<SavedStepCase>
{
};

// The saved step is written before the login ends, so it is in place when the reply is weighed
// against it. The guider starts in each of these cases, even where the guide state is off, and
// begins at the step that won.
TEST_P(SavedStepTest, TheGreaterOfTheSavedStepAndTheServersTaskStands)
{
    const SavedStepCase& c = GetParam();
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    if (c.m_nSaved) pDefaults->setIntegerForKey("10002_GuiderStep", c.m_nSaved);
    endFirstLogin(10002, 5);
    replyLastTask(c.m_pszStateAndId);
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    EXPECT_EQ(pDefaults->getIntegerForKey("10002_GuiderStep"), c.m_nStep);
    EXPECT_EQ(pGuider->getGuideState(), c.m_bGuideState);
    EXPECT_EQ(pGuider->getReStartState(), c.m_nReStart);
    EXPECT_TRUE(pGuider->isStarted());
    EXPECT_EQ(pGuider->getStartStep(), c.m_nStep);
}

// Saved 6005 against an interrupted 6010 moves on to 6010, while saved 6011 against an interrupted
// 6005 stays at 6011. A finished 6007 takes the saved 6005 to 6018. A saved 6001 does not count as
// a restart because it is the first step, whereas 6002 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedStepTest,
    ::testing::Values(SavedStepCase{"MidwayTaskOutside", 6002, "00 da 0f", true, 1, 6002},
                      SavedStepCase{"AtTheStartTaskOutside", 6001, "00 da 0f", true, 0, 6001},
                      SavedStepCase{"OverTaskOutside", 6018, "00 da 0f", false, 0, 6018},
                      SavedStepCase{"NoneSavedTaskOutside", 0, "00 da 0f", false, 0, 6018},
                      SavedStepCase{"OverServerAtTheFirstTask", 6018, "00 f1 2e", false, 0, 6018},
                      SavedStepCase{"OverServerMidway", 6018, "01 fa 2e", false, 0, 6018},
                      SavedStepCase{"MidwayServerAtTheFirstTask", 6007, "00 f1 2e", true, 1, 6007},
                      SavedStepCase{"AheadOfTheServer", 6011, "01 f5 2e", true, 1, 6011},
                      SavedStepCase{"BehindTheServer", 6005, "01 fa 2e", true, 1, 6010},
                      SavedStepCase{"TheServersTaskDone", 6005, "02 f7 2e", false, 0, 6018}),
    [](const ::testing::TestParamInfo<SavedStepCase>& info) { return std::string(info.param.m_pszName); });

// Same role level and task as the case that asks for the opening battle, but the device has stored
// false under OpenFight. That flag alone sends the player to the main scene.
TEST_F(LoginAttributesTest, OpeningBattleAlreadyFoughtGoesToTheMainScene)
{
    cocos2d::CCUserDefault::sharedUserDefault()->setBoolForKey("10002_OpenFight", false);
    endFirstLogin(10002, 1);
    replyLastTask("00 f1 2e");
    EXPECT_FALSE(Singleton<SceneMain>::instance()->hasCallFunc());
    EXPECT_EQ(Singleton<SceneNormalTrs>::instance()->getTargetScene(), Singleton<SceneMain>::instance());
}

// A record triggers the level-up requests when its level is above the one remembered from the last
// update. At level 12 these are the hero list and two loop-task requests.
TEST_F(LoginAttributesTest, LevelUpAsksForHeroesAndLoopTasksOnceLoopTasksAreOpen)
{
    endFirstLogin(10002, 12);
    // The first record after start-up: the heroes only.
    EXPECT_EQ(m_pLogin->getMyLevelLastUpdate(), 12);

    // The login has already stored 12, so the remembered level is set back to make the next record
    // count as a level-up.
    m_pLogin->setMyLevelLastUpdate(11);
    AttributeValues push;
    push.ints = {{2006, 12}};
    push.owner = 10002;
    apply(push);
    EXPECT_EQ(sentRequests(), std::vector<std::string>({"11.2", "10.2", "10.2", "11.1", "11.10"}));
    EXPECT_EQ(m_sink.requests()[3].body(), fromHex("05"));

    // The same record again sends nothing, because the first one updated the remembered level.
    apply(push);
    EXPECT_EQ(m_sink.requests().size(), 5u);
}

// Rising from 5 to 6 asks for the hero list again but not for the loop tasks, which are not open
// at that level.
TEST_F(LoginAttributesTest, LevelUpBeforeLoopTasksOpenAsksOnlyForHeroes)
{
    endFirstLogin(10002, 5);
    AttributeValues push;
    push.ints = {{2006, 6}};
    push.owner = 10002;
    apply(push);
    EXPECT_EQ(sentRequests(), std::vector<std::string>({"11.2", "10.2", "10.2"}));
}

// Calls the regeneration step directly with a value key, a time key and a period. The server clock
// and the period are in seconds, the stored times in milliseconds.
class RegenerationTest : public LoginAttributesTest
{
protected:
    // The level has to be set because the stamina cap is read from the row of the player's level.
    RegenerationTest() { setOwnAttributes({{2006, 1}}); }
    void serverTime(long lSeconds) { Singleton<Clock>::instance()->adjustServerTime(lSeconds); }
    int value(int nKey) { return ownRole()->getIntAttribute(nKey); }
    // Read as a 64-bit value, since a present-day time in milliseconds does not fit into 32 bits.
    long long time(int nKey) { return ownRole()->getLongAttribute(nKey); }
};

// From 600 s to 1350 s is 750 s, two whole periods of 300, so 30 grows to 32. The time moves by
// those 600 s to 1200000 ms, and the remaining 150 s count towards the next period.
TEST_F(RegenerationTest, WholePeriodsGrowTheValueUpToItsCapAndMoveTheTime)
{
    // Cap of 2017: FormulaConfig 1047, 10 in the sample; the examples use a cap of 40.
    ScopedTableRow cap(FormulaConfig, 1047, R"({"id": 1047, "expression": "40"})");
    serverTime(1350);
    setOwnAttributes({{2017, 30}, {2025, 600000}});
    m_pLogin->updateCountDownCallback(2017, 2025, 300);
    EXPECT_EQ(value(2017), 32);
    EXPECT_EQ(time(2025), 1200000);

    // 39 plus two periods would be 41 and is held at the cap of 40; the time still moves by both
    // periods.
    setOwnAttributes({{2017, 39}, {2025, 600000}});
    m_pLogin->updateCountDownCallback(2017, 2025, 300);
    EXPECT_EQ(value(2017), 40);
    EXPECT_EQ(time(2025), 1200000);

    // Less than a period since the time: nothing changes, the listeners still hear of it.
    m_events.m_events.clear();
    setOwnAttributes({{2017, 30}, {2025, 1200000}});
    m_pLogin->updateCountDownCallback(2017, 2025, 300);
    EXPECT_EQ(value(2017), 30);
    EXPECT_EQ(time(2025), 1200000);
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"updateAutoRecoverAttrs"}));
}

// Without a stored time the count starts at 0: 1700000000 s hold 5666666 whole periods of 300,
// which end at 1699999800 s. The value stops at 61, and the time in milliseconds must be computed
// in 64 bits.
TEST_F(RegenerationTest, AbsentTimeMovesByWholePeriodsWithoutOverflow)
{
    serverTime(1700000000);
    setOwnAttributes({{2012, 10}});
    // Stamina's cap comes from the level's UpgradeConfig row: 61 at level 1.
    m_pLogin->updateCountDownCallback(2012, 2024, 300);
    EXPECT_EQ(value(2012), 61);
    EXPECT_EQ(time(2024), 1699999800000LL);
}

// A period of 0 can't be divided by, so it is logged and neither value nor time changes, though
// the listeners are still told.
TEST_F(RegenerationTest, BadPeriodAndValuesOverTheCapChangeNothing)
{
    ScopedTableRow cap(FormulaConfig, 1050, R"({"id": 1050, "expression": "40"})");
    serverTime(1350);
    setOwnAttributes({{1806, 30}, {2026, 600000}});
    m_events.m_events.clear();
    m_pLogin->updateCountDownCallback(1806, 2026, 0);
    EXPECT_EQ(value(1806), 30);
    EXPECT_EQ(time(2026), 600000);
    EXPECT_TRUE(m_harness.captureLog().contains("period of 0")) << m_harness.captureLog().joined();
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"updateAutoRecoverAttrs"}));

    // 45 is already over the cap of 40 and must not be cut down to it. The time, still 600000 from
    // above, nevertheless moves on by two periods to 1200000.
    setOwnAttributes({{1806, 45}});
    m_pLogin->updateCountDownCallback(1806, 2026, 300);
    EXPECT_EQ(value(1806), 45);
    EXPECT_EQ(time(2026), 1200000);
}

// The cap expression here contains a variable instead of being a plain number, so no cap comes out
// of it. The value stays at 30 although two periods have passed, and the log names the table and
// row to look at.
TEST_F(RegenerationTest, MissingOrBrokenCapIsLoggedAndNothingGrows)
{
    ScopedTableRow cap(FormulaConfig, 1050, R"({"id": 1050, "expression": "n1*2"})");
    serverTime(1350);
    setOwnAttributes({{1806, 30}, {2026, 600000}});
    m_pLogin->updateCountDownCallback(1806, 2026, 300);
    EXPECT_EQ(value(1806), 30);
    EXPECT_TRUE(m_harness.captureLog().contains("FormulaConfig id = 1050")) << m_harness.captureLog().joined();
}

}  // namespace
