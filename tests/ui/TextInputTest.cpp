/*
 * Exercises text entry from touch to stored text: the scrolling input box, the input bar with its
 * two buttons, and the computer keys that stand in for a phone's keyboard. Keys reach whichever
 * field is attached to the input method, so most tests attach a box first and then type, paste or
 * press keys. Taps travel through a route node in the running scene, so a box or bar has to be a
 * child of that node before it can be touched. The keyboard's open state is shared by all boxes,
 * and attaching one takes it from another.
 */
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/InputUI/KeyboardKeys.h"

#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos-ext.h"
#include "ccUTF8.h"
#include "testing/HarnessTest.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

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

    // Goes through the content size, so it holds for any anchor point. The position is read at the
    // time of the call, which lets it follow widgets that the layout has moved.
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

    // At font size 20 a character is 10 points wide here, so three need 30 of the box's 200 and
    // the text stays at the left edge, x = 100.
    pBox->setString("abc");  // 30 points
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(CCPointZero).x, 100);
    EXPECT_STREQ(pBox->getString(), "abc");

    // Thirty characters overflow the box by 100 points, so the field slides left until its end
    // meets the right edge, 100 + 200 = 300.
    pBox->setString("abcdefghijklmnopqrstuvwxyz0123");  // 300 points
    EXPECT_FLOAT_EQ(pField->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(ccp(300, 0)).x, 300) << "the end at the box's right edge";

    // Typing changes the text behind the box's back; the next draw catches up.
    pBox->attachWithIME();
    // This goes straight to the field through the dispatcher, without setString, so the scroll
    // position is stale until a frame is drawn. The 4 is the length in bytes.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("4567", 4);
    m_harness.step();
    EXPECT_FLOAT_EQ(pField->convertToWorldSpace(ccp(pField->getContentSize().width, 0)).x, 300);
}

TEST_F(TextInputTest, TapOpensTheKeyboardOnlyWhenItEndsOnTheText)
{
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "name", "", 20, kCCTextAlignmentLeft);
    pBox->setPosition(ccp(100, 100));
    m_pRoute->addChild(pBox);
    // The box covers x 100 to 300 and y 100 to 140. This touch begins inside and ends far outside,
    // so it must not open the keyboard.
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

// Counters instead of flags, so a button that reported twice for one tap would be noticed.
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
    // The field ends at fWindow - 260, so cancel stands 3 pixels to its right and confirm another
    // 121 further on.
    EXPECT_FLOAT_EQ(pCancel->getPositionX(), fWindow - 257);
    EXPECT_FLOAT_EQ(pConfirm->getPositionX(), fWindow - 136);
    for (Button* pButton : {pCancel, pConfirm}) {
        // The position marks the anchor, so the left edge is found by taking off the anchor's
        // share of the width.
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
    // Cancel was tapped twice, but the first tap came before the recorder was registered.
    EXPECT_EQ(recorder.cancels, 1);
    EXPECT_EQ(recorder.confirms, 2);

    pBar->setBarVisible(false);
    EXPECT_FALSE(pFrame->isVisible());
    // Hiding the bar does not move the button, so this tap lands just where the earlier ones did.
    m_touches.tap(worldCentre(pConfirm));
    EXPECT_EQ(recorder.confirms, 2) << "a hidden bar's buttons do not react";
    pBar->setBarVisible(true);
    m_touches.tap(worldCentre(pConfirm));
    EXPECT_EQ(recorder.confirms, 3);
    // The recorder is a local while the bar lives on in the scene, so it must be removed before it
    // goes out of scope.
    pBar->listeners.removeNotifyInterface(&recorder);
}

TEST_F(TextInputTest, EitherButtonOfTheInputBarClosesTheKeyboardKeepingTheText)
{
    GameInputBar* pBar = GameInputBar::create();
    ASSERT_NE(pBar, nullptr);
    m_pRoute->addChild(pBar);
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    m_pRoute->addChild(pBox);
    for (const char* pszButton : {"btn_confirm", "btn_cancel"}) {
        // Attached anew on each pass, because the button tapped in the previous one closed the
        // keyboard.
        ASSERT_TRUE(pBox->attachWithIME());
        KeyboardKeys::type("hi");
        // No screen listens: the button alone ends the typing.
        m_touches.tap(worldCentre(pBar->getChildUIWidgetByName(pszButton)));
        EXPECT_FALSE(keyboardOpen()) << pszButton;
        // Empties the box so that the next pass does not type behind the old "hi".
        pBox->setString("");
    }
    ASSERT_TRUE(pBox->attachWithIME());
    KeyboardKeys::type("kept");
    m_touches.tap(worldCentre(pBar->getChildUIWidgetByName("btn_confirm")));
    EXPECT_STREQ(pBox->getString(), "kept");
}

TEST_F(TextInputTest, InputBarTextKeepsItsLimit)
{
    GameInputBar* pBar = GameInputBar::create();
    ASSERT_NE(pBar, nullptr);
    // The limit is set before the text, and the ten characters are then cut to the first six.
    pBar->setTextMaxSize(6);
    pBar->setInputText("abcdefghij");
    EXPECT_STREQ(pBar->getTextField()->getStringValue(), "abcdef");
}

