// The home screen's frame panel: goods links with their cache and server queries, the one-frame entry
// lock with the new-system check, its music, and where it finds the buttons that icons fly to.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "MainSceneFixture.h"
#include "cocos-ext.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"

USING_NS_CC;
using testsupport::fromHex;

namespace {

// The value is 2^32 + 1, so an id cut to 32 bits anywhere on the way would come out as 1 and fail
// the comparisons.
const long long kLinkedId = 4294967297LL;  // above 32 bits: varint 81 80 80 80 10

// Records what the panel asks of its view.
class RecordingView : public MainUIView
{
public:
    // After autorelease the pool holds the only reference, so whoever keeps the view must retain
    // it before the pool drains.
    static RecordingView* create()
    {
        RecordingView* pView = new RecordingView();
        pView->init();
        pView->autorelease();
        return pView;
    }
    void showNewSystem() override { m_calls.push_back("showNewSystem"); }
    void refreshMainUIView() override { m_calls.push_back("refresh"); }
    void onActiveRefresh() override { m_calls.push_back("activeRefresh"); }
    void playGuider() override { m_calls.push_back("playGuider"); }
    CCPoint getPointByPosOrder(int nOrder) override
    {
        m_calls.push_back("home " + std::to_string(nOrder));
        // This point differs from the (3, 4) returned below, so a test can tell from the result
        // alone which of the two methods the panel asked.
        return ccp(1, 2);
    }
    CCPoint getSysPointByPosOrder(int nOrder) override
    {
        m_calls.push_back("bar " + std::to_string(nOrder));
        return ccp(3, 4);
    }

    std::vector<std::string> m_calls;
};

// A real panel with only its view swapped: createMainView supplies the recorder, and everything
// else under test is MainUIPanel's own code.
class RecordingPanel : public MainUIPanel
{
public:
    // The cast holds because createMainView makes nothing but RecordingView. It gives null before
    // the scene load and after the unload, so call it only in between.
    RecordingView* view() const { return static_cast<RecordingView*>(getMainView()); }

protected:
    MainUIView* createMainView() override { return RecordingView::create(); }
};

class MainUIPanelTest : public MainSceneTest
{
protected:
    // A chat link's goods are asked of the backpack module, which runs whenever the home screen shows.
    MainUIPanelTest() { Singleton<BackpackManager>::instance()->startRun(); }
    void TearDown() override
    {
        if (m_pPanel) {
            // Some tests unload the panel themselves, so the unload runs only if it is still
            // loaded. The release then gives back the reference that new created in makePanel.
            if (m_pPanel->isLoaded()) m_pPanel->onSceneUnload();
            m_pPanel->release();
        }
        if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance()) pBackpack->stopRun();
        MainSceneTest::TearDown();
    }

    // Does by hand what the singleton would otherwise do, then loads the scene part so that view()
    // is usable on return. Call it once per test: a second call would overwrite m_pPanel, and the
    // first panel would not be released.
    RecordingPanel* makePanel()
    {
        m_pPanel = new RecordingPanel();
        m_pPanel->initSingleton();
        m_pPanel->onSceneLoad();
        return m_pPanel;
    }

    // A goods link of the home screen's chat line, of that kind.
    void tapLink(MainUIPanel* pPanel, long long llId, int nKind)
    {
        // The link carries only the id; the kind travels as the node's tag. The tests use 1 for
        // equipment and 0 for a backpack item.
        CCLinkNodeGoods* pLink = CCLinkNodeGoods::create(pPanel->getLinker(), CCNode::create(), llId);
        pLink->setTag(nKind);
        pPanel->onLinkNodeHitd(pLink);
    }

    GoodsInfoBoard* card() { return Singleton<GoodsInfoBoard>::instance(); }

    // Stays null in tests that use the singleton panel, and TearDown then skips the unload and
    // release.
    RecordingPanel* m_pPanel = nullptr;
};

// Method 61's reply: two pieces, 30001 with id kLinkedId at star 3 and one gem 5, then 30001 with id 2.
const char* const kTwoEquips =
    "3d 02"
    " 01 07 33 30 30 32 5f 36 30  00 78  01 00 b1 ea 01 01 00 00 00 81 80 80 80 10  01 01 05 00  00 00 03 00 00"
    " 01 00  00 10  01 00 b1 ea 01 01 00 00 00 02  00  00 00 01 00 00";
