/*
 * Checks the loading screen that stands between two scenes: it leaves the old scene at once, runs
 * its tasks after one second, moves its bars, and enters the target when tasks and bars are done.
 * Recording scenes, boards and tasks write to one log for the order of events, while the label and
 * bar scales are read from the loading screen's own layout. Time is counted in fixed frames, so
 * the moment of each event can be compared with a number of seconds. The last test is apart from
 * this and checks the random tip against the loaded tables.
 */
#include "BoardTestSupport.h"
#include "RecordingScene.h"

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameData/GameData.h"
#include "GameData/TipVo.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameRoot/GameDataSetup.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/GameWorld.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

USING_NS_CC;

namespace {

// A power of two, so frame times add up without rounding and 32 frames make exactly one second.
const float kFrame = 1.0f / 32;

// Writes its start to the log; completes at once, or when told to.
class RecordingTask : public CCTask
{
public:
    RecordingTask(const std::string& strName, EventLog& log, bool bWait) : m_strName(strName), m_log(log), m_bWait(bWait) {}
    void startTaskAction() override
    {
        m_log.add("task " + m_strName);
        // With bWait set the task stays open until the test itself calls completeTask().
        if (!m_bWait) completeTask();
    }

private:
    std::string m_strName;
    EventLog& m_log;
    bool m_bWait;
};

class SceneSwitchTest : public ::testing::Test
{
protected:
    SceneSwitchTest() : m_a("A", m_log), m_b("B", m_log)
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
        m_game = Singleton<GameController>::instance();
        m_game->autoScreenAdapt();
        SceneNormalTrs::resetCounters();
        m_loading = Singleton<SceneNormalTrs>::instance();
    }

    void TearDown() override
    {
        m_harness.drainPool();
    }

    std::string percent()
    {
        // The cast of a missing widget stays null, so a layout without the label reads as an empty
        // text and not as "0".
        ui::LabelAtlas* pLabel = static_cast<ui::LabelAtlas*>(
            m_loading->getLayoutLayer()->getChildUIWidgetByName("progress_text"));
        return pLabel ? pLabel->getStringValue() : "";
    }
    float barScale(const char* pszName)
    {
        // The name must exist in the layout, as the widget is used without a null check.
        return m_loading->getLayoutLayer()->getChildUIWidgetByName(pszName)->getScaleX();
    }
    // Frames until the log shows the event, at most nLimit.
    int framesUntil(const std::string& strEvent, int nLimit)
    {
        for (int i = 1; i <= nLimit; ++i) {
            m_harness.step();
            // Each look empties the log, so other events of the same and earlier frames are gone
            // after the call. The count starts at 1 for the first frame stepped, and -1 means the
            // event never came.
            if (m_log.take().find(strEvent) != std::string::npos) return i;
        }
        return -1;
    }

    // The scene controller calls into the scenes, which log into m_log, until the harness's reset ends it:
    // declared before the harness, they outlive it.
    EventLog m_log;
    RecordingScene m_a;
    RecordingScene m_b;
    cocos2d::testing::Harness m_harness;
    GameController* m_game = nullptr;
    SceneNormalTrs* m_loading = nullptr;
};

TEST_F(SceneSwitchTest, LayoutIsFoundAndBarOneSpansTheScreen)
{
    ASSERT_NE(m_loading->getLayoutLayer()->getRootUIWidget(), nullptr);
    EXPECT_EQ(percent(), "0");
    // The first bar starts at full width, 960 / 100 = 9.6, while the other two start at nothing.
    EXPECT_FLOAT_EQ(barScale("progress_bg_1"), 960.0f / 100.0f);
    EXPECT_FLOAT_EQ(barScale("progress_bg_2"), 0.0f);
    EXPECT_FLOAT_EQ(barScale("progress_bg_3"), 0.0f);
}

TEST_F(SceneSwitchTest, TasksRunAfterOneSecondInTheirOrder)
{
    RecordingBoard* pOldBoard = new RecordingBoard("X", m_log);
    Held<RecordingBoard> oldBoard(pOldBoard);
    RecordingBoard* pNewBoard = new RecordingBoard("Y", m_log);
    Held<RecordingBoard> newBoard(pNewBoard);
    // Called by hand because entering scene A directly with changeScene does not load its boards;
    // the line this writes is dropped with the rest of the setup's log.
    pOldBoard->onSceneLoad();
    m_a.addBoard(pOldBoard, true, true);
    m_b.addBoard(pNewBoard, true, true);
    RecordingTask* pExtra = new RecordingTask("extra", m_log, false);
    Held<RecordingTask> extra(pExtra);
    // The scene takes over this reference, so the test keeps none, unlike the extra task, which it
    // holds itself.
    m_b.setLoadTask(new RecordingTask("target", m_log, false));

    m_game->changeScene(&m_a);
    m_harness.step();
    m_log.take();
    m_loading->changeToScene(&m_b, pExtra);
    EXPECT_EQ(m_log.take(), "exit A, didExit A");
    EXPECT_EQ(m_game->getRunScene(), m_loading);

    // One second is 32 frames, but the tasks start on the 33rd. The other tests step 33 frames to
    // reach the same point.
    m_harness.step(32);
    EXPECT_EQ(m_log.take(), "") << "nothing starts before 1.0 s";
    // Cleared just before the frame that runs the tasks, so the two messages checked below can
    // come only from it.
    m_harness.captureLog().clear();
    m_harness.step();
    EXPECT_EQ(m_log.take(), "unloadScene A, unload X, task extra, load Y, loadScene B, task target");
    EXPECT_TRUE(m_harness.captureLog().contains("Textures still cached after the scene's resources were cleared:"));
    EXPECT_TRUE(m_harness.captureLog().contains("count = 1"));
}

