// The battle HUD draws from its shipped layout and art over the scene; the picture is kept where
// SCREENSHOT_DIR says for a person to look at.

#include <cstdlib>

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "CCOffscreenRenderer.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "RecordingPlayMode.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "support/RenderChecks.h"

// Renders the battle HUD off screen, saves the picture and checks that four of its widgets were
// drawn inside the window. The role, the stage and the fight type are set before the HUD joins the
// scene, because its buttons and groups depend on them.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

TEST(UIFightRenderTest, TheHudDrawsItsButtonsAndRoundCounter)
{
    BattleWorld world;
    // The screen's measures have to be known before the HUD is laid out.
    WinEnv::initEnv();
    RecordingMode mode;
    world.manager()->setPlayMode(&mode);
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2020", "10101"), KeyValue("1030", "1")});
    Singleton<MapManager>::instance()->setSelectPositonElement(PositionElementVo::create());
    world.manager()->setFightType(FightManager::FightTypeMapStage);
    UIFight* pHud = Singleton<UIFight>::instance();
    pHud->joinToFaceRoot(world.getScene());
    // The HUD gets two frames in the running scene before the picture is taken.
    world.runFrames(2);
    // A stage without three stars: the automatic button shows its unusable image 0.

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Without the variable the picture goes to the harness's writable folder, so the test needs no
    // setting.
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : world.harness().writablePath().c_str()) +
                                "/battle_hud.png"));
    for (const char* pszName : {"btn_end", "img_speed_1", "img_auto_0", "box_round"}) {
        SCOPED_TRACE(pszName);
        Widget* pWidget = pHud->getWidget(pszName);
        ASSERT_NE(pWidget, nullptr);
        // The middle is taken in the widget's own space and converted, so its anchor and its
        // parents' positions do not matter.
        const CCPoint centre =
            pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
        // Checked before the pixels are read, so that the point lies within the picture of 960 by
        // 640.
        EXPECT_TRUE(centre.x >= 0 && centre.x < 960 && centre.y >= 0 && centre.y < 640)
            << centre.x << ", " << centre.y;
        testsupport::expectDrawnAt(image, static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // The HUD is a singleton and outlives this test's scene, so it has to be taken out of it
    // first.
    pHud->exitFaceRoot();
    world.manager()->finishFight(false, false);
}

}  // namespace
