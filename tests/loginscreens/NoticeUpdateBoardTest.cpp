// The update-notice pop-up of the login view: its frame by the text's width, one notice after another.

#include "LoginScreensFixture.h"

#include <limits>

#include "CoreController/UIController.h"
#include "GameModule/GameLogin/View/AutoSizeNodeWithButton.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLogin/View/NoticeUpdateBoard.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

// Makes a notice whose time window runs from 0 to half the largest long long, so the current time
// falls within it on any run. The title carries the id, which lets a test tell from the label
// which notice is shown.
NoticeProtocol::NoticeVO updateNotice(long long llId, const std::string& strMessage)
{
    NoticeProtocol::NoticeVO notice;
    notice.present = 1;
    notice.noticeId = llId;
    notice.noticeType = 4;
    notice.startTime = 0;
    notice.endTime = std::numeric_limits<long long>::max() / 2;
    notice.message = strMessage;
    notice.title = "Update " + std::to_string(llId);
    return notice;
}

class NoticeUpdateBoardTest : public LoginScreensTest
{
protected:
    // Answers null when the panel has no login view, so a test can assert on the board before
    // using it.
    NoticeUpdateBoard* board()
    {
        LoginView* pView = panel()->getLoginView();
        return pView ? pView->getNoticeBoard() : nullptr;
    }
    // Calls the button's handler directly with the given touch event, so no position on the screen
    // is involved, and then runs 20 frames for the board to react before the test looks at it.
    void release(TouchEventType type)
    {
        AutoSizeNodeWithButton* pContent = board()->getContent();
        pContent->onBtnClick(pContent->getButton(), type);
        step(20);
    }
};

TEST_F(NoticeUpdateBoardTest, TheFrameIsAtLeast640WideAndGrowsWithAWideText)
{
    enterLoginScene();
    AutoSizeNodeWithButton* pContent = board()->getContent();
    // The frame is 40 wider than the text but at least 640, and the word background is 20 narrower
    // than the frame. A text of 700 gives 740 and 720; 599 would give 639 and is raised to 640;
    // 600 meets the minimum exactly.
    struct Case
    {
        float textWidth;
        float frameWidth;
        float wordWidth;
    } cases[] = {{100, 640, 620}, {599, 640, 620}, {600, 640, 620}, {700, 740, 720}};
    for (const Case& c : cases) {
        CCNode* pText = CCNode::create();
        pText->setContentSize(CCSize(c.textWidth, 50));
        // The same content node takes a new text in each case, so its size, word background and
        // button position have to be worked out again on every call.
        pContent->setContentDetail(pText);
        EXPECT_FLOAT_EQ(c.frameWidth, pContent->getContentSize().width) << c.textWidth;
        // The height is the text's 50 plus a fixed 210, and unlike the width it is the same in all
        // four cases.
        EXPECT_FLOAT_EQ(50 + 210, pContent->getContentSize().height);
        ASSERT_NE(nullptr, pContent->getWordBg());
        EXPECT_FLOAT_EQ(c.wordWidth, pContent->getWordBg()->getContentSize().width) << c.textWidth;
        // The button stays centred as the frame grows: at x = 320 for a width of 640 and at 370
        // for 740.
        EXPECT_FLOAT_EQ(c.frameWidth / 2, pContent->getButton()->getPositionX());
    }
}

TEST_F(NoticeUpdateBoardTest, AvailableNoticesShowOneAfterTheOtherUntilTheLastIsConfirmed)
{
    enterLoginScene();
    NoticeManager* pNotices = Singleton<NoticeManager>::instance();
    pNotices->respSendGetNotices(
        {updateNotice(1, "First [c:0xf2b230 s:24 ]news[#:b]"), updateNotice(2, "Second")});
    step(20);
    ASSERT_NE(nullptr, board());
    EXPECT_TRUE(board()->isOpened());
    ASSERT_NE(nullptr, board()->getCurrentNotice());
    EXPECT_EQ(1, board()->getCurrentNotice()->getNoticeId());
    EXPECT_STREQ("Update 1", board()->getContent()->getTitleLabel()->getString());

    // Began, moved and cancelled leave it; a touch on the dimmer too.
    for (TouchEventType type : {TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_CANCELED}) release(type);
    m_touches.tap(ccp(5, 5));
    step(20);
    EXPECT_TRUE(board()->isOpened());
    EXPECT_EQ(1, board()->getCurrentNotice()->getNoticeId());

    // Only an ended touch confirms. It uses up the first notice, and the board stays open because
    // the second is still waiting.
    release(TOUCH_EVENT_ENDED);
    EXPECT_TRUE(board()->isOpened());
    ASSERT_NE(nullptr, board()->getCurrentNotice());
    EXPECT_EQ(2, board()->getCurrentNotice()->getNoticeId());
    // Only ids 1 and 2 were delivered, so looking up an unknown id has to answer null.
    EXPECT_EQ(nullptr, pNotices->getNoticeEleById(3));

    release(TOUCH_EVENT_ENDED);
    EXPECT_FALSE(board()->isOpened());
    // The check answers true when no notice is left. The frames run after it show that asking does
    // not open the board again.
    EXPECT_TRUE(pNotices->checkUpdateNotice()) << "nothing left to show";
    step(20);
    EXPECT_FALSE(board()->isOpened());
}

}  // namespace
