// The main scene as a player sees it: the home screen after entry, then the level-up and new-system boards
// over it. The pictures are kept where SCREENSHOT_DIR says for a person to look at.

#include <cstdlib>
#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "MainSceneFixture.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/RenderChecks.h"

USING_NS_CC;

namespace {

using MainSceneRenderTest = MainSceneTest;

void save(cocos2d::testing::Harness& harness, const CCRenderImage& image, const char* pszName)
{
    const char* pszDir = std::getenv("SCREENSHOT_DIR");
    const std::string strDir = pszDir ? pszDir : harness.writablePath();
    EXPECT_TRUE(image.saveToPNG(strDir + "/main_scene_" + pszName + ".png")) << pszName;
}

TEST_F(MainSceneRenderTest, HomeScreenThenTheLevelUpAndNewSystemBoards)
{
    enterMainScene();
    m_harness.step(3);
    const CCRenderImage home = CCOffscreenRenderer::renderScene();
    save(m_harness, home, "home");
    // The background and the module bar's corner.
    testsupport::expectDrawnAt(home, 480, 320);
    testsupport::expectDrawnAt(home, 900, 60);

    setRole(20);
    Singleton<UpgradeLevel>::instance()->pushUIBoard(false, nullptr, true, true);
    m_harness.step(18);
    const CCRenderImage levelUp = CCOffscreenRenderer::renderScene();
    save(m_harness, levelUp, "level_up");
    testsupport::expectDrawnAt(levelUp, 480, 330);
    framesUntilClosed(Singleton<UpgradeLevel>::instance(), 200);

    NewSystemUI* pNewSystem = Singleton<NewSystemUI>::instance();
    pNewSystem->setContent({1, 2, 3});
    pNewSystem->pushUIBoard(false, nullptr, true, true);
    m_harness.step(10);
    const CCRenderImage newSystem = CCOffscreenRenderer::renderScene();
    save(m_harness, newSystem, "new_system");
    testsupport::expectDrawnAt(newSystem, 480, 340);
}

}  // namespace
