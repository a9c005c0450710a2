// Request round trips as the game sees them, against the scripted game server on loopback: from a
// request handed to the network controller to its reply's listener, while the main thread rests between
// frames as the shell does (waking on the network's work). One request, and a chain of five in which each
// reply's listener sends the next, against the loopback wire time of the same exchange measured in the
// same run by a plain socket on a server of its own; and a 200 KB reply from its first byte on the
// server to its listener. Times are wall-clock: a round trip is waiting, not computing.
// Usage: bench_network [--runs=N].

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CCTime.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Wire/NetFrame.h"
#include "CoreNetwork/Protocol/Kernel/RequestSink.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/FigureReport.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "testing/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kChainLength = 5;
const std::size_t kLargeReplyBytes = 200 * 1024;
// The request the benchmark sends (one int, answered with the int) and the value that asks the server for
// the large reply instead.
const int kEchoedMethod = UserProtocol::SendGetNowBuyCount::kMethod;
const int kLargeReplyValue = 1000000;
const double kFrameSeconds = 1.0 / 30;
// A request as the game sees it may take this much longer than the wire.
const double kOverWireGoalMs = 5.0;
const double kLargeReplyGoalSeconds = 0.1;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int runsArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--runs=", 7) == 0) return std::atoi(argv[i] + 7);
    return 50;
}

// The packet the request class hands the controller, taken at the request seam.
std::vector<char> requestPacket(int value)
{
    std::vector<char> packet;
    protocol::RequestSink previous = protocol::setRequestSink(
        [&packet](int, int, const char* data, std::size_t length, protocol::ReplyHandler, std::function<void()>) {
            packet.assign(data, data + length);
        });
    UserProtocol::SendGetNowBuyCount request;
    request.buyType = value;
    request.send([](const int&) {});
    protocol::setRequestSink(std::move(previous));
    return packet;
}

