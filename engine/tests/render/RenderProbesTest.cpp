// Small scenes rendered and probed pixel by pixel: placement, transforms, blending, order, clipping and
// the partial images of progress timers.

#include "CCClippingNode.h"
#include "CCDrawNode.h"
#include "CCGL.h"
#include "CCLabelAtlas.h"
#include "CCLayer.h"
#include "CCProgressTimer.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTextureCache.h"
#include "RenderFixture.h"
#include "UILayout.h"

#include <functional>

namespace cocos2d {
namespace testing {
namespace {

// Builds small scenes from a table, renders them and compares chosen pixels with the colours they
// must have. A case holds a function that fills an empty scene and the probes to read afterwards;
// the single test hands the cases one by one to check, which builds, renders once and compares.
// Builders get the fixture so that they can write pictures and add layers through its helpers.
// OpenGL state outlives a case, so the loop switches the scissor test off after each one.
struct Probe
{
    // Pixels are counted from the bottom-left corner with y upwards, as nodes are placed: the top
    // row of a 4 x 4 sprite centred at (100, 100) is y 101, its bottom row y 98.
    int x;
    int y;
    ccColor4B color;
    // Passed to sameColor. The table uses 0 where plain opaque colours are expected, 1 where
    // blending or tinting leaves a fraction to round, and 3 for the gradient, whose pixel centres
    // lie between the exact end colours.
    int tolerance;
};

class RenderProbesTest;

struct ProbeCase
{
    const char* name;
    // Runs before the render and only has to attach nodes to the scene. It receives the fixture as
    // an argument because the lambdas capture nothing.
    std::function<void(RenderProbesTest&, CCScene*)> build;
    std::vector<Probe> probes;
};

class RenderProbesTest : public RenderTest
{
public:
    // Red top-left, green top-right, blue bottom-left, white bottom-right, each 2 x 2.
    std::string quadrants() { return picture("quadrants.png", {{kRed, kGreen}, {kBlue, kWhite}}, 2); }

    // Two cells of 2 pixels each way make a 4 x 4 picture. A sprite is placed by its middle, so it
    // covers 98 to 101 on both axes. The scene keeps the sprite; the returned pointer is for
    // turning or flipping it before the render.
    CCSprite* quadrantSprite(CCScene* scene)
    {
        CCSprite* sprite = CCSprite::create(quadrants().c_str());
        sprite->setPosition(CCPoint(100, 100));
        scene->addChild(sprite);
        return sprite;
    }

    // A colour layer is placed by its bottom-left corner, unlike a sprite, so x and y are the
    // first pixel filled. With the default z, layers under one parent are drawn in the order they
    // were added.
    CCLayerColor* layer(CCNode* parent, const ccColor4B& color, float x, float y, float w, float h, int z = 0)
    {
        CCLayerColor* pLayer = CCLayerColor::create(color, w, h);
        pLayer->setPosition(CCPoint(x, y));
        parent->addChild(pLayer, z);
        return pLayer;
    }

