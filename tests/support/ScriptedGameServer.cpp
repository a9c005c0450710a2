/*
 * Plays the game server for a client under test over a loopback TCP socket. One thread, in run,
 * polls the listening socket, the single client and a wake pipe; it cuts received bytes into
 * frames, records them, picks a responder and writes what that responder put into a ServerOutput.
 * Test threads don't touch the client's socket while that thread runs: they queue commands and
 * wake it. The mutex guards the records, responders and commands that both sides use, and
 * m_changed tells waiting tests of progress.
 */
#include "support/ScriptedGameServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "CoreNetwork/Wire/NetFrame.h"
#include "CoreNetwork/NetSocket.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// Larger client frames are a fault; nothing the client sends comes near it.
const std::uint32_t kMaxClientFrame = 1024 * 1024;
// The longest the thread sleeps before it looks at the stop flag again, should no wake byte
// arrive.
const int kPollMs = 50;

}  // namespace

// The length in the first four bytes counts the header too, so a 3-byte body gives
// kFrameHeaderSize + 3. Module and command are cut to one byte each.
Bytes serverFrame(int module, int command, const Bytes& body)
{
    Bytes frame(netframe::kFrameHeaderSize);
    netframe::writeLength(reinterpret_cast<char*>(frame.data()),
                          static_cast<std::uint32_t>(netframe::kFrameHeaderSize + body.size()));
    frame[4] = 0;
    frame[5] = static_cast<unsigned char>(module);
    frame[6] = static_cast<unsigned char>(command);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::vector<ServerFrame> serverFrames(const Bytes& bytes)
{
    const std::size_t nHeader = static_cast<std::size_t>(netframe::kFrameHeaderSize);
    std::vector<ServerFrame> frames;
    std::size_t nAt = 0;
    while (nAt + nHeader <= bytes.size()) {
        const std::size_t nLength = netframe::readLength(reinterpret_cast<const char*>(bytes.data() + nAt));
        // A length below the header size would stall or misplace nAt, and one past the end is a
        // frame cut short. Either ends the reading, and the frames found so far are returned.
        if (nLength < nHeader || nAt + nLength > bytes.size()) break;
        ServerFrame frame;
        frame.module = bytes[nAt + 5];
        frame.command = bytes[nAt + 6];
        frame.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(nAt + nHeader),
                          bytes.begin() + static_cast<std::ptrdiff_t>(nAt + nLength));
        frames.push_back(frame);
        nAt += nLength;
    }
    return frames;
}

ServerOutput& ServerOutput::frame(int module, int command, const Bytes& body)
{
    return raw(serverFrame(module, command, body));
}

ServerOutput& ServerOutput::raw(const Bytes& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ServerOutput& ServerOutput::split(std::size_t n)
{
    // Applies to the whole output when it is written, including bytes added before this call; 0
    // sends everything in one piece.
    m_nPiece = n;
    return *this;
}

ServerOutput& ServerOutput::close()
{
    // Just a mark: the connection closes after the output's bytes are written, wherever in the
    // chain this call stands.
    m_bClose = true;
    return *this;
}

ScriptedGameServer::ScriptedGameServer() {}

ScriptedGameServer::~ScriptedGameServer()
{
    stop();
}

// With port 0 the system picks a free port, which getsockname reads back into m_nPort. A call
// while the server is running returns true and leaves the port as it was.
bool ScriptedGameServer::start(unsigned short port)
{
    if (m_thread.joinable()) return true;
    m_nListen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_nListen < 0) return false;
    const int on = 1;
    // Lets a later server bind the same port while connections of an earlier one are still in
    // TIME_WAIT.
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof(address);
    if (bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_nListen, 8) != 0 ||
        getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe(m_aWakePipe) != 0) {
        ::close(m_nListen);
        m_nListen = -1;
        return false;
    }
    m_nPort = ntohs(address.sin_port);
    // Must be cleared before the thread starts, or a server started again after stop would leave
    // run at once.
    m_bStop = false;
    m_thread = std::thread(&ScriptedGameServer::run, this);
    return true;
}

