// The profile fetch against the scripted game server: the four requests one after another, each after
// the previous reply, the model they fill and the panels at the end.

#include "FriendWorld.h"

#include <memory>
#include <string>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameOtherPlayer/OtherPlayerDataModel.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerDetailPanel.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerMainView.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "support/ChatScript.h"
#include "support/Hex.h"
#include "support/RequestShapes.h"
#include "support/Settings.h"

using testsupport::Bytes;

namespace {

// The number matters beyond this name: the log lines spell out 20001, and the request bodies are
// compared with its bytes A1 9C 01.
const long long kViewed = 20001;

// Starts the managers a fetch needs and gives the tests two ways to play the server. With a
// command silenced, a test writes the reply itself through reply() and can look at the state
// between two steps. With answers queued by runWholeFetch(), the fetch runs through without a
// stop. The viewer's getIsReqOtherInfo() is up from the start of a fetch until it ends, with or
// without success, so fetchDone() watches that flag.
class ProfileFetchTest : public FriendWorld
{
protected:
    ProfileFetchTest()
    {
        // The own role's first login, and the level it was at, are long done when a profile is asked for.
        Singleton<LoginManager>::instance()->setFirstLogin(false);
        Singleton<LoginManager>::instance()->setMyLevelLastUpdate(30);
        Singleton<FormationManager>::instance()->startRun();
        viewer()->startRun();
    }
    // The manager is a singleton and outlives this object, so it has to be stopped here and not
    // left running for the next test.
    ~ProfileFetchTest() override { Singleton<FormationManager>::instance()->stopRun(); }

    static ViewOtherPlayerManager* viewer() { return Singleton<ViewOtherPlayerManager>::instance(); }

    // Runs until the server has read that many requests, counted as allRequests() counts them: the
    // login and the heartbeats are frames too, so a count of frames would be reached before the request.
    bool serverRead(std::size_t nRequests)
    {
        // The comparison is "at least", so the wait also ends when more requests came than
        // expected. The exact number is left to the caller to check. The count runs from the start
        // of the test, not from the last call.
        return runUntilNet([this, nRequests]() { return allRequests().size() >= nRequests; });
    }
    // Waits for the request to reach the server, gives the client time to send anything else, and
    // checks that nothing else came.
    void expectOnlyNew(const std::string& strRequest)
    {
        // What earlier calls have accounted for. A request that came since then without being
        // checked counts as the new one, and the size check below fails if a further one follows
        // it.
        const std::size_t nBefore = m_nSeen;
        ASSERT_TRUE(serverRead(nBefore + 1));
        // A request sent too many could still be on its way when the wait above ends. Without
        // these rounds the count below would be taken too early and miss it.
        for (int i = 0; i < 10; ++i) {
            m_ctrl.waitForMainWork(2);
            m_harness.step(1);
        }
        const std::vector<std::string> requests = allRequests();
        // The size is asserted before back() is used. A failure returns from this helper alone,
        // not from the test that called it, and leaves m_nSeen where it was.
        ASSERT_EQ(requests.size(), nBefore + 1) << ::testing::PrintToString(requests);
        EXPECT_EQ(requests.back(), strRequest);
        m_nSeen = requests.size();
    }
    // The reply to the request on the wire, written now.
    void reply(int nModule, int nCommand, const Bytes& body)
    {
        // The frame goes out whether or not a request is waiting for it. That lets a test send a
        // late answer, but the command has to be silenced first, or the server's own answer would
        // come as well.
        testsupport::ServerOutput output;
        output.frame(nModule, nCommand, body);
        m_server.write(output);
    }
    // Despite its name it starts nothing: it queues one answer for each of the four steps, so it
    // is called before startReqPlayerInfo() and again before the next fetch. The id goes into the
    // attributes reply alone; the heroes, the formation and the last reply are the same for any
    // player.
    void runWholeFetch(long long llPlayerId = kViewed)
    {
        answerNextOf(1, 4, testsupport::otherPlayerAttributesBody(llPlayerId, "Brann", 18));
        answerNextOf(10, 7, testsupport::otherPlayerHeroesBody({{3000002, 10002}, {3000001, 10001}}));
        answerNextOf(6, 6, testsupport::currentFormationReply());
        answerNextOf(4, 64, Bytes{0});
    }
    bool fetchDone()
    {
        // The flag is also down before a fetch starts and after one that failed, so a true result
        // says nothing about success. Start the fetch first and check the panel or the log
        // afterwards.
        return runUntilNet([]() { return !viewer()->getIsReqOtherInfo(); });
    }