TEST_F(TextInputTest, InputBarWithoutItsLayoutNamesWhatIsMissing)
{
    // The root has to change before create, which is when the layout is looked up.
    m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/");
    EXPECT_EQ(GameInputBar::create(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("pRootWidget 'frame' is NULL!")) << m_harness.captureLog().joined();
    // Two names in the log show that the search goes on after the first missing widget, so one run
    // reports them all.
    EXPECT_TRUE(m_harness.captureLog().contains("pRootWidget 'btn_confirm' is NULL!")) << m_harness.captureLog().joined();
}

// A box that takes no more once it holds five characters: the count before each insertion decides, as
// the mail's and the name's boxes decide.
struct FiveCharacters : public CCTextFieldDelegate
{
    // Returning true refuses the insertion. Only the text already held is counted, so a box with
    // four characters would accept a piece of three and end up with seven.
    bool onTextFieldInsertText(CCTextFieldTTF* pSender, const char*, int) override
    {
        return ccUtf8Length(pSender->getString()) >= 5;
    }
};

TEST_F(TextInputTest, TheComputersKeysTypeDeleteAndCloseOnlyInTheBoxThatHasTheKeyboard)
{
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    m_pRoute->addChild(pBox);
    // Nothing is attached yet, so the text, the Enter and the Backspace must all be dropped and
    // not kept for the next box.
    KeyboardKeys::type("lost");
    KeyboardKeys::enter();
    KeyboardKeys::backspace();
    EXPECT_STREQ(pBox->getString(), "") << "no box has the keyboard";

    ASSERT_TRUE(pBox->attachWithIME());
    KeyboardKeys::type("h\xC3\xA9");  // an input method's composed characters come in one piece
    // A hex escape takes in every hex digit that follows it; these work because l and o are not
    // hex digits.
    KeyboardKeys::type("l\x01l\x7Fo");
    EXPECT_STREQ(pBox->getString(), "h\xC3\xA9llo") << "control characters are no text";
    // Two presses take off the "o" and one "l".
    KeyboardKeys::backspace();
    KeyboardKeys::backspace();
    EXPECT_STREQ(pBox->getString(), "h\xC3\xA9l");
    KeyboardKeys::escape();
    EXPECT_FALSE(keyboardOpen());
    EXPECT_FALSE(KeyboardKeys::isOpen());
    // The box still exists, but Escape detached it, so this key goes nowhere.
    KeyboardKeys::type("x");
    EXPECT_STREQ(pBox->getString(), "h\xC3\xA9l");
}

TEST_F(TextInputTest, EnterDoesWhatTheBoxsOkDoesElseWhatThePhonesReturnKeyDoes)
{
    CCTextInputBox* pChat = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    CCTextInputBox* pName = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    m_pRoute->addChild(pChat);
    m_pRoute->addChild(pName);
    // Captured by reference, and declared outside the block so that it outlives the binding.
    int nSent = 0;
    {
        // The binding lasts as long as this object; the end of the block removes it, which the
        // last part of the test relies on.
        EnterKey send;
        send.bind(pChat->getTextfield(), [&nSent] { ++nSent; });
        pChat->attachWithIME();
        KeyboardKeys::type("hi");
        KeyboardKeys::enter();
        EXPECT_EQ(1, nSent);
        EXPECT_TRUE(keyboardOpen()) << "the OK alone decides whether the keyboard closes";

        // Another box's Enter is not the chat's OK: the return key closes its keyboard.
        pName->attachWithIME();
        KeyboardKeys::type("Ann");
        KeyboardKeys::enter();
        EXPECT_EQ(1, nSent);
        EXPECT_FALSE(keyboardOpen());
        EXPECT_STREQ(pName->getString(), "Ann");
    }
    // The board and its OK are gone: Enter is the return key again.
    pChat->attachWithIME();
    KeyboardKeys::enter();
    EXPECT_EQ(1, nSent);
    EXPECT_FALSE(keyboardOpen());
}

TEST_F(TextInputTest, APasteIsTypedCharacterByCharacterSoEveryBoxKeepsItsLimit)
{
    CCTextInputBox* pBox = CCTextInputBox::textFieldWithPlaceHolder(CCSize(200, 40), "", "", 20, kCCTextAlignmentLeft);
    m_pRoute->addChild(pBox);
    FiveCharacters five;
    pBox->setDelegate(&five);
    pBox->attachWithIME();
    // Line breaks become spaces and keep the keyboard up; the box stops at its fifth character.
    KeyboardKeys::paste("ab\r\nc\tdefgh");
    // The line break pair becomes one space and the tab another: a, b, space, c, space make five,
    // and "defgh" is refused.
    EXPECT_STREQ(pBox->getString(), "ab c ");
    EXPECT_TRUE(keyboardOpen());

    ui::TextField* pField = ui::TextField::create();
    pField->setMaxLengthEnabled(true);
    pField->setMaxLength(4);
    m_pRoute->addChild(pField);
    pField->attachWithIME();
    KeyboardKeys::paste("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C!!");
    // The limit of 4 counts characters, not bytes: four characters of three bytes each fit, and
    // the two exclamation marks are left out.
    EXPECT_STREQ(pField->getStringValue(), "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C");

    // A huge clipboard pastes its first characters only.
    pBox->setDelegate(nullptr);
    pBox->setString("");
    // The other field took the keyboard above, so the box has to attach again before the paste.
    pBox->attachWithIME();
    KeyboardKeys::paste(std::string(50000, 'x') + "\xFF");
    // Each x is one byte, so the size in bytes is also the number of characters pasted.
    EXPECT_EQ(static_cast<size_t>(KeyboardKeys::kMaxPastedChars), std::string(pBox->getString()).size());
}

}  // namespace
