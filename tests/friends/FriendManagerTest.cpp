// The friend module against the scripted game server: request bodies checked byte for byte, lists,
// replies and pushes as the server sends them.

#include "FriendWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "support/Hex.h"
#include "support/ShownTip.h"

using testsupport::Bytes;
using testsupport::fromHex;
using testsupport::listedPlayer;
using testsupport::ScriptedFriend;

namespace {

// Reads the hints from a map filled afresh on each call. An id the map does not hold is created by
// operator[] as false, so a hint never set reads as off.
bool hint(int nId)
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    return tips[nId];
}

// Tests of the friend manager's three lists. A test scripts an answer, makes the request, lets the
// traffic settle and then compares sent methods, bodies, list contents, the tip and the recorded
// events. Requests and lists are numbered differently: methods 1, 2 and 3 fetch friends,
// applications and recommendations, while the events call these lists 3, 4 and 5.
class FriendManagerTest : public FriendWorld
{
protected:
    // The pointer is borrowed from the list. It can die with the next reply or push, unless the
    // caller retains it.
    FriendElementVo* record(long long llId, int nList) { return friends()->getFriendVoByTargetIdAndTab(llId, nList); }
    // Gives the ids in list order and leaves out recommendations already applied for, so it can be
    // shorter than the records held.
    std::vector<long long> ids(int nList)
    {
        std::vector<long long> listed;
        friends()->getFriendsIdListByTab(nList, listed);
        return listed;
    }
    // The answer has to be scripted before the request goes out. The 2 is the method number of the
    // request, not the number of the list.
    void loadApplications(const std::vector<ScriptedFriend>& players)
    {
        loadList(2, players);
        friends()->reqSendApplyList();
        ASSERT_TRUE(settle());
    }
    void loadRecommended(const std::vector<ScriptedFriend>& players)
    {
        loadList(3, players);
        friends()->reqSendRecommendFriendList();
        ASSERT_TRUE(settle());
    }
    // The one-byte result of a reply, as its request's answer.
    void answerResult(int nMethod, int nResult) { answerNext(nMethod, Bytes{static_cast<unsigned char>(nResult)}); }

    RecordingFriendEvents m_events;
};

TEST_F(FriendManagerTest, FriendReplyGainsTheOwnRecordOnce)
{
    loadFriends({listedPlayer(20001, "Brann"), listedPlayer(20002, "Cleo")});
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.1"}));
    EXPECT_EQ(lastBody(1), "");
    // Two records from the reply and the player's own, which the manager adds itself.
    ASSERT_EQ(friends()->getFriendListCount(FriendManager::kListFriends), 3);
    FriendElementVo* pOwn = record(kOwnId, FriendManager::kListFriends);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->m_strName, "Hero");
    // The own record counts the friends without itself: 2, although the list holds 3.
    EXPECT_EQ(pOwn->m_nFriendCount, 2);
    EXPECT_EQ(pOwn->m_nLevel, 30);
    EXPECT_EQ(pOwn->getListType(), FriendManager::kListFriends);
    // One event, although the own record was added as well. The 3 is the number of the friends
    // list, not its length.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:3"}));

    // A reply that holds the own id keeps the server's record for it.
    ScriptedFriend own = listedPlayer(kOwnId, "Hero of the server");
    // With the own id already in the reply nothing is added: two records come in and two are kept,
    // and the server's name wins over the local "Hero".
    loadFriends({listedPlayer(20001, "Brann"), own});
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListFriends), 2);
    EXPECT_EQ(record(kOwnId, FriendManager::kListFriends)->m_strName, "Hero of the server");
}

TEST_F(FriendManagerTest, EmptyFriendReplyLeavesOnlyTheOwnRecord)
{
    loadFriends({listedPlayer(20001, "Brann")});
    loadFriends({});
    // The new reply replaces the list instead of adding to it, so Brann is gone.
    EXPECT_EQ(ids(FriendManager::kListFriends), (std::vector<long long>{kOwnId}));
    EXPECT_EQ(record(kOwnId, FriendManager::kListFriends)->m_nFriendCount, 0);
}

TEST_F(FriendManagerTest, EmptyRecommendationReplyKeepsTheOldList)
{
    loadRecommended({listedPlayer(20021, "Gale"), listedPlayer(20022, "Hild")});
    loadRecommended({});
    // The second request was sent and answered, yet the old ids stay. An empty reply empties the
    // friends list but not this one.
    EXPECT_EQ(ids(FriendManager::kListRecommended), (std::vector<long long>{20021, 20022}));
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.3", "14.3"}));
}