// Method 21's reply: one stack of item 1 (5 of them) with id 7.
const char* const kOneItem = "15 01  01 01 00 01 05 00 00 00 07";

TEST_F(MainUIPanelTest, AGoodsLinkIsAskedForOnceThenShownFromTheCache)
{
    enterMainScene();
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instance();
    testsupport::RecordingRequestSink sink;
    // The result is dropped on purpose: taking the calls moves the start of counting past the
    // sounds of entering the scene.
    takeAudio("playEffect", "");

    tapLink(pPanel, kLinkedId, 1);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.last().module, 4);
    EXPECT_EQ(sink.last().method, 61);
    // The leading 01 is the element count. In the varint, 81 gives 1, the three 80 bytes give 0
    // and 10 gives 16 shifted left by 28 bits, which is 4294967296; the sum is kLinkedId.
    EXPECT_EQ(sink.last().body(), fromHex("01 81 80 80 80 10")) << "a one-element list of the 64-bit id";
    // The tap only sends the query. The card and the click sound both wait for the reply, as the
    // checks after deliverReply show.
    EXPECT_FALSE(card()->isOpened());
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 0);

    sink.deliverReply(0, fromHex(kTwoEquips));
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    EXPECT_EQ(card()->getPage(), GoodsInfoBoard::kPageEquipCard);
    EquipMo* pShown = dynamic_cast<EquipMo*>(card()->getGoods());
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->getId(), kLinkedId) << "the first record of two";
    EXPECT_EQ(pShown->getStarLevel(), 3);
    EXPECT_EQ(pShown->getFightCapacity(), 120);
    EXPECT_EQ(pShown->getGemIds(), std::vector<int>{5});
    EXPECT_EQ(pShown->getAttributes(), "3002_60");
    // The reply holds two records, yet one entry is cached, under the first record's id. The
    // record with id 2 is left out.
    ASSERT_EQ(pPanel->getEquipMap().size(), 1u);
    EXPECT_EQ(pPanel->getEquipMap().begin()->first, kLinkedId);

    tapLink(pPanel, kLinkedId, 1);
    EXPECT_EQ(sink.requests().size(), 1u) << "the second tap asks nobody";
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    // Compares pointers, not contents: the card must show the very object made from the first
    // reply.
    EXPECT_EQ(card()->getGoods(), pShown);
}

TEST_F(MainUIPanelTest, AnItemLinkOpensTheItemCard)
{
    enterMainScene();
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instance();
    testsupport::RecordingRequestSink sink;
    tapLink(pPanel, 7, 0);
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.last().method, 21);
    // Id 7 is below 128 and so fits in one varint byte after the element count.
    EXPECT_EQ(sink.last().body(), fromHex("01 07"));
    sink.deliverReply(0, fromHex(kOneItem));
    EXPECT_EQ(card()->getPage(), GoodsInfoBoard::kPageItemCard);
    ASSERT_NE(dynamic_cast<ItemMo*>(card()->getGoods()), nullptr);
    EXPECT_EQ(card()->getGoods()->getId(), 7);
    // Items are cached as equipment is, so the request count stays at 1 here too.
    tapLink(pPanel, 7, 0);
    EXPECT_EQ(sink.requests().size(), 1u);
}

TEST_F(MainUIPanelTest, LinksOfOtherKindsAndEmptyRepliesDoNothing)
{
    enterMainScene();
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instance();
    testsupport::RecordingRequestSink sink;
    takeAudio("playEffect", "");
    tapLink(pPanel, kLinkedId, 2);
    tapLink(pPanel, kLinkedId, -1);
    // The handler accepts link nodes of other classes too, so a player-name link must pass through
    // it without being taken for goods.
    pPanel->onLinkNodeHitd(CCLinkNodePlayerName::create(pPanel->getLinker(), CCNode::create(), "Bo", 5));
    EXPECT_TRUE(sink.requests().empty());
    // Called directly with empty lists, which stands for a reply about goods that no longer exist:
    // no card opens and no sound plays.
    pPanel->backQueryEquipUpdate({});
    pPanel->backQueryItemUpdate({});
    EXPECT_EQ(takeAudio("playEffect", ""), 0);
    EXPECT_FALSE(card()->isOpened());
}