    // The number of requests expectOnlyNew() has checked so far. Tests that call serverRead()
    // themselves give it a total instead and leave this alone.
    std::size_t m_nSeen = 0;
};

TEST_F(ProfileFetchTest, FourRequestsEachAfterThePreviousReply)
{
    // All four commands are silenced, so no step can end before its reply is written below. A
    // request sent ahead of its turn would therefore show up as an extra one.
    m_server.on(1, 4, testsupport::ScriptedGameServer::silence());
    m_server.on(10, 7, testsupport::ScriptedGameServer::silence());
    m_server.on(6, 6, testsupport::ScriptedGameServer::silence());
    m_server.on(4, 64, testsupport::ScriptedGameServer::silence());
    viewer()->startReqPlayerInfo(kViewed, true, false);
    expectOnlyNew("1.4");
    std::vector<std::string> fields;
    EXPECT_EQ(testsupport::readBodyFields("i=20001 [i]", m_server.framesOf(1, 4).back().body, fields), "");
    EXPECT_EQ(fields[1], "70");

    // A second ask while the fetch runs is dropped.
    viewer()->startReqPlayerInfo(20002, false, true);
    // The second ask has another id and both flags the other way round. Had it been taken even in
    // part, the id would read 20002 or the auto-show flag would be false.
    EXPECT_EQ(viewer()->getPlayerIdViewing(), kViewed);
    EXPECT_TRUE(viewer()->getAutoShowOtherInfo());

    reply(1, 4, testsupport::otherPlayerAttributesBody(kViewed, "Brann", 18));
    expectOnlyNew("10.7");
    // player 20001
    EXPECT_EQ(testsupport::toHex(m_server.framesOf(10, 7).back().body), "A1 9C 01");
    // The model is filled step by step: the name is there under key 1002 while the heroes are
    // still being asked for.
    EXPECT_EQ(KeyValue::stringValue(viewer()->getOtherPlayerHero()->valueForKey(1002), ""), "Brann");

    reply(10, 7, testsupport::otherPlayerHeroesBody({{3000002, 10002}, {3000001, 10001}}));
    expectOnlyNew("6.6");
    EXPECT_EQ(testsupport::toHex(m_server.framesOf(6, 6).back().body), "A1 9C 01");
    EXPECT_TRUE(viewer()->isPetHadReqqed(3000001));

    reply(6, 6, testsupport::currentFormationReply());
    expectOnlyNew("4.64");
    EXPECT_EQ(testsupport::toHex(m_server.framesOf(4, 64).back().body), "A1 9C 01");
    // The site is looked up by the role id the scripted formation carries, together with target
    // type 0, which stands for a player; pets have type 2.
    EXPECT_FALSE(viewer()->getOtherPlayerFormation()->getSiteByTargetId(std::to_string(testsupport::kScriptedRoleId), "0").empty());

    // Three replies are in and the fetch still counts as running. The reply to 4.64 is what ends
    // it, and a body of one zero byte is enough.
    EXPECT_TRUE(viewer()->getIsReqOtherInfo());
    reply(4, 64, Bytes{0});
    ASSERT_TRUE(fetchDone());
    EXPECT_TRUE(m_harness.captureLog().contains("View Other Req Completed!"));
    // The panel gets a wait of its own, because the flag going down does not mean that the panel
    // is already open.
    ASSERT_TRUE(runUntilNet([]() { return Singleton<OtherPlayerPanel>::instance()->isOpened(); }));
}

TEST_F(ProfileFetchTest, TheEndClosesTheChatAndSwitchesAnOpenProfile)
{
    // The chat window opens and closes the world chat.
    testsupport::scriptChat(m_server, [](testsupport::ScriptedGameServer::Responder responder) { return responder; });
    Singleton<ChatPanel>::instanceInit()->pushUIBoard(false, nullptr, true, true);
    ASSERT_TRUE(runUntilNet([]() { return Singleton<ChatPanel>::instance()->isOpened(); }));
    runWholeFetch();
    // Auto-show is off here. The chat is closed at the end all the same, and the profile stays
    // shut.
    viewer()->startReqPlayerInfo(kViewed, false, false);
    ASSERT_TRUE(fetchDone());
    EXPECT_FALSE(Singleton<ChatPanel>::instance()->isOpened());
    EXPECT_FALSE(Singleton<OtherPlayerPanel>::instanceInit()->isOpened());

    OtherPlayerPanel* pProfile = Singleton<OtherPlayerPanel>::instanceInit();
    pProfile->onSceneLoad();
    runWholeFetch();
    viewer()->startReqPlayerInfo(kViewed, true, false);
    ASSERT_TRUE(fetchDone());
    ASSERT_TRUE(runUntilNet([pProfile]() { return pProfile->isOpened(); }));
    // Puts the open profile on its detail, so that the check after the next fetch can tell a
    // switch back to the main view from a view that never changed.
    pProfile->openOtherAttrPanel();
    EXPECT_EQ(pProfile->getWidgetLayer(), static_cast<CCWidgetLayer*>(pProfile->getDetailPanel()));

    runWholeFetch(20002);
    viewer()->startReqPlayerInfo(20002, true, false);
    ASSERT_TRUE(fetchDone());
    EXPECT_EQ(pProfile->getWidgetLayer(), static_cast<CCWidgetLayer*>(pProfile->getMainView()));
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 20002);
    pProfile->close();
    m_harness.step(10);
}

