// The monster king's window: the armatures and the king screen it makes on its scene load and drops on
// its unload, the current king on opening, the hint recomputed on closing, and its tutorial posts.

#include <map>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameMstKing/View/MstKingMainView.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/RenderChecks.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

const int kKingId = 10101;

// Reads the king hint as the main screen's listeners see it.
bool kingHint()
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    return tips[MainUITipManager::kTipMstKing];
}

int armaturesLoaded()
{
    int nLoaded = 0;
    for (const char* pszFile : MstKing::kArmatureFiles) {
        const std::string strPath = animationPath + pszFile;
        nLoaded += CCArmatureDataManager::sharedArmatureDataManager()->getFileLoadCount(strPath.c_str());
    }
    return nLoaded;
}

class MstKingPanelTest : public MainSceneTest
{
protected:
    MstKingPanelTest()
    {
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2020", kKingId), KeyValue("2021", 1)});
        m_pPanel = new MstKing();
        m_pPanel->initSingleton();
    }
    void TearDown() override
    {
        if (shown(m_pPanel)) m_ctrl->closeUIBoard(m_pPanel, true, true);
        MainSceneTest::TearDown();
        m_pPanel->release();
    }

    MstKing* m_pPanel;
};

TEST_F(MstKingPanelTest, BeforeItsSceneLoadsItHasNoKingScreenAndOnlyTheFrameTurns)
{
    EXPECT_EQ(m_pPanel->getMainView(), nullptr);
    EXPECT_EQ(m_pPanel->getModeuleName(), nullptr);
    m_pPanel->doDisable();
    m_pPanel->doEnable();
    EXPECT_EQ(m_pPanel->getMainView(), nullptr);
}

TEST_F(MstKingPanelTest, TheSceneLoadMakesTheArmaturesAndTheScreenAndTheUnloadDropsThem)
{
    const int nBefore = armaturesLoaded();
    m_pPanel->onSceneLoad();
    EXPECT_EQ(armaturesLoaded(), nBefore + 4);
    ASSERT_NE(m_pPanel->getMainView(), nullptr);
    m_harness.drainPool();
    EXPECT_EQ(m_pPanel->getMainView()->retainCount(), 1u) << "kept by the window alone";
    m_pPanel->onSceneUnload();
    EXPECT_EQ(m_pPanel->getMainView(), nullptr);
    EXPECT_EQ(armaturesLoaded(), nBefore);
}

TEST_F(MstKingPanelTest, OpeningShowsTheCurrentKingAndClosingRecomputesItsHint)
{
    pushNow(m_pPanel);
    ASSERT_TRUE(shown(m_pPanel));
    MstKingMainView* pView = m_pPanel->getMainView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(m_pPanel->getWidgetLayer(), pView);
    EXPECT_EQ(pView->getMstKingVo(), MstKingLookup::getMstKingVoByKingId(kKingId));
    EXPECT_STREQ(m_pPanel->getModeuleName(), "MstKing");

    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMstKing, true);
    const bool bExpected = Singleton<MstKingManager>::instance()->checkHeroNeedHandle();
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMstKing, !bExpected);
    m_ctrl->closeUIBoard(m_pPanel, true, true);
    EXPECT_EQ(m_pPanel->getWidgetLayer(), nullptr);
    EXPECT_EQ(kingHint(), bExpected);
}

TEST_F(MstKingPanelTest, TheCloseButtonClicksAndTellsTheTutorialAndShowguidePointsAtTheCross)
{
    pushNow(m_pPanel);
    m_hooks.names.clear();
    m_hooks.objects.clear();
    m_pPanel->showguide();
    ASSERT_EQ(m_hooks.names.size(), 1u);
    EXPECT_EQ(m_hooks.names[0], "MstKing::showguide-CloseButton");
    ASSERT_NE(m_pPanel->getCrossBtn(), nullptr);
    EXPECT_EQ(m_hooks.objects[0], m_pPanel->getCrossBtn()->getVirtualRenderer());

    takeAudio("playEffect", "");
    m_hooks.names.clear();
    m_pPanel->onCloseButton(nullptr);
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
    EXPECT_EQ(m_hooks.names, std::vector<std::string>{"MstKing::onCloseButton-CloseButton"});
    m_harness.step(10);
    EXPECT_FALSE(shown(m_pPanel));
}

// The window as the player sees it: the king screen in its frame over the main scene, the resource bar in
// the top strip clear of the title and the cross button, the rating bars on their tracks and the star row
// inside the window (it ran 8 points past the right column onto the frame).
TEST_F(MstKingPanelTest, TheKingScreenInItsFrameKeepsItsBarsAndStarRowInPlace)
{
    enterMainScene();
    pushNow(m_pPanel);
    // The right column's slide-in takes 0.4 s.
    m_harness.step(30);
    ASSERT_TRUE(shown(m_pPanel));
    MstKingMainView* pView = m_pPanel->getMainView();
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->getResBar(), nullptr);
    EXPECT_EQ(testsupport::resBoxesOffFrame(m_pPanel, pView->getResBar()), std::vector<int>{});
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(pView->getRateBar(i), nullptr) << i;
        const float fFill = pView->getRateBar(i)->getPercent();
        EXPECT_TRUE(fFill >= 0 && fFill <= 1) << "rating bar " << i << " fills " << fFill << " of its track";
    }
    // The star row and its rise button stand in the right column, inside the window's frame.
    ui::Widget* pColumn = UIHelperX::seekWidgetByName(pView->getRootUIWidget(), "Panel_right");
    ASSERT_NE(pColumn, nullptr);
    const CCRect column = testsupport::widgetWorldRect(pColumn);
    for (const char* pszName : {"Panel_39", "img_star_bar_bg", "ButtonUpgradeStar"}) {
        ui::Widget* pWidget = UIHelperX::seekWidgetByName(pView->getRootUIWidget(), pszName);
        ASSERT_NE(pWidget, nullptr) << pszName;
        const CCRect rect = testsupport::widgetWorldRect(pWidget);
        EXPECT_TRUE(rect.getMinX() >= column.getMinX() && rect.getMaxX() <= column.getMaxX())
            << pszName << " from " << rect.getMinX() << " to " << rect.getMaxX();
    }
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "main_scene_king.png"));
}

}  // namespace
