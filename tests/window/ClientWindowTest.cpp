// The client program in a window on a display without a screen, played with the mouse as a person plays
// it: a click on the login view's enter button logs in at the scripted server and opens the main scene;
// the window's focus, minimising and close button reach the game as a phone's lifecycle and its end; the
// keyboard types into the chat's and the mail's boxes, and Enter sends what they hold.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ClientProgramFixture.h"
#include "CoreData/Base64.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "TestPaths.h"
#include "VirtualDisplay.h"
#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/RequestShapes.h"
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
// Where the scenarios' taps find the home screen's chat and friends buttons, the chat's box and close
// button, the friend's action board, its mail button and the mail's box.
const int kChatX = 40;
const int kChatY = 400;
const int kChatBoxX = 430;
const int kChatBoxY = 572;
const int kChatCloseX = 792;
const int kChatCloseY = 90;
const int kFriendsX = 40;
const int kFriendsY = 260;
const int kFriendMoreX = 822;
const int kFriendMoreY = 213;
const int kWriteMailX = 480;
const int kWriteMailY = 385;
const int kMailBoxX = 650;
const int kMailBoxY = 335;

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

    // Starts the client in a window on the display, in the default world, with the options besides, and
    // logs in by a click on the enter button: m_pid and m_window are the client's.
    void startAndLogIn(std::vector<std::string> options)
    {
        testsupport::installDefaultScript(m_server, testsupport::kScriptedRoleLevel, true,
                                          [](ScriptedGameServer::Responder responder) { return responder; });
        m_http.setRoute("/serverlist?ch=ch", 200,
                        R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
        options.insert(options.begin(), "--window");
        options.push_back("--setting");
        options.push_back("OuterServerListUrl=" + m_http.url("/serverlist?ch="));
        m_pid = start(options, {"DISPLAY=" + m_display.name(), "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
        ASSERT_GT(m_pid, 0);
        // Once open: SDL may make the window anew while it sets up its drawing.
        ASSERT_TRUE(waitForLogLine("client: frames shown in a window of 960x640")) << log();
        m_window = m_display.findWindow(kTitle);
        ASSERT_NE(0ul, m_window) << log();
        ASSERT_TRUE(waitForLogLine("account service: login accepted")) << log();
        ASSERT_TRUE(clickEnterUntilLoggedIn(m_window)) << log();
        ASSERT_TRUE(waitForLogLine("MainUIView: Aria, level 15")) << log();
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

    // Whether a request of that module and method reached the server within the seconds, beyond the
    // count of them before.
    bool waitForRequest(int nModule, int nMethod, size_t nBefore, int nSeconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
        do {
            if (m_server.framesOf(nModule, nMethod).size() > nBefore) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Clicks until the click's request reaches the server: a board coming in takes no click yet.
    bool clickUntilRequest(unsigned long window, int nX, int nY, int nModule, int nMethod)
    {
        const size_t nBefore = m_server.framesOf(nModule, nMethod).size();
        for (int nTry = 0; nTry < 20; ++nTry) {
            m_display.click(window, nX, nY);
            if (waitForRequest(nModule, nMethod, nBefore, 3)) return true;
        }
        return false;
    }

    // Clicks the box, types the text with a slip put right by Backspace, and presses Enter, until the
    // request that sends it reaches the server. A try whose click gave no box the keyboard typed into
    // nothing, so the next types the whole text again.
    bool typeUntilSent(unsigned long window, int nX, int nY, const std::string& strText, int nModule, int nMethod)
    {
        const size_t nBefore = m_server.framesOf(nModule, nMethod).size();
        m_display.focus(window);
        for (int nTry = 0; nTry < 10; ++nTry) {
            m_display.click(window, nX, nY);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // What an earlier try typed may still stand in the box when its Enter came too late.
            for (size_t nLeft = nTry > 0 ? strText.size() + 1 : 0; nLeft > 0; --nLeft) m_display.pressKey("BackSpace");
            m_display.typeText(strText + "q");
            m_display.pressKey("BackSpace");
            m_display.pressKey("Return");
            if (waitForRequest(nModule, nMethod, nBefore, 5)) return true;
        }
        return false;
    }

    windowtest::VirtualDisplay m_display;
    testsupport::LocalHttpServer m_http;
    pid_t m_pid = 0;
    unsigned long m_window = 0;
};

TEST_F(ClientWindowTest, APlayerClicksEnterReachesTheMainSceneAndClosesTheWindow)
{
    // A picture after frame 300 marks a run of a few hundred frames; the frame limit keeps it from ending
    // the run there, and ends a client that a failed test left behind (and with it the display).
    const std::string strPicture = m_dir.path() + "frame-300.png";
    ASSERT_NO_FATAL_FAILURE(startAndLogIn({"--frames", "3000", "--screenshot", "300:" + strPicture}));
    const pid_t pid = m_pid;
    const unsigned long window = m_window;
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

TEST_F(ClientWindowTest, APlayerTypesAChatLineAndAMailAndEnterSendsEach)
{
    // The frame limit ends a client that a failed test left behind.
    ASSERT_NO_FATAL_FAILURE(startAndLogIn({"--frames", "9000"}));
    const pid_t pid = m_pid;
    const unsigned long window = m_window;

    // The chat opens asking for the world's lines; the line typed in its box goes out on Enter, as its
    // send button sends it, to the world channel.
    ASSERT_TRUE(clickUntilRequest(window, kChatX, kChatY, 7, 4)) << log();
    ASSERT_TRUE(typeUntilSent(window, kChatBoxX, kChatBoxY, "hello there", 7, 1)) << log();
    std::vector<std::string> fields;
    ASSERT_EQ("", testsupport::readBodyFields("s i s", m_server.framesOf(7, 1).back().body, fields));
    const std::string strLine = base64_decode(fields[0]);
    EXPECT_NE(std::string::npos, strLine.find("hello there")) << strLine;
    EXPECT_EQ(std::string::npos, strLine.find("thereq")) << "Backspace took the slip back: " << strLine;
    EXPECT_EQ("1", fields[1]) << "the world channel";
    EXPECT_TRUE(waitForLogLine("keyboard: Enter, the box's OK")) << log();
    m_display.click(window, kChatCloseX, kChatCloseY);

    // A mail to a friend from the friend's action board: Enter sends it as the send button does.
    ASSERT_TRUE(clickUntilRequest(window, kFriendsX, kFriendsY, 14, 1)) << log();
    const size_t nWriteBoards = m_server.framesOf(18, 3).size();
    for (int nTry = 0; nTry < 10 && !waitForRequest(18, 3, nWriteBoards, 0); ++nTry) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        m_display.click(window, kFriendMoreX, kFriendMoreY);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        m_display.click(window, kWriteMailX, kWriteMailY);
        waitForRequest(18, 3, nWriteBoards, 3);
    }
    ASSERT_TRUE(waitForRequest(18, 3, nWriteBoards, 0)) << log();
    ASSERT_TRUE(typeUntilSent(window, kMailBoxX, kMailBoxY, "See You", 18, 4)) << log();
    ASSERT_EQ("", testsupport::readBodyFields("i i s", m_server.framesOf(18, 4).back().body, fields));
    EXPECT_EQ("See You", fields[2]);
    // The sent mail has closed its keyboard: Escape finds none to close.
    m_display.pressKey("Escape");
    EXPECT_FALSE(waitForLogLine("keyboard: Escape")) << log();

    m_display.close(window);
    EXPECT_EQ(0, waitForExit(pid)) << log();
    for (const char* pszReport : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(std::string::npos, log().find(pszReport)) << log();
    for (const std::string& strFault : m_server.errors()) ADD_FAILURE() << "server: " << strFault;
}

}  // namespace