TEST_F(ProfileFetchTest, ARestartOfTheModulesDuringAFetchLetsTheNextOneRun)
{
    m_server.on(1, 4, testsupport::ScriptedGameServer::silence());
    viewer()->startReqPlayerInfo(kViewed, true, false);
    expectOnlyNew("1.4");
    // Stopping and starting the viewer in the middle of a step has to clear both the flag and the
    // id. With the flag left up, the next ask would be dropped as a second one.
    viewer()->stopRun();
    viewer()->startRun();
    EXPECT_FALSE(viewer()->getIsReqOtherInfo());
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 0);
    viewer()->startReqPlayerInfo(20002, true, false);
    // The old connection's answer comes late and is not the viewed player's.
    reply(1, 4, testsupport::otherPlayerAttributesBody(kViewed, "Brann", 18));
    // Two requests in all, both 1.4. Had the late answer been taken for player 20002, a 10.7 would
    // have followed and the count would be three.
    expectOnlyNew("1.4");
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 20002);
    std::vector<std::string> fields;
    EXPECT_EQ(testsupport::readBodyFields("i=20002 [i]", m_server.framesOf(1, 4).back().body, fields), "");
}

TEST_F(ProfileFetchTest, AnAttributesReplyOfAnotherPlayerEndsTheFetchAndTheNextOneRuns)
{
    // The answer names 20009 while 20001 was asked for. The id in the reply is compared with the
    // viewed one before the next step is sent.
    answerNextOf(1, 4, testsupport::otherPlayerAttributesBody(20009, "Mallory", 18));
    viewer()->startReqPlayerInfo(kViewed, true, false);
    ASSERT_TRUE(fetchDone());
    EXPECT_TRUE(m_harness.captureLog().contains(
        "ViewOtherPlayerManager: the profile of player 20001 ends unfetched: the attributes reply names player 20009"))
        << m_harness.captureLog().joined();
    EXPECT_EQ(m_server.framesOf(10, 7).size(), 0u) << "the heroes of nobody are asked for";
    EXPECT_FALSE(Singleton<OtherPlayerPanel>::instanceInit()->isOpened());

    // The failed fetch must leave nothing behind: a new ask is accepted, goes through all four
    // steps and opens the panel.
    runWholeFetch(20002);
    viewer()->startReqPlayerInfo(20002, true, false);
    ASSERT_TRUE(fetchDone());
    ASSERT_TRUE(runUntilNet([]() { return Singleton<OtherPlayerPanel>::instance()->isOpened(); }));
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 20002);
    Singleton<OtherPlayerPanel>::instance()->close();
    m_harness.step(10);
}

