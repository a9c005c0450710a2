#include "CCEGLView.h"
#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

// Refuses what it is told to and records what it was offered.
class RecordingFieldDelegate : public CCTextFieldDelegate
{
public:
    // A flag set to true makes its callback return true, which stops the default action. Newline
    // has a flag of its own because refusing it keeps the field attached rather than rejecting
    // text.
    bool refuseInsert = false;
    bool refuseNewline = false;
    bool refuseDelete = false;
    bool refuseAttach = false;
    std::vector<std::string> offered;
    std::vector<std::string> deleted;

    bool onTextFieldAttachWithIME(CCTextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int nLen) override
    {
        // Recorded before the answer is given, so refused pieces are listed too. The length, not a
        // terminator, bounds the piece.
        offered.push_back(std::string(text, nLen));
        return std::string(text, nLen) == "\n" ? refuseNewline : refuseInsert;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* delText, int nLen) override
    {
        deleted.push_back(std::string(delText, nLen));
        return refuseDelete;
    }
};

class TextFieldTest : public HarnessTest
{
protected:
    void SetUp() override
    {
        // The field is autoreleased and the fixture takes no reference, so draining the pool in a
        // test ends its life.
        m_pField = CCTextFieldTTF::textFieldWithPlaceHolder("tap here", "Arial", 20);
        m_pField->setDelegate(&m_delegate);
    }

    void type(const std::string& text)
    {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), static_cast<int>(text.size()));
    }

    CCTextFieldTTF* m_pField = nullptr;
    RecordingFieldDelegate m_delegate;
};

TEST_F(TextFieldTest, EmptyFieldHasThePlaceholderSize)
{
    EXPECT_STREQ(m_pField->getString(), "");
    EXPECT_STREQ(m_pField->getPlaceHolder(), "tap here");
    // The eight characters of "tap here" take 8 x 10 = 80. Typing "ab" shrinks the field to 20,
    // and clearing the text brings the placeholder size back.
    EXPECT_TRUE(m_pField->getContentSize().equals(CCSize(80, 24)));
    ASSERT_TRUE(m_pField->attachWithIME());
    type("ab");
    EXPECT_TRUE(m_pField->getContentSize().equals(CCSize(20, 24)));
    m_pField->setString("");
    EXPECT_TRUE(m_pField->getContentSize().equals(CCSize(80, 24)));
}

TEST_F(TextFieldTest, AttachingOpensTheKeyboardAndNewlineDetaches)
{
    ASSERT_TRUE(m_pField->attachWithIME());
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen());
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), m_pField);

    // The input is split at the newline: "hi" is offered, then "\n" by itself. As that is not
    // refused, the field detaches, and "ignored" is never offered.
    type("hi\nignored");
    EXPECT_STREQ(m_pField->getString(), "hi");
    EXPECT_EQ(m_delegate.offered, std::vector<std::string>({"hi", "\n"}));
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen());
    type("more");
    EXPECT_STREQ(m_pField->getString(), "hi");
}

TEST_F(TextFieldTest, RefusedNewlineKeepsTheFieldAttached)
{
    m_delegate.refuseNewline = true;
    m_pField->attachWithIME();
    type("\n");
    EXPECT_EQ(m_delegate.offered, std::vector<std::string>({"\n"}));
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), m_pField);
}

TEST_F(TextFieldTest, DelegateRefusesInsertsAndAttaching)
{
    m_pField->attachWithIME();
    m_delegate.refuseInsert = true;
    type("no");
    EXPECT_STREQ(m_pField->getString(), "");
    EXPECT_EQ(m_pField->getCharCount(), 0);

    // The field has to leave first, so that the next attach is a real attempt the delegate can
    // refuse.
    m_pField->detachWithIME();
    m_delegate.refuseAttach = true;
    EXPECT_FALSE(m_pField->attachWithIME());
    EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen());
}

TEST_F(TextFieldTest, DeleteRemovesOneUtf8CharacterAtATime)
{
    m_pField->attachWithIME();
    // Three characters in 1 + 3 + 4 bytes. Each delete must take a whole sequence, leaving 4, 1
    // and then 0 bytes.
    type("a\xE4\xBD\xA0\xF0\x9F\x98\x80");  // 'a', a CJK character, an emoji
    EXPECT_EQ(m_pField->getCharCount(), 3);
    CCIMEDispatcher* pDispatcher = CCIMEDispatcher::sharedDispatcher();
    pDispatcher->dispatchDeleteBackward();
    EXPECT_STREQ(m_pField->getString(), "a\xE4\xBD\xA0");
    pDispatcher->dispatchDeleteBackward();
    EXPECT_STREQ(m_pField->getString(), "a");
    pDispatcher->dispatchDeleteBackward();
    EXPECT_STREQ(m_pField->getString(), "");
    // On an empty field the delete is not offered to the delegate, so the list holds three entries
    // after four deletes.
    pDispatcher->dispatchDeleteBackward();
    EXPECT_EQ(m_delegate.deleted, std::vector<std::string>({"\xF0\x9F\x98\x80", "\xE4\xBD\xA0", "a"}));
    EXPECT_TRUE(m_pField->getContentSize().equals(CCSize(80, 24)));

    type("xy");
    m_delegate.refuseDelete = true;
    pDispatcher->dispatchDeleteBackward();
    EXPECT_STREQ(m_pField->getString(), "xy");
}

TEST_F(TextFieldTest, BrokenUtf8DeletesByteByByte)
{
    m_pField->attachWithIME();
    // E4 announces three bytes but only two are present. Each broken byte counts as one character,
    // giving 2 + 2 = 4, and a delete takes the BD alone.
    type("ok\xE4\xBD");  // a cut-off character
    EXPECT_EQ(m_pField->getCharCount(), 4);
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(std::string(m_pField->getString()), "ok\xE4");
}

TEST_F(TextFieldTest, SecondFieldTakesOverAndDestroyedFieldLeaves)
{
    CCTextFieldTTF* pOther = CCTextFieldTTF::textFieldWithPlaceHolder("other", "Arial", 20);
    // The test's own reference adds to the pool's, so pOther is destroyed only after both the
    // release and the drain below. Its destruction while attached must clear the dispatcher.
    pOther->retain();
    m_pField->attachWithIME();
    ASSERT_TRUE(pOther->attachWithIME());
    type("z");
    EXPECT_STREQ(pOther->getString(), "z");
    EXPECT_STREQ(m_pField->getString(), "");
    pOther->release();
    m_harness.drainPool();
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    type("after");  // nobody attached: nothing happens
}

TEST_F(TextFieldTest, SecureEntryShowsOneBulletPerCharacter)
{
    m_pField->setSecureTextEntry(true);
    m_pField->attachWithIME();
    type("pw");
    EXPECT_STREQ(m_pField->getString(), "pw");
    // A bullet is a glyph of the main font: half a font size, as a letter.
    EXPECT_TRUE(m_pField->getContentSize().equals(CCSize(20, 24)));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
