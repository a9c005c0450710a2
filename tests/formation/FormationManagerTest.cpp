// The formation module against the recording request seam: requests checked byte for byte, replies
// written by hand (command byte, then the body).

#include "FormationFixture.h"

#include <algorithm>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "support/ScriptedReplies.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// A text as the body codec writes it: a one-byte count (below 128) and the bytes.
Bytes text(const std::string& strText)
{
    // The prefix is a single byte holding the length itself, so a text must stay below 128 bytes.
    // The longest one here, formation 1's text with the stray entry after it, has 82. An empty
    // text gives one zero byte.
    Bytes bytes(strText.size() + 1);
    bytes[0] = static_cast<unsigned char>(strText.size());
    std::copy(strText.begin(), strText.end(), bytes.begin() + 1);
    return bytes;
}

// Role 777 on 21, pet 41 on 11, pet 42 on 22 of formation 1; formation 2 is the guard row.
const char* const kUserState = "11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1";

// Completions are counted rather than flagged, so a test can tell a task that has not ended from
// one that ended once or twice.
class TaskWatch : public ITaskMonitor
{
public:
    void onTaskComplete(CCTask*) override { ++m_nCompleted; }
    int m_nCompleted = 0;
};

// Ties the formation singleton to a recorder and gives the tests a loaded formation. A test calls
// the manager, finds the request in m_sink, answers it by its index there, and then compares the
// events in m_events, the tip and the manager's state.
class FormationManagerTest : public FormationFixture
{
protected:
    FormationManagerTest() : m_pFormations(Singleton<FormationManager>::instance())
    {
        // The speeds rise with the ids, so a faster pet is also a later one. The ranking tests
        // rely on this: pet 42 outranks pet 41, and pet 43 outranks both once it is placed.
        addPet(41, 10001, 120, 500);
        addPet(42, 10002, 130, 600);
        addPet(43, 10003, 140, 700);
        m_pFormations->startRun();
        // The manager is handed the address of a member of this fixture, so the destructor has to
        // take it back.
        m_pFormations->m_formationEvents.addNotifyInterface(&m_events);
    }
    // The manager is a singleton and still exists when m_events is destroyed. Without this call it
    // would keep a pointer to a dead listener.
    ~FormationManagerTest() override { m_pFormations->m_formationEvents.removeNotifyInterface(&m_events); }

    // Runs the load task to its formation reply: formation 1 at level 2 holding kUserState.
    void loadFormations()
    {
        // Starting the task sends two requests, 6.1 and then 6.6, so the formation request is the
        // second from the end. Its index is worked out from the size so that the helper also works
        // after earlier requests.
        m_pFormations->getLoadTasks()->startTask(&m_watch);
        const std::size_t nFirst = m_sink.requests().size() - 2;
        // The body holds the present byte, formation 1, level 2 and the text. A text entry has
        // three fields parted by colons: formation id, combination ids and site states. Here these
        // are 1, 2_5 and kUserState.
        m_sink.deliverReply(nFirst, concat({fromHex("01  01 01 02"), text(std::string("1:2_5:") + kUserState)}));
        // The load itself raises mainView. Clearing the list lets a test compare it with just the
        // events of its own steps.
        m_events.m_events.clear();
    }

    // Looks the formation up again at each call instead of keeping a pointer, so a test sees what
    // the manager holds after the latest reply. It gives null if formation 1 was not loaded.
    FormationElementVo* user() { return m_pFormations->getFormationDetailById(1); }
    // The hero's fight capacity by the power formula, which the formation sums.
    static int capacity(long long llServerId)
    {
        // The id must be one that addPet put into the roster, because the pointer is used without
        // a check. The expectation above zero gives the sums their worth: a pet of capacity 0
        // could be missing from a total unnoticed.
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llServerId);
        EXPECT_GT(pPet->getFightCapacity(), 0);
        return pPet->getFightCapacity();
    }

    FormationManager* m_pFormations;
    RecordingFormationEvents m_events;
    TaskWatch m_watch;
};

