#pragma once

// Plays a scenario against a game server in another process (the scripted server run by hand): the
// runner's own server takes the client's requests as ever (so a scenario expects them, and their shapes
// are checked) and passes each on, as the client sent it, to that server over a connection of its own
// (a new one for each connection of the client); whatever that server writes goes back to the client.
// The relay waits for the reply of each request it passes on (a frame of the request's module and method)
// a while, so a scenario's frame waits for the answer as it does in process; a request that server leaves
// unanswered is named in the log.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace scenario {

class ServerRelay
{
public:
    // Passes the front server's requests on to the server at host:port; the front outlives the relay.
    ServerRelay(testsupport::ScriptedGameServer& front, std::string strHost, int nPort);
    ~ServerRelay();
    ServerRelay(const ServerRelay&) = delete;
    ServerRelay& operator=(const ServerRelay&) = delete;

    // The front server's answer to every request: runs on its thread.
    testsupport::ScriptedGameServer::Responder responder();

private:
    void pass(const testsupport::ClientFrame& request);
    // Opens the connection for the client's connection of that number, closing the one before.
    bool connectFor(int nConnection);
    void readLoop();
    void takeBytes(const unsigned char* pBytes, size_t nCount);

    testsupport::ScriptedGameServer& m_front;
    std::string m_strHost;
    int m_nPort;
    std::thread m_reader;
    std::atomic<bool> m_bStop{false};

    std::mutex m_mutex;
    std::condition_variable m_replied;
    int m_nSocket = -1;
    int m_nConnection = 0;
    testsupport::Bytes m_buffer;
    // The module and command of each frame read from the server, in order.
    std::vector<std::pair<int, int>> m_framesRead;
};

}  // namespace scenario
