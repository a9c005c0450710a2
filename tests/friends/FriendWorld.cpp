/*
 * Runs the friend module against a scripted server over loopback and lets tests script answers,
 * send pushes and read back what was requested. An answer is scripted first, the request then goes
 * out through the controller, and settle steps frames until the reply has been handled. The
 * request readers work on the frames the server recorded, so they show what arrived there. A
 * separate recorder registers with the friend module and notes its events as text.
 */
#include "FriendWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/LoopbackNet.h"
#include "TestPaths.h"

using testsupport::ScriptedGameServer;

FriendWorld::FriendWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, kOwnId);
    testsupport::startLoopbackNet(m_ctrl, m_server, 600.0f);
    EXPECT_TRUE(testsupport::logInOverNet(m_ctrl, [this]() { m_harness.step(1); }));
    // Set after the login and before startRun, so the friend module starts on this fixed time.
    Singleton<Clock>::instance()->adjustServerTime(1800000000);
    friends()->startRun();
    // Drops what start-up and login logged, so a test finds only later lines.
    m_harness.captureLog().clear();
}

FriendWorld::~FriendWorld()
{
    m_ctrl.shutdown();
    EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
}

FriendManager* FriendWorld::friends()
{
    return Singleton<FriendManager>::instance();
}

bool FriendWorld::runUntilNet(const std::function<bool()>& reached)
{
    return testsupport::runUntilNet(m_ctrl, reached, [this]() { m_harness.step(1); });
}

bool FriendWorld::settle()
{
    const std::size_t nSent = m_server.frames().size();
    if (!m_server.waitForAnswered(nSent)) return false;
    // The answers are on the wire: run until the controller has nothing left to hand over.
    return runUntilNet([this]() {
        return !m_ctrl.isTrans() && m_ctrl.getRequestCount() == 0 && m_ctrl.getReceivedCount() == 0;
    });
}

std::vector<std::string> FriendWorld::friendRequests() const
{
    std::vector<std::string> requests;
    for (const testsupport::ClientFrame& frame : m_server.frames())
        if (frame.module == kFriendModule)
            requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
    return requests;
}

std::string FriendWorld::lastBody(int nMethod) const
{
    const std::vector<testsupport::ClientFrame> frames = m_server.framesOf(kFriendModule, nMethod);
    // "(none)" tells a request that never came from one with an empty body.
    return frames.empty() ? "(none)" : testsupport::toHex(frames.back().body);
}

void FriendWorld::serverSends(int nModule, int nCommand, const testsupport::Bytes& body)
{
    // The handler holds copies of the arguments because it runs later, when the heartbeat arrives.
    // It writes the scripted frame before the heartbeat's answer, so once that answer has been
    // handled the push has been too.
    m_server.once(Module_User, 0, [nModule, nCommand, body](const testsupport::ClientFrame&, testsupport::ServerOutput& out) {
        out.frame(nModule, nCommand, body);
        out.frame(Module_User, 0, testsupport::heartBeatReply(testsupport::serverNowMilliseconds()));
    });
    UserProtocol::SendHeartBeat().send();
    EXPECT_TRUE(settle());
}

void FriendWorld::answerNext(int nMethod, const testsupport::Bytes& body)
{
    answerNextOf(kFriendModule, nMethod, body);
}

// Call this before the request is sent, or the server has no answer ready for it.
void FriendWorld::answerNextOf(int nModule, int nMethod, const testsupport::Bytes& body)
{
    m_server.once(nModule, nMethod, ScriptedGameServer::replyWith(body));
}

// Methods 0 and 1 of the user module are left out; 0 is the heartbeat, so the ones serverSends
// uses as carriers do not show up here.
std::vector<std::string> FriendWorld::allRequests() const
{
    std::vector<std::string> requests;
    for (const testsupport::ClientFrame& frame : m_server.frames())
        if (frame.module != Module_User || frame.method > 1)
            requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
    return requests;
}

// Only scripts the answer and sends nothing: the caller makes the request, as loadFriends does for
// method 1.
void FriendWorld::loadList(int nMethod, const std::vector<testsupport::ScriptedFriend>& players)
{
    answerNext(nMethod, testsupport::friendListBody(players));
}

void FriendWorld::loadFriends(const std::vector<testsupport::ScriptedFriend>& players)
{
    loadList(1, players);
    friends()->reqSendFriendList();
    settle();
}

void FriendWorld::pinServerClock()
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->adjustServerTime(pClock->getServerUtcTimeNow());
}

RecordingFriendEvents::RecordingFriendEvents()
{
    Singleton<FriendManager>::instance()->m_friendUIEvents.addNotifyInterface(this);
}

RecordingFriendEvents::~RecordingFriendEvents()
{
    // peekInstance can give null, and then there is no module to unregister from.
    if (FriendManager* pFriends = Singleton<FriendManager>::peekInstance())
        pFriends->m_friendUIEvents.removeNotifyInterface(this);
}