TEST_F(ProfileFetchTest, AStepWithoutItsReplyEndsTheFetchAfterTheNetworksTimeOut)
{
    // The setting's reply time-out, and a second more: each step has it whole.
    const std::string strBefore = testsupport::setting("NetTransTimeout");
    testsupport::setSetting("NetTransTimeout", "6");
    // A shared_ptr made with a deleter runs it even when the pointer is null, so the old setting
    // comes back on every way out of the test, including an ASSERT that returns early.
    const std::shared_ptr<void> restore(nullptr, [strBefore](void*) { testsupport::setSetting("NetTransTimeout", strBefore); });
    ASSERT_FLOAT_EQ(ViewOtherPlayerManager::stepSeconds(), 7.0f);
    const int nStepFrames = 7 * 30;
    answerNextOf(1, 4, testsupport::otherPlayerAttributesBody(kViewed, "Brann", 18));
    m_server.on(10, 7, testsupport::ScriptedGameServer::silence());
    viewer()->startReqPlayerInfo(kViewed, true, false);
    ASSERT_TRUE(serverRead(2));
    // At 30 frames a second a step has 7 * 30 = 210 frames. After 200 it must still be waiting,
    // and after 212 it must have given up. The ten frames to spare allow for those that may pass
    // before the server has read the request.
    m_harness.step(nStepFrames - 10);
    EXPECT_TRUE(viewer()->getIsReqOtherInfo()) << "still within its time";
    m_harness.step(12);
    EXPECT_FALSE(viewer()->getIsReqOtherInfo());
    EXPECT_TRUE(m_harness.captureLog().contains(
        "ViewOtherPlayerManager: the profile of player 20001 ends unfetched: no reply within 7 s"))
        << m_harness.captureLog().joined();
    EXPECT_FALSE(Singleton<OtherPlayerPanel>::instanceInit()->isOpened());
}

TEST_F(ProfileFetchTest, AnAttributesMessageByBothRoadsEndsTheStepOnce)
{
    answerNextOf(1, 4, testsupport::otherPlayerAttributesBody(kViewed, "Brann", 18));
    m_server.on(10, 7, testsupport::ScriptedGameServer::silence());
    viewer()->startReqPlayerInfo(kViewed, true, false);
    // The same record reaches the module's listeners before the request's own reply comes.
    UserProtocol::AttributesVO attributes;
    attributes.present = 1;
    attributes.target.present = 1;
    attributes.target.targetId = kViewed;
    // No frame runs between the start of the fetch and this call, so the record arrives before the
    // client can have handled the server's answer. It carries the right id but no name.
    UserProtocol::msgContainer().notifyInterface(
        [&attributes](UserProtocol::IMsgEvent* p) { p->msgSendAttributes(attributes); });
    // The request's own reply comes next, through its callback; the heroes are asked for once.
    ASSERT_TRUE(serverRead(1));
    // An empty receive queue alone would also be seen before the reply has arrived, so the wait
    // asks as well whether the server has answered.
    ASSERT_TRUE(runUntilNet([this]() { return m_ctrl.getReceivedCount() == 0 && m_server.waitForAnswered(2, 0); }));
    ASSERT_TRUE(serverRead(2));
    for (int i = 0; i < 10; ++i) {
        m_ctrl.waitForMainWork(2);
        m_harness.step(1);
    }
    // A step ended twice would show as a second 10.7. The name checked next can come from the
    // request's own reply alone, so that reply still fills the model after the step has ended.
    EXPECT_EQ(allRequests(), (std::vector<std::string>{"1.4", "10.7"}));
    EXPECT_EQ(KeyValue::stringValue(viewer()->getOtherPlayerHero()->valueForKey(1002), ""), "Brann");
    EXPECT_TRUE(viewer()->getIsReqOtherInfo());
}

