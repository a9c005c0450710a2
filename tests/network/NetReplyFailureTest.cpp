// A reply that came but cannot be read fails its request: the sender's own failure callback when it has
// one, the network's failure (the connection given up and reported) when it has none, and for a screen
// that only shows data a log line with the connection kept.

#include "NetFixture.h"
#include "support/ReplyDamage.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ServerOutput;

namespace {

class NetReplyFailureTest : public NetFixture
{
};

enum class Sender
{
    kListeners,
    kCallback,
    kOwnFailure,
    kDisplayOnly,
};

struct FailureCase
{
    const char* name;
    Sender sender;
    bool bNetworkFailure;
};

TEST_F(NetReplyFailureTest, AReplyCutInsideItsValueFailsItsRequestAsItsSenderAsks)
{
    const FailureCase cases[] = {
        {"left to the listeners", Sender::kListeners, true},
        {"to a reply callback", Sender::kCallback, true},
        {"to a sender with its own failure", Sender::kOwnFailure, false},
        {"to a screen that only shows data", Sender::kDisplayOnly, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The relogin after a network failure.
        if (!m_ctrl.isConnected()) {
            m_ctrl.resetNet(true);
            loginAccepted();
        }
        m_errors.clear();
        m_harness.captureLog().clear();
        // The int reply ends after two of its bytes.
        m_server.once(Module_User, 7, [](const testsupport::ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method, testsupport::damaged(ReplyBody().int32(300000).bytes(),
                                                                          testsupport::Damage::kCut));
        });
        int nReplies = 0;
        int nOwnFailures = 0;
        UserProtocol::SendGetNowBuyCount request;
        request.buyType = 1;
        auto onReply = [&nReplies](const int&) { ++nReplies; };
        switch (c.sender) {
        case Sender::kListeners:
            request.send();
            break;
        case Sender::kCallback:
            request.send(onReply);
            break;
        case Sender::kOwnFailure:
            request.send(onReply, [&nOwnFailures]() { ++nOwnFailures; });
            break;
        case Sender::kDisplayOnly:
            request.sendForDisplay(onReply);
            break;
        }
        ASSERT_TRUE(pumpUntil([&]() { return !m_ctrl.isTrans() && m_ctrl.getRequestCount() == 0; }));
        EXPECT_EQ(0, nReplies);
        EXPECT_EQ(c.sender == Sender::kOwnFailure ? 1 : 0, nOwnFailures);
        if (c.bNetworkFailure) {
            EXPECT_EQ(std::vector<int>{kNetErrorLostInFlight}, m_errors);
            EXPECT_TRUE(m_server.waitForClientClosed());
            EXPECT_TRUE(m_harness.captureLog().contains(
                "NetWorkCtrl: the reply to request 7 of module 1 cannot be used, closing the connection"));
        } else {
            EXPECT_TRUE(m_errors.empty());
            EXPECT_TRUE(m_ctrl.isConnected());
            EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
        }
        EXPECT_EQ(c.sender == Sender::kDisplayOnly,
                  m_harness.captureLog().contains("the reply to request 7 could not be read; what the screen shows stays"));
    }
}

}  // namespace
