// The mark a feature puts on a plain node a player presses: set and taken away by state, held by no
// reference, and gone with its node.

#include <gtest/gtest.h>

#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "cocos2d.h"
#include "testing/Harness.h"

USING_NS_CC;

namespace {

TEST(ControlMarkTest, AMarkFollowsItsStateAndStaysWithItsNode)
{
    cocos2d::testing::Harness harness;
    CCNode* pMarker = CCNode::create();
    CCNode* pOther = CCNode::create();
    EXPECT_FALSE(isMarkedControl(pMarker));
    markAsControl(pMarker);
    markAsControl(pMarker);
    EXPECT_TRUE(isMarkedControl(pMarker));
    EXPECT_FALSE(isMarkedControl(pOther));
    // A state where a tap does nothing takes the mark away; one switch does it, however often it was set.
    markAsControl(pMarker, false);
    EXPECT_FALSE(isMarkedControl(pMarker));
    markAsControl(pMarker, true);
    EXPECT_TRUE(isMarkedControl(pMarker));
    // No reference is held: the node goes when its owner lets it go.
    pMarker->retain();
    harness.drainPool();
    EXPECT_EQ(pMarker->retainCount(), 1u);
    pMarker->release();
    // A node made after it is not marked, wherever it lies in memory.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(isMarkedControl(CCNode::create())) << i;
    markAsControl(nullptr);
    EXPECT_FALSE(isMarkedControl(nullptr));
}

TEST(ControlMarkTest, AMarkTellsHowItsNodeIsPressedAndAMarkAgainChangesIt)
{
    cocos2d::testing::Harness harness;
    CCNode* pSheet = CCNode::create();
    CCNode* pMarker = CCNode::create();
    markAsControl(pSheet, true, ControlPress::kSwipe);
    markAsControl(pMarker);
    EXPECT_EQ(markedPress(pSheet), ControlPress::kSwipe);
    EXPECT_EQ(markedPress(pMarker), ControlPress::kTap);
    markAsControl(pSheet);
    EXPECT_EQ(markedPress(pSheet), ControlPress::kTap);
    // Unmarked, a node is pressed as anything is: tapped.
    markAsControl(pSheet, true, ControlPress::kSwipe);
    markAsControl(pSheet, false);
    EXPECT_FALSE(isMarkedControl(pSheet));
    EXPECT_EQ(markedPress(pSheet), ControlPress::kTap);
}

}  // namespace