TEST_F(FormationManagerTest, LoadTaskEndsOnTheFormationReplyOnly)
{
    // The two replies are delivered in the reverse order of their requests. Answering 6.6 first
    // shows that it raises its own event but leaves the task open, and answering 6.1 then ends the
    // task.
    m_pFormations->getLoadTasks()->startTask(&m_watch);
    ASSERT_EQ(sentRequests(), (std::vector<std::string>{"6.1", "6.6"}));
    EXPECT_EQ(toHex(m_sink.requests()[0].body()), "");
    // Numbers travel in groups of seven bits, lowest first, with the high bit set while more
    // follow. 777 is 6 * 128 + 9, so 9 becomes 89 and 06 follows.
    EXPECT_EQ(toHex(m_sink.requests()[1].body()), "89 06") << "the player id 777";

    // present; no combinations; no units; formation 0, level 0
    m_sink.deliverReply(1, fromHex("06  01 00 00 00 00"));
    EXPECT_EQ(m_watch.m_nCompleted, 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"other"}));

    // The entry 9:x after the bar has two fields instead of three. It must be logged and passed
    // over without spoiling formation 1 before it or keeping the task from ending.
    m_sink.deliverReply(0, concat({fromHex("01  01 01 02"), text(std::string("1:2_5:") + kUserState + "|9:x")}));
    EXPECT_EQ(m_watch.m_nCompleted, 1);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"other", "mainView"}));
    EXPECT_EQ(m_pFormations->getUserFormationLevel(), 2);
    EXPECT_EQ(user()->assembleFormat(), kUserState);
    EXPECT_EQ(user()->getCombinationIdList(), (std::vector<int>{2, 5}));
    EXPECT_EQ(user()->getFormationUpgradeVo()->getLevel(), 2);
    // Ranks start at 1 with the fastest unit, so pet 42 at speed 130 comes before pet 41 at 120.
    EXPECT_EQ(m_pFormations->getPetTargetSpeedIndex(42, kUnitPet), 1);
    // The role's share of the total is its attribute 2007, while the pets' shares come from the
    // power formula. Setting it to 50 makes the role's part visible in the sum.
    setOwnAttribute(2007, 50);
    EXPECT_EQ(m_pFormations->calcTotalFightCapacity(), 50 + capacity(41) + capacity(42));
    EXPECT_EQ(m_pFormations->getMaxLevel(), 4);
    EXPECT_TRUE(m_harness.captureLog().contains("GetUserFormation Successfully! --id--:1 and --level--2:"));
    EXPECT_TRUE(m_harness.captureLog().contains("Formation text entry \"9:x\" has fewer than three fields; skipped"));

    // An empty formation text keeps the texts of the reply before.
    m_pFormations->getLoadTasks()->startTask(&m_watch);
    // The second start appended its requests behind the first two, so index 2 is the new formation
    // request. Indexes into the sink keep counting over a whole test.
    m_sink.deliverReply(2, concat({fromHex("01  01 01 02"), text("")}));
    EXPECT_EQ(m_pFormations->getFormatCombinationStr(1), "2_5");
    EXPECT_EQ(user()->assembleFormat(), kUserState);
}

TEST_F(FormationManagerTest, AFormationWithAnEmptyCombinationTextLoadsWithoutCombinations)
{
    m_pFormations->getLoadTasks()->startTask(&m_watch);
    m_sink.deliverReply(1, fromHex("06  01 00 00 00 00"));
    // The middle field is empty but still counts as a field. If the split dropped it, the entry
    // would have two fields and be skipped, which the last expectation rules out through the log.
    m_sink.deliverReply(0, concat({fromHex("01  01 01 02"), text(std::string("1::") + kUserState)}));
    EXPECT_EQ(m_watch.m_nCompleted, 1);
    ASSERT_NE(user(), nullptr);
    EXPECT_EQ(user()->assembleFormat(), kUserState);
    EXPECT_EQ(user()->getCombinationIdList(), std::vector<int>{});
    // The role and two pets count; the six sites with id 0 do not.
    EXPECT_EQ(user()->getOnFormationCount(), 3);
    setOwnAttribute(2007, 50);
    EXPECT_EQ(m_pFormations->calcTotalFightCapacity(), 50 + capacity(41) + capacity(42));
    EXPECT_FALSE(m_harness.captureLog().contains("Formation text entry"));
}

