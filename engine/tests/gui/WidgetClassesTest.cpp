/*
 * Checks what buttons, image views, labels, loading bars and text fields report about their size,
 * picture, colour and text after a few calls. Tests for display widgets set up a widget directly
 * and read it back through getters and the virtual renderer. Text field tests also go through the
 * shared IME dispatcher, which delivers typed text to the attached field, while a listener records
 * the order of events. Expected text sizes follow one rule: at font size 20 a Latin character is
 * 10 wide, a CJK character 20, and a line is 24 high.
 */
#include "CCEGLView.h"
#include "CCIMEDispatcher.h"
#include "CCLabelTTF.h"
#include "CCNodeOrder.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextFieldTTF.h"
#include "GuiTestSupport.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "UITextField.h"
#include "ccUTF8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace cocos2d {
namespace testing {
namespace {

using ::testing::ElementsAre;

// Compares both dimensions with EXPECT, so a wrong width does not hide a wrong height. Failures
// are reported at these two lines, so the calling test has to be told from its name and the
// values.
void expectSize(float width, float height, const CCSize& size)
{
    EXPECT_FLOAT_EQ(width, size.width);
    EXPECT_FLOAT_EQ(height, size.height);
}

class WidgetClassesTest : public GuiTest
{
};

// Button

TEST_F(WidgetClassesTest, ButtonTakesTheNormalImageSizeWhileFollowingIt)
{
    ui::Button* pButton = ui::Button::create();
    pButton->loadTextures(image("n.png", 100, 40).c_str(), image("p.png", 120, 50).c_str(), "");
    // The custom size is stored but has no effect yet, because the button still follows its image;
    // it shows up once following is turned off below.
    pButton->setSize(CCSize(300, 90));

    expectSize(100, 40, pButton->getSize());
    expectSize(100, 40, pButton->getContentSize());

    pButton->ignoreContentAdaptWithSize(false);
    expectSize(300, 90, pButton->getSize());
    // The renderer is stretched to reach the custom width: 300 / 100 = 3.
    EXPECT_FLOAT_EQ(3.0f, pButton->getVirtualRenderer()->getScaleX());
}

TEST_F(WidgetClassesTest, ButtonFromAFrameTakesTheFrameSize)
{
    // The frame is a 64 x 32 cut from a 256 x 256 sheet, so a button that took the size of the
    // whole texture would fail here.
    CCSpriteFrame* pFrame =
        CCSpriteFrame::create(image("sheet.png", 256, 256).c_str(), CCRect(10, 10, 64, 32));
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(pFrame, "btn_ok.png");
    ui::Button* pButton = ui::Button::create();

    pButton->loadTextureNormal("btn_ok.png", ui::UI_TEX_TYPE_PLIST);

    expectSize(64, 32, pButton->getSize());
    EXPECT_EQ("btn_ok.png", pButton->getCurrentTextureName());
}

TEST_F(WidgetClassesTest, MissingButtonImageGivesZeroSizeAndALogLine)
{
    ui::Button* pButton = ui::Button::create();
    pButton->loadTextureNormal("nowhere.png");

    // A failed load must leave a usable button of zero size and name the missing picture in the
    // log. The captured log is printed if the check fails.
    expectSize(0, 0, pButton->getSize());
    EXPECT_TRUE(m_harness.captureLog().contains("nowhere.png")) << m_harness.captureLog().joined();
}

TEST_F(WidgetClassesTest, ScaleNineButtonKeepsItsCustomSize)
{
    ui::Button* pButton = ui::Button::create();
    pButton->loadTextureNormal(image("n.png", 100, 40).c_str());
    pButton->setScale9Enabled(true);
    // The insets leave a border of 10 on each side of the 100 x 40 image: 10 + 80 + 10 across and
    // 10 + 20 + 10 down.
    pButton->setCapInsets(CCRect(10, 10, 80, 20));
    pButton->setSize(CCSize(250, 60));

    expectSize(250, 60, pButton->getSize());
    extension::CCScale9Sprite* pRenderer =
        dynamic_cast<extension::CCScale9Sprite*>(pButton->getVirtualRenderer());
    ASSERT_NE(nullptr, pRenderer);
    // The size must reach the scale-nine renderer as its preferred size, not only the widget,
    // since the renderer does the stretching.
    expectSize(250, 60, pRenderer->getPreferredSize());
    EXPECT_TRUE(pRenderer->getCapInsets().equals(CCRect(10, 10, 80, 20)));

    // Leaving scale-nine mode drops back to the image size, although 250 x 60 was set before.
    pButton->setScale9Enabled(false);
    expectSize(100, 40, pButton->getSize());
}

TEST_F(WidgetClassesTest, ButtonTitleAndColours)
{
    ui::Button* pButton = ui::Button::create();
    pButton->loadTextureNormal(image("n.png", 100, 40).c_str());
    pButton->setTitleText("OK");
    pButton->setTitleFontSize(20);
    pButton->setTitleColor(ccc3(1, 2, 3));
    pButton->setColor(ccc3(200, 100, 50));
    pButton->setOpacity(128);

    EXPECT_EQ("OK", pButton->getTitleText());
    // Two Latin characters at font size 20 give 2 x 10 = 20 across.
    expectSize(20, 24, pButton->getTitleRenderer()->getContentSize());
    // The title sits at the middle of the 100 x 40 face, in the button's own coordinates.
    EXPECT_TRUE(pButton->getTitleRenderer()->getPosition().equals(CCPoint(50, 20)));
    EXPECT_EQ(3, pButton->getTitleColor().b);
    EXPECT_EQ(100, pButton->getVirtualRenderer()->getColor().g);
    EXPECT_EQ(128, pButton->getVirtualRenderer()->getOpacity());
}

// Not bright, a button shows its disabled face; where it has none of its own (none, or the normal face
// named again) its normal face shows dimmed, so the state still shows; bright again, as it was.
TEST_F(WidgetClassesTest, ANotBrightButtonWithoutADisabledFaceOfItsOwnShowsItsNormalFaceDimmed)
{
    const std::string normal = image("n.png", 100, 40);
    // Each row names the disabled picture to load, the picture expected while not bright, and the
    // expected red part of the colour. Red is set to 200, and a dimmed face shows 45% of it, which
    // is 90. The third row has a disabled face of its own, so its colour stays at 200.
    const struct
    {
        std::string disabled;
        std::string shown;
        GLubyte red;
    } cases[] = {{"", normal, 90}, {normal, normal, 90}, {image("d.png", 100, 40), m_harness.writablePath() + "d.png", 200}};
    for (const auto& c : cases) {
        ui::Button* pButton = ui::Button::create();
        pButton->loadTextures(normal.c_str(), image("p.png", 100, 40).c_str(), c.disabled.c_str());
        pButton->setColor(ccc3(200, 100, 50));
        pButton->setBright(false);
        EXPECT_EQ(c.shown, pButton->getCurrentTextureName()) << c.disabled;
        EXPECT_EQ(c.red, pButton->getVirtualRenderer()->getColor().r) << c.disabled;
        // Going back must restore both picture and colour; a dimming applied to the stored colour
        // would leave red below 200 here.
        pButton->setBright(true);
        EXPECT_EQ(normal, pButton->getCurrentTextureName()) << c.disabled;
        EXPECT_EQ(200, pButton->getVirtualRenderer()->getColor().r) << c.disabled;
    }
}

// The pictures load after the title was made; they still draw below it.
TEST_F(WidgetClassesTest, ButtonTitleDrawsOverPicturesLoadedLater)
{
    ui::Button* pButton = ui::Button::create();
    pButton->setTitleText("OK");
    pButton->loadTextures(image("n.png", 100, 40).c_str(), image("p.png", 100, 40).c_str(), "");
    EXPECT_TRUE(ccNodeDrawsBefore(pButton->getVirtualRenderer(), pButton->getTitleRenderer()));
}

// ImageView

TEST_F(WidgetClassesTest, ImageViewSizeFollowsTheImageAndItsRectangle)
{
    ui::ImageView* pImage = ui::ImageView::create();
    pImage->loadTexture(image("icon.png", 80, 60).c_str());
    expectSize(80, 60, pImage->getSize());
    EXPECT_EQ(m_harness.writablePath() + "icon.png", pImage->getTextureName());

    // The rectangle selects a part of the texture, and the widget size follows that part, not the
    // full 80 x 60.
    pImage->setTextureRect(CCRect(0, 0, 40, 30));
    expectSize(40, 30, pImage->getSize());

    pImage->setFlipX(true);
    EXPECT_TRUE(static_cast<CCSprite*>(pImage->getVirtualRenderer())->isFlipX());
}

// Label and LabelAtlas

TEST_F(WidgetClassesTest, LabelSizeIsTheMeasuredTextOrTheArea)
{
    ui::Label* pLabel = ui::Label::create();
    pLabel->setFontSize(20);
    pLabel->setText("Hello");
    // Five Latin characters: 5 x 10 = 50.
    expectSize(50, 24, pLabel->getSize());
    EXPECT_STREQ("Hello", pLabel->getStringValue());

    pLabel->setText("\xE4\xBD\xA0\xE5\xA5\xBD");  // two CJK characters
    // Each of the two characters takes the full font size, 2 x 20 = 40. The text is six bytes
    // long, so the length check below shows that characters are counted, not bytes.
    expectSize(40, 24, pLabel->getSize());
    EXPECT_EQ(2, pLabel->getStringLength());

    // A set area replaces the measured size, even though the text itself is only 40 x 24.
    pLabel->setTextAreaSize(CCSize(120, 50));
    expectSize(120, 50, pLabel->getSize());
}

TEST_F(WidgetClassesTest, PressedLabelGrowsOnlyWithTouchScaleChange)
{
    ui::Label* pLabel = ui::Label::create();
    pLabel->setText("Tap");

    pLabel->setFocused(true);
    EXPECT_FLOAT_EQ(1.0f, pLabel->getVirtualRenderer()->getScaleX());
    // Focus is dropped before the option is turned on, so the next setFocused(true) is a real
    // change of state.
    pLabel->setFocused(false);

    pLabel->setTouchScaleChangeEnabled(true);
    pLabel->setFocused(true);
    EXPECT_FLOAT_EQ(1.1f, pLabel->getVirtualRenderer()->getScaleX());
    pLabel->setFocused(false);
    EXPECT_FLOAT_EQ(1.0f, pLabel->getVirtualRenderer()->getScaleX());
}

TEST_F(WidgetClassesTest, LabelAtlasSizeIsCharactersTimesTheCell)
{
    ui::LabelAtlas* pAtlas = ui::LabelAtlas::create();
    pAtlas->setProperty("123", image("digits.png", 100, 20), 10, 20, "0");
    // Three characters in cells of 10 x 20 give 30 x 20; the five set below give 50 x 20.
    expectSize(30, 20, pAtlas->getSize());

    pAtlas->setStringValue("12345");
    expectSize(50, 20, pAtlas->getSize());
    EXPECT_STREQ("12345", pAtlas->getStringValue());
}

TEST_F(WidgetClassesTest, LabelAtlasWithoutItsCharMapIsEmptyAndLogged)
{
    ui::LabelAtlas* pAtlas = ui::LabelAtlas::create();
    pAtlas->setProperty("123", "missing_digits.png", 10, 20, "0");

    expectSize(0, 0, pAtlas->getSize());
    // The string is kept although nothing can be drawn from it, so only the size shows the failed
    // load.
    EXPECT_STREQ("123", pAtlas->getStringValue());
    EXPECT_TRUE(m_harness.captureLog().contains("missing_digits.png"));
}

// LoadingBar

TEST_F(WidgetClassesTest, LoadingBarShowsItsPercentOfTheImage)
{
    ui::LoadingBar* pBar = ui::LoadingBar::create();
    pBar->loadTexture(image("bar.png", 200, 20).c_str());
    EXPECT_EQ(100, pBar->getPercent());

    pBar->setPercent(40);
    // The widget keeps the full image size; only its renderer shrinks, to 40% of 200 = 80.
    expectSize(200, 20, pBar->getSize());
    expectSize(80, 20, pBar->getVirtualRenderer()->getContentSize());
    EXPECT_TRUE(pBar->getVirtualRenderer()->getPosition().equals(CCPoint(0, 10)));

    // Filling from the right moves the renderer to the right edge, x = 200, and anchors it there,
    // so a change of percent moves its left end.
    pBar->setDirection(ui::LoadingBarTypeRight);
    EXPECT_TRUE(pBar->getVirtualRenderer()->getPosition().equals(CCPoint(200, 10)));
    EXPECT_FLOAT_EQ(1.0f, pBar->getVirtualRenderer()->getAnchorPoint().x);

    // Values outside 0 to 100 are clamped to the nearer end. At 0 the renderer has no width but
    // keeps its height of 20.
    pBar->setPercent(150);
    EXPECT_EQ(100, pBar->getPercent());
    pBar->setPercent(-5);
    EXPECT_EQ(0, pBar->getPercent());
    expectSize(0, 20, pBar->getVirtualRenderer()->getContentSize());
}

// TextField

class TextFieldTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // Kept alive through the frames of stage().
        m_pField = ui::TextField::create();
        // This reference is balanced by the release in TearDown.
        m_pField->retain();
        m_pField->setName("name");
        m_pField->addEventListenerTextField(this->recorder(), textfieldeventselector(FieldRecorder::onField));
    }