// A plain blocking socket on a server of its own: the time from a request's send to its whole reply read.
class WireProbe
{
public:
    bool open(unsigned short port)
    {
        m_nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_nSocket < 0) return false;
        const int on = 1;
        ::setsockopt(m_nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    ~WireProbe()
    {
        if (m_nSocket >= 0) ::close(m_nSocket);
    }

    // Negative when the exchange failed.
    double roundTrip(std::vector<char> packet)
    {
        netframe::writeRequestHeader(packet.data(), Module_User, kEchoedMethod, m_nSequence++);
        const Clock::time_point start = Clock::now();
        if (::send(m_nSocket, packet.data(), packet.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(packet.size()))
            return -1;
        char header[4];
        if (!readAll(header, sizeof header)) return -1;
        std::vector<char> rest(netframe::readLength(header) - sizeof header);
        if (!readAll(rest.data(), rest.size())) return -1;
        return secondsSince(start);
    }

private:
    bool readAll(char* pTo, std::size_t length)
    {
        for (std::size_t done = 0; done < length;) {
            const ssize_t count = ::recv(m_nSocket, pTo + done, length - done, 0);
            if (count <= 0) return false;
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

    int m_nSocket = -1;
    unsigned char m_nSequence = 0;
};

// The game's side: the controller logged in to the scripted server, the main thread resting as the
// shell rests between frames.
class GameSide
{
public:
    bool start(testsupport::ScriptedGameServer& server)
    {
        NetSettings settings;
        settings.transTimeout = 20.0f;
        settings.tipTime = 1.5f;
        settings.heartBeat = 600.0f;
        settings.sendRecvTimeout = 5.0f;
        m_net.setIp("127.0.0.1", server.port());
        m_net.setLoginInfo("player", "secret");
        m_net.startNet(settings);
        bool bLoggedIn = false;
        m_net.loginGame([&bLoggedIn]() { bLoggedIn = true; });
        const Clock::time_point start = Clock::now();
        while (!bLoggedIn && secondsSince(start) < 5) m_net.runMainWorkFor(kFrameSeconds);
        return bLoggedIn;
    }

    // Sends the request and rests frame after frame until `done` holds; the time from the send to the
    // moment `done` was set by a listener, or negative when it never was.
    double untilDone(const std::function<void()>& send, const bool& bDone, const Clock::time_point& doneAt)
    {
        const Clock::time_point start = Clock::now();
        send();
        while (!bDone && secondsSince(start) < 5) m_net.runMainWorkFor(kFrameSeconds);
        return bDone ? std::chrono::duration<double>(doneAt - start).count() : -1;
    }

    // A request whose listener sends the next, `links` in all.
    double chain(int links)
    {
        bool bDone = false;
        Clock::time_point doneAt;
        std::function<void(const int&)> next = [&](const int& value) {
            if (value + 1 < links) {
                send(value + 1, next);
                return;
            }
            doneAt = Clock::now();
            bDone = true;
        };
        return untilDone([&]() { send(0, next); }, bDone, doneAt);
    }

    // From the server's first byte of a large reply to its listener.
    double largeReply(const std::atomic<Clock::time_point>& firstByteAt)
    {
        bool bDone = false;
        Clock::time_point doneAt;
        const double total = untilDone(
            [&]() {
                send(kLargeReplyValue, [&](const int&) {
                    doneAt = Clock::now();
                    bDone = true;
                });
            },
            bDone, doneAt);
        return total < 0 ? total : std::chrono::duration<double>(doneAt - firstByteAt.load()).count();
    }

    void stop() { m_net.shutdown(); }

private:
    // Through the request class, as the game sends it.
    static void send(int value, std::function<void(const int&)> listener)
    {
        UserProtocol::SendGetNowBuyCount request;
        request.buyType = value;
        request.send(std::move(listener));
    }

    NetWorkCtrl m_net;
};

struct Series
{
    std::vector<double> game;
    std::vector<double> wire;
};

bool failed(double seconds, const char* what)
{
    if (seconds >= 0) return false;
    std::fprintf(stderr, "bench_network: %s did not finish\n", what);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = runsArgument(argc, argv);
    cocos2d::testing::Harness harness;
    // Real time: the controller's budget and the rests are measured on it.
    cocos2d::CCTime::setTimeSource(nullptr);

    testsupport::ScriptedGameServer server;
    testsupport::ScriptedGameServer wireServer;
    // Set on the server's thread, read after the listener ran.
    std::atomic<Clock::time_point> firstByteAt{Clock::time_point()};
    if (!server.start() || !wireServer.start()) {
        std::fprintf(stderr, "bench_network: the scripted servers could not start\n");
        return 1;
    }
    server.on(Module_User, 1, testsupport::ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    // The large reply: the int asked for, then 200 KB the reply carries beyond it, written in pieces.
    const std::vector<char> largePacket = requestPacket(kLargeReplyValue);
    const testsupport::Bytes largeAsk(largePacket.begin() + netframe::kRequestHeaderSize, largePacket.end());
    server.on(Module_User, kEchoedMethod,
              [&firstByteAt, largeAsk](const testsupport::ClientFrame& request, testsupport::ServerOutput& out) {
                  testsupport::Bytes body = request.body;
                  if (body == largeAsk) {
                      body.resize(body.size() + kLargeReplyBytes, 0x01);
                      out.split(16 * 1024);
                      firstByteAt = Clock::now();
                  }
                  out.frame(request.module, request.method, body);
              });
    wireServer.on(Module_User, kEchoedMethod, testsupport::ScriptedGameServer::echo());

    GameSide game;
    WireProbe probe;
    if (!game.start(server) || !probe.open(wireServer.port())) {
        std::fprintf(stderr, "bench_network: no connection to the scripted servers\n");
        return 1;
    }
    const std::vector<char> probePacket = requestPacket(0);
    Series single;
    Series chain;
    std::vector<double> large;
    for (int run = 0; run < runs; ++run) {
        // One wire round trip beside each figure, so both see the machine as it is at the moment.
        const double wireOne = probe.roundTrip(probePacket);
        const double one = game.chain(1);
        double wireChain = 0;
        for (int link = 0; link < kChainLength && wireChain >= 0; ++link) {
            const double trip = probe.roundTrip(probePacket);
            wireChain = trip < 0 ? trip : wireChain + trip;
        }
        const double five = game.chain(kChainLength);
        const double big = game.largeReply(firstByteAt);
        if (failed(wireOne, "a wire round trip") || failed(wireChain, "a chain on the wire") ||
            failed(one, "a request") || failed(five, "a chain of requests") || failed(big, "the large reply"))
            return 1;
        single.game.push_back(one);
        single.wire.push_back(wireOne);
        chain.game.push_back(five);
        chain.wire.push_back(wireChain);
        large.push_back(big);
    }
    game.stop();

    std::vector<double> overWireMs;
    for (std::size_t i = 0; i < single.game.size(); ++i)
        overWireMs.push_back((single.game[i] - single.wire[i]) * 1e3);
    std::vector<double> chainShares;
    for (double seconds : chain.game) chainShares.push_back(seconds / kFrameSeconds);
    std::vector<double> largeShares;
    for (double seconds : large) largeShares.push_back(seconds / kLargeReplyGoalSeconds);

    bench::printFigureLine("request round trip as the game sees it",
                           bench::formatSeconds(bench::spreadOf(single.game).median),
                           "loopback wire " + bench::formatSeconds(bench::spreadOf(single.wire).median),
                           "ms over the wire " + bench::formatRatioSpread(bench::spreadOf(overWireMs),
                                                                         bench::Goal{kOverWireGoalMs, 0}));
    bench::printFigureLine("chain of five requests as the game sees it",
                           bench::formatSeconds(bench::spreadOf(chain.game).median),
                           "loopback wire " + bench::formatSeconds(bench::spreadOf(chain.wire).median),
                           "share of a frame " +
                               bench::formatRatioSpread(bench::spreadOf(chainShares), bench::Goal{1.0, 0}, true));
    bench::printFigureLine("200 KB reply, first byte to its listener",
                           bench::formatSeconds(bench::spreadOf(large).median),
                           "goal " + bench::formatSeconds(kLargeReplyGoalSeconds),
                           "share of the goal " +
                               bench::formatRatioSpread(bench::spreadOf(largeShares), bench::Goal{1.0, 0}, true));
    return 0;
}
