#ifndef GAMEMODULE_GAMETASK_VIEW_TITLEITEM_H
#define GAMEMODULE_GAMETASK_VIEW_TITLEITEM_H

#include <string>

#include "cocos2d.h"

class TaskConfig;

// One line of the story list: the task's name, a "play" mark when its story can be replayed or an
// "enter" mark otherwise, and a "new" mark while its reward waits.
class TitleItem : public cocos2d::CCNode
{
public:
    CREATE_FUNC(TitleItem);
    bool init() override;
    void setTaskConfig(TaskConfig* pTask);

    cocos2d::CCLabelTTF* getTitle() const { return m_pTitle; }
    cocos2d::CCSprite* getEnter() const { return m_pEnter; }
    cocos2d::CCSprite* getPlay() const { return m_pPlay; }
    cocos2d::CCSprite* getNew() const { return m_pNew; }

private:
    // The name, and the leader when it fits, within the line's width.
    void showTitle(const std::string& strName, std::string strLeader);

    cocos2d::CCLabelTTF* m_pTitle = nullptr;
    cocos2d::CCSprite* m_pEnter = nullptr;
    cocos2d::CCSprite* m_pPlay = nullptr;
    cocos2d::CCSprite* m_pNew = nullptr;
    TaskConfig* m_pTask = nullptr;
};

#endif