TEST_F(FormationManagerTest, OnlyANewUnitOnTheRolesSiteIsRefused)
{
    loadFormations();
    const std::size_t nBefore = m_sink.requests().size();
    // Pet 43 is not on the formation, so placing it on site 21 would push the role off. The
    // manager refuses this by itself: a tip appears and the request count stays the same.
    m_pFormations->reqUpdateFormationSite(21, 43, kUnitPet, 1, false);
    EXPECT_EQ(m_sink.requests().size(), nBefore);
    EXPECT_EQ(testsupport::shownTipText(), "The monster king cannot leave the formation.");
    // Taking the role off is stopped before sending as well, whether it is named by its site or by
    // its id and type.
    m_pFormations->reqRemoveFormationSite(21, 1);
    m_pFormations->reqRemoveFormationSiteByTarget(777, kUnitRole);
    EXPECT_EQ(m_sink.requests().size(), nBefore);

    // The role moving, and a pet of the formation moving onto the role's site, go to the server.
    m_pFormations->reqUpdateFormationSite(13, 777, kUnitRole, 1, false);
    // Read in order: 0D is site 13, 89 06 is id 777, 00 is the role's type, 01 is the formation
    // and 00 is the false of the last argument.
    EXPECT_EQ(toHex(m_sink.last().body()), "0D 89 06 00 01 00");
    // No reply is delivered in this test, so the change just sent is still pending and would hold
    // back the next one. The reset clears that state.
    m_pFormations->onNetReset();
    // Pet 41 already stands on the formation, so the role would change places with it rather than
    // leave. That is why this move onto site 21 is let through.
    m_pFormations->reqUpdateFormationSite(21, 41, kUnitPet, 1, true);
    EXPECT_EQ(toHex(m_sink.last().body()), "15 29 02 01 01");
    m_pFormations->onNetReset();
    // A new unit may push out a pet, here pet 41 on site 11. Id 1234 is not in the roster either,
    // and the request goes out all the same. 1234 is 9 * 128 + 82, written D2 09.
    m_pFormations->reqUpdateFormationSite(11, 1234, kUnitPet, 1, false);
    EXPECT_EQ(sentRequests().back(), "6.2");
    EXPECT_EQ(toHex(m_sink.last().body()), "0B D2 09 02 01 00");
}

TEST_F(FormationManagerTest, OneSiteChangeOfEachKindAtATime)
{
    loadFormations();
    const std::size_t nBefore = m_sink.requests().size();
    // Four calls yield two requests. The second placing and the second removal are dropped while
    // the first of their kind waits for its answer, yet a removal may go out beside a pending
    // placing.
    m_pFormations->reqUpdateFormationSite(12, 43, kUnitPet, 1, false);
    m_pFormations->reqUpdateFormationSite(13, 43, kUnitPet, 1, false);
    m_pFormations->reqRemoveFormationSite(22, 1);
    m_pFormations->reqRemoveFormationSite(11, 1);
    // This has to stop the test on failure, because the next lines read the sink at nBefore.
    ASSERT_EQ(m_sink.requests().size(), nBefore + 2);
    EXPECT_EQ(toHex(m_sink.requests()[nBefore].body()), "0C 2B 02 01 00");
    EXPECT_EQ(sentRequests().back(), "6.3");
    EXPECT_EQ(toHex(m_sink.last().body()), "16 01");

    // The removal's answer frees the removals only.
    m_sink.deliverReply(nBefore + 1, fromHex("03  01 00 00"));
    // The placing at nBefore is still unanswered, so this one is dropped too. Sharing one pending
    // mark between both kinds would let it through here.
    m_pFormations->reqUpdateFormationSite(13, 43, kUnitPet, 1, false);
    EXPECT_EQ(m_sink.requests().size(), nBefore + 2);
    // The answered removal was the one for site 22, so pet 42 is gone, while pet 43 is not listed
    // before its placing is confirmed.
    EXPECT_EQ(user()->getTargetList(), (std::vector<std::string>{"41", "777"}));
    EXPECT_EQ(testsupport::shownTipText(), "Taken off the formation.");
}

