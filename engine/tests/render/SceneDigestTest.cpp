// The digest of what a render would paint: equal for the same picture however often it is taken, other
// after any change a player could see (a place, a picture, a text, a colour, an opacity, a clip, a
// progress's share), and the same after a change nobody sees; the fills it lists tell where to draw again.

#include "CCClippingNode.h"
#include "CCDrawNode.h"
#include "CCDrawingLibraries.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCPlatformMacros.h"
#include "CCProgressTimer.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "RenderFixture.h"

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

class SceneDigestTest : public RenderTest
{
public:
    // A scene of a picture with a thick line beside it, a text, a coloured layer, a bar-shaped progress and a clipped picture.
    void build()
    {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(960, 640, kResolutionNoBorder);
        m_pScene = CCScene::create();
        m_pLayer = CCLayerColor::create(ccc4(20, 40, 60, 255), 300, 200);
        m_pScene->addChild(m_pLayer);
        m_pSprite = CCSprite::create(picture("rg.png", {{kRed, kGreen}, {kBlue, kWhite}}, 8).c_str());
        m_pSprite->setPosition(CCPoint(100, 100));
        m_pScene->addChild(m_pSprite);
        // A thick line beside the picture: its width, not its path, reaches into the picture's box.
        CCDrawNode* pLine = CCDrawNode::create();
        pLine->drawSegment(CCPoint(80, 60), CCPoint(80, 140), 16, ccc4f(1, 1, 0, 1));
        m_pScene->addChild(pLine);
        m_strOther = solid("blue.png", 16, 16, kBlue);
        m_pLabel = CCLabelTTF::create("Arena", "Arial", 20);
        m_pLabel->setPosition(CCPoint(200, 300));
        m_pScene->addChild(m_pLabel);
        m_pBar = CCProgressTimer::create(CCSprite::create(solid("bar.png", 100, 10, kGreen).c_str()));
        m_pBar->setType(kCCProgressTimerTypeBar);
        m_pBar->setMidpoint(CCPoint(0, 0));
        m_pBar->setBarChangeRate(CCPoint(1, 0));
        m_pBar->setPercentage(40);
        m_pBar->setPosition(CCPoint(300, 50));
        m_pScene->addChild(m_pBar);
        CCDrawNode* pStencil = CCDrawNode::create();
        CCPoint box[] = {CCPoint(0, 0), CCPoint(40, 0), CCPoint(40, 40), CCPoint(0, 40)};
        pStencil->drawPolygon(box, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
        m_pClipper = CCClippingNode::create(pStencil);
        m_pClipper->setPosition(CCPoint(400, 400));
        m_pClipped = CCSprite::create("rg.png");
        m_pClipper->addChild(m_pClipped);
        m_pScene->addChild(m_pClipper);
        m_harness.runScene(m_pScene);
    }

    CCScene* m_pScene = nullptr;
    CCLayerColor* m_pLayer = nullptr;
    CCSprite* m_pSprite = nullptr;
    std::string m_strOther;
    CCLabelTTF* m_pLabel = nullptr;
    CCProgressTimer* m_pBar = nullptr;
    CCClippingNode* m_pClipper = nullptr;
    CCSprite* m_pClipped = nullptr;
};

TEST_F(SceneDigestTest, EveryChangeAPlayerSeesChangesTheDigestAndNothingElseDoes)
{
    struct Case
    {
        const char* what;
        std::function<void(SceneDigestTest&)> change;
        bool seen;
    };
    const Case cases[] = {
        {"a picture moved", [](SceneDigestTest& t) { t.m_pSprite->setPosition(CCPoint(101, 100)); }, true},
        {"a picture scaled", [](SceneDigestTest& t) { t.m_pSprite->setScale(1.5f); }, true},
        {"a picture hidden", [](SceneDigestTest& t) { t.m_pSprite->setVisible(false); }, true},
        {"a picture faded", [](SceneDigestTest& t) { t.m_pSprite->setOpacity(128); }, true},
        {"a picture tinted", [](SceneDigestTest& t) { t.m_pSprite->setColor(ccc3(255, 0, 0)); }, true},
        {"a picture flipped", [](SceneDigestTest& t) { t.m_pSprite->setFlipX(true); }, true},
        {"another picture",
         [](SceneDigestTest& t) { t.m_pSprite->setTexture(CCSprite::create(t.m_strOther.c_str())->getTexture()); },
         true},
        {"a text rewritten", [](SceneDigestTest& t) { t.m_pLabel->setString("Arenb"); }, true},
        {"a text recoloured", [](SceneDigestTest& t) { t.m_pLabel->setFontFillColor(ccc3(200, 0, 0)); }, true},
        {"a layer recoloured", [](SceneDigestTest& t) { t.m_pLayer->setColor(ccc3(21, 40, 60)); }, true},
        {"a bar's share", [](SceneDigestTest& t) { t.m_pBar->setPercentage(41); }, true},
        {"a clip moved", [](SceneDigestTest& t) { t.m_pClipper->setPosition(CCPoint(402, 400)); }, true},
        {"a picture moved in its clip", [](SceneDigestTest& t) { t.m_pClipped->setPosition(CCPoint(3, 0)); }, true},
        {"two pictures swapped in order", [](SceneDigestTest& t) { t.m_pSprite->setZOrder(-1); }, true},
        {"the same text set again", [](SceneDigestTest& t) { t.m_pLabel->setString("Arena"); }, false},
        {"the same place set again", [](SceneDigestTest& t) { t.m_pSprite->setPosition(CCPoint(100, 100)); }, false},
        {"a node that draws nothing added", [](SceneDigestTest& t) { t.m_pScene->addChild(CCNode::create()); }, false},
        // Last: these change the cached texture the scene is built with.
        {"another picture in the same texture",
         [](SceneDigestTest& t) {
             t.m_pSprite->getTexture()->initWithImageFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(
                 t.m_strOther.c_str()));
         },
         true},
        {"a picture's smoothing", [](SceneDigestTest& t) { t.m_pSprite->getTexture()->setAliasTexParameters(); }, true},
    };
    for (const Case& c : cases) {
        build();
        std::vector<CCDrawnFill> fillsBefore;
        CCRenderImage image = CCOffscreenRenderer::renderScene();
        CCOffscreenRenderer::sceneDigest(&fillsBefore);
        const std::uint64_t before = CCOffscreenRenderer::sceneDigest();
        ASSERT_NE(0u, before);
        EXPECT_EQ(before, CCOffscreenRenderer::sceneDigest()) << c.what << ": the digest of an unchanged scene moved";
        c.change(*this);
        const std::uint64_t after = CCOffscreenRenderer::sceneDigest();
        if (c.seen) {
            EXPECT_NE(before, after) << c.what << " left the digest as it was";
        } else {
            EXPECT_EQ(before, after) << c.what << " changed the digest";
        }
        // Drawing again only where changed fills were or are gives the picture a whole render gives.
        // What each node painted, so that the render in boxes leaves out the nodes outside them.
        std::vector<CCDrawnFill> fillsAfter;
        std::vector<CCNodeReach> reach;
        EXPECT_EQ(after, CCOffscreenRenderer::sceneDigest(&fillsAfter, &reach)) << c.what;
        const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
        const std::vector<CCPixelBox> boxes = changedBoxes(fillsBefore, fillsAfter, static_cast<int>(frame.width),
                                                           static_cast<int>(frame.height), 4);
        EXPECT_EQ(c.seen, !boxes.empty()) << c.what;
        long changed = 0;
        for (const CCPixelBox& box : boxes) changed += box.area();
        EXPECT_LT(changed, frame.width * frame.height / 4) << c.what << ": more was drawn again than changed";
        CCRenderImage withoutReach = image;
        ASSERT_TRUE(CCOffscreenRenderer::renderSceneInBoxes(image, boxes, &reach)) << c.what;
        const CCRenderImage whole = CCOffscreenRenderer::renderScene();
        EXPECT_TRUE(image == whole) << c.what << ": the boxes missed a change";
        ASSERT_TRUE(CCOffscreenRenderer::renderSceneInBoxes(withoutReach, boxes)) << c.what;
        EXPECT_TRUE(withoutReach == whole) << c.what << ": the boxes missed a change (every node visited)";
    }
}

