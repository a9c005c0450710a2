/*
 * Runs a Countdown on the harness's time and checks which of its two actions fire in which second.
 * A recorder turns each call into a line of text, and runSeconds groups those lines by second, so
 * a whole run can be compared as one timeline. A countdown runs from its creation without a
 * separate start call, so the actions are set before time is advanced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCActionInstant.h"
#include "GameData/Countdown.h"
#include "GameData/TimeFormat.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {
// Records every call of the countdown's actions with the seconds left and the digital text then.
class CountdownRecorder : public cocos2d::CCObject
{
public:
    void onSecond()
    {
        m_events.push_back("second " + std::to_string(m_pCountdown->getSecondsLeft()) + " '" +
                           m_pCountdown->toDigitalTime() + "'");
    }
    void onComplete() { m_events.push_back("complete"); }

    Countdown* m_pCountdown = nullptr;
    std::vector<std::string> m_events;
};

class CountdownTest : public ::testing::Test
{
protected:
    // The digital text is built from shipped templates, which are looked up under this root.
    CountdownTest() { m_harness.setResourceRoot(GAME_RESOURCE_ROOT); }

    Countdown* start(long lSeconds)
    {
        Countdown* pCountdown = Countdown::create(lSeconds);
        m_recorder.m_pCountdown = pCountdown;
        pCountdown->setSecondCallBack(
            cocos2d::CCCallFunc::create(&m_recorder, callfunc_selector(CountdownRecorder::onSecond)));
        pCountdown->seCompletetCallBack(
            cocos2d::CCCallFunc::create(&m_recorder, callfunc_selector(CountdownRecorder::onComplete)));
        return pCountdown;
    }

    // The events seen by each half second after the start, one entry per whole second passed.
    std::vector<std::vector<std::string>> runSeconds(int nSeconds)
    {
        std::vector<std::vector<std::string>> timeline;
        // Called right after the start, this puts the edges of each one-second window midway
        // between ticks, so a tick cannot slip into the neighbouring window. Events from this half
        // second are cleared by the first pass.
        m_harness.advance(0.5);
        for (int i = 0; i < nSeconds; ++i) {
            m_recorder.m_events.clear();
            m_harness.advance(1.0);
            timeline.push_back(m_recorder.m_events);
        }
        return timeline;
    }

    // Declared first so the harness, which releases whatever is still scheduled, goes before it.
    CountdownRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
};

TEST_F(CountdownTest, ThreeSecondsTickThreeTimesThenComplete)
{
    Countdown* pCountdown = start(3);
    // The count is read after the countdown has completed, when nothing else may be holding the
    // object, so the test keeps its own reference until then.
    pCountdown->retain();
    const std::string strTwo = "'" + getTimeFormate(2, 0) + "'";
    const std::string strOne = "'" + getTimeFormate(1, 0) + "'";
    const auto timeline = runSeconds(6);
    // The count drops before the action runs, so 3 is never reported. Zero still gets its own
    // second, with empty digital text, and completion follows one tick later.
    EXPECT_EQ(timeline,
              (std::vector<std::vector<std::string>>{
                  {"second 2 " + strTwo}, {"second 1 " + strOne}, {"second 0 ''"}, {"complete"}, {}, {}}));
    // Without the templates both sides of the comparison above could be empty and still match.
    EXPECT_NE(strTwo, "''");
    EXPECT_EQ(pCountdown->getSecondsLeft(), 0);
    pCountdown->release();
}

TEST_F(CountdownTest, ZeroSecondsCompletesAtTheFirstTick)
{
    start(0);
    const auto timeline = runSeconds(3);
    EXPECT_EQ(timeline, (std::vector<std::vector<std::string>>{{"complete"}, {}, {}}));
}

TEST_F(CountdownTest, SecondsLeftCanBeReplacedWhileRunning)
{
    Countdown* pCountdown = start(5);
    m_harness.advance(1.5);
    pCountdown->setSecondsLeft(1);
    const auto timeline = runSeconds(3);
    // One tick had brought 5 down to 4, so without the replacement this entry would report 3.
    EXPECT_EQ(timeline.front(), (std::vector<std::string>{"second 0 ''"}));
    EXPECT_EQ(timeline[1], (std::vector<std::string>{"complete"}));
}

TEST_F(CountdownTest, ClearedActionsAreNotRun)
{
    Countdown* pCountdown = start(1);
    pCountdown->setSecondCallBack(nullptr);
    pCountdown->seCompletetCallBack(nullptr);
    runSeconds(3);
    EXPECT_TRUE(m_recorder.m_events.empty());
}

}  // namespace
