/*
 * Runs the scrolling notice bar against the real notice module. queue() hands the module a batch
 * as if the server had sent it, and enter() puts the bar on the running scene, which starts the
 * first notice. When a notice has run, the bar reports the finish, and the module drops it from
 * its queue and pushes the next one to its listeners, the bar and the recorder. A run takes half a
 * second of rest, five of movement and half a second of rest, so tests advance 6.1 seconds to pass
 * one notice.
 */
#include "GameModule/GameMainUI/View/ScrollNoticeBar.h"

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// What the notice module hands its listeners: one push per played notice.
struct PushRecorder : public IUpdateNotice
{
    void pushScrollNotice(NoticeElement* pNotice, float fDuration) override
    {
        // Copies the text rather than keeping the notice, so the log does not depend on how long
        // the module keeps it.
        pushes.push_back(pNotice->getMessage());
        duration = fDuration;
    }
    std::vector<std::string> pushes;
    float duration = 0;
};

class ScrollNoticeBarTest : public cocos2d::testing::HarnessTest
{
protected:
    ScrollNoticeBarTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        WinEnv::initEnv();
        // Notices play only for a known player. The test with the id "0" overwrites this value to
        // show the other case.
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), "77")});
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
        m_pBar = new ScrollNoticeBar();
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is noted and the setup goes on.
        EXPECT_TRUE(m_pBar->init());
        m_pBar->autorelease();
        // The autorelease gives up the reference from new and this takes one for the fixture. The
        // bar so survives removeFromParent() and can still be asked for its state.
        m_pBar->retain();
        m_pNotices = Singleton<NoticeManager>::instance();
        m_pNotices->m_noticeEvents.addNotifyInterface(&m_recorder);
    }
    ~ScrollNoticeBarTest() override
    {
        // A bar that leaves reports its finish to the module, so it goes while the module and the
        // recorder are still in place.
        if (m_pBar->isRunning()) m_pBar->removeFromParent();
        m_pBar->release();
        // The recorder is a member of the fixture, so the module must not keep a pointer to it.
        // m_pNotices has to be a live module here, which matters to the test that destroys it.
        m_pNotices->m_noticeEvents.removeNotifyInterface(&m_recorder);
    }

    // Light notices from the server, played once each, in the order given.
    void queue(const std::vector<std::string>& messages)
    {
        std::vector<NoticeProtocol::NoticeVO> notices;
        for (const std::string& strMessage : messages) {
            NoticeProtocol::NoticeVO notice;
            notice.present = 1;
            // Taken before the push, so ids and priorities run 1, 2, 3 along with the order of the
            // messages.
            notice.noticeId = static_cast<long long>(notices.size()) + 1;
            notice.priority = static_cast<int>(notice.noticeId);
            notice.noticeType = kNoticeLight;
            notice.message = strMessage;
            notices.push_back(notice);
        }
        m_pNotices->respSendGetNotices(notices);
    }
    void enter() { m_pScene->addChild(m_pBar); }
    std::string shown() const
    {
        // The marker keeps a bar without a notice apart from one that runs a notice with an empty
        // message.
        return m_pBar->getNotice() ? m_pBar->getNotice()->getMessage() : std::string("<idle>");
    }
    // The labels of the shown line, joined.
    std::string shownText() const
    {
        std::string strText;
        CCNode* pBlock = m_pBar->getNoticeNode();
        CCObject* pLine = NULL;
        // An idle bar has no block. The loop macro accepts a null array and does nothing, so the
        // result is then an empty string.
        CCARRAY_FOREACH(pBlock ? pBlock->getChildren() : NULL, pLine)
        {
            CCObject* pItem = NULL;
            CCARRAY_FOREACH(static_cast<CCNode*>(pLine)->getChildren(), pItem)
            {
                strText += static_cast<CCLabelTTF*>(pItem)->getString();
            }
        }
        return strText;
    }

    CCScene* m_pScene;
    ScrollNoticeBar* m_pBar;
    NoticeManager* m_pNotices;
    PushRecorder m_recorder;
};

