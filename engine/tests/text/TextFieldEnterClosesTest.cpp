// A chat box that sends on Enter and closes: the delegate drops the last reference to the field when the
// newline is offered.

#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>

namespace cocos2d {
namespace testing {
namespace {

class ClosingOnEnterDelegate : public CCTextFieldDelegate
{
public:
    CCTextFieldTTF* m_pOwned = NULL;
    std::string m_strSent;

    bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int nLen) override
    {
        if (std::string(text, nLen) != "\n" || !m_pOwned) return false;
        m_strSent = sender->getString();
        CCTextFieldTTF* pField = m_pOwned;
        m_pOwned = NULL;
        pField->release();
        return false;
    }
};

class TextFieldEnterClosesTest : public HarnessTest
{
};

TEST_F(TextFieldEnterClosesTest, DelegateReleasingTheFieldOnEnterIsSafe)
{
    ClosingOnEnterDelegate delegate;
    CCTextFieldTTF* pField = CCTextFieldTTF::textFieldWithPlaceHolder("say", "Arial", 20);
    pField->retain();
    m_harness.drainPool();
    delegate.m_pOwned = pField;
    pField->setDelegate(&delegate);
    ASSERT_TRUE(pField->attachWithIME());

    const std::string typed = "hi\n";
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(typed.c_str(), static_cast<int>(typed.size()));

    EXPECT_EQ("hi", delegate.m_strSent);
    EXPECT_EQ(NULL, delegate.m_pOwned);
    // The released field left the keyboard: further typing reaches nobody.
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
