/*
 * Passes the client's requests on to a game server over TCP and hands the server's frames back
 * through the scripted front. The responder calls pass, which connects when the client's
 * connection number changes, sends the request and waits for its reply. Meanwhile the reader
 * thread runs readLoop, and takeBytes cuts the stream into frames, writes them to the front and
 * wakes the waiting pass. m_mutex guards the socket, the connection number, the buffer and the
 * list of frames read, so connectFor and takeBytes must be called with it held.
 */
#include "ServerRelay.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "CoreNetwork/Wire/NetFrame.h"

using testsupport::Bytes;
using testsupport::ClientFrame;
using testsupport::ServerOutput;

namespace scenario {

namespace {

// How long a request waits for its reply before it counts as unanswered; the scripted server answers
// in well under a millisecond.
const auto kReplyWait = std::chrono::seconds(2);
// Also bounds how long the reader takes to notice a stop or a new socket.
const int kReadPollMs = 20;

// The request as the client put it on the wire.
Bytes requestBytes(const ClientFrame& request)
{
    Bytes bytes(netframe::kRequestHeaderSize);
    // The length is taken over from the request and not counted anew from the body. The header
    // must have room for bytes 4 to 7 set below.
    netframe::writeLength(reinterpret_cast<char*>(bytes.data()), request.length);
    bytes[4] = request.check;
    bytes[5] = request.sequence;
    bytes[6] = static_cast<unsigned char>(request.module);
    bytes[7] = static_cast<unsigned char>(request.method);
    bytes.insert(bytes.end(), request.body.begin(), request.body.end());
    return bytes;
}

bool sendAll(int nSocket, const Bytes& bytes)
{
    size_t nSent = 0;
    while (nSent < bytes.size()) {
        // send may take only part: of 10 bytes it may accept 6, and the next turn sends the other
        // 4. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = send(nSocket, bytes.data() + nSent, bytes.size() - nSent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        nSent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

ServerRelay::ServerRelay(testsupport::ScriptedGameServer& front, std::string strHost, int nPort)
    : m_front(front), m_strHost(std::move(strHost)), m_nPort(nPort)
{
    // Started in the body, when all members exist. The connection itself waits for the first
    // request.
    m_reader = std::thread(&ServerRelay::readLoop, this);
}

ServerRelay::~ServerRelay()
{
    // The order matters: the reader is told to stop and joined first, so nothing polls the socket
    // when it is closed.
    m_bStop = true;
    m_reader.join();
    if (m_nSocket >= 0) ::close(m_nSocket);
}

testsupport::ScriptedGameServer::Responder ServerRelay::responder()
{
    // The output parameter stays unused because replies reach the front from the reader thread.
    // The lambda holds this, so the relay must outlive the responder.
    return [this](const ClientFrame& request, ServerOutput&) { pass(request); };
}

bool ServerRelay::connectFor(int nConnection)
{
    if (m_nSocket >= 0) ::close(m_nSocket);
    m_nSocket = -1;
    // Half a frame left from the old connection would shift every frame boundary of the new one.
    m_buffer.clear();
    // Set before connecting, so after a failure further requests of the same connection do not try
    // again; pass reports them as not passed on.
    m_nConnection = nConnection;
    const int nSocket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(m_nPort));
    // inet_pton accepts only a dotted IPv4 address, not a host name.
    if (nSocket < 0 || inet_pton(AF_INET, m_strHost.c_str(), &address.sin_addr) != 1 ||
        connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        std::fprintf(stderr, "relay: cannot connect to the game server at %s:%d: %s\n", m_strHost.c_str(), m_nPort,
                     std::strerror(errno));
        if (nSocket >= 0) ::close(nSocket);
        return false;
    }
    const int on = 1;
    // Small requests go out at once instead of being held back to be joined with later ones.
    setsockopt(nSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    m_nSocket = nSocket;
    return true;
}

void ServerRelay::pass(const ClientFrame& request)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (request.connection != m_nConnection && !connectFor(request.connection)) {
        m_front.closeConnection();
        return;
    }
    // Taken before sending, so an earlier reply with the same module and method is not mistaken
    // for this one. With 5 frames already read, the search starts at index 5.
    const size_t nBefore = m_framesRead.size();
    if (m_nSocket < 0 || !sendAll(m_nSocket, requestBytes(request))) {
        std::fprintf(stderr, "relay: the game server's connection is gone; request %d/%d is not passed on\n",
                     request.module, request.method);
        return;
    }
    const std::pair<int, int> reply(request.module, request.method);
    // wait_for gives up the mutex while it sleeps, which lets the reader take in the reply. The
    // match is by module and method only; after a timeout the request is reported and the relay
    // carries on.
    const bool bReplied = m_replied.wait_for(lock, kReplyWait, [this, &reply, nBefore]() {
        return std::find(m_framesRead.begin() + static_cast<std::ptrdiff_t>(nBefore), m_framesRead.end(), reply) !=
               m_framesRead.end();
    });
    if (!bReplied)
        std::fprintf(stderr, "relay: request %d/%d has no reply from the game server\n", request.module,
                     request.method);
}

void ServerRelay::readLoop()
{
    while (!m_bStop) {
        int nSocket;
        // Compared again after the poll along with the socket, because the system may give a new
        // connection the same socket number.
        int nConnection;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            nSocket = m_nSocket;
            nConnection = m_nConnection;
        }
        if (nSocket < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kReadPollMs));
            continue;
        }
        pollfd entry = {nSocket, POLLIN, 0};
        // Polls without the mutex, so pass can send meanwhile. A timeout or an interrupted poll
        // leads back to the stop check.
        if (poll(&entry, 1, kReadPollMs) <= 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The client's connection changed while this one was watched: it is closed already.
        if (nSocket != m_nSocket || nConnection != m_nConnection) continue;
        unsigned char bytes[4096];
        // Must not block, since the mutex is held here and pass would be stuck behind it.
        const ssize_t n = recv(nSocket, bytes, sizeof(bytes), MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) {
            std::fprintf(stderr, "relay: the game server closed the connection\n");
            ::close(m_nSocket);
            // Marks the socket as closed, so the loop goes back to sleeping and the destructor
            // does not close it twice.
            m_nSocket = -1;
            m_front.closeConnection();
            continue;
        }
        takeBytes(bytes, static_cast<size_t>(n));
    }
}

void ServerRelay::takeBytes(const unsigned char* pBytes, size_t nCount)
{
    m_buffer.insert(m_buffer.end(), pBytes, pBytes + nCount);
    while (m_buffer.size() >= static_cast<size_t>(netframe::kFrameHeaderSize)) {
        const std::uint32_t nLength = netframe::readLength(reinterpret_cast<const char*>(m_buffer.data()));
        // Checked before the length is used to cut the buffer. The lower limit must also cover
        // bytes 5 and 6 of the frame, which are read below.
        if (nLength < netframe::kMinFrameLength || nLength > netframe::kMaxFrameLength) {
            std::fprintf(stderr, "relay: the game server sent a frame of length %u; its connection is closed\n",
                         nLength);
            ::close(m_nSocket);
            m_nSocket = -1;
            m_buffer.clear();
            m_front.closeConnection();
            return;
        }
        // The length counts the header too. Of 30 bytes holding a frame of 12 and the start of one
        // of 20, the first is passed on and the other 18 wait for more.
        if (m_buffer.size() < nLength) return;
        const Bytes frame(m_buffer.begin(), m_buffer.begin() + nLength);
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + nLength);
        m_front.write(ServerOutput().raw(frame));
        // Noted after the write, so when pass wakes up the reply has already been handed to the
        // front.
        m_framesRead.emplace_back(frame[5], frame[6]);
        m_replied.notify_all();
    }
}

}  // namespace scenario