// The flag is set before the wake so that the woken thread sees it. The join comes before the
// closing because the thread uses these descriptors without a lock; for the same reason a
// responder, which runs on that thread, must not call stop.
void ScriptedGameServer::stop()
{
    if (!m_thread.joinable()) return;
    m_bStop = true;
    wake();
    m_thread.join();
    dropClient();
    if (m_nListen >= 0) ::close(m_nListen);
    m_nListen = -1;
    for (int& end : m_aWakePipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void ScriptedGameServer::on(int module, int method, Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders[std::make_pair(module, method)] = std::move(responder);
}

void ScriptedGameServer::onOther(Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_otherResponder = std::move(responder);
}

// Queued responders are used up in order before the lasting one. With A and B queued here and C
// set by on, four requests get A, B, C, C.
void ScriptedGameServer::once(int module, int method, Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onceResponders[std::make_pair(module, method)].push_back(std::move(responder));
}

ScriptedGameServer::Responder ScriptedGameServer::replyWith(const Bytes& body)
{
    // The body is captured by copy, so the responder may outlive the caller's bytes.
    return [body](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, body);
    };
}

ScriptedGameServer::Responder ScriptedGameServer::replyTo(std::function<Bytes(const Bytes& requestBody)> body)
{
    return [body](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, body(request.body));
    };
}

ScriptedGameServer::Responder ScriptedGameServer::echo()
{
    return [](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, request.body);
    };
}

ScriptedGameServer::Responder ScriptedGameServer::silence()
{
    // Unlike having no responder, this keeps onOther's from being chosen, and answer returns true
    // for it.
    return [](const ClientFrame&, ServerOutput&) {};
}

// Returns before the bytes are sent: the server thread owns the client socket, so the output is
// copied into a command for it.
void ScriptedGameServer::write(ServerOutput output)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back([this, output]() { writeOutput(output); });
    }
    wake();
}

void ScriptedGameServer::closeConnection()
{
    // Going through write puts the close behind outputs queued earlier.
    ServerOutput output;
    output.close();
    write(output);
}

void ScriptedGameServer::kick(int code)
{
    ServerOutput output;
    output.frame(1, 100, kickOffBody(code)).close();
    write(output);
}

// Closes the listening socket alone; a connected client stays. It runs as a command because run
// polls m_nListen without a lock.
void ScriptedGameServer::refuseConnections()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back([this]() {
            if (m_nListen >= 0) ::close(m_nListen);
            m_nListen = -1;
        });
    }
    wake();
}

std::vector<ClientFrame> ScriptedGameServer::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<ClientFrame> ScriptedGameServer::framesOf(int module, int method) const
{
    std::vector<ClientFrame> result;
    for (const ClientFrame& frame : frames()) {
        if (frame.module == module && frame.method == method) result.push_back(frame);
    }
    return result;
}

int ScriptedGameServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nConnections;
}

bool ScriptedGameServer::isClientConnected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bClientConnected;
}

std::vector<std::string> ScriptedGameServer::errors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

bool ScriptedGameServer::waitForFrames(std::size_t count, int milliseconds) const
{
    return waitFor(milliseconds, [this, count]() { return m_frames.size() >= count; });
}

// Counts requests over all connections, including those that got no reply because the check
// refused them or no responder was found.
bool ScriptedGameServer::waitForAnswered(std::size_t count, int milliseconds) const
{
    return waitFor(milliseconds, [this, count]() { return m_nAnswered >= count; });
}

bool ScriptedGameServer::waitForConnections(int count, int milliseconds) const
{
    return waitFor(milliseconds, [this, count]() { return m_nConnections >= count; });
}

// nextSequence is the number the client would give its next request: after requests 0, 1 and 2 it
// is 3, and after 255 it is 0. The running flag covers a command that has left the queue but has
// not finished.
bool ScriptedGameServer::isDoneWith(unsigned char nextSequence) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nReadSequence == nextSequence && m_nAnswered == m_frames.size() && m_commands.empty() &&
           !m_bRunningCommand;
}

bool ScriptedGameServer::waitForClientClosed(int milliseconds) const
{
    return waitFor(milliseconds, [this]() { return !m_bClientConnected; });
}

// The condition is tested with the mutex held, so it must read the members directly; calling
// frames() or another locking method there would deadlock. On timeout the result is the
// condition's value at that moment.
bool ScriptedGameServer::waitFor(int milliseconds, const std::function<bool()>& reached) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), reached);
}

void ScriptedGameServer::wake()
{
    // The byte only ends the poll. How many have piled up doesn't matter, since one turn runs the
    // whole command queue.
    if (m_aWakePipe[1] < 0) return;
    const char byte = 1;
    ssize_t ignored = ::write(m_aWakePipe[1], &byte, 1);
    (void)ignored;
}

