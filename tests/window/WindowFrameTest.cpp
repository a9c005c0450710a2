// The window shows the engine's frame as the off-screen render draws it: a capture of the window, read
// back from the display, equals the render of the same frame, and follows the next frame.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "CCOffscreenRenderer.h"
#include "CCPixelsAhead.h"
#include "CCTexturePixels.h"
#include "Common/Common.h"
#include "DesktopWindow.h"
#include "TestPaths.h"
#include "VirtualDisplay.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "support/RenderChecks.h"
#include "testing/Harness.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

using windowtest::kHeight;
using windowtest::kTitle;
using windowtest::kWidth;
// Channel steps a copy may round by, and pixels allowed past them: none are expected.
const int kTolerance = 2;
const int kPixelsAllowed = kWidth * kHeight / 1000;

class WindowFrameTest : public ::testing::Test
{
protected:
    WindowFrameTest() : m_display(kWidth, kHeight, m_harness.writablePath() + "xvfb.log")
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    }

    void SetUp() override
    {
        if (!m_display.isRunning()) GTEST_SKIP() << "the window cannot be tested: " << m_display.whyNot();
        setenv("DISPLAY", m_display.name().c_str(), 1);
        std::string strWhy;
        m_pWindow = DesktopWindow::open(kWidth, kHeight, strWhy);
        ASSERT_NE(nullptr, m_pWindow) << strWhy;
        m_window = m_display.findWindow(kTitle);
        ASSERT_NE(0ul, m_window) << "no window titled " << kTitle << " on " << m_display.name();
    }

    void TearDown() override
    {
        m_pWindow.reset();
        unsetenv("DISPLAY");
    }

    // Shows the running scene's frame and waits (bounded) until the display shows it; the capture.
    CCRenderImage showAndCapture(const CCRenderImage& frame)
    {
        CCRenderImage shown;
        for (int nTry = 0; nTry < 100; ++nTry) {
            m_pWindow->showFrame();
            shown = m_display.capture(m_window, kWidth, kHeight);
            if (windowtest::countDifferentPixels(frame, shown, kTolerance) <= kPixelsAllowed) break;
        }
        return shown;
    }

    // A screen of one colour, running and drawn in the window.
    CCScene* showPlainScreen()
    {
        CCScene* pScene = CCScene::create();
        pScene->addChild(CCLayerColor::create(ccc4(20, 40, 60, 255), kWidth, kHeight));
        m_harness.runScene(pScene);
        m_pWindow->showFrame();
        return pScene;
    }

    cocos2d::testing::Harness m_harness;
    windowtest::VirtualDisplay m_display;
    std::unique_ptr<DesktopWindow> m_pWindow;
    unsigned long m_window = 0;
};

TEST_F(WindowFrameTest, TheWindowShowsTheOffScreenRenderOfTheFrame)
{
    ui::Widget* pLayout = GUIReader::shareReader()->widgetFromJsonFile((uiPath + "login2/login.ExportJson").c_str());
    ASSERT_NE(nullptr, pLayout);
    ui::TouchGroup* pGroup = ui::TouchGroup::create();
    pGroup->addWidget(pLayout);
    CCScene* pScene = CCScene::create();
    pScene->addChild(pGroup);
    m_harness.runScene(pScene);

    const CCRenderImage frame = CCOffscreenRenderer::renderScene();
    const CCRenderImage shown = showAndCapture(frame);
    testsupport::keepPicture(shown, GAME_WINDOW_FOLDER, "frame-window.png");
    testsupport::keepPicture(frame, GAME_WINDOW_FOLDER, "frame-render.png");
    EXPECT_LE(windowtest::countDifferentPixels(frame, shown, kTolerance), kPixelsAllowed)
        << "the window and the render differ; both are in " << GAME_WINDOW_FOLDER;

    // The next frame replaces it: a band of colour over the board.
    CCLayerColor* pBand = CCLayerColor::create(ccc4(200, 40, 90, 255), 400, 120);
    pBand->setPosition(ccp(100, 200));
    pScene->addChild(pBand);
    const CCRenderImage next = CCOffscreenRenderer::renderScene();
    ASSERT_GT(windowtest::countDifferentPixels(frame, next, kTolerance), kPixelsAllowed);
    EXPECT_LE(windowtest::countDifferentPixels(next, showAndCapture(next), kTolerance), kPixelsAllowed);
}