// A picture going back and forth: the boxes it leaves and enters show the same again and again, and from
// the third time on are copied from what was kept; the frame then is what a whole render draws. What
// differs in a box (a tint) is drawn, not copied.
TEST_F(SceneDigestTest, BoxesShowingTheSameAgainAreCopiedFromWhatWasKept)
{
    build();
    const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    CCBoxPictures kept(1u << 20);
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    std::vector<CCDrawnFill> shown;
    CCOffscreenRenderer::sceneDigest(&shown);
    // As the window draws a frame: kept boxes copied, the others drawn and offered to be kept.
    std::size_t drawnBoxes = 0;
    const auto drawFrame = [&](const char* what) {
        drawnBoxes = 0;
        std::vector<CCDrawnFill> fills;
        std::vector<CCNodeReach> reach;
        CCOffscreenRenderer::sceneDigest(&fills, &reach);
        const std::vector<CCPixelBox> boxes =
            changedBoxes(shown, fills, static_cast<int>(frame.width), static_cast<int>(frame.height), 4);
        const int copied = kept.update(image, boxes, fills, [&](const std::vector<CCPixelBox>& drawn) {
            drawnBoxes = drawn.size();
            return CCOffscreenRenderer::renderSceneInBoxes(image, drawn, &reach);
        });
        EXPECT_LE(0, copied) << what;
        shown.swap(fills);
        EXPECT_TRUE(image == CCOffscreenRenderer::renderScene()) << what << ": the frame is not the scene's picture";
        return copied;
    };
    int copied = 0;
    for (int round = 0; round < 4; ++round) {
        m_pSprite->setPosition(CCPoint(160, 100));
        const int there = drawFrame("moved there");
        m_pSprite->setPosition(CCPoint(100, 100));
        const int back = drawFrame("moved back");
        // Seen once, then kept the second time: copied from the third.
        EXPECT_EQ(round >= 2, there > 0 && back > 0) << "round " << round;
        copied += there + back;
    }
    EXPECT_GT(copied, 0);
    EXPECT_GT(kept.count(), 0u);
    m_pSprite->setPosition(CCPoint(160, 100));
    m_pSprite->setColor(ccc3(255, 0, 0));
    // The box it left shows what it showed before; the one it comes to shows it tinted, drawn.
    EXPECT_EQ(1, drawFrame("moved there, tinted"));
    EXPECT_EQ(1u, drawnBoxes) << "a box that shows something else was copied";
}

