#ifndef TESTS_LOTTERY_LOTTERYWORLD_H
#define TESTS_LOTTERY_LOTTERYWORLD_H

// The lottery screens on the shipped sample: its tables, texts, layouts and sheets; a running scene holding the
// board controller's tree; the own role 777 at level 30; requests go to the recording request seam. Every
// singleton reached ends after each test.

#include <gtest/gtest.h>

#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

class UIBoard;

class LotteryWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30;
    static const long long kOwnId = 777;

    LotteryWorld();
    ~LotteryWorld() override;

    // Pushes the board as the openers do and steps until it is open.
    void push(UIBoard* pBoard);
    // Closes the boards on show from the top.
    void closeAll();

    cocos2d::testing::Harness m_harness;
    testsupport::RecordingRequestSink m_sink;
};

#endif
