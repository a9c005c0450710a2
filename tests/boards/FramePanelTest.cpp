/*
 * Checks the window panels: the decorations and close controls of FramePanel, the music of
 * AudioFramePanel, and the drop-in and single showing of TipPanel and WaitNetTipPanel. A panel is
 * constructed, set up with initSingleton() and then pushed; its decorations exist from the load
 * that follows until the scene unload, not merely until the close. Taps go to the world position
 * of a widget, and the results are read from the controller's boards, the recorded sounds and the
 * tutorial hooks. The tip panels also hold the input lock while they move, so their tests step a
 * set number of frames and look at the lock before and after.
 */
#include "PanelTestSupport.h"

#include "Common/Common.h"
#include "CoreController/UIController.h"
#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/CommonUI/AudioFramePanel.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "GameUI/CommonUI/WaitNetTipPanel.h"
#include "SimpleAudioEngine.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"

#include <cstdlib>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using testsupport::widgetWorldCentre;

// A module window with a title and, unless told otherwise, both buttons.
class TitledPanel : public FramePanel
{
public:
    explicit TitledPanel(bool bButtons = true) : m_bButtons(bButtons) {}
    void initShowStyle() override
    {
        // The first argument decides whether the return and cross buttons are built: with false
        // both getters give null, as the test without buttons checks.
        setShowStyle(m_bButtons, true, false);
        displayModuleName();
    }
    const char* getModeuleName() override { return "ModuleArenaTitle"; }

private:
    bool m_bButtons;
};

class MusicPanel : public AudioFramePanel
{
public:
    // The id is in place before the panel is pushed, since opening it is what starts the music.
    explicit MusicPanel(int nUIAudioId) { m_uiAudioId = nUIAudioId; }
};

class FramePanelTest : public PanelTest
{
protected:
    // initSingleton() runs on the finished object, when virtual calls reach the overrides in
    // TitledPanel; a call from a base constructor would not.
    FramePanelTest() : m_panel(new TitledPanel()) { m_panel->initSingleton(); }

    // Takes over the reference from new and releases it when the fixture is destroyed, which is
    // after TearDown() has run.
    Held<TitledPanel> m_panel;
};

TEST_F(FramePanelTest, DecorationsAreBuiltOnEachLoadAndGoOnUnload)
{
    pushNow(m_panel.get());
    const CCWinRect& screen = WinEnv::screenWinRect();
    ASSERT_NE(m_panel->getBgNode(), nullptr);
    EXPECT_EQ(m_panel->getBgNode()->getParent(), m_panel->getBackLayer());
    EXPECT_EQ(m_panel->getBgNode()->getChildrenCount(), 1u) << "the scene background";
    // The scene background sits inside the background node, so the layer itself counts two
    // children, not three.
    EXPECT_EQ(m_panel->getBackLayer()->getChildrenCount(), 2u) << "background and top strip";

    Button* pReturn = m_panel->getReturnBtn();
    Button* pCross = m_panel->getCrossBtn();
    ASSERT_NE(pReturn, nullptr);
    ASSERT_NE(pCross, nullptr);
    const CCSize returnSize = pReturn->getSize();
    // The position is the button's centre, so half its size is added: the left edge lies 12 inside
    // the screen and the lower edge 75 below its top. A button 100 wide would be centred 62 from
    // the left.
    EXPECT_FLOAT_EQ(pReturn->getPositionX(), screen.leftTop().x + 12 + returnSize.width / 2);
    EXPECT_FLOAT_EQ(pReturn->getPositionY(), screen.leftTop().y - 75 + returnSize.height / 2);
    const CCSize crossSize = pCross->getSize();
    // Measured from the right instead: the right edge goes 2 past the screen and the lower edge
    // lies 90 below its top.
    EXPECT_FLOAT_EQ(pCross->getPositionX(), screen.rightTop().x + 2 - crossSize.width / 2);
    EXPECT_FLOAT_EQ(pCross->getPositionY(), screen.rightTop().y - 90 + crossSize.height / 2);
    EXPECT_EQ(pReturn->getCurrentTextureName(), "btn_return_1_defalut.png");

    ImageView* pTitle = m_panel->getTitleImage();
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->getTextureName(), uiPath + "Common/ModuleArenaTitle.png");
    EXPECT_FLOAT_EQ(pTitle->getPositionX(), screen.leftTop().x + 78);

    m_ctrl->closeUIBoard(m_panel.get(), true, true);
    // Closing does not take the decorations down, so the test unloads the panel itself to see them
    // go.
    m_panel->onSceneUnload();
    EXPECT_EQ(m_panel->getReturnBtn(), nullptr);
    EXPECT_EQ(m_panel->getCrossBtn(), nullptr);
    EXPECT_EQ(m_panel->getTitleImage(), nullptr);
    EXPECT_EQ(m_panel->getBgNode(), nullptr);
    EXPECT_EQ(m_panel->getBackLayer()->getChildrenCount(), 0u);
    // Empty layers show that the nodes themselves went, not just the pointers to them; leftovers
    // would pile up with the next load.
    EXPECT_EQ(m_panel->getTopLayer()->getChildrenCount(), 0u);

    pushNow(m_panel.get());
    EXPECT_NE(m_panel->getReturnBtn(), nullptr) << "built again on the next load";
}