TEST_F(FriendManagerTest, FriendTabRefetchesFiveSecondsAfterItsReply)
{
    loadFriends({listedPlayer(20001, "Brann")});
    pinServerClock();
    m_events.m_events.clear();
    // Four of the five seconds: the tab is served from the list already held, with no second
    // request, but the screens are still told to draw it.
    m_harness.advance(4.0);
    friends()->setTabId(FriendManager::kListFriends);
    EXPECT_TRUE(settle());
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.1"}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:3"}));

    // One second more makes the age exactly 5, which already counts as old.
    m_harness.advance(1.0);
    answerNext(1, testsupport::friendListBody({}));
    friends()->setTabId(FriendManager::kListFriends);
    EXPECT_TRUE(settle());
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.1", "14.1"}));
}

TEST_F(FriendManagerTest, MakeFriendsTabAsksForApplicationsBeforeRecommendations)
{
    loadList(2, {});
    loadList(3, {});
    // This one tab shows two lists, so choosing it sends two requests; both answers must be
    // scripted beforehand.
    friends()->setTabId(FriendManager::kListApplications);
    EXPECT_TRUE(settle());
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.2", "14.3"}));
    EXPECT_EQ(friends()->getTabId(), FriendManager::kListApplications);
}

TEST_F(FriendManagerTest, AddingAFriendAgainSendsNothingAndMarksTheRecommendation)
{
    loadFriends({listedPlayer(20021, "Gale")});
    loadRecommended({listedPlayer(20021, "Gale"), listedPlayer(20022, "Hild")});
    m_events.m_events.clear();
    // Removes any earlier tip, so the text read below belongs to this call.
    testsupport::takeShownTip();
    friends()->reqAddFriendById(20021);
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.1", "14.3"}));
    EXPECT_EQ(testsupport::shownTipText(), "This player is already your friend.");
    // The record stays in the list and can still be looked up; its mark is what keeps the id out
    // of the next listing.
    EXPECT_EQ(record(20021, FriendManager::kListRecommended)->m_cApplied, 1);
    EXPECT_EQ(ids(FriendManager::kListRecommended), (std::vector<long long>{20022}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"item:5:20021"}));
}

TEST_F(FriendManagerTest, AddingARecommendedPlayerSendsTheSixtyFourBitId)
{
    // The id needs 33 bits. Cut to 32 it would become 5000000000 - 4294967296 = 705032704, so the
    // five-byte body below proves that it travels whole.
    loadRecommended({listedPlayer(5000000000LL, "Far")});
    answerResult(4, 0);
    friends()->reqAddFriendById(5000000000LL);
    EXPECT_TRUE(settle());
    // player 5,000,000,000
    EXPECT_EQ(lastBody(4), "80 E4 97 D0 12");
    EXPECT_EQ(record(5000000000LL, FriendManager::kListRecommended)->m_cApplied, 1);
    // The pending target is set back to 0 once the reply has been handled.
    EXPECT_EQ(friends()->getTargetId(), 0);
    EXPECT_EQ(testsupport::shownTipText(), "Application sent.");
}

TEST_F(FriendManagerTest, AgreeAllFillsTheTipEmptiesTheApplicationsAndTurnsTheHintOff)
{
    loadApplications({listedPlayer(20011, "Eira"), listedPlayer(20012, "Falk"), listedPlayer(20013, "Gus"), listedPlayer(20014, "Hal")});
    EXPECT_TRUE(hint(MainUITipManager::kTipFriendApply));
    EXPECT_TRUE(friends()->getNewApply());
    // present, three ids, result 0
    serverSends(kFriendModule, 9, fromHex("01 03 AB 9C 01 AC 9C 01 AD 9C 01 00"));
    // The number in the tip is the count of ids in the reply, not of the four applications held
    // before.
    EXPECT_EQ(testsupport::shownTipText(), "3 applications accepted.");
    // The whole list is emptied, including 20014, which the reply does not name and which
    // therefore does not become a friend either.
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListApplications), 0);
    EXPECT_FALSE(hint(MainUITipManager::kTipFriendApply));
    EXPECT_FALSE(friends()->getNewApply());
    EXPECT_TRUE(friends()->isPlayerIDInList(20012, FriendManager::kListFriends));
    EXPECT_FALSE(friends()->isPlayerIDInList(20014, FriendManager::kListFriends));
}

