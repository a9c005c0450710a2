/*
 * Renders cached content offscreen and looks at pixels, to show that what the caches hand out
 * really draws. One test places a widget tree from a GuiFileCache in a running scene, the other an
 * armature from a UnitSkinCache; both step a frame before capturing.
 */
#include "CCOffscreenRenderer.h"
#include "support/RenderChecks.h"
#include "Common/Common.h"
#include "GameCache/GUIFileCache.h"
#include "GameCache/UnitSkinCache.h"
#include "TestPaths.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

class CacheRenderTest : public ::testing::Test
{
protected:
    CacheRenderTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene;
};

TEST_F(CacheRenderTest, ComponentTreeDrawsItsSheetFrames)
{
    GuiFileCache* pCache = new GuiFileCache();
    pCache->loadResouces("GoodsInfoNode/GoodsInfoComponent.ExportJson");
    ui::Widget* pGems = pCache->createUIWidget("equip_gem_node");
    ASSERT_NE(pGems, nullptr);
    // The offset adds to the positions inside the component: the first slot, at 32, 30, lands at
    // 132, 130.
    pGems->setPosition(CCPoint(100, 100));
    m_pScene->addChild(pGems);
    m_harness.step();

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Gem slots of 40 x 40 centred at x = 32 + 60 i, y = 30 in the component.
    for (int i = 0; i < 5; ++i) expectDrawnAt(image, 132 + 60 * i, 130);
    // Between two slots nothing is drawn: the panel's editor colour is cleared.
    const ccColor4B gap = image.pixelAt(162, 130);
    // Slots centred at 132 and 192 reach 20 to each side, so 152 to 172 is free and 162 is its
    // middle.
    EXPECT_EQ(gap.r + gap.g + gap.b, 0);
    pCache->release();
}

TEST_F(CacheRenderTest, UnitFigureDrawsItsSkin)
{
    UnitSkinCache skins;
    extension::CCArmature* pFigure = skins.loadUnitSkin("40001", monsterSkinPath.c_str());
    pFigure->getAnimation()->play("stand");
    pFigure->setPosition(CCPoint(480, 320));
    m_pScene->addChild(pFigure);
    m_harness.step();
    expectDrawnAt(CCOffscreenRenderer::renderScene(), 480, 320);
    // The scene still holds the figure as a child.
    skins.removeAll();
}

}  // namespace