void ScriptedGameServer::run()
{
    while (!m_bStop) {
        pollfd entries[3];
        int count = 0;
        entries[count++] = {m_aWakePipe[0], POLLIN, 0};
        // The index records whether the socket was polled this turn, as its place in the array
        // depends on which sockets are open.
        const int listenIndex = m_nListen >= 0 ? count : -1;
        if (m_nListen >= 0) entries[count++] = {m_nListen, POLLIN, 0};
        const int clientIndex = m_nClient >= 0 ? count : -1;
        if (m_nClient >= 0) entries[count++] = {m_nClient, POLLIN, 0};

        if (poll(entries, count, kPollMs) < 0 && errno != EINTR) break;
        if (entries[0].revents & POLLIN) {
            char drain[64];
            ssize_t ignored = read(m_aWakePipe[0], drain, sizeof(drain));
            (void)ignored;
        }
        // Commands may close either socket, so both are tested again below before their poll
        // results are used. Reading precedes accepting because a new connection drops the old
        // client along with its unread bytes.
        runCommands();
        if (clientIndex >= 0 && m_nClient >= 0 &&
            (entries[clientIndex].revents & (POLLIN | POLLHUP | POLLERR)))
            readClient();
        if (listenIndex >= 0 && m_nListen >= 0 && (entries[listenIndex].revents & POLLIN)) acceptClient();
    }
}

void ScriptedGameServer::runCommands()
{
    for (;;) {
        std::function<void()> command;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Cleared under the same lock that looks for the next command, so isDoneWith cannot
            // see a gap between two commands.
            m_bRunningCommand = false;
            if (m_commands.empty()) return;
            command = std::move(m_commands.front());
            m_commands.pop_front();
            m_bRunningCommand = true;
        }
        // Runs without the mutex, since writing may end in dropClient, which locks it.
        command();
    }
}

void ScriptedGameServer::acceptClient()
{
    const int client = accept(m_nListen, nullptr, nullptr);
    if (client < 0) return;
    // One client at a time: the newest connection replaces the one before.
    dropClient();
    const int on = 1;
    // Without this, Nagle's algorithm could hold back small writes and join the pieces that split
    // asked for.
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    m_nClient = client;
    m_nBytesWritten = 0;
    // A half-received frame of the previous connection must not run into this one, and sequence
    // numbers start again at 0.
    m_readBuffer.clear();
    m_nExpectedSequence = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nConnections;
    m_nReadSequence = 0;
    m_bClientConnected = true;
    m_changed.notify_all();
}

// Locks the mutex, so callers must not hold it. Runs on the server thread, or in stop once that
// thread has been joined.
void ScriptedGameServer::dropClient()
{
    if (m_nClient < 0) return;
    ::close(m_nClient);
    m_nClient = -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClientConnected = false;
    m_changed.notify_all();
}

void ScriptedGameServer::readClient()
{
    unsigned char buffer[4096];
    const ssize_t count = recv(m_nClient, buffer, sizeof(buffer), 0);
    // 0 means the client closed its side; an interrupted call is simply tried again on a later
    // turn.
    if (count <= 0) {
        if (count < 0 && errno == EINTR) return;
        dropClient();
        return;
    }
    m_readBuffer.insert(m_readBuffer.end(), buffer, buffer + count);

    int connection;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        connection = m_nConnections;
    }
    // TCP keeps no frame boundaries: one read may bring several requests or part of one, and the
    // rest waits in the buffer. The client is tested each time because an answer may have closed
    // the connection, which leaves later buffered requests unhandled.
    while (m_readBuffer.size() >= 4 && m_nClient >= 0) {
        const char* bytes = reinterpret_cast<const char*>(m_readBuffer.data());
        const std::uint32_t length = netframe::readLength(bytes);
        // After a bad length the start of the next frame can't be found, so the connection is
        // given up. A wrong sequence or check byte below is recorded, but the request is still
        // handled.
        if (length < static_cast<std::uint32_t>(netframe::kRequestHeaderSize) || length > kMaxClientFrame) {
            addError("client frame length " + std::to_string(length));
            dropClient();
            return;
        }
        if (m_readBuffer.size() < length) return;

        ClientFrame frame;
        frame.connection = connection;
        frame.length = length;
        frame.check = m_readBuffer[4];
        frame.sequence = m_readBuffer[5];
        frame.module = m_readBuffer[6];
        frame.method = m_readBuffer[7];
        frame.body.assign(m_readBuffer.begin() + netframe::kRequestHeaderSize, m_readBuffer.begin() + length);
        m_readBuffer.erase(m_readBuffer.begin(), m_readBuffer.begin() + length);

        const std::string name =
            "request " + std::to_string(frame.method) + " of module " + std::to_string(frame.module);
        if (frame.sequence != m_nExpectedSequence) {
            addError(name + ": sequence " + std::to_string(frame.sequence) + ", expected " +
                     std::to_string(m_nExpectedSequence));
        }
        // Counts on from the number received, so one gap gives one error: 0, 1, 3, 4 is reported
        // at 3 only. The cast wraps 255 to 0.
        m_nExpectedSequence = static_cast<unsigned char>(frame.sequence + 1);
        const unsigned char check =
            netframe::checkByte(frame.sequence, static_cast<unsigned char>(frame.module),
                                static_cast<unsigned char>(frame.method), length);
        if (frame.check != check) addError(name + ": bad check byte");
        handleFrame(frame);
    }
}

