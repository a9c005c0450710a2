/*
 * Turns command line arguments into ShellOptions and checks what the shell then does with them:
 * which lines are refused and why, which touches reach a scene before which frame, when a run
 * ends, and whether a resource folder can be used. The parser tests go through parse(), which
 * builds the argument vector, and read the filled options back. The tests that need the director,
 * the view or the log make a Harness first and then call the same entry hooks as the shell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ClientShell.h"
#include "EntryHooks.h"
#include "ShellOptions.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

namespace {

// Takes the arguments by value because it changes them and lends their buffers to the parser as
// writable char pointers.
ParseResult parse(std::vector<std::string> args, ShellOptions& options)
{
    // The first slot of an argument vector holds the program's name, so the options under test
    // start at index 1. The insertion has to come before the pointers are taken, since it can move
    // the strings.
    args.insert(args.begin(), "client");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    return parseShellOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(ShellOptionsTest, EachOptionReadsItsValue)
{
    ShellOptions options;
    ASSERT_EQ(ParseResult::kRun, parse({"--resources",
                                        "/r",
                                        "--writable",
                                        "/w",
                                        "--size",
                                        "1136x640",
                                        "--frames",
                                        "90",
                                        "--fast",
                                        "--verbose",
                                        "--window",
                                        "--event",
                                        "3:EnterBackground",
                                        "--event",
                                        "40:EnterForeground",
                                        "--screenshot",
                                        "2:a.png",
                                        "--tap",
                                        "90:480,540.5",
                                        "--server",
                                        "127.0.0.1:8002",
                                        "--setting",
                                        "OuterServerListUrl=http://h/x?a=b"},
                                       options));
    EXPECT_EQ("/r", options.resources);
    EXPECT_EQ("/w", options.writable);
    EXPECT_EQ(1136, options.width);
    EXPECT_EQ(640, options.height);
    EXPECT_EQ(90u, options.frames);
    EXPECT_TRUE(options.fast);
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.window);
    // The size checks are ASSERTs because the lines after them index into the vectors.
    ASSERT_EQ(2u, options.events.size());
    EXPECT_EQ(40u, options.events[1].frame);
    EXPECT_EQ("EnterForeground", options.events[1].text);
    ASSERT_EQ(1u, options.screenshots.size());
    EXPECT_EQ("a.png", options.screenshots[0].text);
    ASSERT_EQ(1u, options.taps.size());
    EXPECT_EQ(90u, options.taps[0].frame);
    // A tap keeps its point as text in the options; parseTapPoint splits "480,540.5" into the two
    // floats.
    float point[2] = {0, 0};
    ASSERT_TRUE(parseTapPoint(options.taps[0].text, point));
    EXPECT_FLOAT_EQ(480, point[0]);
    EXPECT_FLOAT_EQ(540.5f, point[1]);
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"ip", "127.0.0.1"}, {"port", "8002"}, {"OuterServerListUrl", "http://h/x?a=b"}};
    EXPECT_EQ(settings, options.settings);
}

TEST(ShellOptionsTest, MalformedValuesAreRefused)
{
    // Each row breaks a rule of its option. Frames count from 1, so "0:1,2" is refused; a tap
    // needs exactly two finite numbers that are not negative, and 1e999 overflows a float or
    // double to infinity. A drag takes four numbers and an optional length, for which 0 and 601
    // are refused; an empty field, as in "5:1,2,,4", is no number.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "0x640"},    {"--size", "960"},           {"--size", "960x"},
        {"--frames", "0"},      {"--frames", "-3"},          {"--event", "0:EnterBackground"},
        {"--event", "5:"},      {"--screenshot", "x:a.png"}, {"--server", "host"},
        {"--server", "host:0"}, {"--server", ":80"},         {"--frames"},
        {"--setting", "=1"},    {"--setting", "ip"},         {"--unknown", "1"},
        {"--tap", "5:480"},     {"--tap", "5:-1,3"},         {"--tap", "5:1,y"},
        {"--tap", "0:1,2"},     {"--tap", "5:nan,3"},        {"--tap", "5:3,-nan"},
        {"--tap", "5:inf,3"},   {"--tap", "5:3,infinity"},   {"--tap", "5:1e999,3"},
        {"--tap", "5:1,2,3"},   {"--drag", "5:1,2,3"},       {"--drag", "5:1,2,3,4,0"},
        {"--drag", "0:1,2,3,4"}, {"--drag", "5:1,2,3,-4"},   {"--drag", "5:1,2,3,4,601"},
        {"--drag", "5:1,2,3,4,"}, {"--drag", "5:1,2,3,4,5,6"}, {"--drag", "5:1,2,,4"},
    };
    for (const std::vector<std::string>& args : cases) {
        // New options for each row keep what one refused line left behind away from the next.
        ShellOptions options;
        // The message looks for a second argument first, because the row with a lone "--frames"
        // has none.
        EXPECT_EQ(ParseResult::kError, parse(args, options))
            << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
    ShellOptions options;
    EXPECT_EQ(ParseResult::kHelp, parse({"--help"}, options));
}

TEST(ShellOptionsTest, ADragReadsItsTwoPixelsAndItsFrames)
{
    ShellOptions options;
    // The first drag leaves out the fifth number and gets the default length of 12 frames; the
    // second sets it to 3.
    ASSERT_EQ(ParseResult::kRun, parse({"--drag", "40:100,200.5,300,50", "--drag", "90:0,0,959,639,3"}, options));
    ASSERT_EQ(2u, options.drags.size());
    EXPECT_EQ(40u, options.drags[0].frame);
    EXPECT_FLOAT_EQ(100, options.drags[0].from[0]);
    EXPECT_FLOAT_EQ(200.5f, options.drags[0].from[1]);
    EXPECT_FLOAT_EQ(300, options.drags[0].to[0]);
    EXPECT_FLOAT_EQ(50, options.drags[0].to[1]);
    EXPECT_EQ(12u, options.drags[0].frames) << "the runner's drag length when none is given";
    EXPECT_EQ(90u, options.drags[1].frame);
    EXPECT_FLOAT_EQ(639, options.drags[1].to[1]);
    EXPECT_EQ(3u, options.drags[1].frames);
}

// Records where the finger went down, moved and came up, in frame pixels.
class FingerTrace : public cocos2d::CCNode
{
public:
    // Follows the cocos2d-x create pattern: the pool owns the new node's only reference, so the
    // caller must have it retained, here by addChild, before the pool drains.
    static FingerTrace* create()
    {
        FingerTrace* pTrace = new FingerTrace();
        pTrace->init();
        pTrace->autorelease();
        return pTrace;
    }
    // Answering true claims the touch, which is cocos2d-x's condition for sending the later moves
    // and the end to the same target.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent*) override
    {
        note("down", pTouch);
        return true;
    }
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent*) override { note("move", pTouch); }
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent*) override { note("up", pTouch); }
    std::vector<std::string> steps;

private:
    void note(const char* pszWhat, cocos2d::CCTouch* pTouch)
    {
        // The location in the view has its origin at the top left, unlike getLocation, whose y
        // grows upwards. The casts cut fractions off, so the drag under test is chosen to step by
        // whole pixels.
        const cocos2d::CCPoint at = pTouch->getLocationInView();
        steps.push_back(std::string(pszWhat) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    }
};

TEST(ShellOptionsTest, ADragGoesDownBeforeItsFrameMovesOverItsFramesAndComesUpAtItsEnd)
{
    cocos2d::testing::Harness harness;
    ShellWindow window;
    window.width = 960;
    window.height = 640;
    // Gives the view the window's 960x640 frame before the scene runs, so the drag's pixels lie
    // inside it.
    CreateView(nullptr, nullptr, &window, nullptr);
    cocos2d::CCScene* pScene = cocos2d::CCScene::create();
    FingerTrace* pTrace = FingerTrace::create();
    pScene->addChild(pTrace);
    pScene->addTouchableNode(pTrace);
    harness.runScene(pScene);

    ShellOptions options;
    ASSERT_EQ(ParseResult::kRun, parse({"--drag", "3:100,200,400,500,3"}, options));
    // The drag covers (300, 300) pixels in 3 frames, so each move adds 100 to both numbers:
    // 200,300, then 300,400, then 400,500. Frames 1 and 2 come before its start, and the loop runs
    // on to 8 so that a touch sent after the end would show up as an extra step.
    for (unsigned int frame = 1; frame <= 8; ++frame) deliverShellInputBefore(frame, options);
    const std::vector<std::string> expected = {"down 100,200", "move 200,300", "move 300,400", "move 400,500",
                                               "up 400,500"};
    // The trace holds the order and the places of the steps, not their frames. EXPECT rather than
    // ASSERT lets the node leave the touch list even when the trace differs.
    EXPECT_EQ(expected, pTrace->steps);
    pScene->removeTouchableNode(pTrace);
}

TEST(ShellOptionsTest, AnUnknownOptionIsNamedAsUnknownWhereverItStands)
{
    // The unknown option stands last, before a word that could be its value, alone, and first with
    // a single dash. Where nothing follows it, the parser must not complain about a missing value
    // instead.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "3", "--colour"}, {"--colour", "red"}, {"--colour"}, {"-f", "--frames", "3"}};
    for (const std::vector<std::string>& args : cases) {
        ShellOptions options;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ParseResult::kError, parse(args, options));
        // Reading the captured text also ends the capture, so it is kept in a string for both
        // searches.
        const std::string strError = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, strError.find("unknown option")) << strError;
        EXPECT_EQ(std::string::npos, strError.find("needs a value")) << strError;
    }
    // A known option without its value says so.
    ShellOptions options;
    ::testing::internal::CaptureStderr();
    // --fast takes no value, so the parser goes on to --frames, which ends the line without one.
    EXPECT_EQ(ParseResult::kError, parse({"--fast", "--frames"}, options));
    EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find("client: --frames needs a value"));
}

TEST(ShellOptionsTest, AResourceFolderWithoutItsSettingsFileIsRefusedNamingWhatIsMissing)
{
    cocos2d::testing::TempDir dir;
    ShellOptions options;
    std::string strWhy;
    // The names are appended to the folder's path without a separator, which relies on path()
    // ending in a slash.
    options.resources = dir.path() + "missing";
    EXPECT_FALSE(checkResourceFolder(options, strWhy));
    EXPECT_EQ("the resource folder " + options.resources + " does not exist", strWhy);
    // The folder now exists but is still empty, so the refusal moves on from the folder to the
    // settings file.
    options.resources = dir.path();
    EXPECT_FALSE(checkResourceFolder(options, strWhy));
    EXPECT_NE(std::string::npos, strWhy.find("holds no settings file (data/usr/config.xml)")) << strWhy;
    // An empty plist is enough: the check wants the file to be there, not any setting in it.
    ASSERT_TRUE(cocos2d::testing::writeFile(dir.path() + "data/usr/config.xml", "<plist/>"));
    EXPECT_TRUE(checkResourceFolder(options, strWhy)) << strWhy;
    options.resources = GAME_RESOURCE_ROOT;
    EXPECT_TRUE(checkResourceFolder(options, strWhy)) << strWhy;
}

TEST(ShellOptionsTest, TheRunEndsAtTheFrameLimitElseAfterTheLastScreenshotElseNever)
{
    ShellOptions options;
    // Zero means that the run has no last frame.
    EXPECT_EQ(0u, lastShellFrame(options));
    // The highest screenshot frame counts, not the last one given: 7 stands before 3 on the line.
    ASSERT_EQ(ParseResult::kRun, parse({"--screenshot", "7:a.png", "--screenshot", "3:b.png"}, options));
    EXPECT_EQ(7u, lastShellFrame(options));
    // The limit goes into the same options object, and 2 is the answer although a screenshot at
    // frame 7 was parsed into it before.
    ASSERT_EQ(ParseResult::kRun, parse({"--frames", "2"}, options));
    EXPECT_EQ(2u, lastShellFrame(options));
}

TEST(EntryHooksTest, LifecycleNamesAreMatchedExactlyAndEveryEventAnswersTrue)
{
    cocos2d::testing::Harness harness;
    cocos2d::CCDirector* pDirector = cocos2d::CCDirector::sharedDirector();
    void* pApp = &sharedAppDelegate();

    EXPECT_TRUE(GameAppEvent("ResignActive", pApp));
    EXPECT_TRUE(pDirector->isPaused());
    EXPECT_TRUE(GameAppEvent("BecomeActive", pApp));
    EXPECT_FALSE(pDirector->isPaused());

    // Clearing the log here makes the searches below see just the lines of the next two events.
    harness.captureLog().clear();
    EXPECT_TRUE(GameAppEvent("resignactive", pApp));
    EXPECT_TRUE(GameAppEvent("Terminate", pApp));
    // The name that differs only in case did not pause the director, yet the hook answered true
    // and logged it.
    EXPECT_FALSE(pDirector->isPaused());
    EXPECT_TRUE(harness.captureLog().contains("GameAppEvent: - resignactive"));
    EXPECT_TRUE(harness.captureLog().contains("GameAppEvent: - Terminate"));
}

TEST(EntryHooksTest, TheViewTakesTheWindowsSizeAndNoWindowGivesAZeroFrame)
{
    cocos2d::testing::Harness harness;
    ShellWindow window;
    window.width = 1024;
    window.height = 768;
    auto* pView = static_cast<cocos2d::CCEGLView*>(CreateView(nullptr, nullptr, &window, nullptr));
    EXPECT_EQ(1024, pView->getFrameSize().width);
    EXPECT_EQ(768, pView->getFrameSize().height);
    // The frame is read through the pointer from the first call, so the test counts on both calls
    // working on one shared view.
    CreateView(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0, pView->getFrameSize().width);
}

}  // namespace
