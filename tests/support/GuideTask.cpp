#include "support/GuideTask.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace testsupport {

namespace {

// The guide's progress once the campaign's first stages are won, by the number won in a row (map
// positions 0 to 7): the groups ending at a fight's result.
const int kGuideTaskByWins[] = {kGuideFirstTask, 6002, 6003, 6006, 6008, 6009, 6013, 6015, 6017};
// The groups that end at a task's reward: from the progress they start at to the one they leave.
const std::pair<int, int> kGuideRewardGroups[] = {{6009, 6010}, {6017, kGuideDoneTask}};

}  // namespace

int guideTaskState(int nTask)
{
    if (nTask <= kGuideFirstTask) return 0;
    return nTask >= kGuideDoneTask ? 2 : 1;
}

int guideTaskAfterWins(int nTask, const StageStars& stars)
{
    size_t nWins = 0;
    while (nWins + 1 < std::size(kGuideTaskByWins) && nWins < std::size(kScriptedStages) &&
           stars.count(kScriptedStages[nWins].id) != 0)
        ++nWins;
    return std::max(nTask, kGuideTaskByWins[nWins]);
}

int guideTaskAfterReward(int nTask)
{
    for (const auto& group : kGuideRewardGroups)
        if (group.first == nTask) return group.second;
    return nTask;
}

}  // namespace testsupport