void ScriptedGameServer::checkRequests(RequestCheck check)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requestCheck = std::move(check);
}

void ScriptedGameServer::filterOutput(OutputFilter filter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outputFilter = std::move(filter);
}

// Records and checks the request under the mutex, then runs the responder and filter without it,
// so that they may call locking methods such as on, write or frames. The request check runs with
// the mutex held and must not call those.
void ScriptedGameServer::handleFrame(const ClientFrame& frame)
{
    Responder responder;
    OutputFilter filter;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        m_nReadSequence = static_cast<unsigned char>(frame.sequence + 1);
        const std::string strFault = m_requestCheck ? m_requestCheck(frame) : std::string();
        if (!strFault.empty()) {
            m_errors.push_back("request " + std::to_string(frame.module) + "/" + std::to_string(frame.method) +
                               " (connection " + std::to_string(frame.connection) + ", sequence " +
                               std::to_string(frame.sequence) + "): " + strFault);
            // A refused request counts as answered so that waits don't hang on it. It gets no
            // reply and uses up no queued responder.
            ++m_nAnswered;
            m_changed.notify_all();
            return;
        }
        responder = takeResponder(frame);
        filter = m_outputFilter;
        // Wakes waitForFrames before the answer is made; the second notification, after writing,
        // serves waitForAnswered.
        m_changed.notify_all();
    }
    if (responder) {
        ServerOutput output;
        responder(frame, output);
        // The filter sees the finished output before any byte is sent, and can still change it.
        if (filter) filter(frame, output);
        writeOutput(output);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nAnswered;
    m_changed.notify_all();
}

// The caller must hold the mutex. The result is empty when neither the pair nor onOther has a
// responder.
ScriptedGameServer::Responder ScriptedGameServer::takeResponder(const ClientFrame& frame)
{
    const std::pair<int, int> key(frame.module, frame.method);
    auto once = m_onceResponders.find(key);
    if (once != m_onceResponders.end() && !once->second.empty()) {
        Responder responder = std::move(once->second.front());
        once->second.pop_front();
        return responder;
    }
    auto found = m_responders.find(key);
    return found != m_responders.end() ? found->second : m_otherResponder;
}

// Makes an answer without the socket: the request is not recorded, checked or filtered, but a
// responder queued by once is still used up.
bool ScriptedGameServer::answer(const ClientFrame& request, ServerOutput& out)
{
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        responder = takeResponder(request);
    }
    if (!responder) return false;
    responder(request, out);
    return true;
}

void ScriptedGameServer::writeOutput(const ServerOutput& output)
{
    if (m_nClient < 0) return;
    const Bytes& bytes = output.bytes();
    // Ten bytes split by 4 go out as 4, 4 and 2. An empty output skips the loop, so a piece size
    // of 0 does no harm and only the close mark counts.
    const std::size_t piece = output.pieceSize() ? output.pieceSize() : bytes.size();
    for (std::size_t offset = 0; offset < bytes.size(); offset += piece) {
        const std::size_t length = std::min(piece, bytes.size() - offset);
        const int size = static_cast<int>(length);
        if (sendAllBytes(m_nClient, reinterpret_cast<const char*>(bytes.data() + offset), size) != size) {
            dropClient();
            return;
        }
        m_nBytesWritten += length;
    }
    if (output.closes()) dropClient();
}

void ScriptedGameServer::addError(const std::string& error)
{
    // Locks by itself, which is why handleFrame, already holding the mutex, adds its fault to
    // m_errors directly.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_errors.push_back(error);
}

}  // namespace testsupport