    class FieldRecorder : public CCObject
    {
    public:
        void onField(CCObject*, ui::TextFiledEventType type)
        {
            // Indexed by the event value, so the order of the names must match the order of the
            // enumerators.
            static const char* const names[] = {"ATTACH", "DETACH", "INSERT", "DELETE"};
            m_events.push_back(names[type]);
        }
        std::vector<std::string> m_events;
    };

    void TearDown() override { m_pField->release(); }

    FieldRecorder* recorder() { return &m_recorder; }
    // Sends the whole text as one insertion, as an input method would, so several characters can
    // arrive in a single event. The length passed is in bytes, not characters.
    void type(const char* text)
    {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, strlen(text));
    }

    // Held by value in the fixture, so it is still there when TearDown gives up the field that
    // reports to it.
    FieldRecorder m_recorder;
    ui::TextField* m_pField = NULL;
};

TEST_F(TextFieldTest, MaximumLengthCutsSetTextInCharacters)
{
    m_pField->setMaxLengthEnabled(true);
    m_pField->setMaxLength(4);

    m_pField->setText("abcdef");
    EXPECT_STREQ("abcd", m_pField->getStringValue());

    // Fifteen bytes, three per character. Four characters, twelve bytes, must remain: a limit
    // counted in bytes would cut inside the second character.
    m_pField->setText("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE5\x86\x8D");  // five CJK characters
    EXPECT_STREQ("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", m_pField->getStringValue());
}