TEST_F(SceneSwitchTest, SynchronousTasksShowFourStepsThenHundredAndSwitchThreeSecondsLater)
{
    m_game->changeScene(&m_a);
    m_harness.step();
    m_loading->changeToScene(&m_b, nullptr);
    m_harness.step(33);
    m_log.take();
    // 0.25 s per scale, 0.25 s pauses: steps at 0.25, 0.75, 1.25 and 1.75 s.
    std::vector<std::string> steps;
    // Frame 0 of the loop is the one on which the tasks ran and, being synchronous, also
    // completed. The loop notes each change of the label, keeps "100" apart from the steps, and
    // stops when B is entered. An event that never comes leaves its index at -1, which the time
    // checks below then reject.
    std::string strLast = percent();
    int nHundredAt = -1;
    int nEnterAt = -1;
    for (int i = 1; i <= 200 && nEnterAt < 0; ++i) {
        m_harness.step();
        if (percent() != strLast) {
            strLast = percent();
            if (strLast == "100")
                nHundredAt = i;
            else
                steps.push_back(strLast);
        }
        if (m_log.take().find("didEnter B") != std::string::npos) nEnterAt = i;
    }
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i) {
        int nValue = std::stoi(steps[i]);
        // The steps are 20, 40, 60 and 80. The label may be read a little before its bar ends, so
        // each may fall up to 5 short: the first must lie in 15 to 20, the last in 75 to 80.
        EXPECT_LE(nValue, 20 * static_cast<int>(i + 1));
        EXPECT_GE(nValue, 20 * static_cast<int>(i + 1) - 5);
    }
    // One frame goes to the actions' first step.
    EXPECT_NEAR(nHundredAt * kFrame, 2.75, 2 * kFrame);
    // 3.0 s are 96 frames, and two frames of tolerance are 0.0625 s. The minimum is checked
    // separately, since the tolerance alone would also accept an early switch.
    EXPECT_NEAR(nEnterAt * kFrame, 3.0, 2 * kFrame);
    EXPECT_GE(nEnterAt * kFrame, 3.0);
    // Adds the 33 frames before the tasks ran, which gives the time since changeToScene: 96 + 33 =
    // 129 frames, or about 4.03 s.
    EXPECT_GE((nEnterAt + 33) * kFrame, 4.0);
    EXPECT_EQ(m_game->getRunScene(), &m_b);
}

TEST_F(SceneSwitchTest, WaitingTaskHoldsTheBarAtEightyUntilItCompletes)
{
    RecordingTask* pWait = new RecordingTask("wait", m_log, true);
    Held<RecordingTask> wait(pWait);
    m_loading->changeToScene(&m_b, pWait);
    m_harness.step(33);
    EXPECT_EQ(m_log.take(), "task wait") << "switching from no scene adds no unload task";
    // Four seconds are more than the whole run takes with synchronous tasks, so only the open task
    // can be holding the bar.
    m_harness.advance(4.0);
    int nShown = std::stoi(percent());
    EXPECT_GE(nShown, 75);
    EXPECT_LE(nShown, 80);
    EXPECT_FLOAT_EQ(barScale("progress_bg_3"), 0.8f * m_loading->getFullScale());
    EXPECT_EQ(m_game->getRunScene(), m_loading);
    EXPECT_EQ(pWait->retainCount(), 4u) << "ours, the scene's, the set's and its own while running";

    pWait->completeTask();
    // Counted from the completion and not from the start: although the bars have long stood at
    // eighty, the switch still comes three seconds after the last task ends.
    int nEnterAt = framesUntil("didEnter B", 200);
    EXPECT_GE(nEnterAt * kFrame, 3.0);
    EXPECT_NEAR(nEnterAt * kFrame, 3.0, 2 * kFrame);
    EXPECT_EQ(pWait->retainCount(), 1u) << "the scene let the extra task go after the switch";
    EXPECT_EQ(m_loading->getExtraTask(), nullptr);
}