TEST_F(FramePanelTest, FrameRendersBackgroundStripTitleAndButtons)
{
    pushNow(m_panel.get());
    // One frame runs first, so the scene is drawn as it stands after an update.
    m_harness.step();
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    ASSERT_FALSE(image.isEmpty());
    const char* pszDir = getenv("SCREENSHOT_DIR");
    // The file goes to SCREENSHOT_DIR when that is set, otherwise to the harness's writable
    // folder. The string copies the path within this expression, so no pointer into it is kept.
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : m_harness.writablePath().c_str()) + "/frame.png"));
    const int nHeight = image.getHeight();
    // Rows count from the bottom, so five less than the height lands in the strip along the top
    // edge.
    const ccColor4B strip = image.pixelAt(image.getWidth() / 2, nHeight - 5);
    const ccColor4B middle = image.pixelAt(image.getWidth() / 2, nHeight / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 0) << "the scene background";
    // Each colour is packed into one number so that a difference in any channel counts: (10, 20,
    // 30) gives 10 + 5120 + 1966080 = 1971210. A plain sum would take (10, 20, 30) and (30, 20,
    // 10) for the same colour.
    EXPECT_NE(strip.r + 256 * strip.g + 65536 * strip.b, middle.r + 256 * middle.g + 65536 * middle.b)
        << "the top strip over it";
}

TEST_F(FramePanelTest, PressAndSlideOffShowsPressedUntilCancelledWithoutClosing)
{
    pushNow(m_panel.get());
    Button* pReturn = m_panel->getReturnBtn();
    const CCPoint centre = widgetWorldCentre(pReturn);
    m_touches.began(0, centre);
    EXPECT_EQ(pReturn->getCurrentTextureName(), "btn_return_1_down.png");
    // The finger is now far from the button in the corner, yet the pressed picture stays until the
    // touch ends.
    m_touches.moved(0, ccp(480, 320));
    EXPECT_EQ(pReturn->getCurrentTextureName(), "btn_return_1_down.png");
    // Lifting off the button cancels the press: the normal picture returns, and there is neither a
    // close nor its sound.
    m_touches.ended(0, ccp(480, 320));
    EXPECT_EQ(pReturn->getCurrentTextureName(), "btn_return_1_defalut.png");
    EXPECT_TRUE(shown(m_panel.get()));
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 0);
}

TEST_F(FramePanelTest, ReturnTapClosesWithTheCloseSound)
{
    pushNow(m_panel.get());
    m_touches.tap(widgetWorldCentre(m_panel->getReturnBtn()));
    EXPECT_FALSE(shown(m_panel.get()));
    EXPECT_FALSE(m_panel->isOpened());
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
    // The button can still be asked for its picture here because a close without an unload leaves
    // it in place.
    EXPECT_EQ(m_panel->getReturnBtn()->getCurrentTextureName(), "btn_return_1_defalut.png");
    EXPECT_TRUE(m_hooks.names.empty()) << "only the cross button tells the tutorial";
}