TEST_F(FormationManagerTest, ARefusedChangeTipsAndChangesNothing)
{
    loadFormations();
    m_pFormations->reqUpdateFormationSite(12, 43, kUnitPet, 1, false);
    // present; no combinations; result 4 (a code with a tip of its own)
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("02  01 00 04"));
    // The tip is chosen by the result code, so a refused placing can show the text that a level
    // rise shows too.
    EXPECT_EQ(testsupport::shownTipText(), "The formation rose a level.");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"error"}));
    // The formation changes on a successful answer and not when the request is sent, so a refusal
    // has nothing to undo. The pending mark must still be cleared, or no further placing could be
    // sent.
    EXPECT_EQ(user()->assembleFormat(), kUserState);
    EXPECT_FALSE(m_pFormations->isUpdatePending());
}

TEST_F(FormationManagerTest, APlacedUnitIsRankedBeforeTheViewsHear)
{
    loadFormations();
    // The recorder asks for this unit's speed rank inside the position event itself. What it notes
    // is therefore the order as a view would find it at that moment.
    m_events.m_llWatchedId = 43;
    // Rank 0 stands for a unit that is not on the formation.
    EXPECT_EQ(m_pFormations->getPetTargetSpeedIndex(43, kUnitPet), 0);
    // Cleared first, so that the true found below can come from nothing but the placing.
    Singleton<MainUIPanel>::instanceInit()->setModelListChanged(false);
    m_pFormations->reqUpdateFormationSite(12, 43, kUnitPet, 1, false);
    // present; combinations 3 and 8; result 0
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("02  01 02 03 08 00"));
    // Pet 43 has speed 140 and takes rank 1. Had the event been sent before the ranking, the
    // recorder would have noted 0.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"positionView", "speedIndex:1"}));
    EXPECT_EQ(testsupport::shownTipText(), "Placed on the formation.");
    EXPECT_EQ(user()->getSiteByTargetId("43", "2"), "12");
    // The reply's combinations replace the loaded 2 and 5 instead of being added to them.
    EXPECT_EQ(user()->getCombinationIdList(), (std::vector<int>{3, 8}));
    EXPECT_TRUE(Singleton<MainUIPanel>::instance()->getModelListChanged());
    // Attribute 2007 is not set in this test, so the role adds nothing and the total is that of
    // the three pets.
    EXPECT_EQ(m_pFormations->calcTotalFightCapacity(), capacity(41) + capacity(42) + capacity(43));
}

TEST_F(FormationManagerTest, LevelRisesByOneOnSuccessOnly)
{
    loadFormations();
    // The second byte is the result. With 5 the level stays at 2 and the views hear nothing.
    testsupport::RecordingRequestSink::deliverPush(6, fromHex("04 05"));
    EXPECT_EQ(m_pFormations->getUserFormationLevel(), 2);
    EXPECT_TRUE(m_events.m_events.empty());
    // The answer carries no new level, just result 0, so the manager counts up from 2 by itself.
    // The user level, the formation's level and its upgrade record have to move together, as the
    // views may read any of them.
    testsupport::RecordingRequestSink::deliverPush(6, fromHex("04 00"));
    EXPECT_EQ(m_pFormations->getUserFormationLevel(), 3);
    EXPECT_EQ(user()->getLevel(), 3);
    EXPECT_EQ(user()->getFormationUpgradeVo()->getLevel(), 3);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"levelUp"}));
    EXPECT_EQ(testsupport::shownTipText(), "The formation rose a level.");
}

// One unit: present, base id 7, capacity 100, id 41, model 0, quality 2, site 22, speed 120, stars 3,
// type 2; around it the combination 5, formation 1 and level 2.
const char* const kGuardReply = "01  01 05  01 01 07 64 29 00 02 16 78 03 02  01 02";

