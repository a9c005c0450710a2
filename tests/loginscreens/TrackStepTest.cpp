// Tracking steps of the login screens reported to analytics under their GuideGroupConfig texts.

#include <gtest/gtest.h>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "support/GameWorld.h"
#include "support/RecordingAnalytics.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

class TrackStepTest : public ::testing::Test
{
protected:
    TrackStepTest()
    {
        testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    }
    ~TrackStepTest() override
    {
        // The manager keeps a pointer to m_analytics, a member of this fixture. Clearing it in the
        // destructor body matters because members are destroyed only after the body ends.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    }

    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
};

TEST_F(TrackStepTest, AStepIsReportedUntilItOrALaterOneHasEnded)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    pGuider->trackBeginStep(3);
    pGuider->trackBeginStep(3);
    pGuider->trackEndStep(3);
    EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0));
    // Step 3 is stored as ended, so this begin adds no event. The end of 2 lies below the stored 3
    // and neither reports nor lowers it; the begin of 4 is above it and goes out.
    pGuider->trackBeginStep(3);
    pGuider->trackEndStep(2);
    pGuider->trackBeginStep(4);
    EXPECT_EQ((std::vector<std::string>{"taskBegin:3", "taskBegin:3", "taskCompleted:3", "taskBegin:4"}),
              m_analytics.m_events);
    EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0));
}

TEST_F(TrackStepTest, AStepWithoutItsRowReportsAndStoresNothing)
{
    Singleton<GameGuider>::instance()->trackEndStep(80);
    EXPECT_TRUE(m_analytics.m_events.empty());
    // The 0 is the default passed to the lookup, so a key that was never written reads the same as
    // a stored 0.
    EXPECT_EQ(0, CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0));
}

}  // namespace
