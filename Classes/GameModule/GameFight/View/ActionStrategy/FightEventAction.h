#ifndef GAMEMODULE_GAMEFIGHT_VIEW_ACTIONSTRATEGY_FIGHTEVENTACTION_H
#define GAMEMODULE_GAMEFIGHT_VIEW_ACTIONSTRATEGY_FIGHTEVENTACTION_H

#include <deque>
#include <functional>
#include <string>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "cocos2d.h"

class CCAutoState;
class CCSerialState;

typedef std::deque<std::string> FightResourceList;
typedef std::function<void(CCAutoState*)> FightActionPushCallback;
typedef std::function<void()> FightEventFinishCallback;

// The trees of a whole server event, its armatures loaded first. At once, in one serial state, while a
// battle loads; or one unit action per frame on the director's own clock, each tree handed over as soon
// as it is built, for the rounds pushed during the battle. One event is built at a time: the next build
// starts from the finish callback of the previous one.
CCSerialState* makeFightEventAction(const FightProtocol::FightEventVO& event);
void makeFightEventActionAsync(const FightProtocol::FightEventVO& event, FightActionPushCallback pushCallback,
                               FightEventFinishCallback finishCallback);
// The builder finishes on its next frame without building more; a tree is handed over whole or not at all.
void stopAsyncMakeEventAction();

void calcUnitActionResource(const FightProtocol::UnitActionEventVO& action, FightResourceList& resources);
void calcUnitActionResourceBySkillId(int nSkillId, FightResourceList& resources);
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

    bool isBuilding() const { return m_bScheduled; }

private:
    FightActionPushCallback m_pushCallback;
    FightEventFinishCallback m_finishCallback;
    FightProtocol::FightEventVO m_event;
    CCSerialState* m_pEventActionSerial;
    size_t m_nNextAction;
    bool m_bScheduled;
};

#endif
