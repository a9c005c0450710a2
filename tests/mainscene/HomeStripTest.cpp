// The home screen's strip: a chat line for three seconds from its arrival, a notice scrolled once, and
// which of the two gives way to the other.

#include <deque>
#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "HomeScreenFixture.h"

USING_NS_CC;

namespace {

// Chat lines go in through the chat module's listeners and notices straight to the view. Both end
// up as children of the same clip, which is what the tests count and inspect.
class HomeStripTest : public HomeScreenTest
{
protected:
    void TearDown() override
    {
        // The editors are members and would outlive TearDown, so their content is let go while the
        // scene is still there.
        for (CCSymbolEditor& editor : m_editors) editor.clear();
        HomeScreenTest::TearDown();
    }

    // A chat line handed over as the chat window does, to every listener of the lines it shows.
    void chat(const char* pszText)
    {
        m_editors.emplace_back();
        CCSymbolEditor* pEditor = &m_editors.back();
        pEditor->addUTF8String(pszText);
        Singleton<ChatManager>::instance()->m_shownLineEvents.notifyInterface(
            [pEditor](IUpdateChatData* p) { p->showChatInfoByEditor(pEditor); });
    }
    static NoticeProtocol::NoticeVO notice(const char* pszMessage)
    {
        NoticeProtocol::NoticeVO record;
        record.present = 1;
        record.message = pszMessage;
        return record;
    }
    int lines(MainUIView* pView) { return static_cast<int>(pView->getStripClip()->getChildrenCount()); }
    CCLabelTTF* noticeLabel(MainUIView* pView)
    {
        // Null unless the strip holds exactly one child and that child is a text label, so a
        // non-null result also says that nothing else shares the strip.
        return lines(pView) == 1 ? dynamic_cast<CCLabelTTF*>(pView->getStripClip()->getChildren()->objectAtIndex(0))
                                 : nullptr;
    }

    // A deque, because adding at its end leaves earlier editors where they are. The listeners
    // receive pointers to them, which a growing vector would make invalid.
    std::deque<CCSymbolEditor> m_editors;
};

TEST_F(HomeStripTest, TheStripStartsHiddenAndEmpty)
{
    MainUIView* pView = enterHome();
    EXPECT_FALSE(pView->getChatBg()->isVisible());
    EXPECT_EQ(lines(pView), 0);
    EXPECT_EQ(pView->getStripClip()->getContentSize().width, 416);
    EXPECT_EQ(pView->getStripClip()->getContentSize().height, 38);
    // A null editor is accepted and must not bring up an empty strip.
    pView->showChatInfoByEditor(nullptr);
    EXPECT_FALSE(pView->getChatBg()->isVisible());
}

TEST_F(HomeStripTest, ASecondChatLineReplacesTheFirstAndShowsThreeSecondsFromItsArrival)
{
    MainUIView* pView = enterHome();
    chat("first");
    EXPECT_TRUE(pView->getChatBg()->isVisible());
    EXPECT_EQ(lines(pView), 1);
    m_harness.advance(1.0);
    chat("second");
    EXPECT_EQ(lines(pView), 1);
    // The first line came at 0 s and would end at 3.0; the second came at 1.0 and ends at 4.0.
    // This step reaches 3.5, between the two ends, and the next one 4.1.
    m_harness.advance(2.5);
    EXPECT_TRUE(pView->getChatBg()->isVisible()) << "the first line's end went with it";
    m_harness.advance(0.6);
    EXPECT_FALSE(pView->getChatBg()->isVisible());
    EXPECT_EQ(lines(pView), 0);
}

TEST_F(HomeStripTest, ANoticeDuringAChatLineRemovesItAndItsEnd)
{
    MainUIView* pView = enterHome();
    chat("hello");
    m_harness.advance(1.0);
    pView->updateNotice(notice("Maintenance at noon"));
    CCLabelTTF* pLabel = noticeLabel(pView);
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(std::string(pLabel->getString()), "[Notice] Maintenance at noon");
    // The notice starts at the clip's right edge, x = 416, the clip's own width, and scrolls left
    // from there.
    EXPECT_FLOAT_EQ(pLabel->getPositionX(), 416);
    // Now 3.5 s after the chat line, past its end at 3.0. Had that end still run, it would have
    // hidden the strip under the notice.
    m_harness.advance(2.5);
    EXPECT_TRUE(pView->getChatBg()->isVisible()) << "the chat line's end never runs";
    EXPECT_EQ(lines(pView), 1);
    EXPECT_LT(pLabel->getPositionX(), 416);

    chat("dropped while the notice scrolls");
    EXPECT_EQ(noticeLabel(pView), pLabel);
    // 2.5 + 2.6 = 5.1 s after the notice began, by which time it has scrolled out and been
    // removed.
    m_harness.advance(2.6);
    EXPECT_FALSE(pView->getChatBg()->isVisible());
    EXPECT_EQ(lines(pView), 0);

    chat("after");
    EXPECT_TRUE(pView->getChatBg()->isVisible()) << "the strip takes lines again";
}

TEST_F(HomeStripTest, ANoticeDuringANoticeIsIgnored)
{
    MainUIView* pView = enterHome();
    pView->updateNotice(notice("one"));
    CCLabelTTF* pFirst = noticeLabel(pView);
    m_harness.advance(1.0);
    pView->updateNotice(notice("two"));
    // The same label with the same text: the second notice neither replaces nor restarts the
    // first.
    EXPECT_EQ(noticeLabel(pView), pFirst);
    EXPECT_EQ(std::string(pFirst->getString()), "[Notice] one");
    // 1.0 + 4.1 = 5.1 s from the first notice. The empty strip shows that the second was not kept
    // waiting to follow it.
    m_harness.advance(4.1);
    EXPECT_EQ(lines(pView), 0);
}

}  // namespace
