#ifndef TESTS_MAINSCENE_MAINSCENEFIXTURE_H
#define TESTS_MAINSCENE_MAINSCENEFIXTURE_H

#include <string>

#include "GameGuider/GameNotify.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "support/BoardLooks.h"
#include "support/PostedHooks.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

class UIBoard;
class UIController;
class SceneMain;

// The shipped resources and tables, the common sprite sheets, a running engine scene that holds the board
// controller's tree, a 1/30 s frame and a role of level 15 with id 10002.
class MainSceneTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30;

    MainSceneTest();
    void TearDown() override;

    static void setRole(int nLevel, int nVipLevel = 0);
    int lockCount();
    bool touchesOn();
    // Sounds played since the last look whose call and file match.
    int takeAudio(const std::string& strCall, const std::string& strFile);
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    // Shows the board now, as the controller does at the end of a push.
    void pushNow(UIBoard* pBoard);
    // Adds the node to the running engine scene, so that it enters the stage.
    void putOnStage(cocos2d::CCNode* pNode);
    // Enters the main scene directly, as a start-up switch does.
    SceneMain* enterMainScene();
    // Steps frames until the board is off the controller's stack, at most nLimit; the frames taken or -1.
    int framesUntilClosed(UIBoard* pBoard, int nLimit);
    // Puts the rows of a fixture folder's tables before the shipped ones and loads the tables again.
    void useFixtureTables(const std::string& strFolder);

    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
    UIController* m_ctrl = nullptr;
};

#endif