// The reply names no player, so the manager must remember whom it asked about. The same bytes are
// delivered twice: for player 888 they fill the other formation, for the own id the guard
// formation.
TEST_F(FormationManagerTest, GuardFormationsOfOthersAndOfThePlayer)
{
    loadFormations();
    m_pFormations->reqSendGuardFormation(888);
    EXPECT_EQ(toHex(m_sink.last().body()), "F8 06");
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex(std::string("07  ") + kGuardReply));
    EXPECT_EQ(m_pFormations->getDefenseFormationVo(), nullptr);
    ASSERT_NE(m_pFormations->getOtherFormatEle(), nullptr);
    EXPECT_EQ(m_pFormations->getOtherFormatFightCapacity(), 100);
    EXPECT_EQ(m_pFormations->getOtherTargetSpeedIndex(41, kUnitPet), 1);
    // The role is at level 30 here and would be on guard by the rule checked below. The answer is
    // still false because the own guard formation has not been fetched.
    EXPECT_FALSE(m_pFormations->checkPetOnDefenceFormat(777, kUnitRole, 0));

    m_pFormations->reqSendGuardFormation(kOwnPlayerId);
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex(std::string("07  ") + kGuardReply));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"defense", "selfDefense"}));
    FormationElementVo* pGuard = m_pFormations->getDefenseFormationVo();
    ASSERT_NE(pGuard, nullptr);
    EXPECT_EQ(pGuard->assembleFormat(), "11_0_-1#12_0_-1#13_0_-1#21_0_-1#22_41_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
    EXPECT_TRUE(m_pFormations->checkPetOnDefenceFormat(41, kUnitPet, 0));
    EXPECT_FALSE(m_pFormations->checkPetOnDefenceFormat(42, kUnitPet, 0));
    const struct
    {
        // Written to attribute 2006 before the check.
        int m_nLevel;
        // 0 leaves the king open; another value has to be the own king, 10101.
        int m_nKingId;
        bool m_bOnGuard;
    } cases[] = {{21, 0, false}, {22, 0, true}, {22, 10101, true}, {22, 10102, false}, {30, 10102, false}};
    // The guard reply lists pet 41 and no role, so the role's answer rests on level and king
    // instead of the sites. It turns true between 21 and 22, and king 10102 fails even at level
    // 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nLevel) + " " + std::to_string(c.m_nKingId));
        setOwnAttribute(2006, c.m_nLevel);
        EXPECT_EQ(m_pFormations->checkPetOnDefenceFormat(kOwnPlayerId, kUnitRole, c.m_nKingId), c.m_bOnGuard);
    }
}

TEST_F(FormationManagerTest, SavingTheGuardSendsFullIdsAndToleratesNoGuardYet)
{
    FormationElementVo edited;
    // Two of the nine sites are named; assembleFormat writes the others as empty ones. The id is
    // 2^32 + 5, which would become 5 if it passed through 32 bits on its way out.
    edited.parseFormationStateStr("11_4294967301_2#21_777_0");
    m_pFormations->reqSendSetGuardFormation(edited.assembleFormat());
    EXPECT_EQ(sentRequests().back(), "6.8");
    EXPECT_EQ(m_sink.last().body(),
              text("11_4294967301_2#12_0_-1#13_0_-1#21_777_0#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_0_-1"));

    // The reply comes before the player's own guard formation was fetched.
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("08  01 01 02 00"));
    // With no guard formation to write the new combination into, the reply must still give its tip
    // and its event, and must not create a formation.
    EXPECT_EQ(testsupport::shownTipText(), "The guard formation is saved.");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"save:0"}));
    EXPECT_EQ(m_pFormations->getDefenseFormationVo(), nullptr);

    m_pFormations->reqSendSetGuardFormation("");
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("08  01 00 03"));
    EXPECT_EQ(testsupport::shownTipText(), "The guard formation could not be saved.");
    EXPECT_EQ(m_events.m_events.back(), "save:3");
}

