// A delegate that drops the last reference to its field from inside a callback: erasing the last
// character or leaving the keyboard closes the box.

#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {
namespace {

// Gives up one counted reference from whichever callback is switched on. Both callbacks return
// false, which does not refuse the action, so the dispatcher carries on after the field may
// already be gone.
class ReleasingDelegate : public CCTextFieldDelegate
{
public:
    CCTextFieldTTF* m_pOwned = NULL;
    bool m_bOnDelete = false;
    bool m_bOnDetach = false;

    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int) override
    {
        if (m_bOnDelete) closeField();
        return false;
    }

    bool onTextFieldDetachWithIME(CCTextFieldTTF*) override
    {
        if (m_bOnDetach) closeField();
        return false;
    }

private:
    void closeField()
    {
        if (!m_pOwned) return;
        CCTextFieldTTF* pField = m_pOwned;
        // Cleared before the release, so a callback that arrives while the field is being
        // destroyed finds null and cannot release it twice.
        m_pOwned = NULL;
        pField->release();
    }
};

class TextFieldDelegateReleasesTest : public HarnessTest
{
protected:
    CCTextFieldTTF* ownedField(ReleasingDelegate& delegate, const char* text)
    {
        CCTextFieldTTF* pField = CCTextFieldTTF::textFieldWithPlaceHolder("say", "Arial", 20);
        // This is the reference the delegate will own. Draining afterwards drops the pool's, which
        // makes the delegate's the last one.
        pField->retain();
        m_harness.drainPool();
        pField->setString(text);
        pField->setDelegate(&delegate);
        delegate.m_pOwned = pField;
        return pField;
    }
};

TEST_F(TextFieldDelegateReleasesTest, ReleasedWhileOfferedTheDeletedCharacter)
{
    ReleasingDelegate delegate;
    CCTextFieldTTF* pField = ownedField(delegate, "a");
    ASSERT_TRUE(pField->attachWithIME());
    delegate.m_bOnDelete = true;

    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();

    EXPECT_EQ(NULL, delegate.m_pOwned);
    // Nobody is attached any more, so a second delete must pass without reaching the released
    // field.
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

TEST_F(TextFieldDelegateReleasesTest, ReleasedWhileAskedToLeaveTheKeyboard)
{
    ReleasingDelegate delegate;
    CCTextFieldTTF* pField = ownedField(delegate, "a");
    ASSERT_TRUE(pField->attachWithIME());
    delegate.m_bOnDetach = true;

    // The call reports false because the field went away while it was being asked, yet the
    // keyboard is left without a field and the content text reads empty.
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(pField));

    EXPECT_EQ(NULL, delegate.m_pOwned);
    EXPECT_STREQ("", CCIMEDispatcher::sharedDispatcher()->getContentText());
}

TEST_F(TextFieldDelegateReleasesTest, ReleasedWhileAnotherFieldTakesTheKeyboard)
{
    ReleasingDelegate delegate;
    CCTextFieldTTF* pField = ownedField(delegate, "a");
    ASSERT_TRUE(pField->attachWithIME());
    delegate.m_bOnDetach = true;
    CCTextFieldTTF* pOther = CCTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 20);
    pOther->setString("b");

    // Taking over asks the first field to leave, which releases it in the middle of this call. The
    // newcomer must still end up attached, with its own text "b".
    EXPECT_TRUE(pOther->attachWithIME());

    EXPECT_EQ(NULL, delegate.m_pOwned);
    EXPECT_STREQ("b", CCIMEDispatcher::sharedDispatcher()->getContentText());
    EXPECT_TRUE(pOther->detachWithIME());
}

TEST_F(TextFieldDelegateReleasesTest, FieldTakingTheKeyboardReleasedByTheOneLeavingIt)
{
    // Leaving the name field closes the whole form, the password field that was tapped with it.
    ReleasingDelegate delegate;
    ReleasingDelegate passwordDelegate;
    CCTextFieldTTF* pPassword = ownedField(passwordDelegate, "");
    // The single counted reference moves to the name field's delegate. The other delegate is
    // cleared so that only one of them can release it.
    delegate.m_pOwned = pPassword;
    passwordDelegate.m_pOwned = NULL;
    CCTextFieldTTF* pName = CCTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 20);
    pName->setDelegate(&delegate);
    ASSERT_TRUE(pName->attachWithIME());
    delegate.m_bOnDetach = true;

    // The name field is asked to leave first, and its delegate then releases the very field that
    // is being attached. The attach fails and nobody holds the keyboard, so the insert at the end
    // goes nowhere.
    EXPECT_FALSE(CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(pPassword));

    EXPECT_EQ(NULL, delegate.m_pOwned);
    EXPECT_EQ(NULL, CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate());
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("x", 1);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