TEST_F(SceneSwitchTest, LeavingBeforeOneSecondStartsNoTaskSet)
{
    m_game->changeScene(&m_a);
    m_harness.step();
    RecordingTask* pExtra = new RecordingTask("extra", m_log, false);
    Held<RecordingTask> extra(pExtra);
    m_loading->changeToScene(&m_b, pExtra);
    // Ten frames are about 0.31 s, well before the 33rd frame, on which the tasks would start.
    m_harness.step(10);
    m_game->changeScene(&m_a);
    m_log.take();
    // Long enough for the tasks, the bars and the switch to B to have shown up in the log if the
    // abandoned switch were still running.
    m_harness.advance(5.0);
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(m_loading->getPendingSet(), nullptr);
    EXPECT_EQ(m_game->getRunScene(), &m_a);
}

TEST_F(SceneSwitchTest, LeavingResetsTheBarsAndUninstallsTheController)
{
    m_loading->changeToScene(&m_b, nullptr);
    // The tasks ran after about one second, so the bars are in the middle of their run here and
    // have something to reset.
    m_harness.advance(2.0);
    m_game->changeScene(&m_a);
    EXPECT_FLOAT_EQ(barScale("progress_bg_3"), 0.0f);
    EXPECT_FLOAT_EQ(barScale("progress_bg_2"), 0.0f);
    EXPECT_FLOAT_EQ(barScale("progress_bg_1"), m_loading->getFullScale());
    UIController* pCtrl = Singleton<UIController>::instance();
    EXPECT_EQ(pCtrl->getUIRootNode()->getParent(), nullptr);
    EXPECT_EQ(pCtrl->getInterFace(), nullptr);
    EXPECT_EQ(pCtrl->getControlModel(), nullptr);
}

// A relogin leaves the loading screen while its bars run to their end; the next switch through it waits
// for its own tasks, not for the old animation.
TEST_F(SceneSwitchTest, LeavingWhileTheBarsRunEndsThemBeforeTheNextSwitch)
{
    m_loading->changeToScene(&m_b, nullptr);
    // 36 frames: the tasks ran on the 33rd, and the switch to B would follow only around the
    // 129th.
    m_harness.advance(1.0 + 4 * kFrame);
    ASSERT_EQ(m_game->getRunScene(), m_loading) << "the tasks are done and the bars run to their end";
    m_game->changeScene(&m_a);
    RecordingTask* pWait = new RecordingTask("wait", m_log, true);
    Held<RecordingTask> wait(pWait);
    m_loading->changeToScene(&m_b, pWait);
    m_log.take();
    // The first switch's animation would have ended well within these six seconds, so anything
    // left of it would have entered B while the new task is still open.
    m_harness.advance(6.0);
    EXPECT_EQ(m_game->getRunScene(), m_loading) << "the switch waits for its task";
    EXPECT_EQ(m_log.take(), "unloadScene A, task wait");
    pWait->completeTask();
    EXPECT_GT(framesUntil("didEnter B", 200), 0);
}

TEST_F(SceneSwitchTest, LoadingScreenRendersBackgroundBarsAndTip)
{
    m_loading->changeToScene(&m_b, nullptr);
    // 33 frames start the tasks and one more second puts the bars partway, so the picture is taken
    // with the loading screen still running.
    m_harness.step(33);
    m_harness.advance(1.0);
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    ASSERT_FALSE(image.isEmpty());
    // SCREENSHOT_DIR keeps the picture for a person to look at.
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : m_harness.writablePath().c_str()) + "/loading.png"));
    // The sky of the background at the top centre, the bar frame near the bottom left.
    ccColor4B sky = image.pixelAt(image.getWidth() / 2, image.getHeight() - 10);
    EXPECT_GT(sky.b, sky.r);
    // Scales a height of 60 in the 640 high design to the picture's own size. The channels are
    // bytes but are added as int, so the sums compared below do not wrap.
    ccColor4B bar = image.pixelAt(5, 60 * image.getHeight() / 640);
    EXPECT_NE(bar.r + bar.g + bar.b, sky.r + sky.g + sky.b) << "the bars draw over the background";
}

TEST(LoadingTipsTest, RandomTipComesFromTheLoadingRange)
{
    cocos2d::testing::Harness harness;
    testsupport::loadWorldTables(harness, GAME_RESOURCE_ROOT);
    // Made after the tables loaded: it files their records once.
    TipsManager* pTips = Singleton<TipsManager>::instance();
    ASSERT_FALSE(pTips->getLoadingTips().empty());
    for (TipVo* pVo : pTips->getLoadingTips()) {
        EXPECT_GE(pVo->getId(), 4000);
        EXPECT_LT(pVo->getId(), 5000);
    }
    // The pick is random, so the test asks only that the text belongs to one of the loading tips.
    std::string strTip = pTips->getRandomTipsContentForLoading();
    bool bKnown = false;
    for (TipVo* pVo : pTips->getLoadingTips()) bKnown = bKnown || pVo->getTips() == strTip;
    EXPECT_TRUE(bKnown) << strTip;
}

}  // namespace
