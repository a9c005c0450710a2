#ifndef GAMEEFFECT_ACTIONSTRATEGY_FIGHTEVENTACTION_H
#define GAMEEFFECT_ACTIONSTRATEGY_FIGHTEVENTACTION_H

#include "GameModule/GameFight/FightEventTrees.h"
#include "cocos2d.h"

// The builder of the trees the battle asks for in FightEventTrees.h.

void calcUnitActionResource(const FightProtocol::UnitActionEventVO& action, FightResourceList& resources);
// 0 goes on with the battle manager's next action, 1 wins, anything else loses.
void setupFightEventFinishCallBack(int nResult, CCSerialState* pTree);

class makeFightEventActionAsyncHelp : public cocos2d::CCObject
{
public:
    makeFightEventActionAsyncHelp();
    virtual ~makeFightEventActionAsyncHelp();

    void setFightEventVo(const FightProtocol::FightEventVO& event);
    void setCallbacks(FightActionPushCallback pushCallback, FightEventFinishCallback finishCallback);
    void onLoadResourceBack();
    void nextFightEventAction(float fDelta);
    void makeFightEventActionFinish();

private:
    FightActionPushCallback m_pushCallback;
    FightEventFinishCallback m_finishCallback;
    FightProtocol::FightEventVO m_event;
    CCSerialState* m_pEventActionSerial;
    size_t m_nNextAction;
    bool m_bScheduled;
};

#endif
