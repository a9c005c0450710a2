#ifndef GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H
#define GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H

#include <string>

#include "CCObject.h"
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

    explicit TaskConfig(const RecordRow& row);

    virtual int getTaskId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual std::string getStory() const { return m_strStory; }
    virtual std::string getDescribtion() const { return m_strDescribtion; }
    virtual int getSort() const { return m_nSort; }
    // Numbers joined by "_": for daily tasks a VIP or prestige level (kinds 2 and 6), or an hour window
    // from the second to before the third number.
    virtual std::string getOpenLevel() const { return m_strOpenLevel; }
    virtual int getGoto() const { return m_nGoto; }
    virtual std::string getPicture() const { return m_strPicture; }
    virtual int getStorygroup() const { return m_nStorygroup; }
    // The task's GameTaskType; what is refreshed after its reward follows it.
    virtual int getType() const { return m_nType; }
    // For story tasks the list the story boards show it in.
    virtual int getSecondType() const { return m_nSecondType; }
    virtual int getMaxNum() const { return m_nMaxNum; }
    // "TaskDropConfig" ids joined by "|".
    virtual std::string getRewardId() const { return m_strRewardId; }
    virtual std::string getDialogueGroup() const { return m_strDialogueGroup; }
    virtual int getDoneNum() { return m_nDoneNum; }
    virtual void setDoneNum(int nDoneNum) { m_nDoneNum = nDoneNum; }
    virtual signed char getState() { return m_cState; }
    virtual void setState(signed char cState) { m_cState = cState; }

    // The state tests the task screens make.
    bool isDoneNotDrawn() { return (getState() & (kStateDone | kStateDrawn)) == kStateDone; }
    bool isDrawn() { return (getState() & kStateDrawn) != 0; }

private:
    int m_nId;
    TableText m_strName;
    TableText m_strStory;
    TableText m_strDescribtion;
    int m_nSort;
    TableText m_strOpenLevel;
    int m_nGoto;
    TableText m_strPicture;
    int m_nStorygroup;
    int m_nType;
    int m_nSecondType;
    int m_nMaxNum;
    TableText m_strRewardId;
    TableText m_strDialogueGroup;
    int m_nDoneNum = 0;
    signed char m_cState = 0;
};

// A row of "PlayerNoticeConfig": the template of a player-event notice, "{...}" marking where the
// event's parameters go.
class NotableNoticeConfigVo : public cocos2d::CCObject
{
public:
    explicit NotableNoticeConfigVo(const RecordRow& row);

    virtual int getNotableId() const { return m_nNotableId; }
    virtual int getNoticeType() const { return m_nNoticeType; }
    virtual int getPriority() const { return m_nPriority; }
    virtual std::string getContents() const { return m_strContents; }

private:
    int m_nNotableId;
    int m_nNoticeType;
    int m_nPriority;
    TableText m_strContents;
};

// A row of "SignInConfig": one day of a monthly sign-in group, its reward and whether VIP players may
// sign it twice.
class SignInConfigVo : public cocos2d::CCObject
{
public:
    explicit SignInConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    // The calendar group; the sign-in page shows the group of role attribute 1019.
    virtual int getGroup() const { return m_nGroup; }
    virtual void setGroup(int nGroup) { m_nGroup = nGroup; }
    // The day, from 1: the row is earned by the month's times-th sign-in.
    virtual int getTimes() const { return m_nTimes; }
    virtual void setTimes(int nTimes) { m_nTimes = nTimes; }
    virtual bool getVipDouble() const { return m_bVipDouble; }
    virtual void setVipDouble(bool bDouble) { m_bVipDouble = bDouble; }
    // The lowest VIP level that may take the reward a second time.
    virtual int getVipLevel() const { return m_nVipLevel; }
    virtual void setVipLevel(int nLevel) { m_nVipLevel = nLevel; }
    // Entries joined by "|", their parts by "_": kind_id_count, or kind_count for a resource.
    virtual std::string getRewards() const { return m_strRewards; }
    virtual void setRewards(const std::string& strRewards) { m_strRewards = strRewards; }

private:
    int m_nId;
    int m_nGroup;
    int m_nTimes;
    bool m_bVipDouble;
    int m_nVipLevel;
    std::string m_strRewards;
};

#endif
