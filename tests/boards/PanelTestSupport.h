#ifndef TESTS_BOARDS_PANELTESTSUPPORT_H
#define TESTS_BOARDS_PANELTESTSUPPORT_H

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/BoardLooks.h"
#include "support/PostedHooks.h"

#include <gtest/gtest.h>

class UIController;

// The shipped resources and tables, the framework's sprite sheets, a running scene holding the board
// controller's tree, and a 1/40 s frame, so the pop-up animations end on whole frames.
class PanelTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;

    PanelTest();
    void TearDown() override;

    int lockCount();
    // Steps the frames and gives the largest lock count seen after any of them.
    int stepAndPeak(int nFrames);
    // Effects and music played since the last look whose file name ends with the suffix.
    int takeAudio(const std::string& strCall, const std::string& strSuffix);
    void clearAudio();
    // Whether the board is on the controller's stack.
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    // Loaded and shown within the call.
    void pushNow(UIBoard* pBoard);

    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    UIController* m_ctrl = nullptr;
};

#endif
