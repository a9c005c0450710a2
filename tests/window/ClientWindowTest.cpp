// The client program in a window on a display without a screen, played with the mouse as a person plays
// it: a click on the login view's enter button logs in at the scripted server and opens the main scene;
// the window's focus, minimising and close button reach the game as a phone's lifecycle and its end.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ClientProgramFixture.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "TestPaths.h"
#include "VirtualDisplay.h"
#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/RenderChecks.h"
#include "support/ScriptedReplies.h"

namespace {

using testsupport::ScriptedGameServer;

using windowtest::kHeight;
using windowtest::kTitle;
using windowtest::kWidth;
// The login view's enter button, as the pictures of the road show it.
const int kEnterX = 480;
const int kEnterY = 540;

class ClientWindowTest : public ClientProgramFixture
{
protected:
    ClientWindowTest() : m_display(kWidth, kHeight, m_dir.path() + "xvfb.log") {}

    void SetUp() override
    {
        if (!m_display.isRunning()) GTEST_SKIP() << "the window cannot be tested: " << m_display.whyNot();
    }

    // Waits (bounded) until the log holds the text n times.
    bool waitForCount(const std::string& text, int n)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string strLog = log();
            int nFound = 0;
            for (size_t at = strLog.find(text); at != std::string::npos; at = strLog.find(text, at + 1)) ++nFound;
            if (nFound >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Clicks the enter button until the login request reaches the server: the view takes clicks only
    // once it is up, which a slow machine reaches later.
    bool clickEnterUntilLoggedIn(unsigned long window)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            m_display.click(window, kEnterX, kEnterY);
            for (int nWait = 0; nWait < 100; ++nWait) {
                if (!m_server.framesOf(Module_User, 26).empty()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return false;
    }

    windowtest::VirtualDisplay m_display;
};

TEST_F(ClientWindowTest, APlayerClicksEnterReachesTheMainSceneAndClosesTheWindow)
{
    testsupport::installDefaultScript(m_server, testsupport::kScriptedRoleLevel, true,
                                      [](ScriptedGameServer::Responder responder) { return responder; });
    testsupport::LocalHttpServer http;
    http.setRoute("/serverlist?ch=ch", 200, R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
    // A picture after frame 300 marks a run of a few hundred frames; the frame limit keeps it from ending
    // the run there, and ends a client that a failed test left behind (and with it the display).
    const std::string strPicture = m_dir.path() + "frame-300.png";
    const pid_t pid = start({"--window", "--frames", "3000", "--screenshot", "300:" + strPicture, "--setting",
                             "OuterServerListUrl=" + http.url("/serverlist?ch=")},
                            {"DISPLAY=" + m_display.name(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    ASSERT_GT(pid, 0);
    // Once open: SDL may make the window anew while it sets up its drawing.
    ASSERT_TRUE(waitForLogLine("client: frames shown in a window of 960x640")) << log();
    const unsigned long window = m_display.findWindow(kTitle);
    ASSERT_NE(0ul, window) << log();
    ASSERT_TRUE(waitForLogLine("account service: login accepted")) << log();

    ASSERT_TRUE(clickEnterUntilLoggedIn(window)) << log();
    ASSERT_TRUE(waitForLogLine("MainUIView: Aria, level 15")) << log();
    expectInOrder({"client: frames shown in a window of 960x640", "client: finger down at 480,540", "client: finger up at 480,540",
                   "NetWorkCtrl: login accepted", "MainUIView: Aria, level 15"});
    // Away and back, minimised and restored (without a window manager: hidden and shown).
    m_display.focus(window);
    m_display.focusAway();
    EXPECT_TRUE(waitForCount("GameAppEvent: ResignActive", 1)) << log();
    m_display.focus(window);
    EXPECT_TRUE(waitForCount("GameAppEvent: BecomeActive", 1)) << log();
    m_display.hide(window);
    EXPECT_TRUE(waitForCount("GameAppEvent: EnterBackground", 1)) << log();
    m_display.show(window);
    EXPECT_TRUE(waitForCount("GameAppEvent: EnterForeground", 1)) << log();
    m_display.focus(window);
    EXPECT_TRUE(waitForCount("GameAppEvent: BecomeActive", 2)) << log();

    // A drag: down, across and up, one finger throughout.
    m_display.press(window, 200, 300);
    m_display.moveTo(window, 260, 320);
    m_display.release(window, 300, 330);
    EXPECT_TRUE(waitForLogLine("client: finger up at 300,330")) << log();

    // By now the main scene has replaced the loading screen; its picture stays for a person to look at.
    const cocos2d::CCRenderImage shown = m_display.capture(window, kWidth, kHeight);
    testsupport::keepPicture(shown, GAME_WINDOW_FOLDER, "window-main.png");
    testsupport::expectDrawnAt(shown, 480, 320);

    // Frames come slowly on a loaded machine under the sanitizers: this waits for a count, not a time.
    ASSERT_TRUE(waitForLogLine("client: screenshot after frame 300 written", 240)) << log();
    m_display.close(window);
    EXPECT_EQ(0, waitForExit(pid)) << log();
    expectInOrder({"GameAppEvent: ResignActive", "GameAppEvent: BecomeActive", "GameAppEvent: ResignActive",
                   "GameAppEvent: EnterBackground", "GameAppEvent: EnterForeground", "GameAppEvent: BecomeActive",
                   "client: finger down at 200,300", "client: finger up at 300,330", "client: the window was closed",
                   "client: stopping after", "client: stopped"});
    for (const char* pszReport : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(std::string::npos, log().find(pszReport)) << log();
    for (const std::string& strFault : m_server.errors()) ADD_FAILURE() << "server: " << strFault;
}

}  // namespace