// An idle window draws nothing new: the frame is drawn when the picture changes, and only where it changed.
TEST_F(WindowFrameTest, TheWindowDrawsAFrameOnlyWhenThePictureChanges)
{
    CCScene* pScene = CCScene::create();
    CCLayerColor* pBand = CCLayerColor::create(ccc4(200, 40, 90, 255), 400, 120);
    pBand->setPosition(ccp(100, 200));
    pScene->addChild(pBand);
    m_harness.runScene(pScene);

    m_pWindow->showFrame();
    EXPECT_EQ(1u, m_pWindow->getFramesDrawn());
    for (int nFrame = 0; nFrame < 10; ++nFrame) {
        m_harness.advance(1.0 / 30);
        m_pWindow->showFrame();
    }
    EXPECT_EQ(1u, m_pWindow->getFramesDrawn()) << "an unchanged picture was drawn again within the second";

    pBand->setPosition(ccp(110, 200));
    m_pWindow->showFrame();
    EXPECT_EQ(2u, m_pWindow->getFramesDrawn()) << "the moved band was not drawn";
    // Only where the band was and is: 410 x 120 points, a pixel more around.
    EXPECT_EQ(1u, m_pWindow->getWholeFramesDrawn());
    EXPECT_EQ(static_cast<unsigned long long>(kWidth * kHeight + 412 * 122), m_pWindow->getPixelsDrawn());
    const CCRenderImage moved = CCOffscreenRenderer::renderScene();
    EXPECT_LE(windowtest::countDifferentPixels(moved, showAndCapture(moved), kTolerance), kPixelsAllowed);

    for (int nFrame = 0; nFrame < 40; ++nFrame) {
        m_harness.advance(1.0 / 30);
        m_pWindow->showFrame();
    }
    EXPECT_EQ(2u, m_pWindow->getFramesDrawn()) << "an unchanged picture was drawn again";
    EXPECT_EQ(1u, m_pWindow->getWholeFramesDrawn());
}

