// Boxes drawn over a kept ground, as the window draws a button turning on a panel: every frame equals a
// whole render, whatever changes under, over or around the turning button on the way.

#include "CCBoxGrounds.h"
#include "CCClippingNode.h"
#include "CCDrawNode.h"
#include "CCEGLView.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "RenderFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

class BoxGroundTest : public RenderTest
{
public:
    // A background, a row of tiles, a clipped picture, a plate, the button (a picture with a light on it) and a
    // text over the button. With clipped, the button stands inside a clipping node of its own.
    void build(bool clipped)
    {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(960, 640, kResolutionNoBorder);
        m_pScene = CCScene::create();
        m_tiles.clear();
        CCSprite* pBackground =
            CCSprite::create(picture("ground.png", {{kRed, kGreen, kBlue}, {kWhite, kBlue, kGreen}}, 16).c_str());
        pBackground->setScale(5.0f);
        pBackground->setPosition(CCPoint(240, 200));
        m_pScene->addChild(pBackground);
        const std::string tile = solid("tile.png", 16, 16, kBlue);
        for (int i = 0; i < 6; ++i) {
            CCSprite* pTile = CCSprite::create(tile.c_str());
            pTile->setPosition(CCPoint(static_cast<float>(170 + 14 * i), 190.0f));
            m_pScene->addChild(pTile);
            m_tiles.push_back(pTile);
        }
        CCDrawNode* pStencil = CCDrawNode::create();
        CCPoint square[] = {CCPoint(0, 0), CCPoint(30, 0), CCPoint(30, 30), CCPoint(0, 30)};
        pStencil->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
        CCClippingNode* pClipper = CCClippingNode::create(pStencil);
        pClipper->setPosition(CCPoint(150, 170));
        pClipper->addChild(CCSprite::create(tile.c_str()));
        m_pScene->addChild(pClipper);
        // A plate under the button, wider than any of its turns, so that a change of the plate draws the
        // button whole in the plate's box.
        m_pPlate = CCSprite::create(solid("plate.png", 48, 48, kWhite).c_str());
        m_pPlate->setPosition(CCPoint(200, 200));
        m_pScene->addChild(m_pPlate);
        m_pButton = CCSprite::create(picture("button.png", {{kGreen, kWhite}, {kRed, kBlue}}, 12).c_str());
        m_pButton->setPosition(CCPoint(200, 200));
        CCSprite* pLight = CCSprite::create(solid("light.png", 10, 10, ccc4(255, 255, 0, 160)).c_str());
        pLight->setPosition(CCPoint(12, 12));
        m_pButton->addChild(pLight);
        if (clipped) {
            CCDrawNode* pShape = CCDrawNode::create();
            CCPoint wide[] = {CCPoint(178, 178), CCPoint(222, 178), CCPoint(222, 222), CCPoint(178, 222)};
            pShape->drawPolygon(wide, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
            CCClippingNode* pAround = CCClippingNode::create(pShape);
            pAround->addChild(m_pButton);
            m_pScene->addChild(pAround);
        } else {
            m_pScene->addChild(m_pButton);
        }
        m_pLabel = CCLabelTTF::create("Go", "Arial", 18);
        m_pLabel->setPosition(CCPoint(200, 200));
        m_pScene->addChild(m_pLabel);
        m_harness.runScene(m_pScene);
        m_image = CCOffscreenRenderer::renderScene();
        CCOffscreenRenderer::sceneDigest(&m_shown, &m_reach);
    }

    // One frame as the window draws it, then held against a whole render.
    void frame(const std::string& what)
    {
        std::vector<CCDrawnFill> fills;
        CCOffscreenRenderer::sceneDigest(&fills, &m_reach);
        const CCSize size = CCEGLView::sharedOpenGLView()->getFrameSize();
        const std::vector<CCPixelBox> boxes =
            changedBoxes(m_shown, fills, static_cast<int>(size.width), static_cast<int>(size.height), 4);
        const std::vector<CCPixelBox> whole = m_grounds.drawOverGrounds(m_image, boxes, m_shown, fills, m_reach);
        EXPECT_TRUE(whole.empty() || CCOffscreenRenderer::renderSceneInBoxes(m_image, whole, &m_reach)) << what;
        EXPECT_TRUE(m_image == CCOffscreenRenderer::renderScene()) << what << ": not the picture of a whole render";
        m_shown.swap(fills);
    }

    void turn(int step) { m_pButton->setRotation(7.0f * std::sin(0.9f * static_cast<float>(step))); }

    CCScene* m_pScene = nullptr;
    CCSprite* m_pPlate = nullptr;
    CCSprite* m_pButton = nullptr;
    CCLabelTTF* m_pLabel = nullptr;
    std::vector<CCSprite*> m_tiles;
    CCRenderImage m_image;
    std::vector<CCDrawnFill> m_shown;
    std::vector<CCNodeReach> m_reach;
    CCBoxGrounds m_grounds;
};

TEST_F(BoxGroundTest, ATurningButtonIsDrawnOverItsGroundAndEqualsAWholeRender)
{
    for (bool clipped : {false, true}) {
        build(clipped);
        const std::string variant = clipped ? "clipped, " : "";
        const unsigned long groundsBefore = m_grounds.groundsDrawn();
        const unsigned long overBefore = m_grounds.boxesOverGrounds();
        for (int step = 1; step <= 5; ++step) {
            turn(step);
            frame(variant + "turn " + std::to_string(step));
        }
        // The plate under the button changes while the button stands still: the ground kept under the
        // button no longer holds, and the next turns must not show the plate as it was.
        m_pPlate->setColor(ccc3(255, 0, 0));
        frame(variant + "the plate under the button tinted");
        for (int step = 6; step <= 9; ++step) {
            turn(step);
            frame(variant + "turn " + std::to_string(step));
        }
        // Over the button, and the button with a tile at once.
        m_pLabel->setString("Run");
        turn(10);
        frame(variant + "the text over the button changed");
        m_pPlate->setColor(ccc3(0, 255, 0));
        turn(11);
        frame(variant + "the plate tinted as the button turns");
        m_tiles[5]->setColor(ccc3(0, 255, 0));
        turn(12);
        frame(variant + "a tile beside the button tinted as it turns");
        for (int step = 13; step <= 16; ++step) {
            turn(step);
            frame(variant + "turn " + std::to_string(step));
        }
        // Grounds were drawn and taken: the turns after the first over a ground, the ones after the tinted
        // plate over one drawn again.
        EXPECT_LE(groundsBefore + 2, m_grounds.groundsDrawn()) << variant;
        EXPECT_LE(overBefore + 8, m_grounds.boxesOverGrounds()) << variant;
    }
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
