/*
 * Checks that settings reach their file without an explicit flush, by changing them in a forked
 * child that dies and reading them in the parent. The parent asks for the shared settings object
 * only after its children have ended, since one loaded earlier would not know their changes. The
 * failed-write test stays in one process and reads the file itself.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

USING_NS_CC;

namespace {

class UserDefaultSurvivesExitTest : public cocos2d::testing::HarnessTest
{
protected:
    // Runs the scenario in a child process that then ends at once, without purges or destructors, as a
    // killed or exiting game does; true when the child got that far.
    static bool runInProcessThatDies(const std::function<void()>& scenario)
    {
        const pid_t child = fork();
        if (child == 0) {
            // A failure recorded by a test macro in here would stay in the child's memory; the
            // parent sees only how the child ended.
            scenario();
            // The child must not return from here, or it would run the remaining tests as a second
            // copy of the program.
            _exit(0);
        }
        if (child < 0) return false;
        int status = 0;
        // A child killed by a signal has no exit code, so WIFEXITED has to hold before the code is
        // looked at.
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// Its background handler is empty, so the app itself adds no save when it is sent to the
// background.
class BackgroundApp : public CCApplication
{
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Setters once changed only memory, so keys the game never flushed were lost with the process.
TEST_F(UserDefaultSurvivesExitTest, KeySetBeforeTheProcessEndsReadsBackInTheNext)
{
    ASSERT_TRUE(runInProcessThatDies([] {
        CCUserDefault::sharedUserDefault()->setStringForKey("account", "knight");
        CCUserDefault::sharedUserDefault()->setIntegerForKey("10000000001_GuiderStep", 7);
        // end only asks for the shutdown; the mainLoop call after it carries it out.
        CCDirector::sharedDirector()->end();
        CCDirector::sharedDirector()->mainLoop();
    }));
    // This child starts from the file the first one left, so its own write must also keep the two
    // earlier keys.
    ASSERT_TRUE(runInProcessThatDies([] {
        BackgroundApp app;
        app.run(1);
        CCUserDefault::sharedUserDefault()->setIntegerForKey("signInDay", 3);
        app.simulateEnterBackground();
    }));

    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(pDefaults->getStringForKey("account"), "knight");
    EXPECT_EQ(pDefaults->getIntegerForKey("10000000001_GuiderStep"), 7);
    EXPECT_EQ(pDefaults->getIntegerForKey("signInDay"), 3);
}

TEST_F(UserDefaultSurvivesExitTest, FailedWriteIsLoggedAndRetriedByTheNextSetter)
{
    // A folder in the file's place, with something in it, makes the rename fail.
    const std::string blocker = CCUserDefault::getXMLFilePath();
    ASSERT_EQ(mkdir(blocker.c_str(), 0700), 0);
    ASSERT_TRUE(cocos2d::testing::writeFile(blocker + "/keep", "x"));
    // The write fails but the value stays in memory, which is why it can still be expected in the
    // file after the next setter.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("coins", 40);
    EXPECT_TRUE(m_harness.captureLog().contains("cannot write")) << m_harness.captureLog().joined();
    // The file inside has to go first, as rmdir removes only empty folders.
    ASSERT_EQ(unlink((blocker + "/keep").c_str()), 0);
    ASSERT_EQ(rmdir(blocker.c_str()), 0);
    CCUserDefault::sharedUserDefault()->setIntegerForKey("gems", 2);
    // Reads the file directly, because the shared object would answer from memory whether or not
    // the write worked.
    std::ifstream file(CCUserDefault::getXMLFilePath());
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("\"coins\">40<"), std::string::npos) << written;
    EXPECT_NE(written.find("\"gems\">2<"), std::string::npos) << written;
}

TEST_F(UserDefaultSurvivesExitTest, DeletedKeyIsGoneFromTheFileAndTheNextProcess)
{
    ASSERT_TRUE(runInProcessThatDies([] {
        CCUserDefault::sharedUserDefault()->setStringForKey("usr_pwd", "old");
        CCUserDefault::sharedUserDefault()->setStringForKey("usr_name", "knight");
        CCUserDefault::sharedUserDefault()->deleteValueForKey("usr_pwd");
        // Deleting a key that was never set must do no harm to the others.
        CCUserDefault::sharedUserDefault()->deleteValueForKey("never_set");
    }));
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    EXPECT_FALSE(pDefaults->hasKey("usr_pwd"));
    EXPECT_EQ(pDefaults->getStringForKey("usr_pwd", "none"), "none");
    EXPECT_EQ(pDefaults->getStringForKey("usr_name"), "knight");
}

}  // namespace
