#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTEVENTSKINS_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTEVENTSKINS_H

#include "CCObject.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

class GoldMstManager;

// The gold-monster module's load task: it asks for nothing and completes at once.
class TaskGoldMstLoad : public CCTask
{
public:
    void startTaskAction() override;
    // A later completion does nothing: the task completed when it started.
    void completeTask() override {}
};

// The scheduler target of the module's one-second tick.
class GoldMstMgrHelper : public cocos2d::CCObject
{
public:
    explicit GoldMstMgrHelper(GoldMstManager* pManager) : m_pManager(pManager) {}
    void updateTime(float fDelta);

private:
    GoldMstManager* m_pManager;
};

#endif
