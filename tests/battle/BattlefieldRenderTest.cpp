// The battlefield draws from the shipped art: the scenery, units of both sides with their status bars and
// the target ring; the picture is kept where SCREENSHOT_DIR says for a person to look at.

#include <cstdlib>

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "CCOffscreenRenderer.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "support/RenderChecks.h"

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

TEST(BattlefieldRenderTest, SceneryUnitsAndBarsDraw)
{
    BattleWorld world;
    FightManager* pManager = world.manager();
    // The fight scene is a singleton and outlives this test's world, so it is joined to the
    // world's scene here and has to be unloaded before the world goes.
    SceneFight* pScene = Singleton<SceneFight>::instance();
    pScene->loadGameScene();
    pScene->joinToSceneRootNode(world.getScene());
    FightLayer* pField = Singleton<FightLayer>::instance();
    pField->loadFightLayer("1");
    world.runFrames(1);
    // Taken before any unit exists, as the baseline the later picture is compared with.
    const CCRenderImage scenery = CCOffscreenRenderer::renderScene();
    expectDrawnAt(scenery, 20, 620);

    struct Unit
    {
        long long llId;
        int nType;
        const std::string& strFolder;
        const char* pszModel;
        int nSide, nX, nY;
    };
    pManager->beginFightMode();
    // Two units on each side, each in its own cell; the points sampled further down repeat these
    // cells and must change with them.
    for (const Unit& unit :
         {Unit{1, 0, playerSkinPath, "1", 0, 1, 1}, Unit{2, 2, petSkinPath, "10002", 0, 0, 0},
          Unit{3, 4, monsterSkinPath, "40002", 1, 0, 1}, Unit{4, 4, monsterSkinPath, "40003", 1, 2, 2}}) {
        HeroUnit* pUnit = HeroUnit::create();
        pUnit->setUnitId(unit.llId, unit.nType);
        pUnit->loadSkin(unit.strFolder, unit.pszModel);
        if (unit.nSide == 1) pUnit->setLeftTORight(false);
        FightSite* pSite = pField->generateFightSiteByHeroUnit(pUnit, unit.nSide, unit.nX, unit.nY, true);
        ValueProgress* pHp = pSite->getUnitStatusBar()->getHPProgress();
        pHp->setMaxHp(100);
        pHp->setHp(60);
        // The value and the percentage are set separately, and here they agree: 60 of 100 is 60
        // percent.
        pHp->setPercent(60, false);
        // The role's site has to be known before checkHeroAttackSite runs, after which the ring is
        // expected on an enemy.
        if (unit.nType == 0) pManager->setRoleSite(pSite);
    }
    pManager->endFightMode();
    pManager->checkHeroAttackSite();
    world.runFrames(2);

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Without the variable the picture goes to the harness's writable folder, so the test also
    // runs where nobody collects pictures.
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : world.harness().writablePath().c_str()) +
                                "/battlefield.png"));
    // Each unit's body stands over the scenery above its cell's point.
    for (const CCPoint& feet : {FightLayer::getSitePoint(0, 1, 1), FightLayer::getSitePoint(0, 0, 0),
                                FightLayer::getSitePoint(1, 0, 1), FightLayer::getSitePoint(1, 2, 2)}) {
        // The sample lies 60 above the cell's point, in the body and not at the feet.
        const int nX = static_cast<int>(feet.x);
        const int nY = static_cast<int>(feet.y) + 60;
        expectDrawnAt(image, nX, nY);
        const ccColor4B before = scenery.pixelAt(nX, nY);
        const ccColor4B after = image.pixelAt(nX, nY);
        // One differing colour channel is enough to show that something was drawn over the
        // scenery; alpha is left out.
        EXPECT_TRUE(before.r != after.r || before.g != after.g || before.b != after.b) << nX << ", " << nY;
    }
    // This is the cell of unit 3, the one expected to be targeted of the two enemies.
    EXPECT_TRUE(pField->getFightSiteByIndex(1, 0, 1)->isShowTargetRing());

    pScene->unloadGameScene();
}

}  // namespace