TEST_F(ScrollNoticeBarTest, RunsTheQueueOneNoticeAtATime)
{
    const std::string strFirst = "第一条公告内容很长的";  // 30 bytes: 270 points
    queue({strFirst, "second notice text"});
    enter();
    // Shown as soon as the bar enters, without a frame having passed.
    EXPECT_EQ(shown(), strFirst);
    EXPECT_TRUE(m_pBar->getIsRunningNotice());
    EXPECT_TRUE(m_pBar->getNoticeBg()->isVisible());
    EXPECT_FLOAT_EQ(m_recorder.duration, 5.0f);

    // A push while one runs is dropped.
    NoticeElement* pIntruder = NoticeElement::create();
    pIntruder->setMessage("intruder");
    m_pBar->pushScrollNotice(pIntruder, 5.0f);
    EXPECT_EQ(shown(), strFirst);

    // Half a second still, then the move out at the left, then half a second more.
    const float fStrip = m_pBar->getNoticeBg()->getContentSize().width;
    const float fText = m_pBar->getNoticeNode()->getContentSize().width;
    EXPECT_FLOAT_EQ(fStrip, 0.75f * WinEnv::screenWinRect().size().width);
    EXPECT_EQ(shownText(), strFirst) << "three-byte characters fit their width";
    m_harness.advance(0.5);
    // Still at the strip's right edge, where the text starts out of view.
    EXPECT_FLOAT_EQ(m_pBar->getNoticeNode()->getPositionX(), fStrip);
    // 5.7 seconds in all: past the end of the movement at 5.5 and before the finish at 6.0.
    m_harness.advance(5.2);
    EXPECT_FLOAT_EQ(m_pBar->getNoticeNode()->getPositionX(), -fText) << "out at the left, waiting";
    EXPECT_EQ(shown(), strFirst);
    m_harness.advance(0.4);
    EXPECT_EQ(shown(), "second notice text") << "the finish lets the module push the next";
    // The one left is the second notice, now running: a notice stays in the queue until its finish
    // is reported.
    EXPECT_EQ(m_pNotices->getLightQueue().size(), 1u);
    EXPECT_EQ(shownText(), "second") << "text with spaces is cut after its last whole word (90 points)";

    m_harness.advance(6.1);
    EXPECT_EQ(shown(), "<idle>");
    EXPECT_FALSE(m_pBar->getIsRunningNotice());
    EXPECT_FALSE(m_pBar->getNoticeBg()->isVisible());
    EXPECT_EQ(m_pBar->getNoticeNode(), nullptr);
    EXPECT_TRUE(m_pNotices->getLightQueue().empty());
}

TEST_F(ScrollNoticeBarTest, LeavingMidRunReportsTheFinishOnce)
{
    queue({"first notice text", "second notice text"});
    enter();
    // 2 seconds lie within the movement, between 0.5 and 5.5, so there is a running action to
    // stop.
    m_harness.advance(2.0);
    // Forgets the push of the first notice, so what follows comes from leaving alone.
    m_recorder.pushes.clear();
    m_pBar->removeFromParent();
    EXPECT_FALSE(m_pBar->getIsRunningNotice());
    EXPECT_EQ(m_pNotices->getLightQueue().size(), 1u) << "the first is off the queue";
    // Leaving counts as the finish, so the module moves on and pushes the second notice. The bar
    // is already gone and does not take it, but the recorder sees it.
    EXPECT_EQ(m_recorder.pushes, (std::vector<std::string>{"second notice text"}));
    // Longer than the rest of the run would have taken, so a finish still pending would have
    // arrived by now.
    m_harness.advance(10.0);
    EXPECT_EQ(m_recorder.pushes.size(), 1u) << "no second finish from the stopped move";
    EXPECT_EQ(m_pNotices->getLightQueue().size(), 1u);
}

TEST_F(ScrollNoticeBarTest, ShortAndEmptyMessagesStillRunTheirTime)
{
    queue({"short", "", "next notice"});  // 5 bytes: a width of 0 shows nothing
    enter();
    EXPECT_EQ(shown(), "short");
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(m_pBar->getNoticeBg()->isVisible());
    m_harness.advance(6.1);
    // The empty message is a running notice and not an idle bar, and it takes its full 6 seconds
    // before the next one comes.
    EXPECT_EQ(shown(), "");
    m_harness.advance(6.1);
    EXPECT_EQ(shown(), "next notice");
}

TEST_F(ScrollNoticeBarTest, TagLeftOpenColoursTheNextNotice)
{
    // The red is never closed in the first message and carries over, so the first label of the
    // plain notice has 255 for red and 0 for green.
    queue({"[c:ff0000]red notice text", "plain notice text"});
    enter();
    m_harness.advance(6.1);
    ASSERT_EQ(shown(), "plain notice text");
    CCNode* pLine = static_cast<CCNode*>(m_pBar->getNoticeNode()->getChildren()->objectAtIndex(0));
    CCLabelTTF* pLabel = static_cast<CCLabelTTF*>(pLine->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pLabel->getColor().r, 255);
    EXPECT_EQ(pLabel->getColor().g, 0);
}

TEST_F(ScrollNoticeBarTest, NothingPlaysBeforeAPlayerIsKnown)
{
    // An id of "0" counts as no player and replaces the "77" set by the fixture.
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), "0")});
    queue({"first notice text"});
    enter();
    EXPECT_EQ(shown(), "<idle>");
}

// Teardown destroys the notice module before the board controller and its bar; a bar that made the
// module anew on leaving left one alive past the engine, to crash at exit.
TEST_F(ScrollNoticeBarTest, LeavingAfterTheModuleWentBringsNoneBack)
{
    queue({"first notice text"});
    enter();
    // Has to happen before the module is destroyed, since m_pNotices points to nothing usable
    // after that.
    m_pNotices->m_noticeEvents.removeNotifyInterface(&m_recorder);
    Singleton<NoticeManager>::destroyInstance();
    m_pBar->removeFromParent();
    // peekInstance() only looks. Asking through instance() would create the module and hide what
    // is being tested.
    EXPECT_EQ(Singleton<NoticeManager>::peekInstance(), nullptr);
    EXPECT_FALSE(m_pBar->getIsRunningNotice());
    // Makes a new module for the fixture's destructor, which takes the recorder off through
    // m_pNotices.
    m_pNotices = Singleton<NoticeManager>::instance();
    m_pNotices->m_noticeEvents.addNotifyInterface(&m_recorder);
}

}  // namespace