// A node whose drawing leaves the render's context broken (restored more often than saved), as a faulty
// painter would.
class BreakingNode : public CCNode
{
public:
    CREATE_FUNC(BreakingNode);
    void draw() override
    {
        if (CCOffscreenRenderer* renderer = CCOffscreenRenderer::current())
            for (int i = 0; i < 3; ++i) drawLibs().cairo_restore(renderer->context());
    }
};

// Digests draw on a context kept from one to the next: one left broken by a digest is not kept, and the
// digests after it see the scene as before, changes included.
TEST_F(SceneDigestTest, ADigestAfterOneThatBrokeItsContextSeesTheSceneAsBefore)
{
    build();
    const std::uint64_t before = CCOffscreenRenderer::sceneDigest();
    BreakingNode* breaking = BreakingNode::create();
    m_pScene->addChild(breaking);
    CCOffscreenRenderer::sceneDigest();
    breaking->removeFromParent();
    EXPECT_EQ(before, CCOffscreenRenderer::sceneDigest());
    m_pSprite->setPosition(CCPoint(101, 100));
    const std::uint64_t moved = CCOffscreenRenderer::sceneDigest();
    EXPECT_NE(before, moved) << "a change after the broken digest went unseen";
    m_pSprite->setPosition(CCPoint(100, 100));
    EXPECT_EQ(before, CCOffscreenRenderer::sceneDigest());
}

// A scene nested a few levels deep, digested as the window does every frame: a subtree in which nothing
// changed is taken from what the digest before recorded without being entered, and each change anywhere
// under it, or above it, gives the digest and fills a digest entering every node gives, and the picture
// of a whole render when drawn in boxes.
// Places its children from a point of its own, as a widget does from its anchor: moving that point moves
// them while its own place stays.
class PlacingNode : public CCNode
{
public:
    CREATE_FUNC(PlacingNode);
    void setChildOrigin(const CCPoint& origin)
    {
        m_origin = origin;
        markDrawnChange();
    }

protected:
    CCPoint getChildPositionOrigin(CCNode*) override { return m_origin; }

private:
    CCPoint m_origin;
};