TEST_F(FriendManagerTest, LeaveMessagesOfAViewedProfileGoToTheProfileOnly)
{
    // Set beforehand, so that the check below can show that reading another player's messages
    // leaves the own reminder on.
    friends()->setHasNewMsg(true);
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    // The id being viewed decides where the reply goes: to the profile while it is set, to the
    // player's own messages when it is 0.
    pViewer->setPlayerIdViewing(20001);
    answerNext(16, testsupport::leaveMessagesBody({"Brann", "Cleo"}, 1700000000000LL));
    friends()->reqGetPlayerLeaveMsgsVo(20001);
    EXPECT_TRUE(settle());
    // player 20001
    EXPECT_EQ(lastBody(16), "A1 9C 01");
    std::vector<LeaveMsgClientVo*> messages;
    pViewer->getOtherMsgList(messages);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1]->getSendName(), "Cleo");
    // The vector still holds the profile's two messages, so finding it empty also shows that the
    // call replaces its content.
    friends()->getMyMsgList(messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(friends()->getHasNewMsg());
    EXPECT_TRUE(m_events.m_events.empty());

    // The same reply now belongs to the player, so it turns the reminder off and tells the
    // screens.
    pViewer->setPlayerIdViewing(0);
    answerNext(16, testsupport::leaveMessagesBody({"Dorn"}, 1700000000000LL));
    friends()->reqGetPlayerLeaveMsgsVo(0);
    EXPECT_TRUE(settle());
    friends()->getMyMsgList(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(friends()->getHasNewMsg());
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"msgList", "remind"}));
}

TEST_F(FriendManagerTest, AFriendAboveThirtyTwoBitsIsFound)
{
    loadFriends({listedPlayer(5000000000LL, "Far")});
    EXPECT_TRUE(friends()->isPlayerIDInList(5000000000LL, FriendManager::kListFriends));
    // This is 5000000000 cut to 32 bits; a comparison of int values would take the two for the
    // same player.
    EXPECT_FALSE(friends()->isPlayerIDInList(705032704LL, FriendManager::kListFriends));
    ASSERT_NE(record(5000000000LL, FriendManager::kListFriends), nullptr);
}

TEST_F(FriendManagerTest, RankingPutsTheLowestCapacityFirstAndRanksFromTheTop)
{
    loadFriends({listedPlayer(20001, "Brann", 3000), listedPlayer(20002, "Cleo", 1000), listedPlayer(20003, "Dorn", 5000)});
    std::vector<long long> ranked;
    friends()->getFriendDataSourceByType(FriendManager::kListFriends, ranked);
    // The own record's capacity comes from the empty formation: 0.
    EXPECT_EQ(ranked, (std::vector<long long>{kOwnId, 20002, 20001, 20003}));
    // Row order and rank run opposite ways. Powers 0, 1000, 3000 and 5000 stand in rising order,
    // and the ranks count from the far end: 5000 is 1 and the own 0 is 4.
    EXPECT_EQ(record(20003, FriendManager::kListFriends)->getRank(), 1);
    EXPECT_EQ(record(kOwnId, FriendManager::kListFriends)->getRank(), 4);
}

TEST_F(FriendManagerTest, ResultRepliesActOnTheirOwnRequestsPlayer)
{
    loadFriends({listedPlayer(20001, "Brann"), listedPlayer(20002, "Cleo")});
    loadApplications({listedPlayer(20011, "Eira"), listedPlayer(20012, "Falk")});
    m_events.m_events.clear();

    // The reply is a single result byte with no player in it, so the manager must take the player
    // from the request. A result other than 0 changes nothing in the list.
    answerResult(7, 3);
    friends()->reqRemoveFriendById(20001);
    EXPECT_TRUE(settle());
    EXPECT_EQ(lastBody(7), "A1 9C 01");
    EXPECT_TRUE(friends()->isPlayerIDInList(20001, FriendManager::kListFriends));

    answerResult(7, 0);
    friends()->reqRemoveFriendById(20002);
    EXPECT_TRUE(settle());
    // Removal follows the second request's player; 20001, whose removal was refused, stays.
    EXPECT_FALSE(friends()->isPlayerIDInList(20002, FriendManager::kListFriends));
    EXPECT_TRUE(friends()->isPlayerIDInList(20001, FriendManager::kListFriends));
    EXPECT_EQ(testsupport::shownTipText(), "Friend removed.");

    answerResult(8, 0);
    friends()->reqAgreeFriendApply(20011);
    EXPECT_TRUE(settle());
    EXPECT_EQ(lastBody(8), "AB 9C 01");
    FriendElementVo* pMoved = record(20011, FriendManager::kListFriends);
    ASSERT_NE(pMoved, nullptr);
    // The record is moved over, not rebuilt: it still carries the type of the list it came from.
    EXPECT_EQ(pMoved->getListType(), FriendManager::kListApplications);
    // One application is left, so the hint stays on until the rejection below takes the last one.
    EXPECT_TRUE(hint(MainUITipManager::kTipFriendApply));

    answerResult(10, 0);
    friends()->reqRejectFriendById(20012);
    EXPECT_TRUE(settle());
    EXPECT_EQ(lastBody(10), "AC 9C 01");
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListApplications), 0);
    EXPECT_FALSE(hint(MainUITipManager::kTipFriendApply));
    // The refused removal leaves no event, and the accepted applicant is told to the screens only
    // as deleted from list 4.
    EXPECT_EQ(m_events.m_events,
              (std::vector<std::string>{"delete:3:20002", "delete:4:20011", "delete:4:20012"}));
}

