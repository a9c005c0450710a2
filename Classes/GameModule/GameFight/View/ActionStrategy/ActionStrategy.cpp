/*
 * Checks one unit action against the battle and logs how many milliseconds that took. The work
 * stands between beginFightMode and endFightMode, which must stay paired: a return added between
 * them would leave the fight mode begun.
 */
#include "GameModule/GameFight/View/ActionStrategy/ActionStrategy.h"

#include "CCTime.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/ActionStrategy/ActionRecordCheck.h"

USING_NS_CC;
using namespace FightProtocol;

namespace {

// Start goes first and now second, which makes the elapsed time positive.
double millisecondsSince(cc_timeval start)
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, nullptr);
    return CCTime::timersubCocos2d(&start, &now);
}

}  // namespace

void doMakeFightEventActionOnce(const UnitActionEventVO& source, CCSerialState* pSerial)
{
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->beginFightMode();
    cc_timeval start;
    CCTime::gettimeofdayCocos2d(&start, nullptr);

    const UnitActionEventVO action = checkUnitAction(source);
    (void)action;
    (void)pSerial;

    pManager->endFightMode();
    CCLog("----------------------------");
    CCLog("make action cost: %.2f ms\n", millisecondsSince(start));
    CCLog("----------------------------");
}
