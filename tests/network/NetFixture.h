#pragma once

// A network controller wired to the scripted game server on loopback, with a
// manual clock. Waits for the network thread are condition waits with a
// generous bound; game time moves only through advance(), which runs the
// director's frames and so the controller's scheduled update and timer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CoreNetwork/Net.h"
#include "CoreNetwork/NetWaitTip.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "testing/Harness.h"

// Records what the controller showed.
class RecordingWaitTip : public INetWaitTip
{
public:
    void showNetWaitForConnect() override { m_calls.push_back("connect"); }
    void showNetWaitREQ() override { m_calls.push_back("wait"); }
    void stopNetWait() override { m_calls.push_back("stop"); }

    std::vector<std::string> m_calls;
};

class NetFixture : public testing::Test
{
protected:
    static constexpr int kWaitMs = 10000;

    NetFixture();
    ~NetFixture() override;
    // Starts the controller with m_settings; derived fixtures change them first.
    void SetUp() override;

    // Runs frames without moving time until the condition holds.
    bool pumpUntil(const std::function<bool()>& reached, int milliseconds = kWaitMs);
    // Waits for the network thread without running frames.
    bool waitUntil(const std::function<bool()>& reached, int milliseconds = kWaitMs);
    // Moves the clock and runs the director's frames (1/30 s each) meanwhile.
    void advance(double seconds) { m_harness.advance(seconds); }
    // Logs in as the scripted server accepts it and runs frames until done.
    void loginAccepted();
    // A request of module 1 method 7 whose int reply goes to `onReply`; the
    // scripted server's echo() answers it with the request's own value.
    void sendBuyCount(int value, std::function<void(const int&)> onReply = nullptr);
    // Lets the network thread make a few passes, so anything it would do wrongly is done.
    void settleNetwork();

    RecordingWaitTip m_tip;
    cocos2d::testing::Harness m_harness;
    NetSettings m_settings;
    testsupport::ScriptedGameServer m_server;
    std::vector<int> m_errors;
    std::vector<long long> m_serverTimes;
    NetWorkCtrl m_ctrl;
    std::thread::id m_mainThread = std::this_thread::get_id();
};
