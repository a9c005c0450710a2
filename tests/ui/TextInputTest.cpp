#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"

#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos-ext.h"
#include "testing/HarnessTest.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

USING_NS_CC;
using cocos2d::ui::Button;
using cocos2d::ui::Widget;

namespace {

class TextInputTest : public cocos2d::testing::HarnessTest
{
protected:
    TextInputTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCScene* pScene = CCScene::create();
        m_pRoute = TouchRouteNode::create();
        pScene->addChild(m_pRoute);
        m_harness.runScene(pScene);
    }

    static bool keyboardOpen() { return CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen(); }

    static CCPoint worldCentre(CCNode* pNode)
    {
        const CCSize& size = pNode->getContentSize();
        return pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }

    TouchRouteNode* m_pRoute;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(TextInputTest, ShortTextKeepsItsStartLongTextKeepsItsEnd)
{
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    pBox->setPosition(ccp(100, 100));
    m_pRoute->addChild(pBox);
    CCTextFieldTTF* pField = pBox->getTextfield();

    pBox->setString("abc");  // 30 points
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(CCPointZero).x, 100);
    EXPECT_STREQ(pBox->getString(), "abc");

    pBox->setString("abcdefghijklmnopqrstuvwxyz0123");  // 300 points
    EXPECT_FLOAT_EQ(pField->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(ccp(300, 0)).x, 300) << "the end at the box's right edge";

    // Typing changes the text behind the box's back; the next draw catches up.
    pBox->attachWithIME();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("4567", 4);
    m_harness.step();
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(ccp(pField->getContentSize().width, 0)).x, 300);
}

TEST_F(TextInputTest, TapOpensTheKeyboardOnlyWhenItEndsOnTheText)
{
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "name", "", 20, kCCTextAlignmentLeft);
    pBox->setPosition(ccp(100, 100));
    m_pRoute->addChild(pBox);
    m_touches.began(0, ccp(150, 120));
    m_touches.ended(0, ccp(500, 500));
    EXPECT_FALSE(keyboardOpen());
    m_touches.tap(ccp(50, 50));
    EXPECT_FALSE(keyboardOpen()) << "outside the box";
    m_touches.tap(ccp(150, 120));
    EXPECT_TRUE(keyboardOpen());
    pBox->detachWithIME();
    EXPECT_FALSE(keyboardOpen());
}

struct InputRecorder : public IUpdateInputText
{
    void onClickCancel() override { ++cancels; }
    void onClickConfirm() override { ++confirms; }
    int cancels = 0;
    int confirms = 0;
};

TEST_F(TextInputTest, InputBarLaysOutItsFrameAndReportsItsButtons)
{
    GameInputBar* pBar = GameInputBar::create();
    ASSERT_NE(pBar, nullptr);
    m_pRoute->addChild(pBar);
    Widget* pFrame = pBar->getChildUIWidgetByName("frame");
    Widget* pField = pBar->getChildUIWidgetByName("bg_input_field");
    Button* pCancel = static_cast<Button*>(pBar->getChildUIWidgetByName("btn_cancel"));
    Button* pConfirm = static_cast<Button*>(pBar->getChildUIWidgetByName("btn_confirm"));
    const float fWindow = CCDirector::sharedDirector()->getWinSizeInPixels().width;
    EXPECT_FLOAT_EQ(pFrame->getSize().width, fWindow);
    EXPECT_FLOAT_EQ(pFrame->getSize().height, 62);
    // The layout's 260 pixels right of the field stay the buttons' room.
    EXPECT_FLOAT_EQ(pField->getSize().width, fWindow - 260);
    EXPECT_FLOAT_EQ(pField->getSize().height, 60);
    EXPECT_FLOAT_EQ(pCancel->getPositionX(), fWindow - 257);
    EXPECT_FLOAT_EQ(pConfirm->getPositionX(), fWindow - 136);
    for (Button* pButton : {pCancel, pConfirm}) {
        const float fLeft = pButton->getPositionX() - pButton->getSize().width * pButton->getAnchorPoint().x;
        EXPECT_GE(fLeft, pField->getSize().width) << pButton->getName();
        EXPECT_LE(fLeft + pButton->getSize().width, fWindow) << pButton->getName() << " stays on screen";
    }

    // Both buttons are tapped where they stand.
    m_touches.tap(worldCentre(pCancel));  // no listener: nothing happens
    InputRecorder recorder;
    pBar->listeners.addNotifyInterface(&recorder);
    m_touches.tap(worldCentre(pCancel));
    m_touches.tap(worldCentre(pConfirm));
    m_touches.tap(worldCentre(pConfirm));
    EXPECT_EQ(recorder.cancels, 1);
    EXPECT_EQ(recorder.confirms, 2);

    pBar->setBarVisible(false);
    EXPECT_FALSE(pFrame->isVisible());
    m_touches.tap(worldCentre(pConfirm));
    EXPECT_EQ(recorder.confirms, 2) << "a hidden bar's buttons do not react";
    pBar->setBarVisible(true);
    m_touches.tap(worldCentre(pConfirm));
    EXPECT_EQ(recorder.confirms, 3);
    pBar->listeners.removeNotifyInterface(&recorder);
}

TEST_F(TextInputTest, InputBarTextKeepsItsLimit)
{
    GameInputBar* pBar = GameInputBar::create();
    ASSERT_NE(pBar, nullptr);
    pBar->setTextMaxSize(6);
    pBar->setInputText("abcdefghij");
    EXPECT_STREQ(pBar->getTextField()->getStringValue(), "abcdef");
}

TEST_F(TextInputTest, InputBarWithoutItsLayoutNamesWhatIsMissing)
{
    m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/");
    EXPECT_EQ(GameInputBar::create(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("pRootWidget 'frame' is NULL!")) << m_harness.captureLog().joined();
    EXPECT_TRUE(m_harness.captureLog().contains("m_pBtnConfirm stays empty")) << m_harness.captureLog().joined();
}

}  // namespace
