#ifndef GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H
#define GAMEMODULE_GAMETASK_TASKCONFIGMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"

// A row of the task tables (story, daily, seven-day, level-gift and loop tasks). The task feature
// reads the rest of the row; the login reads the opening text of the daily tasks.
class TaskConfig : public cocos2d::CCObject
{
public:
    explicit TaskConfig(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // For DailyTask rows three integers joined by "_", the second and third the hours the reward can be
    // received.
    virtual std::string getOpenLevel() const { return m_strOpenLevel; }

private:
    int m_nId;
    std::string m_strOpenLevel;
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
    std::string m_strContents;
};

// A row of "SignInConfig": one sign-in of a monthly group, and whether VIP players may sign it twice.
class SignInConfigVo : public cocos2d::CCObject
{
public:
    explicit SignInConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getGroup() const { return m_nGroup; }
    virtual int getTimes() const { return m_nTimes; }
    virtual bool getVipDouble() const { return m_bVipDouble; }

private:
    int m_nId;
    int m_nGroup;
    int m_nTimes;
    bool m_bVipDouble;
};

#endif
