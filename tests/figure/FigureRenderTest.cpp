// The shipped art of the figure, the speech bubble, the panel figure, the money bar and the resource and
// system bars draws on screen; the picture is kept where SCREENSHOT_DIR says for a person to look at.

#include <cstdlib>

#include "CCOffscreenRenderer.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "FigureWorld.h"
#include "GameCache/UnitSkinCache.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/Component/MoneyBar.h"
#include "GameUI/Figure/GameUnit.h"
#include "support/RenderChecks.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

TEST(FigureRenderTest, FigureBubbleNpcAndBarsDraw)
{
    cocos2d::testing::Harness harness;
    FigureWorld world(harness);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Common/Common0.plist").c_str());
    CCScene* pScene = world.getScene();

    GameUnit* pUnit = GameUnit::create();
    pUnit->setPosition(ccp(150, 150));
    pUnit->loadSkin(monsterSkinPath, "40002");
    pScene->addChild(pUnit);

    BubbleView* pBubble = BubbleView::create();
    pBubble->setPosition(ccp(250, 300));
    pBubble->showBubble(201);
    pScene->addChild(pBubble);

    PanelNpcView* pNpc = PanelNpcView::create(1);
    ASSERT_NE(pNpc, nullptr);
    pNpc->setPosition(ccp(560, 300));
    pScene->addChild(pNpc);

    MoneyBar* pMoney = MoneyBar::create(3, 1250, ccWHITE);
    pMoney->setPosition(ccp(400, 100));
    pScene->addChild(pMoney);

    GameResBar* pResBar =
        GameResBar::create(ResBarBoxes().battleEnergy().experience().stamina().gold().crystal().energy());
    pScene->addChild(pResBar);
    GameSystemBar* pSystemBar = GameSystemBar::create();
    pScene->addChild(pSystemBar);
    harness.step();

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : harness.writablePath().c_str()) + "/figures.png"));
    // The figure's body above its feet; the bubble; the panel figure's body; the money icon; a resource
    // box; the map button of the system bar.
    expectDrawnAt(image, 150, 150);
    expectDrawnAt(image, 330, 350);
    expectDrawnAt(image, 560, 250);
    const CCPoint icon = pMoney->getIcon()->convertToWorldSpace(ccp(16, 16));
    expectDrawnAt(image, static_cast<int>(icon.x), static_cast<int>(icon.y));
    const CCPoint box = pResBar->getResPanel(2)->convertToWorldSpace(ccp(22, 22));
    expectDrawnAt(image, static_cast<int>(box.x), static_cast<int>(box.y));
    const CCPoint map = pSystemBar->getFuncButton(1)->convertToWorldSpace(ccp(48, 48));
    expectDrawnAt(image, static_cast<int>(map.x), static_cast<int>(map.y));

    pScene->removeAllChildrenWithCleanup(true);
    harness.drainPool();
    Singleton<UnitSkinCache>::instance()->removeAll();
}

}  // namespace
