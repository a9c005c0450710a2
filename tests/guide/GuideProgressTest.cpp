// The progress a login settles on, from the step the device saved and the server's last story task: the
// greater wins, in both directions.

#include "GameGuider/GameGuider.h"

#include <gtest/gtest.h>

namespace {

const int kUnderWay = 1;
const int kDone = 2;
const int kGivenUp = 3;

TEST(GuideProgressTest, TheGreaterOfTheDevicesStepAndTheServersTaskWins)
{
    const struct
    {
        const char* pszWhat;
        int nSaved;
        int nTaskId;
        int nState;
        int nProgress;
    } cases[] = {
        // The device knows more: a finished or later tutorial is never taken back.
        {"finished here, the server at the first task", 6018, 6001, 0, 6018},
        {"finished here, the server midway", 6018, 6010, kUnderWay, 6018},
        {"midway here, the server at the first task", 6007, 6001, 0, 6007},
        {"later here than the server", 6012, 6005, kUnderWay, 6012},
        // The server knows more: the device moves on.
        {"the first step here, the server midway", 6001, 6010, kUnderWay, 6010},
        {"behind the server", 6005, 6011, kUnderWay, 6011},
        {"the server's task done", 6005, 6011, kDone, 6018},
        {"the server's task given up", 6005, 6011, kGivenUp, 6018},
        {"the server's last step", 6009, 6018, kUnderWay, 6018},
        {"both agree", 6009, 6009, kUnderWay, 6009},
        // Nothing saved here: the server's task alone.
        {"nothing saved, the first task", 0, 6001, 0, 6001},
        {"nothing saved, the first task done", 0, 6001, kDone, 6001},
        {"nothing saved, midway", 0, 6010, kUnderWay, 6010},
        {"nothing saved, done", 0, 6005, kDone, 6018},
        {"nothing saved, a task below the guide", 0, 5000, 0, 6018},
        {"nothing saved, a task above the guide", 0, 7001, kUnderWay, 7001},
        {"nothing saved, a task above the guide done", 0, 7001, kDone, 6018},
        // A task outside the guide's ids says nothing of it: the device's step stands.
        {"midway here, a task below the guide", 6004, 5000, 0, 6004},
        {"midway here, a task above the guide", 6004, 2010, 0, 6004},
        {"midway here, a task above the guide done", 6004, 7001, kDone, 6004},
        {"finished here, a task above the guide", 6018, 7001, kUnderWay, 6018},
        // A saved value outside the guide's steps is no step.
        {"a saved value above the guide", 7001, 6005, kUnderWay, 6005},
        {"a saved value below the guide", 12, 6001, 0, 6001},
        {"a saved value below the guide, a task outside", 12, 5000, 0, 6018},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(GameGuider::settledProgress(c.nSaved, c.nTaskId, c.nState), c.nProgress);
    }
}

TEST(GuideProgressTest, OnlyTheMainLinesStepsAreGuideSteps)
{
    EXPECT_FALSE(GameGuider::isGuideStep(6000));
    EXPECT_TRUE(GameGuider::isGuideStep(6001));
    EXPECT_TRUE(GameGuider::isGuideStep(6018));
    EXPECT_FALSE(GameGuider::isGuideStep(6019));
    EXPECT_FALSE(GameGuider::isGuideStep(0));
}

}  // namespace
