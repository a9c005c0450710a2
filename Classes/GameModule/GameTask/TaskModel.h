#ifndef GAMEMODULE_GAMETASK_TASKMODEL_H
#define GAMEMODULE_GAMETASK_TASKMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "TaskDropConfig": one reward of a task, pointing into "NewRewardConfig", with the filter
// that limits it to a job or to one monster king.
class TaskDropConfigVo : public cocos2d::CCObject
{
public:
    explicit TaskDropConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardId() const { return m_nRewardId; }
    // The count as decimal text.
    virtual std::string getNum() const { return m_strNum; }
    virtual std::string getFilterCondition() const { return m_strFilterCondition; }
    // -1: any job.
    virtual int getJob() const { return m_nJob; }
    // 0: any monster king.
    virtual int getConHeroId() const { return m_nConHeroId; }

    // Reads job and king from the filter: pieces joined by "|", each a type and a value joined by "_";
    // type 2 is the job, type 1 the king, a later piece of a type wins.
    void updateTaskCondition();

private:
    int m_nId;
    int m_nRewardId;
    TableText m_strNum;
    TableText m_strFilterCondition;
    int m_nJob;
    int m_nConHeroId;
};

// A row of "LoopTaskRewardsConfig": the reward of one place (1-based) in a round of loop tasks, in the
// first rounds and in the later ones.
class LoopTaskRwdConfigVo : public cocos2d::CCObject
{
public:
    explicit LoopTaskRwdConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getFirstRwdId() const { return m_strFirstRewards; }
    virtual std::string getOtherRwdId() const { return m_strOtherRewards; }

private:
    int m_nId;
    TableText m_strFirstRewards;
    TableText m_strOtherRewards;
};

// A row of "LoopTaskStageConfig": one stage of the loop-task board.
class LoopTaskStageConfigVo : public cocos2d::CCObject
{
public:
    explicit LoopTaskStageConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getTaskCount() const { return m_nTaskCount; }
    virtual std::string getFirstRoundRewards() const { return m_strFirstRoundRewards; }
    virtual std::string getOtherRoundRewards() const { return m_strOtherRoundRewards; }

private:
    int m_nId;
    int m_nTaskCount;
    TableText m_strFirstRoundRewards;
    TableText m_strOtherRoundRewards;
};

// Registers the record classes of the task tables with the record factory.
void registerTaskRecordClasses();

#endif
