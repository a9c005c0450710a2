/*
 * Checks the log functions, the assertion handler and the time functions. Most tests run inside a
 * harness that captures log lines and replaces the system clock with one set by hand, so exact
 * lines and times can be compared. The standalone tests work without that fixture, because one
 * watches a harness come and go and the other forks the process while a second thread is logging.
 */
#include "CCLogDetail.h"
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

USING_NS_CC;

namespace {

class ConsoleAndTimeTest : public cocos2d::testing::HarnessTest
{
};

TEST_F(ConsoleAndTimeTest, LogLinesReachTheSinkAndLongOnesAreCut)
{
    CCLog("value %d of %s", 3, "five");
    CCLOGERROR("error %s", "line");
    const std::string longText(20000, 'x');
    CCLog("%s", longText.c_str());
    const auto lines = m_harness.captureLog().lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "value 3 of five");
    EXPECT_EQ(lines[1], "error line");
    // The 20000 characters give one line cut to the limit, not several lines: three calls, three
    // lines.
    EXPECT_EQ(lines[2].size(), static_cast<size_t>(kCCMaxLogLength));
}

// Short lines are formatted on the stack and longer ones on the heap: both sides of the switch come out
// whole.
TEST_F(ConsoleAndTimeTest, LinesAroundTheShortLineBufferComeOutWhole)
{
    // With its terminator, a string of 511 characters fills 512 bytes and one of 512 no longer
    // fits. The last length is the longest that is not cut.
    for (size_t length : {size_t(511), size_t(512), size_t(513), size_t(kCCMaxLogLength)}) {
        SCOPED_TRACE(length);
        // Captured lines pile up, so without this the count of 1 would fail from the second length
        // on.
        m_harness.captureLog().clear();
        CCLog("%s", std::string(length, 'y').c_str());
        const auto lines = m_harness.captureLog().lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string(length, 'y'));
    }
}

// Detail lines go with the others while detail is shown and are dropped when it is not; plain lines
// are never dropped.
TEST_F(ConsoleAndTimeTest, DetailLinesReachTheSinkOnlyWhileDetailIsShown)
{
    ASSERT_TRUE(isLogDetailShown());
    CCLogDetail("detail %d", 1);
    setLogDetailShown(false);
    CCLogDetail("detail %d", 2);
    CCLog("story %d", 3);
    setLogDetailShown(true);
    CCLogDetail("detail %d", 4);
    EXPECT_EQ(m_harness.captureLog().lines(), (std::vector<std::string>{"detail 1", "story 3", "detail 4"}));
}

TEST_F(ConsoleAndTimeTest, FailedAssertLogsAndThrowsWithItsDetails)
{
    try {
        CCAssert(1 + 1 == 3, "arithmetic is broken");
        FAIL() << "no exception";
    } catch (const CCAssertionError& error) {
        EXPECT_EQ(error.getMessage(), "arithmetic is broken");
        // The condition is the source text of the expression, so changing the assert above changes
        // this string too.
        EXPECT_EQ(error.getCondition(), "1 + 1 == 3");
        EXPECT_GT(error.getLine(), 0);
    }
    EXPECT_TRUE(m_harness.captureLog().contains("Assert failed: arithmetic is broken"));
    EXPECT_NO_THROW(CCAssert(true, "fine"));
}

TEST_F(ConsoleAndTimeTest, ReplacedAssertHandlerSeesEveryFailure)
{
    std::vector<std::string> messages;
    CCAssertHandler previous = setAssertHandler([&](const char*, const char* message, const char*, int,
                                                    const char*) { messages.push_back(message); });
    CC_ASSERT(false);
    EXPECT_EQ(CCArray::create()->objectAtIndex(0), nullptr);  // the guard after a returning handler
    // The handler writes to a local vector by reference, so it must be replaced before the test
    // returns.
    setAssertHandler(previous);
    // CC_ASSERT carries no message, hence the empty first entry.
    EXPECT_EQ(messages, (std::vector<std::string>{"", "index out of range in objectAtIndex()"}));
}

TEST_F(ConsoleAndTimeTest, TimeComesFromTheManualClock)
{
    m_harness.clock().set(1000.25);
    cc_timeval start;
    ASSERT_EQ(CCTime::gettimeofdayCocos2d(&start, NULL), 0);
    EXPECT_EQ(start.tv_sec, 1000);
    // 0.25 s is 250000 microseconds, and 1000.25 is exact in binary, so no rounding can shift the
    // last digit.
    EXPECT_EQ(start.tv_usec, 250000);

    m_harness.advance(1.5);
    cc_timeval end;
    CCTime::gettimeofdayCocos2d(&end, NULL);
    EXPECT_DOUBLE_EQ(CCTime::timersubCocos2d(&start, &end), 1500.0);

    const double monotonicBefore = CCTime::monotonic();
    // Only the wall clock jumps, as when a user changes the system time; intervals measured with
    // monotonic() must not notice.
    m_harness.clock().advanceWallClock(60);
    EXPECT_DOUBLE_EQ(CCTime::monotonic(), monotonicBefore);
    EXPECT_DOUBLE_EQ(CCTime::now(), 1000.25 + 1.5 + 60);
}

TEST(ConsoleAndTimeStandaloneTest, HarnessRestoresTheSystemClockAndHandlers)
{
    CCTimeSource* pBefore = CCTime::getTimeSource();
    {
        cocos2d::testing::Harness harness;
        EXPECT_EQ(CCTime::getTimeSource(), &harness.clock());
    }
    // The harness went out of scope above, and its destructor put the earlier time source back.
    EXPECT_EQ(CCTime::getTimeSource(), pBefore);
    EXPECT_GT(CCTime::now(), 1.6e9);  // the real wall clock again
}

TEST(ConsoleAndTimeStandaloneTest, ACopyMadeWhileAnotherThreadWritesALineCanWriteItsOwn)
{
    // Each line keeps the log a while: the other thread holds it most of the time a copy is made.
    CCLogSink previous = setLogSink([](const char*) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    std::atomic<bool> bStop{false};
    std::thread writer([&bStop]() {
        while (!bStop) CCLog("a line of another thread");
    });
    int nHung = 0;
    // A single copy might be made while the log happens to be free, so several are tried.
    for (int nCopy = 0; nCopy < 10; ++nCopy) {
        // fork copies only the calling thread. A log lock held by the writer at this moment would
        // stay locked in the copy, with no thread there to release it, and the CCLog below would
        // wait forever.
        const pid_t pid = fork();
        if (pid == 0) {
            CCLog("a line of the copy");
            // Ends the copy without running exit handlers or destructors that belong to the
            // parent's test run.
            _exit(0);
        }
        ASSERT_GT(pid, 0);
        int nStatus = 0;
        bool bEnded = false;
        // WNOHANG makes each check return at once; 500 checks 2 ms apart give a copy about a
        // second before it counts as hung.
        for (int nWait = 0; nWait < 500 && !bEnded; ++nWait) {
            bEnded = waitpid(pid, &nStatus, WNOHANG) == pid;
            if (!bEnded) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!bEnded) {
            ++nHung;
            kill(pid, SIGKILL);
            // Collects the killed copy so that it does not remain as a zombie process.
            waitpid(pid, &nStatus, 0);
        }
    }
    bStop = true;
    // Joined before the sink is put back, so none of the writer's lines reach the restored one.
    writer.join();
    setLogSink(previous);
    EXPECT_EQ(nHung, 0) << "copies waited for a log the other thread held when they were made";
}

}  // namespace
