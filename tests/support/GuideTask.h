#pragma once

// The main-line guide as a game server keeps it: a task of kind 4 whose id is the guide's progress (6001,
// the first group due, to 6018, the guide done). The client tells the server nothing of the guide itself
// (the guides it records, 1/18, are the side guides'); the server moves the task on as the role does what
// the guide's groups lead to: the campaign's first stages won, the story task's reward after the fifth and
// the daily reward after the eighth. The task never goes back.

#include "support/ScriptedReplies.h"

namespace testsupport {

const int kGuideFirstTask = 6001;
const int kGuideDoneTask = 6018;
// The state of the task: 0 for a new role's first, 2 for the guide done, 1 (under way) between.
int guideTaskState(int nTask);
// The task once the role won these stages: the guide's groups that end at their results, and the
// progress they leave.
int guideTaskAfterWins(int nTask, const StageStars& stars);
// The task once the role received a task's reward: the story reward's group after the fifth stage, the
// daily reward's group after the eighth.
int guideTaskAfterReward(int nTask);

}  // namespace testsupport