    void check(const ProbeCase& probeCase)
    {
        // All cases share one test, so the trace is what tells which scene a failed probe belongs
        // to.
        SCOPED_TRACE(probeCase.name);
        CCScene* scene = CCScene::create();
        probeCase.build(*this, scene);
        const CCRenderImage image = render(scene);
        // EXPECT rather than ASSERT lets the remaining probes report too, so one run shows the
        // whole pattern of wrong pixels.
        for (const Probe& probe : probeCase.probes) {
            const ccColor4B got = image.pixelAt(probe.x, probe.y);
            EXPECT_TRUE(sameColor(got, probe.color, probe.tolerance))
                << "at (" << probe.x << ", " << probe.y << ") " << describe(got) << ", expected "
                << describe(probe.color);
        }
    }
};

TEST_F(RenderProbesTest, ScenesShowWhatTheirNodesSay)
{
    // Red at opacity 128 over white: red stays 255, while green and blue keep 255 * (1 - 128 /
    // 255) = 127 of the white beneath.
    const ccColor4B halfRedOnWhite = {255, 127, 127, 255};
    // Many probes sit in pairs on both sides of an edge, so that a shape one pixel off is noticed:
    // the layer 100 wide at x 10 must be red at 109 and black at 110. Black is what shows where
    // nothing was drawn.
    const std::vector<ProbeCase> cases = {
        {"a colour layer fills its rectangle and nothing more",
         [](RenderProbesTest& t, CCScene* s) { t.layer(s, kRed, 10, 20, 100, 50); },
         {{10, 20, kRed, 0}, {109, 69, kRed, 0}, {110, 20, kBlack, 0}, {10, 70, kBlack, 0}, {9, 20, kBlack, 0},
          {10, 19, kBlack, 0}}},
        {"a 4 x 4 sprite at (100, 100) covers exactly its pixels",
         [](RenderProbesTest& t, CCScene* s) { t.quadrantSprite(s); },
         {{98, 101, kRed, 0}, {101, 101, kGreen, 0}, {98, 98, kBlue, 0}, {101, 98, kWhite, 0}, {97, 100, kBlack, 0},
          {102, 100, kBlack, 0}, {100, 97, kBlack, 0}, {100, 102, kBlack, 0}}},
        {"rotation by 90 degrees turns it clockwise",
         [](RenderProbesTest& t, CCScene* s) { t.quadrantSprite(s)->setRotation(90); },
         {{101, 101, kRed, 0}, {101, 98, kGreen, 0}, {98, 98, kWhite, 0}, {98, 101, kBlue, 0}, {102, 100, kBlack, 0}}},
        {"flip X mirrors it",
         [](RenderProbesTest& t, CCScene* s) { t.quadrantSprite(s)->setFlipX(true); },
         {{98, 101, kGreen, 0}, {101, 101, kRed, 0}, {98, 98, kWhite, 0}, {101, 98, kBlue, 0}}},
        {"flip Y and rotation together",
         [](RenderProbesTest& t, CCScene* s) {
             CCSprite* sprite = t.quadrantSprite(s);
             // The flip mirrors the picture inside the sprite's own box and the rotation turns
             // that box, so the flip takes effect first. The other way round, red would end at the
             // bottom right, where this case expects white.
             sprite->setFlipY(true);
             sprite->setRotation(90);
         },
         // Flipped: blue top-left, white top-right, red bottom-left, green bottom-right; then turned.
         {{101, 101, kBlue, 0}, {101, 98, kWhite, 0}, {98, 98, kGreen, 0}, {98, 101, kRed, 0}}},
        {"a rotated sheet frame is drawn upright",
         [](RenderProbesTest& t, CCScene* s) {
             // The quadrants turned a quarter clockwise, as a packer stores them, at (2, 1) of a bigger sheet.
             const std::string sheet = t.picture("sheet.png", {{kClear, kClear, kClear, kClear, kClear, kClear},
                                                               {kClear, kClear, kBlue, kBlue, kRed, kRed},
                                                               {kClear, kClear, kBlue, kBlue, kRed, kRed},
                                                               {kClear, kClear, kWhite, kWhite, kGreen, kGreen},
                                                               {kClear, kClear, kWhite, kWhite, kGreen, kGreen}});
             CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(sheet.c_str());
             // The rectangle is counted from the sheet's top-left corner, and true marks the frame
             // as stored turned. Drawing must turn it back counter-clockwise, which brings red
             // from the stored top right to the top left. The frame is square, so this case does
             // not tell its stored width from its height.
             CCSpriteFrame* frame =
                 CCSpriteFrame::createWithTexture(texture, CCRect(2, 1, 4, 4), true, CCPointZero, CCSize(4, 4));
             CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
             sprite->setPosition(CCPoint(100, 100));
             s->addChild(sprite);
         },
         {{98, 101, kRed, 0}, {101, 101, kGreen, 0}, {98, 98, kBlue, 0}, {101, 98, kWhite, 0}, {97, 100, kBlack, 0},
          {102, 100, kBlack, 0}}},
        {"opacity 128 over white blends to within one",
         [](RenderProbesTest& t, CCScene* s) {
             // The backdrop goes in first so that it lies beneath the sprite; without it the
             // half-opaque red would mix with black. The probe at (60, 60) checks that it stays
             // white outside the sprite.
             t.layer(s, kWhite, 0, 0, 200, 200);
             CCSprite* sprite = CCSprite::create(t.solid("red.png", 4, 4, kRed).c_str());
             sprite->setPosition(CCPoint(50, 50));
             sprite->setOpacity(128);
             s->addChild(sprite);
         },
         {{50, 50, halfRedOnWhite, 1}, {60, 60, kWhite, 0}}},
        {"a colour tint multiplies the picture",
         [](RenderProbesTest& t, CCScene* s) {
             CCSprite* sprite = CCSprite::create(t.solid("grey.png", 4, 4, ccc4(200, 100, 50, 255)).c_str());
             sprite->setPosition(CCPoint(50, 50));
             // Each channel is scaled by tint / 255: 200 * 255 / 255 = 200, 100 * 128 / 255 =
             // 50.2, and 50 * 0 = 0.
             sprite->setColor(ccc3(255, 128, 0));
             s->addChild(sprite);
         },
         {{50, 50, ccc4(200, 50, 0, 255), 1}}},
        {"additive blending adds",
         [](RenderProbesTest& t, CCScene* s) {
             t.layer(s, ccc4(100, 20, 0, 255), 0, 0, 200, 200);
             CCSprite* sprite = CCSprite::create(t.solid("glow.png", 4, 4, ccc4(50, 60, 70, 255)).c_str());
             sprite->setPosition(CCPoint(50, 50));
             // The source is weighted by its alpha, here full, and the destination is kept whole:
             // 100 + 50, 20 + 60 and 0 + 70. No sum passes 255, so clamping plays no part.
             ccBlendFunc additive = {GL_SRC_ALPHA, GL_ONE};
             sprite->setBlendFunc(additive);
             s->addChild(sprite);
         },
         {{50, 50, ccc4(150, 80, 70, 255), 0}}},
        {"a higher z covers a lower one whatever the order of adding",
         [](RenderProbesTest& t, CCScene* s) {
             // Red is added first on purpose: by order of adding alone green would cover it, so
             // only the z values can leave red on top.
             t.layer(s, kRed, 0, 0, 50, 50, 2);
             t.layer(s, kGreen, 0, 0, 50, 50, 1);
         },
         {{25, 25, kRed, 0}}},
        {"equal z keeps the order of adding",
         [](RenderProbesTest& t, CCScene* s) {
             t.layer(s, kRed, 0, 0, 50, 50);
             t.layer(s, kGreen, 0, 0, 50, 50);
         },
         {{25, 25, kGreen, 0}}},
        {"negative z draws below the parent",
         [](RenderProbesTest& t, CCScene* s) {
             CCLayerColor* parent = t.layer(s, kRed, 0, 0, 50, 50);
             // The child is larger than its parent, so the probe at (75, 75) proves that it was
             // drawn at all, while (25, 25) proves that the parent was painted over it.
             CCLayerColor* below = CCLayerColor::create(kGreen, 100, 100);
             parent->addChild(below, -1);
         },
         {{25, 25, kRed, 0}, {75, 75, kGreen, 0}}},
        {"an invisible parent hides its children",
         [](RenderProbesTest& t, CCScene* s) {
             CCNode* parent = CCNode::create();
             parent->setVisible(false);
             s->addChild(parent);
             // The layer itself stays visible; it is missing from the image only because the visit
             // stops at its hidden parent.
             t.layer(parent, kRed, 0, 0, 50, 50);
         },
         {{25, 25, kBlack, 0}}},
        {"a clipping node shows its content only inside the stencil",
         [](RenderProbesTest& t, CCScene* s) {
             CCDrawNode* stencil = CCDrawNode::create();
             CCPoint square[] = {CCPoint(0, 0), CCPoint(50, 0), CCPoint(50, 50), CCPoint(0, 50)};
             // The stencil is not added to the scene; the clipper draws it in its own coordinates,
             // so this square lands on 100 to 149 of the frame. The border has no width and adds
             // nothing to the shape.
             stencil->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
             CCClippingNode* clipper = CCClippingNode::create(stencil);
             clipper->setPosition(CCPoint(100, 100));
             s->addChild(clipper);
             // The content reaches far beyond the stencil, so the black at (151, 120) and (170,
             // 170) comes from clipping and not from the layer's own edge.
             t.layer(clipper, kRed, 0, 0, 200, 200);
         },
         {{120, 120, kRed, 0}, {149, 149, kRed, 0}, {151, 120, kBlack, 0}, {170, 170, kBlack, 0}, {99, 120, kBlack, 0}}},
        {"an inverted clipping node shows its content only outside the stencil",
         [](RenderProbesTest& t, CCScene* s) {
             CCDrawNode* stencil = CCDrawNode::create();
             CCPoint square[] = {CCPoint(0, 0), CCPoint(50, 0), CCPoint(50, 50), CCPoint(0, 50)};
             stencil->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
             CCClippingNode* clipper = CCClippingNode::create(stencil);
             // Stencil and content are those of the case before, so the colours swap: the square
             // from 100 to 149 becomes a hole and the layer shows to its right and above it.
             clipper->setInverted(true);
             clipper->setPosition(CCPoint(100, 100));
             s->addChild(clipper);
             t.layer(clipper, kRed, 0, 0, 200, 200);
         },
         {{120, 120, kBlack, 0}, {149, 101, kBlack, 0}, {170, 170, kRed, 0}, {160, 110, kRed, 0}, {151, 120, kRed, 0},
          {125, 155, kRed, 0}, {101, 151, kRed, 0}}},
        {"a stencil that draws nothing hides its content, or shows all of it inverted",
         [](RenderProbesTest& t, CCScene* s) {
             for (int i = 0; i < 2; ++i) {
                 // The draw node is left empty, so no pixel passes the stencil. The plain clipper
                 // at x 0 then shows nothing, and the inverted one at x 100 shows its whole layer.
                 CCClippingNode* clipper = CCClippingNode::create(CCDrawNode::create());
                 clipper->setInverted(i == 1);
                 clipper->setPosition(CCPoint(100 * i, 0));
                 s->addChild(clipper);
                 t.layer(clipper, kRed, 0, 0, 50, 50);
             }
         },
         {{25, 25, kBlack, 0}, {125, 25, kRed, 0}}},
        {"an alpha threshold keeps only the stencil's solid pixels; at 1 the whole quad counts",
         [](RenderProbesTest& t, CCScene* s) {
             // Left half transparent, right half solid.
             const std::string mask = t.picture("mask.png", {{kClear, kWhite}}, 20);
             for (int i = 0; i < 2; ++i) {
                 CCClippingNode* clipper = CCClippingNode::create(CCSprite::create(mask.c_str()));
                 // At 0.5 the mask's transparent pixels are dropped from the stencil; at 1 alpha
                 // is not tested, so they count as well. The mask is 40 wide and centred on the
                 // clipper: the first covers 80 to 119 with its solid half from 100, the second
                 // covers 180 to 219 entirely.
                 clipper->setAlphaThreshold(i == 0 ? 0.5f : 1.0f);
                 clipper->setPosition(CCPoint(100 + 100 * i, 100));
                 s->addChild(clipper);
                 CCLayerColor* content = CCLayerColor::create(kGreen, 100, 100);
                 // Centres the content on the mask and lets it reach past it on every side, so the
                 // visible edges are the stencil's. The two contents, 50 to 149 and 150 to 249, do
                 // not overlap.
                 content->setPosition(CCPoint(-50, -50));
                 clipper->addChild(content);
             }
         },
         {{95, 100, kBlack, 0}, {105, 100, kGreen, 0}, {195, 100, kGreen, 0}, {205, 100, kGreen, 0},
          {175, 100, kBlack, 0}}},
        {"a progress bar at 25% fills a quarter from its midpoint side",
         [](RenderProbesTest& t, CCScene* s) {
             CCProgressTimer* bar = CCProgressTimer::create(CCSprite::create(t.solid("bar.png", 100, 10, kWhite).c_str()));
             bar->setType(kCCProgressTimerTypeBar);
             // The bar grows from its midpoint, here the left edge, and the change rate below lets
             // only its width follow the percentage. A quarter of 100 pixels fills 0 to 24, so 25
             // is the first black one.
             bar->setMidpoint(CCPoint(0, 0.5f));
             bar->setBarChangeRate(CCPoint(1, 0));
             bar->setPercentage(25);
             // Half the picture's size, which puts its bottom-left corner at the origin and makes
             // a probe's x the bar's own pixel column.
             bar->setPosition(CCPoint(50, 5));
             s->addChild(bar);
         },
         {{0, 5, kWhite, 0}, {24, 5, kWhite, 0}, {25, 5, kBlack, 0}, {99, 5, kBlack, 0}}},
        {"a radial timer at 25% sweeps the quarter from twelve to three o'clock",
         [](RenderProbesTest& t, CCScene* s) {
             CCProgressTimer* radial =
                 CCProgressTimer::create(CCSprite::create(t.solid("disc.png", 100, 100, kWhite).c_str()));
             // No type is set because a progress timer starts out radial, sweeping clockwise about
             // its centre. The four probes lie in the middle of the four quarters of the disc, and
             // only the upper right one is filled.
             radial->setPercentage(25);
             radial->setPosition(CCPoint(200, 200));
             s->addChild(radial);
         },
         {{225, 225, kWhite, 0}, {175, 225, kBlack, 0}, {225, 175, kBlack, 0}, {175, 175, kBlack, 0}}},
        {"a scale-9 sprite keeps its caps and stretches its middle",
         [](RenderProbesTest& t, CCScene* s) {
             // 4-pixel red frame around a green middle.
             std::vector<std::vector<ccColor4B>> rows(12, std::vector<ccColor4B>(12, kRed));
             for (int y = 4; y < 8; ++y) {
                 for (int x = 4; x < 8; ++x) rows[y][x] = kGreen;
             }
             const std::string frame = t.picture("frame.png", rows);
             // The rectangle marks the part that stretches, columns and rows 4 to 7, leaving caps
             // of 4 pixels all round.
             extension::CCScale9Sprite* nine = extension::CCScale9Sprite::create(CCRect(4, 4, 4, 4), frame.c_str());
             // The caps keep their 4 pixels, so the middle becomes 32 x 12. Placed from (10, 10),
             // the sprite covers x 10 to 49 and y 10 to 29, with green from 14 to 45 across and 14
             // to 25 up.
             nine->setPreferredSize(CCSize(40, 20));
             nine->setAnchorPoint(CCPointZero);
             nine->setPosition(CCPoint(10, 10));
             s->addChild(nine);
         },
         {{10, 10, kRed, 0}, {13, 13, kRed, 0}, {14, 14, kGreen, 0}, {30, 20, kGreen, 0}, {45, 25, kGreen, 0},
          {46, 25, kRed, 0}, {49, 29, kRed, 0}, {50, 29, kBlack, 0}}},
        {"an atlas label draws its characters' cells",
         [](RenderProbesTest& t, CCScene* s) {
             const std::string map = t.picture("digits.png", {{kRed, kGreen, kBlue}}, 4);
             // A character's cell is its distance from '0', so "210" picks the third, second and
             // first cells: blue at x 0 to 3, green at 4 to 7, red at 8 to 11. The text runs
             // backwards so that drawing the map as it stands would fail.
             CCLabelAtlas* label = CCLabelAtlas::create("210", map.c_str(), 4, 4, '0');
             label->setPosition(CCPoint(0, 0));
             s->addChild(label);
         },
         {{1, 1, kBlue, 0}, {5, 1, kGreen, 0}, {9, 1, kRed, 0}, {13, 1, kBlack, 0}}},
        {"a layout's gradient runs from the start colour to where its vector points",
         [](RenderProbesTest&, CCScene* s) {
             ui::Layout* panel = ui::Layout::create();
             panel->setSize(CCSize(100, 100));
             panel->setBackGroundColorType(ui::LAYOUT_COLOR_GRADIENT);
             panel->setBackGroundColor(ccc3(255, 0, 0), ccc3(0, 0, 255));
             // The vector points down, so red starts at the top and blue ends at the bottom. At y
             // 99 the pixel's centre is half a pixel below the top, about 1 of 255 short of full
             // red, hence the tolerance.
             panel->setBackGroundColorVector(CCPoint(0, -1));
             s->addChild(panel);
         },
         {{50, 99, ccc4(255, 0, 0, 255), 3}, {50, 0, ccc4(0, 0, 255, 255), 3}, {50, 50, ccc4(127, 0, 127, 255), 3}}},
        {"a clipping layout cuts its children to its area",
         [](RenderProbesTest&, CCScene* s) {
             ui::Layout* panel = ui::Layout::create();
             panel->setSize(CCSize(50, 50));
             panel->setClippingEnabled(true);
             panel->setPosition(CCPoint(10, 10));
             s->addChild(panel);
             CCLayerColor* content = CCLayerColor::create(kRed, 100, 100);
             // The content is a plain node and not a widget, so it goes in through addNode. It
             // would reach 109 on both axes; the panel's area ends at 59.
             panel->addNode(content);
          },
         {{30, 30, kRed, 0}, {59, 59, kRed, 0}, {61, 30, kBlack, 0}, {30, 61, kBlack, 0}}},
        {"a scroll view shows its container only inside its view",
         [](RenderProbesTest&, CCScene* s) {
             extension::CCScrollView* view = extension::CCScrollView::create(CCSize(50, 50));
             view->setPosition(CCPoint(10, 10));
             s->addChild(view);
             // The content goes into the container the view made for itself. At 200 x 200 it is
             // larger than the view both ways, so the right and top edges are both tested.
             view->getContainer()->addChild(CCLayerColor::create(kRed, 200, 200));
         },
         {{30, 30, kRed, 0}, {59, 59, kRed, 0}, {61, 30, kBlack, 0}, {30, 61, kBlack, 0}}},
        {"a scissor box set in a visit cuts what is drawn inside it",
         [](RenderProbesTest& t, CCScene* s) {
             glEnable(GL_SCISSOR_TEST);
             // Set while the scene is built and still in force when check renders it. The box is
             // in frame pixels from the bottom-left corner, so the layer is cut from x 20 on.
             glScissor(0, 0, 20, 20);
             t.layer(s, kRed, 0, 0, 50, 50);
         },
         {{10, 10, kRed, 0}, {30, 10, kBlack, 0}}},
    };
    for (const ProbeCase& probeCase : cases) {
        check(probeCase);
        // Runs after every case, whether or not it set a box, so that one left on cannot cut a
        // later scene down to 20 x 20 pixels.
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