TEST_F(ProfileFetchTest, FormationSitesGiveTheHeroesInSiteOrder)
{
    viewer()->setPlayerIdViewing(kViewed);
    DataEntry* pSites = viewer()->getOtherPlayerFormation()->getFormationDetail();
    const std::pair<const char*, const char*> sites[] = {
        {"11", "20001"}, {"targetType11", "0"}, {"12", "0"},      {"targetType12", "2"}, {"13", ""},
        {"targetType13", "2"}, {"21", "3000009"}, {"targetType21", "2"}, {"33", "3000001"}, {"targetType33", "2"}};
    // Each site has its target id under its number and the type under "targetType" plus that
    // number. Site 11 is left out because type 0 is the player, 12 because its id is 0 and 13
    // because its id is empty. That leaves 21 and 33, and their ids come in site order, not by
    // size.
    for (const auto& site : sites) pSites->addKeyValue(site.first, site.second);
    std::vector<long long> ids;
    viewer()->getPetIdVector(ids);
    EXPECT_EQ(ids, (std::vector<long long>{3000009, 3000001}));
}

TEST_F(ProfileFetchTest, HeroesByGenreStartWithThePlayer)
{
    viewer()->setPlayerIdViewing(kViewed);
    // The flag is raised by hand, so the list arrives as it would during a fetch, and is lowered
    // again afterwards.
    viewer()->setIsReqOtherInfo(true);
    PetProtocol::PetVO fox;
    fox.present = 1;
    fox.baseId = 10001;
    fox.petId = 3000009;
    PetProtocol::PetVO golem = fox;
    golem.baseId = 10002;
    golem.petId = 3000001;
    viewer()->respPetListFromOther({fox, golem});
    viewer()->setIsReqOtherInfo(false);
    std::vector<long long> ids;
    viewer()->getPetListByTabIndex(ids, 0);
    // The fox was handed over first but 3000001 leads here, so the list does not keep the order of
    // the reply. The same vector goes into all three calls, which works because a call replaces
    // its content instead of adding to it.
    EXPECT_EQ(ids, (std::vector<long long>{kViewed, 3000001, 3000009}));
    viewer()->getPetListByTabIndex(ids, 1);
    EXPECT_EQ(ids, (std::vector<long long>{kViewed, 3000009}));
    viewer()->getPetListByTabIndex(ids, 3);
    EXPECT_EQ(ids, (std::vector<long long>{kViewed}));
    // The player counts as known although the heroes reply did not name it. An id that was in no
    // reply does not.
    EXPECT_TRUE(viewer()->isPetHadReqqed(kViewed));
    EXPECT_FALSE(viewer()->isPetHadReqqed(3000002));
}

TEST_F(ProfileFetchTest, ClosingTheProfileSendsLaterLeaveMessagesToTheOwnBoard)
{
    viewer()->setPlayerIdViewing(kViewed);
    // An id is set first so that there is something to clear. With the viewed id back at 0, the
    // one message that arrives below is found on the own board.
    viewer()->clearCurViewPlayer();
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 0);
    answerNext(16, testsupport::leaveMessagesBody({"Brann"}, 1700000000000LL));
    friends()->reqGetPlayerLeaveMsgsVo(0);
    EXPECT_TRUE(settle());
    std::vector<LeaveMsgClientVo*> messages;
    friends()->getMyMsgList(messages);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