TEST_F(TextFieldTest, ReleaseAttachesAndTypingReportsEachChange)
{
    ui::TouchGroup* pGroup = stage();
    m_pField->setPlaceHolder("your name");
    m_pField->setFontSize(20);
    m_pField->setPosition(CCPoint(300, 300));
    m_pField->setMaxLengthEnabled(true);
    m_pField->setMaxLength(4);
    m_pField->setText("ab");
    pGroup->addWidget(m_pField);

    m_touch.tap(CCPoint(300, 300));
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen());
    // Only two places are left after "ab", so "xyz" becomes "abxy" and is reported as a single
    // INSERT. The delete then takes the "y", leaving "abx".
    type("xyz");
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    // Deselecting the field closes the keyboard and produces the final DETACH.
    m_pField->didNotSelectSelf();

    EXPECT_STREQ("abx", m_pField->getStringValue());
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen());
    EXPECT_THAT(m_recorder.m_events, ElementsAre("ATTACH", "INSERT", "DELETE", "DETACH"));
}

TEST_F(TextFieldTest, TypingAtTheLimitChangesAndReportsNothing)
{
    m_pField->setMaxLengthEnabled(true);
    m_pField->setMaxLength(2);
    m_pField->setText("ab");
    m_pField->attachWithIME();

    type("c");

    EXPECT_STREQ("ab", m_pField->getStringValue());
    // No INSERT is reported, because the text did not change. Setting the text from code before
    // attaching left no event either.
    EXPECT_THAT(m_recorder.m_events, ElementsAre("ATTACH"));
}

