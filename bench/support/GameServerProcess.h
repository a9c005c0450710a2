#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// The scripted game server of a test build as a process of its own, for the benchmarks that run the
// client program against it.
namespace bench {

// The scripted game server on a free port, its standard input held open (it stops at "quit").
class GameServerProcess
{
public:
    GameServerProcess(const std::string& program, const std::string& version);
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    bool isUp() const { return !m_strAddress.empty() && !m_strDocument.empty(); }
    // "127.0.0.1:PORT".
    const std::string& address() const { return m_strAddress; }
    // The URL of its version document, the client's "OuterServerListUrl" setting.
    const std::string& document() const { return m_strDocument; }

private:
    pid_t m_pid = -1;
    int m_nInput = -1;
    FILE* m_pOutput = nullptr;
    std::thread m_drain;
    std::string m_strAddress;
    std::string m_strDocument;
};

// The frame at which a client tapped its login screen's start button, after the version check and the
// server list have come.
const unsigned int kLoginTapFrame = 90;

// The client's arguments (the program first) to log in at the server of the given address and version
// document from the shipped resources, the start button tapped at kLoginTapFrame, running at most
// `frames` frames.
std::vector<std::string> loginArguments(const std::string& program, const std::string& address,
                                        const std::string& document, const std::string& writable,
                                        unsigned int frames);

// A client (or a program running one) started with the benchmark's account in its environment, its
// standard output read through the returned stream, its standard error there too when `withLog` or else
// dropped; null when it could not start.
FILE* startClient(const std::vector<std::string>& arguments, bool withLog, pid_t& pid);

}  // namespace bench
