#pragma once

// A game server on 127.0.0.1 that plays a script, for the network tests and
// for trying the client by hand (tools/scripted-server). It runs on its own
// thread, accepts one connection after another (a new one replaces the old),
// checks every client frame (length, check byte, sequence number from 0 on
// each connection) and answers from the script: replies and pushes, frames
// split into separate writes or merged into one, silence, a zero-length
// frame, closing the connection, or a kick-off.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// One request as the server read it off the wire.
struct ClientFrame
{
    int connection = 0;  // 1 for the first accepted connection
    std::uint32_t length = 0;
    unsigned char check = 0;
    unsigned char sequence = 0;
    int module = 0;
    int method = 0;
    Bytes body;
};

// What the server writes in answer to one request (or on its own). Bytes are
// collected and written in one send, unless split() cuts them into pieces.
class ServerOutput
{
public:
    // A server frame: length, an unread byte, module, command, body.
    ServerOutput& frame(int module, int command, const Bytes& body);
    ServerOutput& raw(const Bytes& bytes);
    // Writes the collected bytes in separate sends of at most n bytes each.
    ServerOutput& split(std::size_t n);
    // Closes the connection after writing.
    ServerOutput& close();
    // Puts other bytes in place of those collected (a filter that damages replies).
    void replaceBytes(Bytes bytes) { m_bytes = std::move(bytes); }

    const Bytes& bytes() const { return m_bytes; }
    std::size_t pieceSize() const { return m_nPiece; }
    bool closes() const { return m_bClose; }

private:
    Bytes m_bytes;
    std::size_t m_nPiece = 0;
    bool m_bClose = false;
};

Bytes serverFrame(int module, int command, const Bytes& body);

// One server frame of written bytes: its module, its command and the body after the command byte.
struct ServerFrame
{
    int module = 0;
    int command = 0;
    Bytes body;
};
// The whole frames the bytes hold, in order; a frame cut short or of a length below the header ends them.
std::vector<ServerFrame> serverFrames(const Bytes& bytes);

class ScriptedGameServer
{
public:
    typedef std::function<void(const ClientFrame&, ServerOutput&)> Responder;

    ScriptedGameServer();
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port) and starts the thread.
    bool start(unsigned short port = 0);
    void stop();
    unsigned short port() const { return m_nPort; }

    // The answer to requests of a module and method; requests without one
    // get silence. Replaces an earlier answer to the same request.
    void on(int module, int method, Responder responder);
    // The answer to requests that have no answer of their own.
    void onOther(Responder responder);
    // As on(), for the next request of that module and method only; queued
    // one-shot answers go first, in order.
    void once(int module, int method, Responder responder);
    // Checks every request's body before it is answered; a check that names a fault (a non-empty text)
    // files it with the errors and the request gets no answer, as a server drops what it cannot read.
    typedef std::function<std::string(const ClientFrame&)> RequestCheck;
    void checkRequests(RequestCheck check);
    // Sees and may change what the server writes in answer to each request, after its responder, until
    // another filter is put in (an empty one ends it). It runs on the server thread.
    typedef std::function<void(const ClientFrame& request, ServerOutput& out)> OutputFilter;
    void filterOutput(OutputFilter filter);
    // Answers every request with the reply of its own module and method.
    static Responder replyWith(const Bytes& body);
    // Answers with the body made from the request's own body.
    static Responder replyTo(std::function<Bytes(const Bytes& requestBody)> body);
    static Responder silence();
    // Replies with the request's own body.
    static Responder echo();

    // The script's answer to a request, written to out instead of a connection and without the body
    // check: what the server would write for it. False when the script has no answer for it.
    bool answer(const ClientFrame& request, ServerOutput& out);

    // Acts on the current connection from the server thread.
    void write(ServerOutput output);
    void closeConnection();
    // The kick-off push with its code, then the close.
    void kick(int code);
    // Stops accepting: connection attempts are refused from now on.
    void refuseConnections();

    std::vector<ClientFrame> frames() const;
    std::vector<ClientFrame> framesOf(int module, int method) const;
    int connectionCount() const;
    bool isClientConnected() const;
    // Protocol faults of the client: bad lengths, check bytes, sequences.
    std::vector<std::string> errors() const;

    // Wait on the server's state with an upper bound; true when reached.
    bool waitForFrames(std::size_t count, int milliseconds = 10000) const;
    // Waits until that many requests are done with: their answer, if the script has one, is written.
    bool waitForAnswered(std::size_t count, int milliseconds = 10000) const;
    bool waitForConnections(int count, int milliseconds = 10000) const;
    bool waitForClientClosed(int milliseconds = 10000) const;
    // Whether the server is done with all the client sent on the current connection, which the client
    // numbered up to (not including) nextSequence: every frame read and its answer written, and nothing
    // the test asked for left to write. Whatever it wrote is then on its way, or read.
    bool isDoneWith(unsigned char nextSequence) const;
    // Bytes written on the current connection, so a client can tell it has read all of them.
    std::uint64_t bytesWrittenOnConnection() const { return m_nBytesWritten.load(); }

private:
    void run();
    void acceptClient();
    void readClient();
    void handleFrame(const ClientFrame& frame);
    // The responder of the request: a one-shot answer first (taken), then its own, then the others'.
    // Called with m_mutex held.
    Responder takeResponder(const ClientFrame& frame);
    void writeOutput(const ServerOutput& output);
    void dropClient();
    void wake();
    void runCommands();
    void addError(const std::string& error);
    bool waitFor(int milliseconds, const std::function<bool()>& reached) const;

    int m_nListen = -1;
    int m_nClient = -1;
    int m_aWakePipe[2] = {-1, -1};
    unsigned short m_nPort = 0;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<std::uint64_t> m_nBytesWritten{0};

    // Server-thread state of the current connection.
    Bytes m_readBuffer;
    unsigned char m_nExpectedSequence = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::pair<int, int>, Responder> m_responders;
    std::map<std::pair<int, int>, std::deque<Responder>> m_onceResponders;
    Responder m_otherResponder;
    RequestCheck m_requestCheck;
    OutputFilter m_outputFilter;
    std::deque<std::function<void()>> m_commands;
    bool m_bRunningCommand = false;
    std::vector<ClientFrame> m_frames;
    std::size_t m_nAnswered = 0;
    // The sequence number after the last frame read on the current connection, 0 on a new one.
    unsigned char m_nReadSequence = 0;
    std::vector<std::string> m_errors;
    int m_nConnections = 0;
    bool m_bClientConnected = false;
};

}  // namespace testsupport