TEST_F(FramePanelTest, CrossTapTellsTheTutorialInOrderThenCloses)
{
    pushNow(m_panel.get());
    m_touches.tap(widgetWorldCentre(m_panel->getCrossBtn()));
    const std::vector<std::string> expected = {
        "FramePanel::onCloseButton-MapUIButton",   "FramePanel::onCloseButton-LuckyDrawUIButton",
        "FramePanel::onCloseButton-TaskUIButton",  "FramePanel::onCloseButton-PressUIButton",
        "FramePanel::onCloseButton-UIButton",      "FramePanel::onCloseButton-CloseButton",
        "Team::onCloseButton"};
    EXPECT_EQ(m_hooks.names, expected);
    // A fatal check, because the lines below index the objects up to 6 and a shorter list would be
    // read past its end.
    ASSERT_EQ(m_hooks.objects.size(), expected.size());
    // The picture the button showed at the time.
    CCObject* pRenderer = m_hooks.objects[0];
    EXPECT_NE(pRenderer, nullptr);
    // The first five hooks pass the same object; the last two, at 5 and 6, pass none.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(m_hooks.objects[i], pRenderer);
    EXPECT_EQ(m_hooks.objects[5], nullptr);
    EXPECT_EQ(m_hooks.objects[6], nullptr);
    EXPECT_FALSE(shown(m_panel.get()));
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
}

TEST_F(FramePanelTest, WithoutButtonsTheTitleStillCloses)
{
    // A second panel, since the one in the fixture has both buttons; that one is not pushed in
    // this test.
    Held<TitledPanel> bare(new TitledPanel(false));
    bare->initSingleton();
    pushNow(bare.get());
    EXPECT_EQ(bare->getReturnBtn(), nullptr);
    EXPECT_EQ(bare->getCrossBtn(), nullptr);
    ASSERT_NE(bare->getTitleImage(), nullptr);
    // Node space starts at the title's lower left corner, so half its size is its centre, which is
    // then turned into the world position a touch needs.
    const CCPoint title = bare->getTitleImage()->convertToWorldSpace(
        ccp(bare->getTitleImage()->getSize().width / 2, bare->getTitleImage()->getSize().height / 2));
    m_touches.tap(title);
    EXPECT_FALSE(shown(bare.get()));
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
}

TEST_F(FramePanelTest, PanelWithoutNameKeepsAnEmptyTitle)
{
    Held<FramePanel> plain(new FramePanel());
    plain->initSingleton();
    pushNow(plain.get());
    plain->displayModuleName();
    ASSERT_NE(plain->getTitleImage(), nullptr);
    EXPECT_EQ(plain->getTitleImage()->getTextureName(), "");
    // With touch off, a title without a picture cannot act as a hidden close button.
    EXPECT_FALSE(plain->getTitleImage()->isTouchEnabled());
}

TEST_F(FramePanelTest, AudioPanelPlaysItsMusicWhileOpenThenTheSceneMusicAgain)
{
    SoundManager* pSound = Singleton<SoundManager>::instance();
    // Scene music has to play first, so that there is a path to compare with and something to
    // return to.
    pSound->playBackgroundMusic(1, true, true);
    const std::string strSceneMusic = CocosDenshion::SimpleAudioEngine::sharedEngine()->getBackgroundMusicPath();
    Held<MusicPanel> music(new MusicPanel(6));
    music->initSingleton();
    pushNow(music.get());
    EXPECT_NE(CocosDenshion::SimpleAudioEngine::sharedEngine()->getBackgroundMusicPath(), strSceneMusic);
    // The one entry is the scene's music. Since the panel adds none of its own, closing it has the
    // scene's music to go back to.
    EXPECT_EQ(pSound->getMusicStack().size(), 1u) << "the panel's music is not pushed";
    m_ctrl->closeUIBoard(music.get(), true, true);
    EXPECT_EQ(CocosDenshion::SimpleAudioEngine::sharedEngine()->getBackgroundMusicPath(), strSceneMusic);
    EXPECT_TRUE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
}

TEST_F(FramePanelTest, AudioPanelWithoutMusicLeavesTheMusicAlone)
{
    // No UI audio row: the lookup logs it and the panel is silent.
    Held<MusicPanel> silent(new MusicPanel(999));
    silent->initSingleton();
    pushNow(silent.get());
    m_ctrl->closeUIBoard(silent.get(), true, true);
    EXPECT_EQ(takeAudio("playBackgroundMusic", ""), 0);
    EXPECT_EQ(takeAudio("stopBackgroundMusic", ""), 0);
}

class TipPanelTest : public PanelTest
{
protected:
    TipPanelTest() : m_tip(new TipPanel()) { m_tip->initSingleton(); }

    float screenHeight() { return WinEnv::screenWinRect().size().height; }

    Held<TipPanel> m_tip;
};

