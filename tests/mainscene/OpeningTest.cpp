// The opening animation after the opening battle: its three steps in order, the close, then the home
// screen's guide; the battle's stand-in that leads there; and a board whose layout lacks a widget.

#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "MainSceneFixture.h"
#include "TestPaths.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "support/BoardWorld.h"

USING_NS_CC;

namespace {

const char* const kGuideHook = "GameSystemBar::beginGuider-MapButton";

class OpeningTest : public MainSceneTest
{
protected:
    // The opening battle's stand-in made the battlefield and took the modules' load task on its way to the
    // main scene: the battle's part goes before the world.
    // Steps until the opening board has gone and the guide's hook came, at most nLimit frames; the board's
    // upper lid height seen after each frame while it showed.
    std::vector<float> playOpening(OpenEyesBorad* pBoard, int nLimit)
    {
        std::vector<float> heights;
        for (int i = 0; i < nLimit && !guideStarted(); ++i) {
            m_harness.step();
            if (!shown(pBoard) || !pBoard->getWidgetLayer()) continue;
            heights.push_back(pBoard->getWidgetLayer()->getChildUIWidgetByName("Image_upper")->getPositionY());
        }
        return heights;
    }
    bool guideStarted() const { return m_hooks.has(kGuideHook); }
    bool openFightDue()
    {
        return CCUserDefault::sharedUserDefault()->getBoolForKey("10002_OpenFight", true);
    }
    void searchFixtureFirst(const std::string& strFolder)
    {
        searchFirst(std::string(GAME_TEST_DIR) + "/fixtures/" + strFolder + "/");
    }
};

TEST_F(OpeningTest, ThreeStepsInOrderThenTheBoardClosesThenTheGuideStarts)
{
    enterMainScene();
    OpenEyesBorad* pBoard = OpenEyesBorad::create();
    pBoard->retain();
    // Each hook with whether the opening board was still shown then.
    testsupport::PostedHooks watch;
    watch.stamp = [&]() -> std::size_t { return shown(pBoard) ? 1 : 0; };
    Singleton<GameNotify>::instance()->addNotifyInterface(&watch);
    pBoard->pushUIBoard(false, nullptr, true, true);
    ASSERT_TRUE(openFightDue());

    const std::vector<float> heights = playOpening(pBoard, 200);
    Singleton<GameNotify>::instance()->removeNotifyInterface(&watch);
    ASSERT_TRUE(guideStarted());
    const int nGuideHook = watch.lastIndexOf(kGuideHook);
    ASSERT_GE(nGuideHook, 0);
    EXPECT_EQ(watch.stamps[static_cast<std::size_t>(nGuideHook)], 0u) << "the guide starts after the close";
    EXPECT_FALSE(shown(pBoard));
    EXPECT_FALSE(openFightDue());
    // Step 0 lifts the lid to 560, step 1 lowers it to 500, step 2 lifts it out of sight.
    ASSERT_FALSE(heights.empty());
    size_t nTop = 0;
    while (nTop < heights.size() && heights[nTop] < 559.0f) ++nTop;
    size_t nLow = nTop;
    while (nLow < heights.size() && heights[nLow] > 501.0f) ++nLow;
    EXPECT_LT(nTop, nLow);
    EXPECT_LT(nLow, heights.size());
    EXPECT_GT(heights.back(), 700.0f);
    m_harness.step(2);
    EXPECT_TRUE(touchesOn()) << "after the home screen's one-frame hold";
    pBoard->release();
}

TEST_F(OpeningTest, ALayoutWithoutTheLaterStepsStillEndsInTheGuide)
{
    searchFixtureFirst("openeyes");
    enterMainScene();
    OpenEyesBorad* pBoard = OpenEyesBorad::create();
    pBoard->retain();
    pBoard->pushUIBoard(false, nullptr, true, true);
    playOpening(pBoard, 100);
    EXPECT_TRUE(guideStarted());
    EXPECT_FALSE(shown(pBoard));
    pBoard->release();
}

TEST_F(OpeningTest, TheOpeningBattlesEndOpensTheMainSceneWithTheBoard)
{
    m_ctrl->getUIRootNode()->removeFromParentAndCleanup(false);
    Singleton<BeginPlayMode>::instance()->openMainSence();
    SceneMain* pScene = Singleton<SceneMain>::instance();
    SceneNormalTrs* pLoading = Singleton<SceneNormalTrs>::instance();
    EXPECT_EQ(pLoading->getTargetScene(), pScene);
    EXPECT_NE(dynamic_cast<GameLoadTask*>(pLoading->getExtraTask()), nullptr) << "the modules' first data";
    ASSERT_TRUE(pScene->hasCallFunc());
    // The first data never comes without a server; the scene is entered as the switch's end would.
    Singleton<GameController>::instance()->changeScene(pScene);
    m_harness.step(3);
    const std::vector<UIBoard*> boards = m_ctrl->getShownBoards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0], Singleton<MainUIPanel>::instance());
    EXPECT_NE(dynamic_cast<OpenEyesBorad*>(boards[1]), nullptr);
    for (int i = 0; i < 200 && !guideStarted(); ++i) m_harness.step();
    EXPECT_TRUE(guideStarted());
    EXPECT_EQ(m_ctrl->getShownBoards(), std::vector<UIBoard*>{Singleton<MainUIPanel>::instance()});
}

TEST_F(OpeningTest, ABoardWhoseLayoutLacksAWidgetIsNotLoaded)
{
    searchFixtureFirst("brokenlayout");
    NewSystemUI* pBoard = Singleton<NewSystemUI>::instance();
    m_harness.captureLog().clear();
    pushNow(pBoard);
    m_harness.step(2);
    EXPECT_FALSE(pBoard->isLoaded());
    EXPECT_FALSE(shown(pBoard));
    EXPECT_TRUE(m_harness.captureLog().contains(
        "pUIWidget 'Button_Enter' is not exist! (layout android/ui/Upgrade/NewSystem.ExportJson)"))
        << m_harness.captureLog().joined();
    EXPECT_EQ(lockCount(), 0) << "the controller goes on";
    EXPECT_TRUE(touchesOn());
}

}  // namespace
