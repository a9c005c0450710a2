// Broken UTF-8 reaching a TextField with a maximum length: every byte the decoder takes as a character
// counts towards the maximum.

#include "CCIMEDispatcher.h"
#include "UITextField.h"
#include "ccUTF8.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>

namespace cocos2d {
namespace testing {
namespace {

class TextFieldBrokenUtf8Test : public HarnessTest
{
};

TEST_F(TextFieldBrokenUtf8Test, StrayContinuationBytesCannotPassTheMaximumLength)
{
    ui::TextField* pField = ui::TextField::create();
    pField->setMaxLengthEnabled(true);
    pField->setMaxLength(2);

    const std::string stray = "\x80\xBF\x80";
    pField->setText(stray);
    EXPECT_EQ(2u, ccUtf8Length(pField->getStringValue()));

    pField->setText("");
    pField->attachWithIME();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText("a", 1);
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(stray.c_str(), static_cast<int>(stray.size()));
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(stray.c_str(), static_cast<int>(stray.size()));
    EXPECT_EQ("a\x80", std::string(pField->getStringValue()));
    pField->didNotSelectSelf();
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