// On a frame where nothing came in, SDL is not asked for events (it reads the display connection several
// times over), but at least every tenth frame for two seconds after the display last brought something or
// while text is typed, and every other second otherwise; a button pressed meanwhile reaches the window in
// the next frame all the same.
TEST_F(WindowFrameTest, SdlIsAskedForEventsOnlyWhenTheDisplayHasSome)
{
    CCScene* pScene = showPlainScreen();
    // What the window's opening brought (its showing, exposure, focus) is taken first.
    for (int nFrame = 0; nFrame < 10; ++nFrame) {
        ASSERT_TRUE(m_pWindow->takeInput());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const unsigned long nAskedBefore = m_pWindow->getTimesAskedForEvents();
    for (int nFrame = 0; nFrame < 30; ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_LE(m_pWindow->getTimesAskedForEvents() - nAskedBefore, 4u) << "SDL was asked on frames with nothing new";
    EXPECT_GE(m_pWindow->getTimesAskedForEvents() - nAskedBefore, 3u) << "SDL was not asked every tenth frame";
    // Left alone for two seconds' frames, the window asks SDL every other second only.
    for (int nFrame = 0; nFrame < 40; ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    const unsigned long nQuiet = m_pWindow->getTimesAskedForEvents();
    for (int nFrame = 0; nFrame < 59; ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_LE(m_pWindow->getTimesAskedForEvents() - nQuiet, 1u) << "SDL was asked often on a window left alone";
    for (int nFrame = 0; nFrame < 61; ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_GE(m_pWindow->getTimesAskedForEvents() - nQuiet, 1u) << "SDL was not asked every other second";
    // While a text box has the keyboard (an input method's text comes through SDL alone), every tenth frame.
    CCTextFieldTTF* pField = CCTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 20);
    pScene->addChild(pField);
    ASSERT_TRUE(pField->attachWithIME());
    const unsigned long nTyping = m_pWindow->getTimesAskedForEvents();
    for (int nFrame = 0; nFrame < 60; ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_GE(m_pWindow->getTimesAskedForEvents() - nTyping, 5u) << "SDL was asked seldom while text was typed";
    pField->detachWithIME();

    // Right after SDL was asked, the next frame is not asked but for what came in.
    const unsigned long nAsked = m_pWindow->getTimesAskedForEvents();
    for (int nFrame = 0; nFrame < 70 && m_pWindow->getTimesAskedForEvents() == nAsked; ++nFrame)
        ASSERT_TRUE(m_pWindow->takeInput());
    m_display.press(m_window, 200, 150);
    ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_TRUE(m_pWindow->isFingerDown()) << "a button pressed did not reach the window in the next frame";
    m_display.release(m_window, 200, 150);
    for (int nFrame = 0; nFrame < 5 && m_pWindow->isFingerDown(); ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
    EXPECT_FALSE(m_pWindow->isFingerDown());
}

// A frame handed over to the display flushes the connection, and a flush reads what already waits on it
// into the display library's queue: a button pressed just before such a frame reaches the window in the
// look after it all the same, frame after frame.
TEST_F(WindowFrameTest, AButtonPressedBeforeAFrameIsHandedOverReachesTheWindowAfterIt)
{
    CCScene* pScene = showPlainScreen();
    CCLayerColor* pMark = CCLayerColor::create(ccc4(200, 0, 0, 255), 20, 20);
    pScene->addChild(pMark);
    for (int nFrame = 0; nFrame < 10; ++nFrame) {
        ASSERT_TRUE(m_pWindow->takeInput());
        m_pWindow->showFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (int nPress = 1; nPress <= 5; ++nPress) {
        const unsigned long nDrawn = m_pWindow->getFramesDrawn();
        m_display.press(m_window, 200, 150);
        pMark->setPosition(CCPoint(10.0f * nPress, 0));
        m_pWindow->showFrame();
        ASSERT_EQ(nDrawn + 1, m_pWindow->getFramesDrawn()) << "press " << nPress << ": the moved mark was not drawn";
        ASSERT_TRUE(m_pWindow->takeInput());
        EXPECT_TRUE(m_pWindow->isFingerDown()) << "press " << nPress << " did not reach the window in the next look";
        m_display.release(m_window, 200, 150);
        for (int nFrame = 0; nFrame < 5 && m_pWindow->isFingerDown(); ++nFrame) ASSERT_TRUE(m_pWindow->takeInput());
        EXPECT_FALSE(m_pWindow->isFingerDown()) << "press " << nPress;
    }
}

// A node that counts the visits of its scene.
class VisitCounter : public CCNode
{
public:
    void visit() override
    {
        ++m_nVisits;
        CCNode::visit();
    }
    int m_nVisits = 0;
};

// The window's digest visits the scene every frame, so the director does not as well: a node that changed
// is walked once a frame, one in a subtree that stayed still not at all (the digest takes what it recorded
// of it), and by the director again once the window is gone.
TEST_F(WindowFrameTest, TheSceneIsVisitedOnceAFrame)
{
    CCScene* pScene = CCScene::create();
    VisitCounter* pCounter = new VisitCounter();
    pCounter->autorelease();
    pScene->addChild(pCounter);
    m_harness.runScene(pScene);
    m_pWindow->showFrame();
    for (int nFrame = 0; nFrame < 5; ++nFrame) {
        pCounter->m_nVisits = 0;
        pCounter->setPosition(CCPoint(static_cast<float>(nFrame + 1), 0));
        m_harness.advance(1.0 / 30);
        m_pWindow->showFrame();
        EXPECT_EQ(1, pCounter->m_nVisits) << "frame " << nFrame;
    }
    pCounter->m_nVisits = 0;
    m_harness.advance(1.0 / 30);
    m_pWindow->showFrame();
    EXPECT_EQ(0, pCounter->m_nVisits) << "a still scene was walked";
    m_pWindow.reset();
    pCounter->m_nVisits = 0;
    m_harness.advance(1.0 / 30);
    EXPECT_EQ(1, pCounter->m_nVisits) << "without the window the director visits the scene";
}

// Asks for the pictures ahead until all are ready; false after a few seconds.
bool waitUntilDecodedAhead(std::initializer_list<CCTexture2D*> textures)
{
    for (int i = 0; i < 2500; ++i) {
        bool bReady = true;
        for (CCTexture2D* pTexture : textures) bReady = ccDecodePixelsAhead(pTexture) && bReady;
        if (bReady) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// A new screen's pictures are decoded off the main thread before the frame that draws it, the picture
// before it shown meanwhile, so that no frame of the main thread decodes them.
TEST_F(WindowFrameTest, ANewScreensPicturesAreDecodedAheadBeforeItIsDrawn)
{
    CCScene* pScene = showPlainScreen();
    ASSERT_EQ(1u, m_pWindow->getFramesDrawn());

    CCSprite* pFill = CCSprite::create("android/ui/Loading2/progress_fill.png");
    CCSprite* pBack = CCSprite::create("android/ui/Loading2/progress_bg.png");
    ASSERT_TRUE(pFill && pBack);
    ASSERT_FALSE(ccTextureHasPixels(pFill->getTexture()));
    ASSERT_FALSE(ccTextureHasPixels(pBack->getTexture()));
    pFill->setPosition(ccp(300, 300));
    pBack->setPosition(ccp(600, 300));
    pScene->addChild(pFill);
    pScene->addChild(pBack);
    m_pWindow->showFrame();
    EXPECT_EQ(1u, m_pWindow->getFramesDrawn()) << "the frame that asked for the pictures drew them too";
    EXPECT_FALSE(ccTextureHasPixels(pFill->getTexture()) || ccTextureHasPixels(pBack->getTexture()))
        << "the main thread decoded the new pictures";
    ASSERT_TRUE(waitUntilDecodedAhead({pFill->getTexture(), pBack->getTexture()}));
    m_pWindow->showFrame();
    EXPECT_EQ(1u, m_pWindow->getFramesDecodedAhead());
    EXPECT_EQ(2u, m_pWindow->getFramesDrawn()) << "the decoded pictures were not drawn in the next frame";
    EXPECT_TRUE(ccTextureHasPixels(pFill->getTexture()) && ccTextureHasPixels(pBack->getTexture()));
    const CCRenderImage shown = CCOffscreenRenderer::renderScene();
    EXPECT_LE(windowtest::countDifferentPixels(shown, showAndCapture(shown), kTolerance), kPixelsAllowed);
}

// A scene that brings a new picture every frame is still drawn after a few frames: the window never
// stops showing the game.
TEST_F(WindowFrameTest, AScreenThatKeepsBringingNewPicturesIsStillDrawn)
{
    CCScene* pScene = showPlainScreen();
    ASSERT_EQ(1u, m_pWindow->getFramesDrawn());
    unsigned long nFrames = 0;
    for (; nFrames < 20 && m_pWindow->getFramesDrawn() == 1; ++nFrames) {
        CCSprite* pGlow = CCSprite::create("android/ui/Loading2/progress_glow.png");
        ASSERT_NE(nullptr, pGlow);
        // Out of the cache, so that the next frame's sprite brings a texture of its own.
        CCTextureCache::sharedTextureCache()->removeTexture(pGlow->getTexture());
        pGlow->setPosition(ccp(100 + 20 * nFrames, 300));
        pScene->addChild(pGlow);
        m_pWindow->showFrame();
    }
    EXPECT_EQ(2u, m_pWindow->getFramesDrawn()) << "the window stopped drawing a screen of ever new pictures";
    EXPECT_LE(nFrames, 7u);
}

}  // namespace