TEST_F(FriendManagerTest, AgreeingToAFriendSendsNothingAndDropsTheApplication)
{
    loadFriends({listedPlayer(20011, "Eira")});
    loadApplications({listedPlayer(20011, "Eira")});
    m_events.m_events.clear();
    friends()->reqAgreeFriendApply(20011);
    // Just the two loads were sent. The application is dropped locally, because the player is
    // already in the friends list.
    EXPECT_EQ(friendRequests(), (std::vector<std::string>{"14.1", "14.2"}));
    EXPECT_EQ(testsupport::shownTipText(), "This player is already your friend.");
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListApplications), 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"delete:4:20011"}));
}

TEST_F(FriendManagerTest, ChallengeAcceptedTellsTheScreens)
{
    answerResult(14, 0);
    friends()->reqFightWithFriendById(20001);
    // The target is remembered as soon as the request is made, since the reply does not name it;
    // after the reply it is 0 again.
    EXPECT_EQ(friends()->getFightFriendId(), 20001);
    EXPECT_TRUE(settle());
    EXPECT_EQ(lastBody(14), "A1 9C 01");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"fight:0"}));
    EXPECT_EQ(friends()->getFightFriendId(), 0);
}

TEST_F(FriendManagerTest, PushesOfFriendsMessagesAndApplications)
{
    loadFriends({listedPlayer(20001, "Brann")});
    m_events.m_events.clear();
    serverSends(kFriendModule, 101, testsupport::friendBody(listedPlayer(20004, "Erin")));
    FriendElementVo* pNew = record(20004, FriendManager::kListFriends);
    ASSERT_NE(pNew, nullptr);
    // A record built from a push gets the type of the friends list, unlike one taken over from the
    // applications.
    EXPECT_EQ(pNew->getListType(), FriendManager::kListFriends);
    EXPECT_EQ(testsupport::shownTipText(), "A new friend joined your list.");

    // player 20001 left
    serverSends(kFriendModule, 102, fromHex("A1 9C 01"));
    EXPECT_FALSE(friends()->isPlayerIDInList(20001, FriendManager::kListFriends));

    serverSends(kFriendModule, 103, fromHex("01 00 00 00 00 00 00 00"));
    EXPECT_TRUE(friends()->getHasNewMsg());
    EXPECT_TRUE(hint(MainUITipManager::kTipLeaveMessage));

    serverSends(kFriendModule, 104, fromHex("A1 9C 01"));
    EXPECT_TRUE(friends()->getNewApply());
    EXPECT_TRUE(hint(MainUITipManager::kTipFriendApply));
    // Four pushes but three events: a new friend redraws the whole list, while a lost one is
    // reported by its id.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list:3", "delete:3:20001", "remind"}));
}

TEST_F(FriendManagerTest, ARecordDroppedFromItsListLivesWhileARowHoldsIt)
{
    loadFriends({listedPlayer(20001, "Brann"), listedPlayer(20002, "Cleo")});
    FriendElementVo* pShown = record(20001, FriendManager::kListFriends);
    // Stands for a table row that still shows the record while the list lets go of it.
    pShown->retain();
    serverSends(kFriendModule, 102, fromHex("A1 9C 01"));
    // A count of 1 means that the list gave up its reference and the test holds the last one, so
    // reading the name is still valid.
    EXPECT_EQ(pShown->retainCount(), 1u);
    EXPECT_EQ(pShown->m_strName, "Brann");
    FriendElementVo* pRebuilt = record(20002, FriendManager::kListFriends);
    pRebuilt->retain();
    // A reply that rebuilds the list must release its old records in the same way as the push for
    // a single friend.
    loadFriends({});
    EXPECT_EQ(pRebuilt->retainCount(), 1u);
    EXPECT_EQ(pRebuilt->m_strName, "Cleo");
    pShown->release();
    pRebuilt->release();
}

TEST_F(FriendManagerTest, StopForgetsTheListsAndTheServersVoice)
{
    loadFriends({listedPlayer(20001, "Brann")});
    friends()->stopRun();
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListFriends), 0);
    // The push comes after the stop and must not fill the list again.
    serverSends(kFriendModule, 101, testsupport::friendBody(listedPlayer(20004, "Erin")));
    EXPECT_EQ(friends()->getFriendListCount(FriendManager::kListFriends), 0);
    friends()->startRun();
    // The time of the last reply is forgotten too. Otherwise a restart within five seconds would
    // show an empty list without asking.
    EXPECT_TRUE(friends()->checkFriendListNeedReq(FriendManager::kListFriends));
}

}  // namespace