TEST_F(TextFieldTest, PasswordShowsTheStyleCharacterAndSizesByIt)
{
    m_pField->setFontSize(20);
    m_pField->setPasswordEnabled(true);
    m_pField->setPasswordStyleText("*");
    m_pField->setText("abc");

    EXPECT_STREQ("abc", m_pField->getStringValue());
    // The style character stands for each typed character on screen only; getStringValue() still
    // gives the real text. The size comes from what is shown: three stars, 3 x 10 = 30.
    EXPECT_THAT(m_pField->getTextFieldRenderer()->getLines(), ElementsAre("***"));
    expectSize(30, 24, m_pField->getSize());
}

TEST_F(TextFieldTest, EmptyFieldShowsThePlaceHolder)
{
    m_pField->setFontSize(20);
    m_pField->setPlaceHolder("name");

    EXPECT_STREQ("", m_pField->getStringValue());
    EXPECT_STREQ("name", m_pField->getPlaceHolder());
    // The size is measured from the placeholder, 4 x 10 = 40, while the value of the field stays
    // empty.
    expectSize(40, 24, m_pField->getSize());
}

TEST_F(TextFieldTest, TouchSizeReplacesTheHitArea)
{
    m_pField->setFontSize(20);
    m_pField->setText("ab");  // 20 x 24 around (100, 100)
    m_pField->setPosition(CCPoint(100, 100));

    // The text reaches from x = 90 to 110, so 140 is outside.
    EXPECT_FALSE(m_pField->hitTest(CCPoint(140, 100)));
    // The touch area is now 100 wide around x = 100, from 50 to 150: 140 falls inside and 160
    // stays outside.
    m_pField->setTouchSize(CCSize(100, 40));
    EXPECT_TRUE(m_pField->hitTest(CCPoint(140, 100)));
    EXPECT_FALSE(m_pField->hitTest(CCPoint(160, 100)));
}

