// Listeners that drop the last reference to the widget reporting to them, as closing a dialog does.

#include "CCIMEDispatcher.h"
#include "GuiTestSupport.h"
#include "UITextField.h"

#include <gtest/gtest.h>

#include <cstring>

namespace cocos2d {
namespace testing {
namespace {

class WidgetCallbackLifetimeTest : public GuiTest
{
};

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
        m_events.push_back(type);
        if (type != m_eReleaseOn || !m_pField) return;
        ui::TextField* pField = m_pField;
        m_pField = NULL;
        pField->release();
    }
    ui::TextField* m_pField;
    ui::TextFiledEventType m_eReleaseOn;
    std::vector<int> m_events;
};

TEST_F(WidgetCallbackLifetimeTest, EnterClosingTheFieldFromItsDetachEventIsSafe)
{
    ui::TextField* pField = new ui::TextField();
    ASSERT_TRUE(pField->init());
    ReleasingFieldListener listener(pField, ui::TEXTFIELD_EVENT_DETACH_WITH_IME);
    pField->addEventListenerTextField(&listener, textfieldeventselector(ReleasingFieldListener::onField));
    pField->attachWithIME();
    m_harness.drainPool();

    const char* typed = "ok\n";
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(typed, static_cast<int>(strlen(typed)));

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
