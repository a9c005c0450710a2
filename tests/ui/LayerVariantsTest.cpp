// The auto layer's edge pins over screens of several shapes, and the nodes code builds without a layout.

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "GameCache/GUIFileCache.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameButton.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

// Holds the widgets pin_-1 to pin_9, named after their tags, each designed to stand at 480, 320.
const char* kEdges = "WidgetLayer/AutoEdges.ExportJson";
// Scaled screens give rounded positions such as 58.667, so they are compared within this margin.
const float kTolerance = 1e-3f;

// One screen shape with the shifts it must cause. The design is 960 x 640; a screen of another
// shape shows more along one axis, half of it on each side.
struct EdgeRow
{
    float fFrameWidth, fFrameHeight;
    // Offset of each tag 0..8 from its design position.
    CCPoint offsets[9];
};

class AutoLayerTest : public ::testing::TestWithParam<EdgeRow>
{
protected:
    AutoLayerTest() { m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/"); }
    cocos2d::testing::Harness m_harness;
};

// At 1136 x 640 the scale is 1, and the extra 176 of width gives 88 on each side. At 1024 x 768
// the width sets the scale to 1024 / 960, the height becomes 720 design units, and the extra 80
// gives 40 at the top and at the bottom.
TEST_P(AutoLayerTest, TaggedChildrenFollowTheirScreenEdgesOthersStay)
{
    const EdgeRow& row = GetParam();
    // The frame size comes before the adaptation, and both come before the layer is created;
    // otherwise the pins would be placed for another screen.
    CCEGLView::sharedOpenGLView()->setFrameSize(row.fFrameWidth, row.fFrameHeight);
    GameController controller;
    controller.autoScreenAdapt();

    CCAutoUILayer* pLayer = CCAutoUILayer::create(kEdges);
    Widget* pRoot = pLayer->getRootUIWidget();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_NEAR(pRoot->getPosition().x, WinEnv::originWinRect().rect().getMidX(), kTolerance);
    EXPECT_NEAR(pRoot->getPosition().y, WinEnv::originWinRect().rect().getMidY(), kTolerance);
    EXPECT_EQ(pRoot->getAnchorPoint().x, 0.5f);
    // The layer itself is not moved or sized.
    EXPECT_EQ(pLayer->getContentSize().width, 0);

    for (int nTag = -1; nTag <= 9; ++nTag) {
        SCOPED_TRACE(nTag);
        Widget* pPin = pLayer->getChildUIWidgetByName(("pin_" + std::to_string(nTag)).c_str());
        ASSERT_NE(pPin, nullptr);
        // Tags -1 and 9 lie just outside the range, so their pins must not move at all.
        const CCPoint offset = nTag >= 0 && nTag <= 8 ? row.offsets[nTag] : CCPointZero;
        // Tag 0 does not follow the visible edge but the corner of a 3:2 area around it. A width
        // of 1136 needs a height of 757.33, which puts the corner 58.667 lower; 1024 x 768 needs
        // 1080 x 720, which gives -60, -40.
        EXPECT_NEAR(pPin->getPosition().x, 480 + offset.x, kTolerance);
        EXPECT_NEAR(pPin->getPosition().y, 320 + offset.y, kTolerance);
    }
}

// Tags: 0 world left-bottom, 1 top, 2 bottom, 3 left, 4 right, 5 left-top, 6 left-bottom, 7 right-top,
// 8 right-bottom.
INSTANTIATE_TEST_SUITE_P(
    Screens, AutoLayerTest,
    ::testing::Values(EdgeRow{960, 640, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                      EdgeRow{1136,
                              640,
                              {{-88, -58.667f},
                               {0, 0},
                               {0, 0},
                               {-88, 0},
                               {88, 0},
                               {-88, 0},
                               {-88, 0},
                               {88, 0},
                               {88, 0}}},
                      EdgeRow{1024,
                              768,
                              {{-60, -40},
                               {0, 40},
                               {0, -40},
                               {0, 0},
                               {0, 0},
                               {0, 40},
                               {0, -40},
                               {0, 40},
                               {0, -40}}}));

// A plain TEST_F on a parameterized fixture has no parameter, so GetParam must not be called here.
// The test also leaves the screen at the size the harness gives it.
TEST_F(AutoLayerTest, BackgroundLayerIsItsOwnClassAndAligned)
{
    CCWidgetBgLayer* pLayer = CCWidgetBgLayer::create(kEdges);
    EXPECT_NE(dynamic_cast<CCWidgetBgLayer*>(pLayer), nullptr);
    ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
    EXPECT_EQ(pLayer->getRootUIWidget()->getAnchorPoint().x, 0.5f);
}

class NodeFactoryTest : public ::testing::Test
{
protected:
    NodeFactoryTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // The tests look at names and sizes, not at pixels, so a texture without a picture will
        // do. The frames made from it hold it after the pool lets go.
        CCTexture2D* pTexture = new CCTexture2D();
        pTexture->initWithSize(64, 64);
        pTexture->autorelease();
        CCSpriteFrameCache* pCache = CCSpriteFrameCache::sharedSpriteFrameCache();
        // The factory finds its button frames by colour word: "blue" leads to this name and to the
        // "down" one below.
        pCache->addSpriteFrame(CCSpriteFrame::createWithTexture(pTexture, CCRectMake(0, 0, 40, 20)),
                               "btn_blue_default.png");
        pCache->addSpriteFrame(CCSpriteFrame::createWithTexture(pTexture, CCRectMake(0, 20, 40, 20)),
                               "btn_blue_down.png");
    }

    cocos2d::testing::Harness m_harness;
};

// Receives both kinds of callback the factory takes. Menu calls are counted; the touch callback
// only has to exist, since no touch is sent.
struct MenuTarget : public CCObject
{
    void onMenu(CCObject*) { ++calls; }
    void onTouch(CCObject*, TouchEventType) {}
    int calls = 0;
};

TEST_F(NodeFactoryTest, ImagesAndButtonsNeedTheirCachedFrames)
{
    EXPECT_EQ(ComponentFactory::createImage("no_such_frame.png", 10, 10), nullptr);
    // The width has a fraction to show that it is not cut to a whole number.
    CCScale9Sprite* pImage = ComponentFactory::createImage("btn_blue_default.png", 120.5, 33);
    ASSERT_NE(pImage, nullptr);
    EXPECT_FLOAT_EQ(pImage->getPreferredSize().width, 120.5f);
    EXPECT_FLOAT_EQ(pImage->getPreferredSize().height, 33);

    MenuTarget target;
    // No frames are cached for "red", so the factory gives null instead of a button without a
    // picture.
    EXPECT_EQ(ComponentFactory::createUIButton("Go", "red", &target, menu_selector(MenuTarget::onMenu), 20,
                                               ccc3(1, 2, 3)),
              nullptr);
    GameButton* pButton =
        ComponentFactory::createUIButton("Go", "blue", &target, menu_selector(MenuTarget::onMenu), 20, ccc3(1, 2, 3));
    ASSERT_NE(pButton, nullptr);
    // The button takes the 40 x 20 of its frame, not the size of its title.
    EXPECT_EQ(pButton->getContentSize().width, 40);
    EXPECT_EQ(pButton->getContentSize().height, 20);
    EXPECT_STREQ(pButton->getTitle()->getString(), "Go");
    EXPECT_STREQ(pButton->getTitle()->getFontName(), "微软雅黑");
    EXPECT_EQ(pButton->getTitle()->getHorizontalAlignment(), kCCTextAlignmentCenter);
    pButton->setString("Stop");
    EXPECT_STREQ(pButton->getTitle()->getString(), "Stop");
    // Activating the item runs the callback without a touch. It relies on the item being the first
    // child of the button's menu.
    static_cast<CCMenuItem*>(pButton->getMenu()->getChildren()->objectAtIndex(0))->activate();
    EXPECT_EQ(target.calls, 1);

    Button* pWidgetButton = ComponentFactory::createButton("Buy", "blue", &target,
                                                           toucheventselector(MenuTarget::onTouch), 18, ccc3(9, 8, 7));
    EXPECT_EQ(pWidgetButton->getTitleText(), "Buy");
    EXPECT_STREQ(pWidgetButton->getTitleFontName(), "微软雅黑");
    EXPECT_FLOAT_EQ(pWidgetButton->getTitleFontSize(), 18);
    EXPECT_EQ(pWidgetButton->getTitleColor().r, 9);
    EXPECT_TRUE(pWidgetButton->isTouchEnabled());
    EXPECT_EQ(pWidgetButton->getSize().width, 40);

    CCLabelTTF* pLabel = ComponentFactory::createLabelTTF("x", ccp(3, 4), ccc3(5, 6, 7), 22, kCCTextAlignmentRight);
    EXPECT_STREQ(pLabel->getFontName(), "微软雅黑");
    EXPECT_EQ(pLabel->getPosition().x, 3);
    EXPECT_EQ(pLabel->getColor().g, 6);
}

TEST_F(NodeFactoryTest, MovesComeBackWhereTheyStarted)
{
    CCScene* pScene = CCScene::create();
    CCNode* pRight = CCNode::create();
    CCNode* pLeft = CCNode::create();
    CCNode* pKnob = CCNode::create();
    for (CCNode* pNode : {pRight, pLeft, pKnob}) pScene->addChild(pNode);
    // The scene has to run first: cocos2d keeps the actions of a node outside the running scene
    // paused.
    m_harness.runScene(pScene);

    pRight->runAction(ActionFactory::createLeftRightMove(true));
    pLeft->runAction(ActionFactory::createLeftRightMove(false));
    // An action's first frame only starts its clock.
    m_harness.step();
    m_harness.advance(1.0);
    EXPECT_NEAR(pRight->getPositionX(), 5, 0.01);
    EXPECT_NEAR(pLeft->getPositionX(), -5, 0.01);
    m_harness.advance(1.0);
    EXPECT_NEAR(pRight->getPositionX(), 0, 0.01);
    EXPECT_NEAR(pLeft->getPositionX(), 0, 0.01);
    // A third second moves out again, so the action repeats with a period of 2 s.
    m_harness.advance(1.0);
    EXPECT_NEAR(pRight->getPositionX(), 5, 0.01);

    pKnob->runAction(ActionFactory::runLeft());
    m_harness.step();
    m_harness.advance(0.3);
    EXPECT_NEAR(pKnob->getPositionX(), -142, 0.01);
    // Unlike the move above, this one runs once: 0.2 s later the node has not moved on.
    m_harness.advance(0.2);
    EXPECT_NEAR(pKnob->getPositionX(), -142, 0.01);
    // Started only after the move to the left has ended, so the two do not move the same node at
    // once.
    pKnob->runAction(ActionFactory::runRight());
    m_harness.step();
    m_harness.advance(0.6);
    EXPECT_NEAR(pKnob->getPositionX(), 0, 0.01);
}

// A sprite does not hand its opacity down by default, so the grandchild changes only if the fade
// walks the whole tree.
TEST_F(NodeFactoryTest, FadesReachEveryNodeBelow)
{
    CCScene* pScene = CCScene::create();
    CCSprite* pTop = CCSprite::create();
    CCSprite* pChild = CCSprite::create();
    CCSprite* pGrandChild = CCSprite::create();
    pScene->addChild(pTop);
    pTop->addChild(pChild);
    pChild->addChild(pGrandChild);
    m_harness.runScene(pScene);

    ActionFactory::fadeOutDiGui(pTop);
    // No separate first step here: starting the fade and finishing it must both fit into 0.2 s.
    m_harness.advance(0.2);
    for (CCSprite* pSprite : {pTop, pChild, pGrandChild}) EXPECT_EQ(pSprite->getOpacity(), 0);
    // The sprites are known to be at 0 now, so 255 below can only come from this fade.
    ActionFactory::fadeInDiGui(pTop);
    m_harness.advance(0.2);
    for (CCSprite* pSprite : {pTop, pChild, pGrandChild}) EXPECT_EQ(pSprite->getOpacity(), 255);
}

}  // namespace
