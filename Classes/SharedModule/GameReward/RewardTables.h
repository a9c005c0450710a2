#ifndef GAMEMODULE_GAMEREWARD_REWARDTABLES_H
#define GAMEMODULE_GAMEREWARD_REWARDTABLES_H

#include <string>

// A drop row as the reward module reads it.
struct RewardDropRow
{
    int nRewardId = 0;
    std::string strNum;
    // A task drop's conditions: the king that must lead (0 any) and the job it must have (-1 any).
    int nConHeroId = 0;
    int nJob = -1;
};

// A row of "NewRewardConfig" as the reward module reads it.
struct RewardBaseRow
{
    int nRewardType = 0;
    std::string strDetail;
};

// The rows the reward module reads from tables that other features own; each owner answers for its
// table. False, logged by the lookup, when the table has no such row.
namespace RewardTables {
bool taskDrop(int nDropId, RewardDropRow& row);
bool mapStarDrop(int nDropId, RewardDropRow& row);
bool rewardBase(int nRewardId, RewardBaseRow& row);
// The job of the king of that id; false when there is none.
bool kingJob(int nKingId, int& nJob);
}  // namespace RewardTables

#endif