TEST_F(MainUIPanelTest, TheCachesEmptyWhenThePanelLeavesTheScene)
{
    enterMainScene();
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instance();
    testsupport::RecordingRequestSink sink;
    tapLink(pPanel, kLinkedId, 1);
    sink.deliverReply(0, fromHex(kTwoEquips));
    ASSERT_EQ(pPanel->getEquipMap().size(), 1u);
    // Only the cache is looked at after the frame. The tap further down goes straight to the
    // handler, so it still works on a closed panel and shows that the emptied cache leads to a
    // second request.
    pPanel->close();
    m_harness.step();
    EXPECT_TRUE(pPanel->getEquipMap().empty());
    // Out of the scene graph the panel hears no replies.
    pPanel->backQueryEquipUpdate({});
    tapLink(pPanel, kLinkedId, 1);
    EXPECT_EQ(sink.requests().size(), 2u) << "asked again after the cache emptied";
}

TEST_F(MainUIPanelTest, AnEnableInTheMainSceneHoldsTouchesForOneFrameThenShowsNewSystems)
{
    enterMainScene();
    RecordingPanel* pPanel = makePanel();
    // The baseline for the checks below. The panel's entry lock starts from the controller's count
    // and adds its own, hence nLocks + 1 while it holds touches.
    const int nLocks = lockCount();
    ASSERT_TRUE(touchesOn());
    // Cleared first so that the true read after doEnable can only come from doEnable.
    pPanel->setIsMainUI(false);
    pPanel->doEnable();
    EXPECT_TRUE(pPanel->getIsMainUI());
    EXPECT_FALSE(touchesOn()) << "off until the next frame";
    EXPECT_EQ(pPanel->getEntryLock().getRefCount(), nLocks + 1);
    EXPECT_EQ(pPanel->view()->m_calls, (std::vector<std::string>{"refresh"}));
    EXPECT_TRUE(pPanel->view()->getTouchEnable());

    // The engine's zero-interval timer arms on its first frame and fires on the next.
    int nFrames = 0;
    // The bound of 5 keeps a lock that is not released from hanging the test. In the expected run
    // the first step arms the timer and the second fires it, so nFrames ends at 2 at most.
    while (!touchesOn() && nFrames < 5) {
        m_harness.step();
        ++nFrames;
        if (!touchesOn()) {
            EXPECT_EQ(pPanel->view()->m_calls.size(), 1u) << "the check waits with the lock";
        }
    }
    EXPECT_LE(nFrames, 2);
    EXPECT_EQ(pPanel->getEntryLock().getRefCount(), nLocks);
    EXPECT_EQ(lockCount(), nLocks) << "the controller's own lock is untouched";
    EXPECT_EQ(pPanel->view()->m_calls, (std::vector<std::string>{"refresh", "showNewSystem"}));
    // Three further frames would expose a timer that was left running, as each firing would add
    // another call to the list.
    m_harness.step(3);
    EXPECT_EQ(pPanel->view()->m_calls.size(), 2u) << "the check runs once";

    pPanel->doDisable();
    EXPECT_FALSE(pPanel->getIsMainUI());
    EXPECT_FALSE(pPanel->view()->getTouchEnable());
}

TEST_F(MainUIPanelTest, AnEnableWhileTheControllerLockIsHeldSwitchesNothing)
{
    enterMainScene();
    RecordingPanel* pPanel = makePanel();
    // Taken before the enable so that the entry lock copies a count of 1. It goes to 2 and back to
    // 1 without touching 0, so the panel neither switches touches off nor on.
    m_ctrl->getDisableInteractLock()->lock();
    ASSERT_FALSE(touchesOn());
    pPanel->doEnable();
    m_harness.step(2);
    EXPECT_EQ(pPanel->view()->m_calls, (std::vector<std::string>{"refresh", "showNewSystem"}));
    EXPECT_EQ(pPanel->getEntryLock().getRefCount(), 1) << "back to the count it copied";
    EXPECT_FALSE(touchesOn()) << "the controller still holds its lock";
    m_ctrl->getDisableInteractLock()->unlock();
    EXPECT_TRUE(touchesOn());
}

