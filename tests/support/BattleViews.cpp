#include "support/BattleViews.h"

#include "Common/Singleton.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "testing/Harness.h"

void destroyBattleViews(cocos2d::testing::Harness& harness)
{
    harness.drainPool();
    Singleton<SceneFight>::destroyInstance();
    Singleton<FightLayer>::destroyInstance();
    Singleton<UIFight>::destroyInstance();
}
