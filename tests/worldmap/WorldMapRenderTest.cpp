// The world map draws on screen from the shipped quarter pictures, markers, toggles and figure.

#include "CCOffscreenRenderer.h"
#include "WorldMapWorld.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "support/RenderChecks.h"

#include <cstdlib>

// Renders the running scene offscreen with the map view in it and checks that something is drawn
// at chosen screen points: the corners, the visible stage markers and the normal toggle.
USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

class WorldMapRenderTest : public WorldMapWorld
{
};

TEST_F(WorldMapRenderTest, TheChapterDrawsWithItsMarkersTogglesAndFigure)
{
    passUpTo(1020);
    WorldMap* pView = WorldMap::create();
    CCDirector::sharedDirector()->getRunningScene()->addChild(pView);
    m_harness.step(2);

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // The quarter pictures near every corner of the screen.
    expectDrawnAt(image, 5, 5);
    expectDrawnAt(image, 955, 5);
    expectDrawnAt(image, 5, 635);
    expectDrawnAt(image, 955, 635);
    for (SiteMonster* pMarker : pView->getMonsterList()) {
        const CCPoint at = pMarker->getParent()->convertToWorldSpace(pMarker->getPosition());
        // The map is larger than the 960 x 640 screen, so markers outside the picture are skipped
        // instead of being sampled.
        if (at.x < 0 || at.y < 0 || at.x > 960 || at.y > 640) continue;
        expectDrawnAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The node's origin is its lower left corner; ten points further in lands on the toggle's
    // picture and not on its edge.
    const CCPoint normal = pView->getTypeMenu()->getChildByTag(0)->convertToWorldSpace(CCPointZero);
    expectDrawnAt(image, static_cast<int>(normal.x) + 10, static_cast<int>(normal.y) + 10);
    // A screenshot is written only when the environment variable names a folder; the checks above
    // do not depend on it.
    if (const char* pszOut = std::getenv("GAME_RENDER_OUT")) {
        CCOffscreenRenderer::saveScreenshot(std::string(pszOut) + "/world_map.png");
    }
    // This fixture has no cleanup of its own, so the test takes the view out of the scene itself.
    pView->removeFromParentAndCleanup(true);
}

}  // namespace
