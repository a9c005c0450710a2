/*
 * Presses a menu item through its selected, unselected and activate calls, without real touches,
 * and checks its scale and its callback. Pressing runs a tagged scale action toward half size;
 * releasing, activating or leaving the scene must bring back the scale the item had at rest. Time
 * moves only when a test advances the harness.
 */
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

struct Target : public CCObject
{
    void onPress(CCObject*) { ++presses; }
    int presses = 0;
};

class PressScaleMenuItemTest : public ::testing::Test
{
protected:
    PressScaleMenuItemTest()
    {
        CCNode* pImage = CCNode::create();
        pImage->setContentSize(CCSize(100, 50));
        pImage->setScale(2);
        m_pItem = PressScaleMenuItem::create(pImage, 0.5f, &m_target, menu_selector(Target::onPress));
        m_pScene = CCScene::create();
        m_pScene->addChild(m_pItem);
        m_harness.runScene(m_pScene);
    }

    cocos2d::testing::Harness m_harness;
    Target m_target;
    PressScaleMenuItem* m_pItem = nullptr;
    CCScene* m_pScene = nullptr;
};

TEST_F(PressScaleMenuItemTest, TakesTheScaledImageSizeAndScalesWhilePressed)
{
    // The image is 100 x 50 at scale 2, and the item takes the scaled size.
    EXPECT_EQ(m_pItem->getContentSize(), CCSize(200, 100));
    m_pItem->selected();
    m_harness.advance(0.2);
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 0.5f);
    m_pItem->unselected();
    m_harness.advance(0.2);
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 1.0f);

    m_pItem->selected();
    m_pItem->activate();
    EXPECT_EQ(m_target.presses, 1);
    // Activating does not animate back: the scale is restored and the action gone with no frame in
    // between.
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 1.0f);
    EXPECT_EQ(m_pItem->getActionByTag(PressScaleMenuItem::kScaleActionTag), nullptr);
}

// Each press and release lasts one frame, so a new press finds the scale still on its way. The
// resting scale must not be taken from such a halfway value, or ten presses would shrink the item
// step by step.
TEST_F(PressScaleMenuItemTest, QuickRepeatedPressesNeverAccumulateScale)
{
    m_pItem->setScale(1.5f);
    for (int i = 0; i < 10; ++i) {
        m_pItem->selected();
        m_harness.step(1);
        m_pItem->unselected();
        m_harness.step(1);
        EXPECT_FLOAT_EQ(m_pItem->getRestingScale(), 1.5f);
    }
    m_harness.advance(0.2);
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 1.5f);
}

TEST_F(PressScaleMenuItemTest, DisabledItemNeitherScalesNorActivates)
{
    m_pItem->setEnabled(false);
    m_pItem->selected();
    m_harness.advance(0.2);
    m_pItem->activate();
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 1.0f);
    EXPECT_EQ(m_target.presses, 0);
}

TEST_F(PressScaleMenuItemTest, LeavingTheSceneMidPressRestoresTheRestingScale)
{
    m_pItem->selected();
    m_harness.step(1);
    // Removal drops the scene's reference, so the test holds its own while it reads the item.
    m_pItem->retain();
    m_pItem->removeFromParent();
    EXPECT_FLOAT_EQ(m_pItem->getScale(), 1.0f);
    EXPECT_EQ(m_pItem->getActionByTag(PressScaleMenuItem::kScaleActionTag), nullptr);
    m_pItem->release();
}

}  // namespace
