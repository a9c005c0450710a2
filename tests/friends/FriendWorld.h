#pragma once

// The friend module against the scripted game server on loopback: the shipped tables and texts, the own
// role (kOwnId, "Hero", level 30) on a running scene, a network controller logged in, and the friend
// module running. The server answers nothing but the login unless a test scripts it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreNetwork/Net.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "support/FriendReplies.h"
#include "support/ScriptedGameServer.h"
#include "testing/Harness.h"

class FriendWorld : public ::testing::Test
{
protected:
    static const long long kOwnId = 10001;
    static const int kFriendModule = 14;

    FriendWorld();
    ~FriendWorld() override;

    FriendManager* friends();
    // Frames, each after the network thread had a moment, until the condition holds; a real-time bound.
    bool runUntilNet(const std::function<bool()>& reached);
    // Runs until the server has answered that many requests and their answers were handled.
    bool settle();
    // The requests of the friend module the server read, "module.method", in order.
    std::vector<std::string> friendRequests() const;
    // The body of the last request of module 14 and that method, as hex.
    std::string lastBody(int nMethod) const;
    // A message the server sends on its own (a push, or a reply no request waits for), handled: it goes
    // out just before the answer to a heartbeat, which the test waits for.
    void serverSends(int nModule, int nCommand, const testsupport::Bytes& body);
    // Answers the next request of module 14 (or of the module given) and that method with the body.
    void answerNext(int nMethod, const testsupport::Bytes& body);
    void answerNextOf(int nModule, int nMethod, const testsupport::Bytes& body);
    // "module.method" of every request the server read, in order.
    std::vector<std::string> allRequests() const;
    // The friend list as the server would answer it, applied.
    void loadFriends(const std::vector<testsupport::ScriptedFriend>& players);
    void loadList(int nMethod, const std::vector<testsupport::ScriptedFriend>& players);
    // Puts the server clock at the whole second it reads now, so later moves land on whole seconds.
    void pinServerClock();

    cocos2d::testing::Harness m_harness;
    testsupport::ScriptedGameServer m_server;
    NetWorkCtrl m_ctrl;
};

// Writes every friend-module event as text: "list:3", "item:5:20021", "delete:4:20011", "fight:0",
// "msgList", "remind"; registered with the friend module while it lives.
class RecordingFriendEvents : public IGameFriendUIEvent
{
public:
    RecordingFriendEvents();
    ~RecordingFriendEvents();

    void onUpdateFriendListByTab(int nListType) override { add("list:" + std::to_string(nListType)); }
    void onUpdateFriendItemById(int nListType, long long llId) override
    {
        add("item:" + std::to_string(nListType) + ":" + std::to_string(llId));
    }
    void onDeleteFriendItemById(int nListType, long long llId) override
    {
        add("delete:" + std::to_string(nListType) + ":" + std::to_string(llId));
    }
    void onChallengeFriend(int nResult) override { add("fight:" + std::to_string(nResult)); }
    void onUpdateMyMsgList() override { add("msgList"); }
    void onRemindNewMsg() override { add("remind"); }

    std::vector<std::string> m_events;

private:
    void add(const std::string& strEvent) { m_events.push_back(strEvent); }
};