TEST_F(FormationManagerTest, RemovingAUnitOffEverySiteSendsNothing)
{
    loadFormations();
    const std::size_t nBefore = m_sink.requests().size();
    // A removal by target first looks up the unit's site. Pet 43 has none, so a log line takes the
    // place of the request; pet 42 below is found on site 22, which is 16 in the body.
    m_pFormations->reqRemoveFormationSiteByTarget(43, kUnitPet);
    EXPECT_EQ(m_sink.requests().size(), nBefore);
    EXPECT_TRUE(m_harness.captureLog().contains("Formation 1 holds no unit 43 of type 2; nothing to take off"));
    m_pFormations->reqRemoveFormationSiteByTarget(42, kUnitPet);
    EXPECT_EQ(toHex(m_sink.last().body()), "16 01");
}

TEST_F(FormationManagerTest, ViewedPlayersFormationIsFilledWhileAsked)
{
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    // Has to be set before the reply arrives: it makes the 6.6 answer go to the viewer's formation
    // too.
    pViewer->setIsReqOtherInfo(true);
    m_pFormations->reqSendCurrFormation(888);
    EXPECT_EQ(toHex(m_sink.last().body()), "F8 06");
    // Commands 6 and 7 share one body layout, so the guard reply serves here under the other
    // command byte.
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex(std::string("06  ") + kGuardReply));
    FormationElementVo* pViewed = pViewer->getOtherPlayerFormation();
    EXPECT_EQ(pViewed->getId(), 1);
    EXPECT_EQ(pViewed->getLevel(), 2);
    EXPECT_EQ(pViewed->getSiteByTargetId("41", "2"), "22");
    EXPECT_EQ(pViewed->getTargetBaseIdBySite("22"), 7);
    EXPECT_EQ(pViewed->getCombinationIdList(), (std::vector<int>{5}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"other"}));
}

TEST_F(FormationManagerTest, HeroPagerListsTheRoleTheFormationThenTheRest)
{
    loadFormations();
    std::vector<long long> ids;
    m_pFormations->getTargetIdListOwn(ids);
    // The role leads although its site 21 lies between those of pets 41 and 42. The pets follow in
    // site order, then pet 43, which is on no site.
    EXPECT_EQ(ids, (std::vector<long long>{777, 41, 42, 43}));
    EXPECT_EQ(m_pFormations->getTargetIndexFromIdList(ids, 777, true), 0);
    // The last argument says whether the role is meant. With false, 777 is looked for among the
    // pets and not found, though the id is in the list. Positions still count the role's place, so
    // pet 43 is at 3.
    EXPECT_EQ(m_pFormations->getTargetIndexFromIdList(ids, 777, false), -1);
    EXPECT_EQ(m_pFormations->getTargetIndexFromIdList(ids, 43, false), 3);
    EXPECT_EQ(m_pFormations->getTargetIndexFromIdList({777}, 777, false), -1);
}

}  // namespace

namespace {

// What the scripted game server answers the first-data task reads as the role on site 22.
TEST_F(FormationManagerTest, ScriptedServerRepliesCompleteTheLoad)
{
    m_pFormations->getLoadTasks()->startTask(&m_watch);
    // The scripted replies hold just the body, so the command byte is put in front here, as the
    // transport would deliver it.
    m_sink.deliverReply(1, concat({fromHex("06"), testsupport::currentFormationReply()}));
    m_sink.deliverReply(0, concat({fromHex("01"), testsupport::formationsReply()}));
    EXPECT_EQ(m_watch.m_nCompleted, 1);
    const std::string strRole = std::to_string(testsupport::kScriptedRoleId);
    // The type 0 is part of the search: an id counts as found only together with its type.
    EXPECT_EQ(user()->getSiteByTargetId(strRole, "0"), "22");
    EXPECT_EQ(user()->getCombinationIdList(), (std::vector<int>{1}));
    ASSERT_NE(m_pFormations->getOtherFormatEle(), nullptr);
    EXPECT_EQ(m_pFormations->getOtherFormatEle()->getSiteByTargetId(strRole, "0"), "22");
}

}  // namespace
