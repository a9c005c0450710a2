// The shipped pictures of tab bars, page dots, the pop list, the cool-down bar and the fight-capacity
// number draw on screen.

#include <gtest/gtest.h>

#include "CCOffscreenRenderer.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/UICoolDown.h"
#include "GameUI/Component/UIPopList.h"
#include "GameUI/Component/UITipTab.h"
#include "support/RenderChecks.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

class BarsRenderTest : public ::testing::Test
{
protected:
    BarsRenderTest()
    {
        // Comes first, because the plist path below is relative to the resource root.
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

// Target for the pop list's callback, which has to be a CCObject; the test checks drawing, so the
// method needs no body.
struct ChoiceOwner : public CCObject
{
    void onChoice() {}
};

// Puts each component at a fixed place in one scene, runs one frame, draws the scene to an image
// and probes single points where a component must have left something.
TEST_F(BarsRenderTest, TabsDotsPopListCoolDownAndNumberDraw)
{
    CCWidgetLayer* pTabs = CCWidgetLayer::create("Common/TableViewBar.ExportJson");
    ASSERT_NE(pTabs->getRootUIWidget(), nullptr);
    m_pScene->addChild(pTabs);
    CCTabBarText* pBar =
        CCTabBarText::create("", pTabs->getRootUIWidget(), "all_0", "alive_0", "output_0", "assist_0", NULL);
    pBar->setDefaultIcon("tab_select.png", "tab_default.png");
    pBar->update();

    UITipTab* pDots = UITipTab::create();
    pDots->setTotalPage(3);
    // Page indexes count from 0, so it is the first of the three dots that is lit and probed
    // below.
    pDots->setCurrentPage(0);
    pDots->setPosition(ccp(480, 600));
    m_pScene->addChild(pDots);

    ChoiceOwner owner;
    CCArray* pItems = CCArray::create();
    for (int i = 0; i < 3; ++i) pItems->addObject(PopListData::create(i, "theme"));
    UIPopList* pList = UIPopList::createWithSize(pItems, 0, &owner, callfunc_selector(ChoiceOwner::onChoice),
                                                 CCSizeMake(200, 50));
    ASSERT_NE(pList, nullptr);
    pList->setPosition(ccp(300, 400));
    m_pScene->addChild(pList);
    // Opens the list, so that a row can be probed at y = 380, under the list's own y = 400.
    pList->getToggle()->activate();

    UICoolDown* pCoolDown = UICoolDown::create("progress_Yellow.png", 120, 30);
    pCoolDown->setPosition(ccp(700, 500));
    pCoolDown->setTotalTime(10);
    // 8 departed out of 10 in total gives the 80 percent probed below.
    pCoolDown->setDeparteTime(8);
    m_pScene->addChild(pCoolDown);

    CCWidgetLayer* pNumberBox = CCWidgetLayer::create("Common/FightCapacity.ExportJson");
    pNumberBox->setPosition(ccp(600, 200));
    m_pScene->addChild(pNumberBox);
    // The cast gives null both for a missing widget and for one of another type, and the assertion
    // catches either.
    ui::LabelAtlas* pLabel =
        dynamic_cast<ui::LabelAtlas*>(pNumberBox->getChildUIWidgetByName("lb_fight_capacity"));
    ASSERT_NE(pLabel, nullptr);
    FightCapacityNodeHelper* pNumber = FightCapacityNodeHelper::create(pLabel);
    pNumber->setFightCapacityValue(12345);
    m_harness.step();

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // The first tab (selected) and the last one; the lit dot; the chosen row and an open row below it; the
    // cool-down's bar at 80 percent; the number.
    expectDrawnAt(image, 70, 30);
    expectDrawnAt(image, 460, 30);
    TogglePage* pLit = pDots->getPages()[0];
    // The dot's place is asked from the node instead of written down: its middle is half its size,
    // turned into world points, and the cast to int drops any fraction.
    const CCPoint dot =
        pLit->convertToWorldSpace(ccp(pLit->getContentSize().width / 2, pLit->getContentSize().height / 2));
    expectDrawnAt(image, static_cast<int>(dot.x), static_cast<int>(dot.y));
    expectDrawnAt(image, 320, 420);
    expectDrawnAt(image, 320, 380);
    expectDrawnAt(image, 700 + 80, 507);
    expectDrawnAt(image, 600 + 100, 200 + 30);
    // The pop list was given the address of owner, a local object, so it is taken out of the scene
    // before owner goes out of scope.
    m_pScene->removeAllChildrenWithCleanup(true);
}

}  // namespace