class StillSubtreeTest : public RenderTest
{
public:
    void build()
    {
        m_pScene = CCScene::create();
        m_pPanel = CCNode::create();
        m_pPanel->setPosition(CCPoint(50, 50));
        m_pScene->addChild(m_pPanel);
        m_pInner = CCNode::create();
        m_pInner->setPosition(CCPoint(20, 10));
        m_pPanel->addChild(m_pInner);
        m_pSprite = CCSprite::create(picture("rg.png", {{kRed, kGreen}, {kBlue, kWhite}}, 8).c_str());
        m_pSprite->setPosition(CCPoint(40, 40));
        m_pInner->addChild(m_pSprite);
        m_pLabel = CCLabelTTF::create("Arena", "Arial", 20);
        m_pLabel->setPosition(CCPoint(60, 120));
        m_pInner->addChild(m_pLabel);
        m_strOther = solid("blue.png", 16, 16, kBlue);
        m_pBar = CCProgressTimer::create(CCSprite::create(picture("bar.png", {{kGreen, kRed}}, 10).c_str()));
        m_pBar->setType(kCCProgressTimerTypeBar);
        m_pBar->setMidpoint(CCPoint(0, 0));
        m_pBar->setBarChangeRate(CCPoint(1, 0));
        m_pBar->setPercentage(60);
        m_pBar->setPosition(CCPoint(300, 50));
        m_pPanel->addChild(m_pBar);
        m_pStencil = CCDrawNode::create();
        square(40);
        m_pClipper = CCClippingNode::create(m_pStencil);
        m_pClipper->setPosition(CCPoint(400, 300));
        m_pClipper->addChild(CCSprite::create("rg.png"));
        m_pScene->addChild(m_pClipper);
        m_pPlacing = PlacingNode::create();
        m_pPlacing->setPosition(CCPoint(600, 400));
        m_pPlacing->addChild(CCSprite::create("rg.png"));
        m_pScene->addChild(m_pPlacing);
        m_harness.runScene(m_pScene);
    }

