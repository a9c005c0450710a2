/*
 * Runs the client as a child process and judges it from outside, by its exit status, its log file
 * and what the scripted server saw. The server starts in the constructor because start() needs its
 * port for the client's options. A test then starts the client, waits for an exit or a log line,
 * and reads the log afresh from the file on each call.
 */
#include "ClientProgramFixture.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include "support/ChildProgram.h"
#include "TestPaths.h"

ClientProgramFixture::ClientProgramFixture()
{
    // EXPECT, since googletest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(m_server.start());
}

pid_t ClientProgramFixture::start(const std::vector<std::string>& extra, const std::vector<std::string>& environment)
{
    std::vector<std::string> args = {GAME_CLIENT_PROGRAM,
                                     "--resources",
                                     GAME_RESOURCE_ROOT,
                                     "--writable",
                                     m_dir.path() + "writable",
                                     "--server",
                                     "127.0.0.1:" + std::to_string(m_server.port())};
    // The extra options come last, so a test can repeat one: the resource folder tests pass a
    // second --resources and expect the client to act on theirs.
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<std::string> env = {"GAME_ACCOUNT_TOKEN=program-token"};
    env.insert(env.end(), environment.begin(), environment.end());
    const pid_t pid = testsupport::startProgram(args, env, logFile());
    EXPECT_GT(pid, 0) << GAME_CLIENT_PROGRAM;
    return pid;
}

int ClientProgramFixture::waitForExit(pid_t pid, int nSeconds)
{
    return testsupport::waitForProgram(pid, nSeconds);
}

// Rereads the whole log every 20 ms, so text written before the call counts too. The steady clock
// keeps the bound unaffected by changes to the system time.
bool ClientProgramFixture::waitForLogLine(const std::string& text, int nSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    while (log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void ClientProgramFixture::quit(pid_t pid)
{
    kill(pid, SIGTERM);
    EXPECT_EQ(0, waitForExit(pid));
}

std::string ClientProgramFixture::log() const
{
    return testsupport::readTextFile(logFile());
}

// Each search begins where the last match ended: a match at 10 of length 5 makes the next start at
// 15. Other output may lie between, and a line listed twice must occur twice.
void ClientProgramFixture::expectInOrder(const std::vector<std::string>& lines)
{
    const std::string strLog = log();
    size_t nFrom = 0;
    for (const std::string& line : lines) {
        const size_t nAt = strLog.find(line, nFrom);
        ASSERT_NE(std::string::npos, nAt) << "missing after offset " << nFrom << ": " << line << "\n" << strLog;
        nFrom = nAt + line.size();
    }
}
