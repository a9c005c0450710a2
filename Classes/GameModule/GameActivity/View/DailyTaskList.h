#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKLIST_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKLIST_H

#include <ctime>
#include <string>
#include <vector>

class TaskConfig;

// What the daily page shows of the engine's daily tasks: which are listed now, in which order, the
// crystal and experience they give, and when the next time window opens.
namespace DailyTaskList {

// What a daily row's "openLevel" is checked against.
struct Now
{
    int nVipLevel = 0;
    int nPrestigeLevel = 0;
    int nHour = 0;
};

// The player's levels and the server-zone hour.
Now readNow();
// The listed tasks in the given order: a VIP (2_v) or prestige (6_p) task at the player's level only; a
// time-window task (4_start_end) while its end hour has not come and no earlier listed one waits undrawn,
// a drawn one always. A row lacking the parts its kind reads is logged and not listed.
std::vector<TaskConfig*> shownTasks(const std::vector<TaskConfig*>& tasks, const Now& now);
// Receivable first, then the undrawn, then the drawn, each by "sort".
bool sortTaskConfig(TaskConfig* pFirst, TaskConfig* pSecond);

struct Totals
{
    int nCrystal = 0;
    int nCrystalReceived = 0;
    int nExp = 0;
    int nExpReceived = 0;
};
// The crystal and experience the tasks give, and what of it the drawn ones gave. Missing drop or reward
// rows are logged and left out.
Totals rewardTotals(const std::vector<TaskConfig*>& tasks);

// The two numbers of a three-part "openLevel" (kind_start_end); false for any other.
bool timeWindow(const TaskConfig* pTask, std::string& strStart, std::string& strEnd);
// Seconds from now to the next start hour (second 1) of a three-part row today, on the server-zone
// calendar; -1 when no later start is left.
int refreshCountdown(const std::vector<TaskConfig*>& rows, const struct tm& serverZoneNow);

}  // namespace DailyTaskList

#endif
