#ifndef GAMEMODULE_GAMETASK_TASKMODEL_H
#define GAMEMODULE_GAMETASK_TASKMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "TaskDropConfig": one reward of a task, pointing into "NewRewardConfig", with the filter
// that limits it to a job or to one monster king.
class TaskDropConfigVo : public cocos2d::CCObject
{
public:
    explicit TaskDropConfigVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRewardId, RewardId, "rewardId"),
                  // The count as decimal text.
                  (TableText, m_strNum, Num, "num"),
                  (TableText, m_strFilterCondition, FilterCondition, "filterCondition"))
    // -1: any job.
    virtual int getJob() const { return m_nJob; }
    // 0: any monster king.
    virtual int getConHeroId() const { return m_nConHeroId; }

    // Reads job and king from the filter: pieces joined by "|", each a type and a value joined by "_";
    // type 2 is the job, type 1 the king, a later piece of a type wins.
    void updateTaskCondition();

private:
    int m_nJob;
    int m_nConHeroId;
};

// A row of "LoopTaskRewardsConfig": the reward of one place (1-based) in a round of loop tasks, in the
// first rounds and in the later ones.
class LoopTaskRwdConfigVo : public cocos2d::CCObject
{
public:
    explicit LoopTaskRwdConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strFirstRewards, FirstRwdId, "firstRewards"),
                  (TableText, m_strOtherRewards, OtherRwdId, "otherRewards"))
};

// A row of "LoopTaskStageConfig": one stage of the loop-task board.
class LoopTaskStageConfigVo : public cocos2d::CCObject
{
public:
    explicit LoopTaskStageConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nTaskCount, TaskCount, "taskCount"),
                  (TableText, m_strFirstRoundRewards, FirstRoundRewards, "firstRoundRewards"),
                  (TableText, m_strOtherRoundRewards, OtherRoundRewards, "otherRoundRewards"))
};

// Registers the record classes of the task tables with the record factory.
void registerTaskRecordClasses();

#endif
