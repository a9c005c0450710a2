// The main screens on frames of other shapes than the layouts' own 960 x 640: a 4:3 frame shows 40 more
// points above and below the layouts, a wide one 88 more at each side, and widgets pinned to the screen's
// edges move apart from those that stay in the layout. Nothing may leave the screen or meet the frame's
// title and buttons. The pictures are kept where SCREENSHOT_DIR says for a person to look at.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameBattelspace/View/Battlespace.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameMstKing/View/MstKingMainView.h"
#include "GameModule/GameMstKing/View/MstUpgradeComp.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GameSystemBar.h"
#include "HomeScreenFixture.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIWidget.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/RenderChecks.h"

USING_NS_CC;

namespace {

struct FrameShape
{
    int nWidth;
    int nHeight;
};

std::string frameName(const FrameShape& frame)
{
    return std::to_string(frame.nWidth) + "x" + std::to_string(frame.nHeight);
}

bool onScreen(const CCRect& rect)
{
    const CCRect screen = WinEnv::screenWinRect().rect();
    const float kSlack = 0.5f;
    return rect.getMinX() >= screen.getMinX() - kSlack && rect.getMinY() >= screen.getMinY() - kSlack &&
           rect.getMaxX() <= screen.getMaxX() + kSlack && rect.getMaxY() <= screen.getMaxY() + kSlack;
}

// The shown widgets below the root (the root itself excluded) whose rectangles leave the screen.
void collectOffScreen(ui::Widget* pParent, std::vector<std::string>& off)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pParent->getChildren(), pObject)
    {
        ui::Widget* pChild = static_cast<ui::Widget*>(pObject);
        if (!pChild->isVisible()) continue;
        const CCRect rect = testsupport::widgetWorldRect(pChild);
        if (rect.size.width > 0 && rect.size.height > 0 && !onScreen(rect)) off.push_back(pChild->getName());
        collectOffScreen(pChild, off);
    }
}

class FrameShapesTest : public HomeScreenTest, public ::testing::WithParamInterface<FrameShape>
{
protected:
    FrameShapesTest()
    {
        CCEGLView::sharedOpenGLView()->setFrameSize(GetParam().nWidth, GetParam().nHeight);
        Singleton<GameController>::instance()->autoScreenAdapt();
    }
    void keep(const char* pszScreen)
    {
        EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                             "frame_" + frameName(GetParam()) + "_" + pszScreen + ".png"));
    }
};

TEST_P(FrameShapesTest, TheHomeScreenStaysOnTheScreenAndItsUpperButtonsClearOfTheMapButton)
{
    setRole(60);
    MainUIView* pView = enterHome();
    ASSERT_NE(pView, nullptr);
    std::vector<std::string> off;
    collectOffScreen(pView->getRootUIWidget(), off);
    ASSERT_NE(pView->getSystemBar(), nullptr);
    collectOffScreen(pView->getSystemBar()->getRootUIWidget(), off);
    EXPECT_EQ(off, std::vector<std::string>{});

    ui::Widget* pMap = pView->getSystemBar()->getFuncButton(GameSystemBar::kBtnMap);
    ASSERT_NE(pMap, nullptr);
    const CCRect map = testsupport::widgetWorldRect(pMap);
    int nUpper = 0;
    for (const char* pszName : {"btnAchievements", "ranking", "BtnLimitActivity", "btnLuckyDraw", "btnWeekLogin",
                                "ButtonActivity", "btnSign", "btnStore"}) {
        ui::Widget* pButton = widget(pView, pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        if (!pButton->isVisible()) continue;
        ++nUpper;
        EXPECT_FALSE(testsupport::widgetWorldRect(pButton).intersectsRect(map)) << pszName;
    }
    EXPECT_GT(nUpper, 0);
    ASSERT_NE(pView->getResBar(), nullptr);
    for (int i = 0; i < GameResBar::kBoxes; ++i) {
        ui::Widget* pBox = pView->getResBar()->getResPanel(i);
        if (!pBox || !pBox->isVisible()) continue;
        EXPECT_FALSE(testsupport::widgetWorldRect(pBox).intersectsRect(map)) << "resource box " << i;
    }
    keep("home");
}

TEST_P(FrameShapesTest, TheKingWindowsResourceBarStaysClearOfItsFrame)
{
    enterMainScene();
    MstKing* pWindow = Singleton<MstKing>::instanceInit();
    pushNow(pWindow);
    m_harness.step(30);
    ASSERT_TRUE(shown(pWindow));
    ASSERT_NE(pWindow->getMainView(), nullptr);
    ASSERT_NE(pWindow->getMainView()->getResBar(), nullptr);
    EXPECT_EQ(testsupport::resBoxesOffFrame(pWindow, pWindow->getMainView()->getResBar()), std::vector<int>{});
    std::vector<std::string> off;
    collectOffScreen(pWindow->getMainView()->getRootUIWidget(), off);
    EXPECT_EQ(off, std::vector<std::string>{});
    // The quality rise's cost icons are centred on their holder's origin; a holder at the corner of its
    // box left half of them off the screen's left edge.
    ASSERT_NE(pWindow->getMainView()->getUpgradeComp(), nullptr);
    CCNode* pCosts = pWindow->getMainView()->getUpgradeComp()->getCostRow();
    ASSERT_NE(pCosts, nullptr);
    ASSERT_GT(pCosts->getChildrenCount(), 0u);
    const CCRect costs = testsupport::nodeWorldRect(pCosts);
    EXPECT_TRUE(onScreen(costs)) << "cost icons from (" << costs.getMinX() << ", " << costs.getMinY() << ") to ("
                                 << costs.getMaxX() << ", " << costs.getMaxY() << ")";
    keep("king");
}

TEST_P(FrameShapesTest, TheBattleHubsResourceBarStaysClearOfItsFrame)
{
    enterMainScene();
    Battlespace* pHub = Singleton<Battlespace>::instanceInit();
    pHub->pushUIBoard(true, nullptr, true, true);
    m_harness.step(20);
    ASSERT_TRUE(shown(pHub));
    ASSERT_NE(pHub->getResBar(), nullptr);
    EXPECT_EQ(testsupport::resBoxesOffFrame(pHub, pHub->getResBar()), std::vector<int>{});
    keep("battle_hub");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameShapesTest,
                         ::testing::Values(FrameShape{960, 640}, FrameShape{1024, 768}, FrameShape{1136, 640}),
                         [](const ::testing::TestParamInfo<FrameShape>& info) { return "f" + frameName(info.param); });

}  // namespace
