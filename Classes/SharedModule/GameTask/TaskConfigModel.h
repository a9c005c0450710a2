#ifndef GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H
#define GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of the task tables (daily, story, seven-day, level-gift and loop tasks). The table fields are
// read once; the done count and the state flags are the server's, written by the task engine.
class TaskConfig : public cocos2d::CCObject
{
public:
    // State flags as the server sends them.
    static const int kStateAccepted = 1;
    static const int kStateDone = 2;
    static const int kStateDrawn = 4;

    explicit TaskConfig(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, TaskId, "id"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strStory, Story, "story"),
                  (TableText, m_strDescribtion, Describtion, "describtion"),
                  (int, m_nSort, Sort, "sort"),
                  // Numbers joined by "_": for daily tasks a VIP or prestige level (kinds 2 and 6), or an hour window
                  // from the second to before the third number.
                  (TableText, m_strOpenLevel, OpenLevel, "openLevel"),
                  (int, m_nGoto, Goto, "goto"),
                  (TableText, m_strPicture, Picture, "picture"),
                  (int, m_nStorygroup, Storygroup, "storygroup"),
                  // The task's GameTaskType; what is refreshed after its reward follows it.
                  (int, m_nType, Type, "type"),
                  // For story tasks the list the story boards show it in.
                  (int, m_nSecondType, SecondType, "secondType"),
                  (int, m_nMaxNum, MaxNum, "num"),
                  // "TaskDropConfig" ids joined by "|".
                  (TableText, m_strRewardId, RewardId, "rewardId"),
                  (TableText, m_strDialogueGroup, DialogueGroup, "dialogueGroup"))
    virtual int getDoneNum() { return m_nDoneNum; }
    virtual void setDoneNum(int nDoneNum) { m_nDoneNum = nDoneNum; }
    virtual signed char getState() { return m_cState; }
    virtual void setState(signed char cState) { m_cState = cState; }

    // The state tests the task screens make.
    bool isDoneNotDrawn() { return (getState() & (kStateDone | kStateDrawn)) == kStateDone; }
    bool isDrawn() { return (getState() & kStateDrawn) != 0; }

private:
    int m_nDoneNum = 0;
    signed char m_cState = 0;
};

// A row of "PlayerNoticeConfig": the template of a player-event notice, "{...}" marking where the
// event's parameters go.
class NotableNoticeConfigVo : public cocos2d::CCObject
{
public:
    explicit NotableNoticeConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nNotableId, NotableId, "id"),
                  (int, m_nNoticeType, NoticeType, "noticeType"),
                  (int, m_nPriority, Priority, "priority"),
                  (TableText, m_strContents, Contents, "contents"))
};

// A row of "SignInConfig": one day of a monthly sign-in group, its reward and whether VIP players may
// sign it twice.
class SignInConfigVo : public cocos2d::CCObject
{
public:
    explicit SignInConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // The calendar group; the sign-in page shows the group of role attribute 1019.
                  (int, m_nGroup, Group, "group"),
                  // The day, from 1: the row is earned by the month's times-th sign-in.
                  (int, m_nTimes, Times, "times"),
                  (bool, m_bVipDouble, VipDouble, "vipDouble"),
                  // The lowest VIP level that may take the reward a second time.
                  (int, m_nVipLevel, VipLevel, "vipLevel"),
                  // Entries joined by "|", their parts by "_": kind_id_count, or kind_count for a resource.
                  (std::string, m_strRewards, Rewards, "rewards"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    virtual void setTimes(int nTimes) { m_nTimes = nTimes; }
    virtual void setVipDouble(bool bDouble) { m_bVipDouble = bDouble; }
    virtual void setVipLevel(int nLevel) { m_nVipLevel = nLevel; }
    virtual void setRewards(const std::string& strRewards) { m_strRewards = strRewards; }
};

#endif
