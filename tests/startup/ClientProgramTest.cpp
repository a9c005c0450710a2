// The client program itself, as the run command starts it, against the scripted game server.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ClientProgramFixture.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

namespace {

using testsupport::ScriptedGameServer;

class ClientProgramTest : public ClientProgramFixture
{
protected:
    ClientProgramTest() { m_server.on(Module_User, 26, ScriptedGameServer::replyWith(testsupport::accountReply(0))); }
};

TEST_F(ClientProgramTest, RunsFromStartUpToTheLoginSceneAndStopsAfterItsFrames)
{
    // The version check's document offers the version the client has.
    testsupport::LocalHttpServer http;
    http.setRoute("/serverlist?ch=ch", 200,
                  R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
    // The start-up's own lines are detail.
    const pid_t pid = start(
        {"--frames", "60", "--verbose", "--setting", "OuterServerListUrl=" + http.url("/serverlist?ch=")});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(0, waitForExit(pid));

    // The version check follows the launch, once the login scene has been drawn.
    expectInOrder({"CreateView OK!", "applicationDidFinishLaunching()", "Update Folder Path:", "WritablePath :",
                   "GameLaunch OK!", "account service: login accepted", "Version check: 1.0.0 offered, no update",
                   "client: stopping after 60 frames", "client: stopped"});
    EXPECT_TRUE(m_server.frames().empty()) << "nobody tapped enter";
    EXPECT_EQ(std::string::npos, log().find("program-token")) << "the login token reached the log";
}

// The version check waits for the login scene to be drawn: a run of two frames (the scene change, then
// the login scene's first drawing) stops before it, a third frame makes it.
TEST_F(ClientProgramTest, TheVersionCheckFollowsTheFirstDrawingOfTheLoginScene)
{
    testsupport::LocalHttpServer http;
    http.setRoute("/serverlist?ch=ch", 200,
                  R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
    for (const int nFrames : {2, 3}) {
        const pid_t pid = start({"--frames", std::to_string(nFrames), "--fast", "--setting",
                                 "OuterServerListUrl=" + http.url("/serverlist?ch=")});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(0, waitForExit(pid));
        EXPECT_EQ(nFrames == 3, log().find("Version check: 1.0.0 offered, no update") != std::string::npos)
            << nFrames << " frames\n" << log();
    }
}

// The login scene's first drawing opens the drawing libraries but not libjpeg, which no shipped picture
// needs: the first JPEG decoded opens it (the image decoder's suite decodes them). The loader names
// every library it opens in the log.
TEST_F(ClientProgramTest, TheFirstDrawingLeavesTheJpegLibraryUnopened)
{
    const pid_t pid =
        start({"--frames", "2", "--fast", "--screenshot", "2:" + m_dir.path() + "first.png"}, {"LD_DEBUG=files"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(0, waitForExit(pid));
    const std::string strLog = log();
    ASSERT_NE(std::string::npos, strLog.find("file=libcairo.so.2")) << "the drawing libraries were not opened";
    EXPECT_EQ(std::string::npos, strLog.find("libjpeg")) << strLog;
}

// The log a person reads leaves the engine's and the client's detail out; --verbose has it, and with it
// as without, nothing is logged once the run has stopped (what the process deletes at exit stays quiet).
TEST_F(ClientProgramTest, TheDetailIsLoggedOnlyWhenVerboseAndNothingFollowsTheStop)
{
    testsupport::LocalHttpServer http;
    http.setRoute("/serverlist?ch=ch", 200,
                  R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
    const char* const kDetail[] = {"CreateView OK!", "Update Folder Path:", "iversion ", "version document: version 1.0.0"};
    for (const bool bVerbose : {false, true}) {
        std::vector<std::string> args = {"--frames", "60", "--setting", "OuterServerListUrl=" + http.url("/serverlist?ch=")};
        if (bVerbose) args.push_back("--verbose");
        const pid_t pid = start(args);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(0, waitForExit(pid));
        const std::string strLog = log();
        EXPECT_NE(std::string::npos, strLog.find("Version check: 1.0.0 offered, no update")) << strLog;
        for (const char* pszDetail : kDetail)
            EXPECT_EQ(bVerbose, strLog.find(pszDetail) != std::string::npos) << pszDetail << "\n" << strLog;
        const std::string strLast = "client: stopped\n";
        ASSERT_GE(strLog.size(), strLast.size()) << strLog;
        EXPECT_EQ(strLast, strLog.substr(strLog.size() - strLast.size())) << "verbose " << bVerbose;
    }
}

TEST_F(ClientProgramTest, LogsInAtTheServerAndStopsCleanlyWhenAskedToQuit)
{
    // No update server answers: the check goes on without one. The player taps the login view's enter
    // button after the channel's answer.
    const pid_t pid =
        start({"--tap", "30:480,540", "--setting", "OuterServerListUrl=http://127.0.0.1:1/serverlist?ch="});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitForLogLine("NetWorkCtrl: login accepted"));
    quit(pid);
    expectInOrder({"Version check: nothing offered, no update", "connect ip:127.0.0.1",
                   "NetWorkCtrl: login accepted", "(asked to quit)", "client: stopped"});
    EXPECT_EQ(1u, m_server.framesOf(Module_User, 26).size());
    EXPECT_TRUE(m_server.waitForClientClosed());
    EXPECT_EQ(std::string::npos, log().find("program-token")) << "the login token reached the log";
}

TEST_F(ClientProgramTest, TheRunCommandReachesTheHomeScreenWithTheRoleAndItsFormation)
{
    testsupport::installDefaultScript(m_server, testsupport::kScriptedRoleLevel, true,
                                      [](ScriptedGameServer::Responder responder) { return responder; });
    const pid_t pid =
        start({"--tap", "90:480,540", "--setting", "OuterServerListUrl=http://127.0.0.1:1/serverlist?ch="});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitForLogLine("figures: "));
    quit(pid);
    // The scripted role: its king on 22 (first box), the heroes of 11 and 33 after it in site order.
    expectInOrder({"NetWorkCtrl: login accepted",
                   "MainUIView: Aria, level 15, VIP 0, fight value ",
                   "figures: Ember Fox+1, Aria+1, Stone Golem+1", "client: stopped"});
}

// The loading screen holds the modules' load task while it waits for the formation list, which never
// comes: quitting there ends the process cleanly, its memory freed once and all of it.
TEST_F(ClientProgramTest, QuittingWhileTheLoadingScreenWaitsExitsCleanly)
{
    testsupport::installDefaultScript(m_server, testsupport::kScriptedRoleLevel, true,
                                      [](ScriptedGameServer::Responder responder) { return responder; });
    m_server.on(Module_Formation, 1, ScriptedGameServer::silence());
    const pid_t pid =
        start({"--tap", "90:480,540", "--setting", "OuterServerListUrl=http://127.0.0.1:1/serverlist?ch="});
    ASSERT_GT(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (m_server.framesOf(Module_Formation, 1).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(m_server.framesOf(Module_Formation, 1).empty()) << log();
    quit(pid);
    expectInOrder({"NetWorkCtrl: login accepted", "(asked to quit)", "client: stopped"});
    for (const char* pszReport : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(std::string::npos, log().find(pszReport)) << log();
}

TEST_F(ClientProgramTest, AResourceFolderItCannotStartOnStopsItAtOnceWithOneLineAndStatusTwo)
{
    const std::string strMissing = m_dir.path() + "missing";
    const std::string strEmpty = m_dir.path();
    const std::pair<std::string, std::string> cases[] = {
        {strMissing, "client: the resource folder " + strMissing + " does not exist\n"},
        {strEmpty, "client: the resource folder " + strEmpty + " holds no settings file (data/usr/config.xml)\n"}};
    for (const auto& folder : cases) {
        const pid_t pid = start({"--resources", folder.first});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(2, waitForExit(pid));
        EXPECT_EQ(folder.second, log());
    }
    EXPECT_TRUE(m_server.frames().empty());
}

// The headless client needs no display; a window does, and without one the client says so before it
// starts anything.
TEST_F(ClientProgramTest, AWindowWithoutADisplayStopsItAtOnceWithOneLineAndStatusTwo)
{
    const std::pair<const char*, std::string> cases[] = {
        {"DISPLAY=", "client: --window: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"},
        // No X server listens there.
        {"DISPLAY=:59000", "client: --window: cannot reach a display (SDL: x11 not available)\n"}};
    for (const auto& display : cases) {
        const pid_t pid = start({"--window"}, {display.first, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(2, waitForExit(pid)) << display.first;
        EXPECT_EQ(display.second, log()) << display.first;
    }
    EXPECT_TRUE(m_server.frames().empty());
}

}  // namespace
