// The scripted server as a person runs it by hand (tools/scripted-server, which tools/run-client.sh
// starts) serves the scenarios' world: scenarios played against that program, started on its own, hold
// as they do in process, and it answers every request they make.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ScenarioRun.h"
#include "TestPaths.h"
#include "support/ChildProgram.h"

namespace {

const char* const kListening = "scripted game server on 127.0.0.1:";

// The scripted server program on a free port, stopped at the end.
class BundledServer
{
public:
    explicit BundledServer(const cocos2d::testing::TempDir& dir) : m_strLog(dir.file("server.log"))
    {
        m_pid = testsupport::startProgram({GAME_SCRIPTED_SERVER_PROGRAM, "0"}, {}, m_strLog, true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_pid > 0 && m_nPort == 0 && std::chrono::steady_clock::now() < deadline) {
            const std::string strLog = log();
            const size_t nAt = strLog.find(kListening);
            const size_t nEnd = nAt == std::string::npos ? nAt : strLog.find('\n', nAt);
            if (nEnd != std::string::npos) {
                m_nPort = std::stoi(strLog.substr(nAt + std::string(kListening).size()));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    ~BundledServer()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        testsupport::waitForProgram(m_pid, 10);
    }
    BundledServer(const BundledServer&) = delete;
    BundledServer& operator=(const BundledServer&) = delete;

    int port() const { return m_nPort; }
    std::string log() const { return testsupport::readTextFile(m_strLog); }

    // The lines of the log that hold the text.
    std::vector<std::string> linesWith(const std::string& strText) const
    {
        std::vector<std::string> lines;
        const std::string strLog = log();
        for (size_t nStart = 0; nStart < strLog.size();) {
            size_t nEnd = strLog.find('\n', nStart);
            if (nEnd == std::string::npos) nEnd = strLog.size();
            const std::string strLine = strLog.substr(nStart, nEnd - nStart);
            if (strLine.find(strText) != std::string::npos) lines.push_back(strLine);
            nStart = nEnd + 1;
        }
        return lines;
    }

private:
    std::string m_strLog;
    pid_t m_pid = -1;
    int m_nPort = 0;
};

class BundledServerTest : public ::testing::TestWithParam<std::string>
{
};

TEST_P(BundledServerTest, TheScenarioHoldsAgainstTheServerRunByHandWhichAnswersEveryRequest)
{
    cocos2d::testing::TempDir dir;
    BundledServer server(dir);
    ASSERT_NE(0, server.port()) << "the scripted server did not name its port:\n" << server.log();
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/" + GetParam(), dir,
                                        {"--relay", "127.0.0.1:" + std::to_string(server.port())});
    EXPECT_EQ(0, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: the world is the game server's at 127.0.0.1:")) << run.log;
    EXPECT_FALSE(server.linesWith("request 1/26 (user module").empty()) << "the login never reached it:\n"
                                                                         << server.log();
    for (const std::string& strLine : server.linesWith("has no answer")) ADD_FAILURE() << "server: " << strLine;
}

// The home screen's entries, and the arena's fight from the home screen to its result and back.
INSTANTIATE_TEST_SUITE_P(E2e, BundledServerTest, ::testing::Values("home-screen.scenario", "arena-fight.scenario"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string strName = info.param.substr(0, info.param.find('.'));
                             for (char& c : strName)
                                 if (c == '-') c = '_';
                             return strName;
                         });

}  // namespace
