#include "LotteryWorld.h"

#include "Common/Singleton.h"
#include "support/BoardSteps.h"
#include "support/FeatureWorld.h"
#include "support/MainSceneSingletons.h"

LotteryWorld::LotteryWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    m_harness.captureLog().clear();
}

LotteryWorld::~LotteryWorld()
{
    closeAll();
    destroyMainSceneBoards(m_harness);
    testsupport::destroyFeatureWorldSingletons(m_harness);
}

void LotteryWorld::push(UIBoard* pBoard)
{
    ASSERT_TRUE(testsupport::pushBoardAndWait(m_harness, pBoard));
}

void LotteryWorld::closeAll()
{
    testsupport::closeShownBoards(m_harness);
}