TEST_F(TipPanelTest, DropInHoldsTheLockOnceAndSettlesAtItsPlace)
{
    pushNow(m_tip.get());
    CCNode* pRoot = m_tip->getUIRootLayer();
    EXPECT_TRUE(m_tip->isPlayingAction());
    EXPECT_EQ(lockCount(), 1);
    // The drop-in starts half a screen up and fully transparent, and ends at 0 and opaque. On a
    // screen 640 high that is a fall from 320 to 0.
    EXPECT_FLOAT_EQ(pRoot->getPositionY(), screenHeight() / 2);
    EXPECT_EQ(pRoot->getOpacity(), 0);
    // Without a guard in the panel this call would take a second lock.
    m_tip->playOpenAction();
    EXPECT_EQ(lockCount(), 1) << "a second open during the drop-in starts nothing";
    EXPECT_EQ(stepAndPeak(8), 1);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_FALSE(m_tip->isPlayingAction());
    EXPECT_FLOAT_EQ(pRoot->getPositionY(), 0);
    EXPECT_EQ(pRoot->getOpacity(), 255);
    EXPECT_EQ(m_tip->getBackLayer()->getChildrenCount(), 1u) << "the dimmer";
    EXPECT_EQ(m_tip->getReturnBtn(), nullptr) << "no decorations";
}

TEST_F(TipPanelTest, CloseDuringTheDropInGivesInputBackAtOnce)
{
    pushNow(m_tip.get());
    // Two of the eight frames that the drop-in is given elsewhere, so the close comes while it is
    // still moving.
    m_harness.step(2);
    m_ctrl->closeUIBoard(m_tip.get(), true, true);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_FALSE(m_tip->isPlayingAction());
    EXPECT_FLOAT_EQ(m_tip->getUIRootLayer()->getPositionY(), 0);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
    // No lock may turn up later either, as it would if part of the cut-off drop-in were still
    // running.
    EXPECT_EQ(stepAndPeak(10), 0);
}

TEST_F(TipPanelTest, FlyOutRisesAScreenAndEveryCloseSounds)
{
    pushNow(m_tip.get());
    m_harness.step(8);
    // Plays the fly-out alone: the board is not closed by it, so the test closes it below.
    m_tip->playCloseAction();
    EXPECT_EQ(lockCount(), 1);
    EXPECT_EQ(stepAndPeak(8), 1);
    EXPECT_EQ(lockCount(), 0);
    // The layer rises from 0 by a whole screen height, twice the distance of the drop-in.
    EXPECT_FLOAT_EQ(m_tip->getUIRootLayer()->getPositionY(), screenHeight());
    m_ctrl->closeUIBoard(m_tip.get(), true, true);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);

    // The second round closes without a fly-out, which shows that the sound belongs to the close
    // and not to the animation.
    pushNow(m_tip.get());
    m_harness.step(8);
    m_ctrl->closeUIBoard(m_tip.get(), true, true);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
}

TEST_F(TipPanelTest, WaitingPanelIgnoresASecondPushWhileShowing)
{
    Held<WaitNetTipPanel> waiting(new WaitNetTipPanel());
    waiting->initSingleton();
    // The box is already there before the first push, so it is built during construction or
    // initSingleton(), not by the load.
    ASSERT_EQ(waiting->getUIRootLayer()->getChildrenCount(), 1u) << "the box with its text";
    CCNode* pBox = static_cast<CCNode*>(waiting->getUIRootLayer()->getChildren()->objectAtIndex(0));
    ASSERT_EQ(pBox->getChildrenCount(), 1u);
    CCNode* pText = static_cast<CCNode*>(pBox->getChildren()->objectAtIndex(0));
    // The box follows its text with 30 to spare: a text 200 wide gives a box 230 wide.
    EXPECT_FLOAT_EQ(pBox->getContentSize().width, pText->getContentSize().width + 30);
    EXPECT_TRUE(WinEnv::originWinRect().center().equals(pBox->getPosition()));

    waiting->pushUIBoard(false, nullptr, true);
    EXPECT_TRUE(waiting->isShowing());
    m_harness.step(2);
    waiting->pushUIBoard(false, nullptr, true);
    // Both lists are checked because a repeated push could either wait in the queue or show up as
    // a second board.
    EXPECT_TRUE(m_ctrl->getWaitingBoards().empty()) << "the second push does nothing";
    EXPECT_EQ(m_ctrl->getShownBoards().size(), 1u);
    waiting->close();
    EXPECT_FALSE(waiting->isShowing());
    EXPECT_FALSE(shown(waiting.get()));
    // close() has cleared the showing state, so this push is not ignored as the second one was.
    waiting->pushUIBoard(false, nullptr, true);
    m_harness.step(2);
    EXPECT_TRUE(shown(waiting.get()));
}

}  // namespace