// Regression: stray UTF-8 continuation bytes were not counted as characters, so they passed the maximum length.
TEST_F(TextFieldTest, StrayContinuationBytesCannotPassTheMaximumLength)
{
    ui::TextField* pField = ui::TextField::create();
    pField->setMaxLengthEnabled(true);
    pField->setMaxLength(2);

    // Three continuation bytes with no lead byte. Each counts as one character, so a limit of 2
    // keeps two of them.
    const std::string stray = "\x80\xBF\x80";
    pField->setText(stray);
    EXPECT_EQ(2u, ccUtf8Length(pField->getStringValue()));

    pField->setText("");
    pField->attachWithIME();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("a", 1);
    // After "a" there is room for one more, so only the first stray byte goes in. The second
    // insertion finds the field full and must add nothing.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(stray.c_str(), static_cast<int>(stray.size()));
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(stray.c_str(), static_cast<int>(stray.size()));
    EXPECT_EQ("a\x80", std::string(pField->getStringValue()));
    // Detaches the field, so the shared dispatcher is not left sending to it after the test.
    pField->didNotSelectSelf();
}

// Releases the field it owns when the field reports the given event.
class ReleasingFieldListener : public CCObject
{
public:
    ReleasingFieldListener(ui::TextField* pField, ui::TextFiledEventType releaseOn)
        : m_pField(pField), m_eReleaseOn(releaseOn)
    {
    }
    void onField(CCObject*, ui::TextFiledEventType type)
    {
        // Recorded before the early return, so the list also holds events that do not trigger the
        // release.
        m_events.push_back(type);
        if (type != m_eReleaseOn || !m_pField) return;
        ui::TextField* pField = m_pField;
        // Cleared before the release: the field may be destroyed inside that call, and a further
        // event of the same kind would otherwise release it twice.
        m_pField = NULL;
        pField->release();
    }
    ui::TextField* m_pField;
    ui::TextFiledEventType m_eReleaseOn;
    std::vector<int> m_events;
};

// Regression: a detach listener that dropped the field while Enter was typed left the field in use after it was freed.
TEST_F(TextFieldTest, EnterClosingTheFieldFromItsDetachEventIsSafe)
{
    // Made with new rather than create(), so the one reference belongs to the listener and no
    // autorelease pool keeps the field alive.
    ui::TextField* pField = new ui::TextField();
    ASSERT_TRUE(pField->init());
    ReleasingFieldListener listener(pField, ui::TEXTFIELD_EVENT_DETACH_WITH_IME);
    pField->addEventListenerTextField(&listener, textfieldeventselector(ReleasingFieldListener::onField));
    pField->attachWithIME();
    // Drops what the pool still holds, so that the release in the detach event is the last one and
    // really destroys the field while the dispatcher is still handling the text.
    m_harness.drainPool();

    // The newline ends the input, so the detach, and with it the release, happens inside this one
    // insertion.
    const char* typed = "ok\n";
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(typed, static_cast<int>(strlen(typed)));

    // A cleared pointer proves that the detach event arrived and the release was carried out.
    EXPECT_EQ(NULL, listener.m_pField);
    ASSERT_FALSE(listener.m_events.empty());
    EXPECT_EQ(ui::TEXTFIELD_EVENT_ATTACH_WITH_IME, listener.m_events.front());
    // Typing goes to nobody once the field is gone.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