    void square(float side)
    {
        m_pStencil->clear();
        CCPoint box[] = {CCPoint(0, 0), CCPoint(side, 0), CCPoint(side, side), CCPoint(0, side)};
        m_pStencil->drawPolygon(box, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    }

    CCScene* m_pScene = nullptr;
    CCNode* m_pPanel = nullptr;
    CCNode* m_pInner = nullptr;
    CCSprite* m_pSprite = nullptr;
    CCLabelTTF* m_pLabel = nullptr;
    std::string m_strOther;
    CCProgressTimer* m_pBar = nullptr;
    CCDrawNode* m_pStencil = nullptr;
    CCClippingNode* m_pClipper = nullptr;
    PlacingNode* m_pPlacing = nullptr;
};

TEST_F(StillSubtreeTest, AStillSubtreeIsTakenAsRecordedAndEveryChangeUnderOrAboveItIsSeen)
{
    struct Case
    {
        const char* what;
        std::function<void(StillSubtreeTest&)> change;
        bool seen;
        // Whether subtrees are still taken as recorded after it (not when every picture may look otherwise).
        bool taken = true;
    };
    const Case cases[] = {
        {"a still subtree's parent moved", [](StillSubtreeTest& t) { t.m_pPanel->setPosition(CCPoint(52, 50)); }, true},
        {"a still subtree's parent turned", [](StillSubtreeTest& t) { t.m_pPanel->setRotation(10); }, true},
        {"a text rewritten deep inside", [](StillSubtreeTest& t) { t.m_pLabel->setString("Arenb"); }, true},
        {"a picture added deep inside",
         [](StillSubtreeTest& t) { t.m_pInner->addChild(CCSprite::create(t.m_strOther.c_str())); }, true},
        {"a picture taken away deep inside", [](StillSubtreeTest& t) { t.m_pInner->removeChild(t.m_pSprite); }, true},
        {"a picture hidden deep inside", [](StillSubtreeTest& t) { t.m_pSprite->setVisible(false); }, true},
        {"a picture shown in another part of its texture",
         [](StillSubtreeTest& t) { t.m_pSprite->setTextureRect(CCRect(0, 0, 8, 8)); }, true},
        {"a picture tinted deep inside", [](StillSubtreeTest& t) { t.m_pSprite->setColor(ccc3(255, 0, 0)); }, true},
        {"a picture put behind its sibling", [](StillSubtreeTest& t) { t.m_pLabel->setZOrder(-1); }, true},
        {"a bar's own picture flipped", [](StillSubtreeTest& t) { t.m_pBar->getSprite()->setFlipX(true); }, true},
        {"a stencil reshaped", [](StillSubtreeTest& t) { t.square(30); }, true},
        {"the point children are placed from", [](StillSubtreeTest& t) { t.m_pPlacing->setChildOrigin(CCPoint(5, 0)); },
         true},
        {"a picture's smoothing", [](StillSubtreeTest& t) { t.m_pSprite->getTexture()->setAliasTexParameters(); }, true,
         false},
        {"the same place set again", [](StillSubtreeTest& t) { t.m_pInner->setPosition(CCPoint(20, 10)); }, false},
        // Above every node: the scene itself, and the view placing the scene in the frame (every node
        // moves with them, so nothing is taken then).
        {"the scene itself moved", [](StillSubtreeTest& t) { t.m_pScene->setPosition(CCPoint(3, 0)); }, true, false},
        {"the scene hidden", [](StillSubtreeTest& t) { t.m_pScene->setVisible(false); }, true, false},
        {"the view placing the scene otherwise",
         [](StillSubtreeTest&) {
             CCEGLView::sharedOpenGLView()->setDesignResolutionSize(1000, 640, kResolutionShowAll);
         },
         true, false},
    };
    const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    for (const Case& c : cases) {
        build();
        CCRenderImage image = CCOffscreenRenderer::renderScene();
        std::vector<CCDrawnFill> shown;
        std::vector<CCNodeReach> reach;
        const std::uint64_t before = CCOffscreenRenderer::sceneDigest(&shown, &reach);
        // Nothing changed: the whole scene is taken as recorded.
        EXPECT_EQ(before, CCOffscreenRenderer::sceneDigest(&shown, &reach)) << c.what;
        EXPECT_EQ(0u, CCOffscreenRenderer::nodesEnteredByLastDigest()) << c.what << ": a still scene was entered";
        c.change(*this);
        std::vector<CCDrawnFill> fills;
        const std::uint64_t after = CCOffscreenRenderer::sceneDigest(&fills, &reach);
        const std::size_t enteredNow = CCOffscreenRenderer::nodesEnteredByLastDigest();
        std::vector<CCDrawnFill> entered;
        EXPECT_EQ(after, CCOffscreenRenderer::sceneDigest(&entered)) << c.what << ": what was taken is out of date";
        if (c.taken) {
            EXPECT_LT(enteredNow, CCOffscreenRenderer::nodesEnteredByLastDigest()) << c.what << ": nothing was taken";
        }
        ASSERT_EQ(entered.size(), fills.size()) << c.what;
        for (std::size_t i = 0; i < fills.size(); ++i) {
            EXPECT_EQ(entered[i].digest, fills[i].digest) << c.what << ", fill " << i;
            EXPECT_EQ(entered[i].box.left, fills[i].box.left) << c.what << ", fill " << i;
            EXPECT_EQ(entered[i].box.bottom, fills[i].box.bottom) << c.what << ", fill " << i;
        }
        EXPECT_EQ(c.seen, before != after) << c.what;
        const std::vector<CCPixelBox> boxes =
            changedBoxes(shown, fills, static_cast<int>(frame.width), static_cast<int>(frame.height), 4);
        EXPECT_EQ(c.seen, !boxes.empty()) << c.what;
        ASSERT_TRUE(CCOffscreenRenderer::renderSceneInBoxes(image, boxes, &reach)) << c.what;
        EXPECT_TRUE(image == CCOffscreenRenderer::renderScene()) << c.what << ": the boxes missed a change";
        // And still again after it, once the pictures drawn are decoded (a subtree painting one that is not
        // is entered until it is).
        EXPECT_EQ(after, CCOffscreenRenderer::sceneDigest(&fills, &reach)) << c.what;
        EXPECT_EQ(after, CCOffscreenRenderer::sceneDigest(&fills, &reach)) << c.what;
        EXPECT_EQ(0u, CCOffscreenRenderer::nodesEnteredByLastDigest()) << c.what;
    }
}

// A subtree turning every frame (a tilting button) is entered each digest; once it stands still it is
// taken as recorded again. Every digest on the way equals one entering every node, fill for fill, and
// the boxes drawn from it equal a whole render.
TEST_F(StillSubtreeTest, ASubtreeChangingEveryFrameIsSeenEachFrameAndTakenAgainOnceStill)
{
    build();
    // A panel of many pictures around the turning one, as on a screen: too many to copy every frame.
    for (int i = 0; i < 40; ++i) {
        CCSprite* pTile = CCSprite::create(m_strOther.c_str());
        pTile->setPosition(CCPoint(static_cast<float>(20 * (i % 10)), static_cast<float>(200 + 20 * (i / 10))));
        m_pPanel->addChild(pTile);
    }
    const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    std::vector<CCDrawnFill> shown;
    std::vector<CCNodeReach> reach;
    CCOffscreenRenderer::sceneDigest(&shown, &reach);
    // Gives the number of nodes the window's digest entered.
    const auto expectSameAsEntered = [&](const std::string& what) -> std::size_t {
        std::vector<CCDrawnFill> fills;
        const std::uint64_t taken = CCOffscreenRenderer::sceneDigest(&fills, &reach);
        const std::size_t nodesEntered = CCOffscreenRenderer::nodesEnteredByLastDigest();
        std::vector<CCDrawnFill> entered;
        EXPECT_EQ(CCOffscreenRenderer::sceneDigest(&entered), taken) << what;
        EXPECT_EQ(entered.size(), fills.size()) << what;
        for (std::size_t i = 0; i < fills.size() && i < entered.size(); ++i) {
            EXPECT_EQ(entered[i].digest, fills[i].digest) << what << ", fill " << i;
            EXPECT_EQ(entered[i].box.left, fills[i].box.left) << what << ", fill " << i;
            EXPECT_EQ(entered[i].box.top, fills[i].box.top) << what << ", fill " << i;
        }
        const std::vector<CCPixelBox> boxes =
            changedBoxes(shown, fills, static_cast<int>(frame.width), static_cast<int>(frame.height), 4);
        EXPECT_TRUE(CCOffscreenRenderer::renderSceneInBoxes(image, boxes, &reach)) << what;
        EXPECT_TRUE(image == CCOffscreenRenderer::renderScene()) << what << ": the boxes missed a change";
        shown.swap(fills);
        return nodesEntered;
    };
    // Turning, with a text inside changing now and then, and then a frame where only the text changes.
    for (int turn = 1; turn <= 5; ++turn) {
        m_pInner->setRotation(3.0f * turn);
        if (turn == 3) m_pLabel->setString("Arenb");
        expectSameAsEntered("turn " + std::to_string(turn));
    }
    m_pLabel->setString("Arenc");
    expectSameAsEntered("the text changed after the turns");
    // Still: the first digest may enter it once more, the one after takes it all as recorded.
    expectSameAsEntered("the first still frame");
    EXPECT_EQ(0u, expectSameAsEntered("the second still frame"));
    // And a change after that is seen again.
    m_pSprite->setColor(ccc3(255, 0, 0));
    EXPECT_LT(0u, expectSameAsEntered("a picture tinted after standing still"));
}

// Changed fills far apart are drawn in boxes of their own, up to the number asked for; beyond it the
// boxes join where that adds the least area.
TEST(ChangedBoxesTest, BoxesOfChangedFillsJoinWhenTheyTouchOrAreTooMany)
{
    const auto fill = [](std::uint64_t digest, int left, int top) {
        return CCDrawnFill{digest, {left, top, left + 10, top + 10}};
    };
    const auto lefts = [](const std::vector<CCPixelBox>& boxes) {
        std::vector<std::pair<int, int>> spans;
        for (const CCPixelBox& box : boxes) spans.emplace_back(box.left, box.right);
        return spans;
    };
    const std::vector<CCDrawnFill> before = {fill(1, 0, 0), fill(2, 100, 0), fill(3, 0, 100), fill(4, 300, 300)};
    std::vector<CCDrawnFill> after = before;
    EXPECT_TRUE(changedBoxes(before, after, 960, 640, 4).empty());
    // One fill moved a little (its two boxes touch), one far.
    after[1] = fill(5, 105, 0);
    after[3] = fill(6, 500, 300);
    using Spans = std::vector<std::pair<int, int>>;
    EXPECT_EQ(lefts(changedBoxes(before, after, 960, 640, 4)), (Spans{{100, 115}, {300, 310}, {500, 510}}));
    EXPECT_EQ(lefts(changedBoxes(before, after, 960, 640, 2)), (Spans{{100, 115}, {300, 510}}));
    const std::vector<CCPixelBox> one = changedBoxes(before, after, 960, 640, 1);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ(0, one[0].top);
    EXPECT_EQ(310, one[0].bottom);
    // A fill added: those between the equal beginning and end changed; what lies past the frame is cut.
    after = before;
    after.insert(after.begin() + 2, fill(7, 955, 635));
    const std::vector<CCPixelBox> added = changedBoxes(before, after, 960, 640, 4);
    ASSERT_EQ(1u, added.size());
    EXPECT_EQ(Spans{std::make_pair(955, 960)}, lefts(added));
    EXPECT_EQ(640, added[0].bottom);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