TEST_F(MainUIPanelTest, AnEnableWhileAnotherSceneRunsOnlyRefreshes)
{
    // Here enterMainScene is left out on purpose. With another scene running, the enable refreshes
    // the view but takes no lock, leaves the main-UI flag false and starts no new-system check.
    RecordingPanel* pPanel = makePanel();
    pPanel->setIsMainUI(false);
    pPanel->doEnable();
    EXPECT_TRUE(touchesOn());
    EXPECT_EQ(pPanel->getEntryLock().getRefCount(), 0);
    m_harness.step(2);
    EXPECT_EQ(pPanel->view()->m_calls, (std::vector<std::string>{"refresh"}));
    EXPECT_FALSE(pPanel->getIsMainUI());
}

TEST_F(MainUIPanelTest, PointsOfBarButtonsAndHomeButtonsComeFromTheirOwners)
{
    RecordingPanel* pPanel = makePanel();
    // Order 100 is answered by the module bar and 101 by the home view, as the two distinct points
    // and the recorded calls both show.
    EXPECT_TRUE(pPanel->getPointByPosOrder(100).equals(ccp(3, 4)));
    EXPECT_TRUE(pPanel->getPointByPosOrder(101).equals(ccp(1, 2)));
    EXPECT_EQ(pPanel->view()->m_calls, (std::vector<std::string>{"bar 100", "home 101"}));
    // Unloading drops the view, so the next lookup has no one to ask and falls back to the zero
    // point. TearDown sees that the panel is no longer loaded and does not unload it again.
    pPanel->onSceneUnload();
    EXPECT_TRUE(pPanel->getPointByPosOrder(5).equals(CCPointZero)) << "no view, no point";
}

TEST_F(MainUIPanelTest, OpeningPushesTheMainMusicAndClosingPlaysTheOneBelow)
{
    SoundManager* pSound = Singleton<SoundManager>::instance();
    // Puts a track below the main one. The stack goes from 6 to 6, 1 on entry and back to 6 on
    // close; without this first push nothing would be left to resume.
    pSound->playBackgroundMusic(6, true, true);
    takeAudio("", "");
    enterMainScene();
    // Asserted, since calling back() on an empty stack would be undefined.
    ASSERT_EQ(pSound->getMusicStack().size(), 2u);
    EXPECT_EQ(pSound->getMusicStack().back().m_nAudioId, 1);
    EXPECT_TRUE(pSound->getMusicStack().back().m_bLoop);
    EXPECT_EQ(takeAudio("playBackgroundMusic", "bgm_main.mp3"), 1);

    Singleton<MainUIPanel>::instance()->close();
    ASSERT_EQ(pSound->getMusicStack().size(), 1u);
    EXPECT_EQ(pSound->getMusicStack().back().m_nAudioId, 6);
    EXPECT_EQ(takeAudio("playBackgroundMusic", "bgm_arena.mp3"), 1);
}

TEST_F(MainUIPanelTest, TheSceneLoadBuildsTheViewWithTheBackgroundAndSharedArmatures)
{
    // Uses the real panel, because the real view, back layer and armatures are what is checked.
    // TearDown knows only m_pPanel, so this test has to unload the panel itself.
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instanceInit();
    EXPECT_TRUE(pPanel->getModelListChanged());
    EXPECT_TRUE(pPanel->getIsMainUI());
    EXPECT_EQ(pPanel->getBackPackCount(), 0);
    pPanel->onSceneLoad();
    ASSERT_NE(pPanel->getMainView(), nullptr);
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getMainView());
    CCLayerColor* pColour = dynamic_cast<CCLayerColor*>(pPanel->getBackLayer()->getChildren()->objectAtIndex(0));
    ASSERT_NE(pColour, nullptr) << "the colour comes first in the back layer";
    EXPECT_EQ(pColour->getColor().r, 23);
    EXPECT_EQ(pColour->getColor().g, 139);
    EXPECT_EQ(pColour->getColor().b, 213);
    EXPECT_EQ(pPanel->getReturnBtn(), nullptr) << "no frame buttons";
    extension::CCArmatureDataManager* pArmatures = extension::CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszName : {"numerical_rolling", "sanxing", "sixing", "wuxing"})
        EXPECT_NE(pArmatures->getAnimationData(pszName), nullptr) << pszName;
    pPanel->onSceneUnload();
    EXPECT_EQ(pPanel->getMainView(), nullptr);
    for (const char* pszName : {"numerical_rolling", "sanxing", "sixing", "wuxing"})
        EXPECT_EQ(pArmatures->getAnimationData(pszName), nullptr) << pszName;
}

}  // namespace
