// The evil-monster list in the gold-monster window on the shipped sample: the order of the rows, the empty
// list's message, the receive-all button by the reward flag, the refresh lock, the vigour tip, and the
// window's forced openings and step back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/GoldMstFightList.h"
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GoldMonsterTesting.h"
#include "support/BoardLooks.h"
#include "support/FeatureWorld.h"
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

// Builds evil monsters relative to a fixed server time and feeds them to a list panel the way a
// reply would, through backFightMstList, then reads the rows, labels and buttons that result. The
// fixture starts the game world, sets the clock and puts panels on the running scene; a recording
// sink stands in for the network, so a test can tell that nothing was sent. Handlers are called
// directly, and time passes only when a test advances the harness, so each expectation about a
// countdown or a delay depends on the steps before it. The last test goes through the whole window
// and the board controller instead of a bare panel.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using goldmonstertest::kServerNow;
using testsupport::widgetNamed;

// The end is given in seconds from kServerNow and the stay in milliseconds, while both stored
// times are in milliseconds. With 600 and 10000 the monster ends ten minutes ahead, and its
// stayTime lies ten seconds before that end, so endTime minus stayTime gives the stay back.
GoldMstProtocol::EvilMstVO monster(int nHp, long lEndFromNow, long long llStayMillis, long long llId)
{
    GoldMstProtocol::EvilMstVO vo;
    vo.present = 1;
    vo.monsterId = 40001;
    vo.hp = nHp;
    vo.maxHp = 20;
    vo.endTime = (kServerNow + lEndFromNow) * 1000LL;
    vo.stayTime = vo.endTime - llStayMillis;
    vo.evilMstId = llId;
    return vo;
}

std::vector<long long> idsOf(const std::vector<GoldMstProtocol::EvilMstVO>& monsters)
{
    std::vector<long long> ids;
    for (const GoldMstProtocol::EvilMstVO& vo : monsters) ids.push_back(vo.evilMstId);
    return ids;
}

class EvilMonsterListTest : public ::testing::Test
{
protected:
    EvilMonsterListTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        // Puts the game's clock at the moment monster() counts from, so an offset of 600 is ahead
        // and one of -60 is past for code that reads the clock too.
        Singleton<Clock>::instance()->adjustServerTime(kServerNow);
    }
    // The body runs before the members are destroyed, so the harness can still step the frames in
    // which the boards finish closing.
    ~EvilMonsterListTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
    }

    // A list panel on the running scene.
    GoldMstListPanel* shownPanel()
    {
        GoldMstListPanel* pPanel = GoldMstListPanel::create();
        if (pPanel) CCDirector::sharedDirector()->getRunningScene()->addChild(pPanel);
        return pPanel;
    }
    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    static std::string title(Button* pButton) { return pButton->getTitleText(); }

    // Declared before the harness, so it is built first and destroyed after it.
    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
};

TEST_F(EvilMonsterListTest, RunningMonstersComeFirstThenTheLongerStay)
{
    // Fixes the time at kServerNow so that single pairs can be compared without a panel.
    const auto before = [](const GoldMstProtocol::EvilMstVO& a, const GoldMstProtocol::EvilMstVO& b) {
        return GoldMstFightList::sortMstVo(a, b, kServerNow);
    };
    const GoldMstProtocol::EvilMstVO a = monster(3, 600, 10000, 1);
    const GoldMstProtocol::EvilMstVO b = monster(0, 600, 50000, 2);
    const GoldMstProtocol::EvilMstVO c = monster(3, 600, 20000, 3);
    GoldMstListPanel* pPanel = shownPanel();
    ASSERT_NE(pPanel, nullptr);
    GoldMstProtocol::EvilMstsShow show;
    show.evilMsts = {a, b, c};
    pPanel->backFightMstList(show);
    // Monsters 1 and 3 have hit points and time left, and 3 stays longer (20000 against 10000), so
    // it leads. Monster 2 has the longest stay, 50000, but no hit points, which puts it last.
    EXPECT_EQ(idsOf(pPanel->getFightList()->getMonsters()), (std::vector<long long>{3, 1, 2}));
    EXPECT_EQ(std::string(pPanel->getFightList()->getMessageLabel()->getStringValue()), "");
    // Ending now, or gone with hit points left: not running, ordered by the stay among those.
    EXPECT_FALSE(before(monster(3, 0, 90000, 4), monster(3, 1, 10, 7)));
    // Neither is running: one ended a minute ago, the other has no hit points. The stay decides,
    // 60000 against 5.
    EXPECT_TRUE(before(monster(3, -60, 60000, 6), monster(0, 600, 5, 5)));
    // One second left is enough to count as running, and that outweighs a stay of 10 against
    // 90000.
    EXPECT_TRUE(before(monster(3, 1, 10, 7), monster(3, 0, 90000, 8)));
}

TEST_F(EvilMonsterListTest, AnEmptyListSaysSoAndTheRewardFlagDrivesReceiveAll)
{
    GoldMstListPanel* pPanel = shownPanel();
    ASSERT_NE(pPanel, nullptr);
    // Before any list: nothing is known to wait, so the button is greyed and takes no press.
    EXPECT_FALSE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isTouchEnabled());
    EXPECT_FALSE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isBright());
    GoldMstProtocol::EvilMstsShow show;
    show.flag = 0;
    pPanel->backFightMstList(show);
    EXPECT_EQ(std::string(pPanel->getFightList()->getMessageLabel()->getStringValue()), text("12_noMonster"));
    EXPECT_FALSE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isTouchEnabled());
    EXPECT_FALSE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isBright());
    // The same panel takes a second list, so the button has to come back from its greyed state and
    // the one monster has to give one cell.
    show.flag = 1;
    show.evilMsts = {monster(3, 600, 1000, 1)};
    pPanel->backFightMstList(show);
    EXPECT_TRUE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isTouchEnabled());
    EXPECT_TRUE(widgetNamed<Button>(pPanel, "box_btnGetAll")->isBright());
    EXPECT_EQ(pPanel->getFightList()->getTableView()->getContainer()->getChildrenCount(), 1u);
}

TEST_F(EvilMonsterListTest, RefreshLocksForNineSecondsAndLeavingEndsTheLock)
{
    GoldMstListPanel* pPanel = shownPanel();
    ASSERT_NE(pPanel, nullptr);
    Button* pRefresh = widgetNamed<Button>(pPanel, "box_btnReflash");
    pPanel->handleReflash();
    // The protocol has no request for the list: neither entering nor refreshing asks for one.
    EXPECT_TRUE(m_sink.sentRequests().empty());
    // The count starts at nine in the handler itself, before a frame has passed.
    EXPECT_EQ(title(pRefresh), Singleton<LocalString>::instance()->replaceString("12_reflashReplace", 9));
    EXPECT_FALSE(pRefresh->isTouchEnabled());
    // Each second's tick may come a frame late.
    m_harness.advance(8.5);
    // Eight ticks have passed after 8.5 seconds, 9 - 8 = 1; the half second leaves room for a late
    // one. The next full second brings the ninth tick, which ends the lock.
    EXPECT_EQ(title(pRefresh), Singleton<LocalString>::instance()->replaceString("12_reflashReplace", 1));
    m_harness.advance(1.0);
    EXPECT_EQ(title(pRefresh), text("12_reflashBtnText"));
    EXPECT_TRUE(pRefresh->isTouchEnabled());
    EXPECT_TRUE(pRefresh->isBright());

    // Starts a second lock and leaves in the middle of its count, so the title has to be put back
    // by the leaving and not by the last tick.
    pPanel->handleReflash();
    m_harness.advance(3.0);
    // Removing the panel gives up the scene's reference; this one keeps the panel and its button
    // alive for the checks below, until the release at the end.
    pPanel->retain();
    pPanel->removeFromParent();
    EXPECT_EQ(title(pRefresh), text("12_reflashBtnText"));
    EXPECT_TRUE(pRefresh->isTouchEnabled());
    // A countdown still running after the removal would write a number over the title here.
    m_harness.advance(2.0);
    EXPECT_EQ(title(pRefresh), text("12_reflashBtnText"));
    pPanel->release();
}

TEST_F(EvilMonsterListTest, TheVigourTipIsMadeOnceAndHiddenAfterTheRelease)
{
    GoldMstListPanel* pPanel = shownPanel();
    ASSERT_NE(pPanel, nullptr);
    pPanel->onTouchZhanyi(nullptr, TOUCH_EVENT_BEGAN);
    InterActTimeTip* pTip = pPanel->getZhanyiTip();
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->getAttributeKey(), 2017);
    EXPECT_TRUE(pTip->isVisible());
    pPanel->onTouchZhanyi(nullptr, TOUCH_EVENT_ENDED);
    EXPECT_EQ(pPanel->getZhanyiTip(), pTip);
    // The tip outlasts the release for a moment: still shown after 0.1 seconds, hidden by 0.4. A
    // new press shows the same object again, so hiding does not discard it.
    m_harness.advance(0.1);
    EXPECT_TRUE(pTip->isVisible());
    m_harness.advance(0.3);
    EXPECT_FALSE(pTip->isVisible());
    pPanel->onTouchZhanyi(nullptr, TOUCH_EVENT_BEGAN);
    EXPECT_EQ(pPanel->getZhanyiTip(), pTip);
    EXPECT_TRUE(pTip->isVisible());
}

TEST_F(EvilMonsterListTest, OnlyAForcedOpeningShowsTheListAndItsReturnClosesTheWindow)
{
    GoldMonst* pWindow = Singleton<GoldMonst>::instanceInit();
    pWindow->setOpenType(GoldMonst::kViewList);
    pWindow->pushUIBoard(true, nullptr);
    m_harness.step(3);
    // Choosing the list view alone opens nothing and does not even create the list panel; the
    // opening has to be forced first.
    EXPECT_FALSE(testsupport::isBoardShown(pWindow));
    EXPECT_EQ(pWindow->getListPanel(), nullptr);

    pWindow->forceMonstList(true, GoldMonst::kEntranceItemSource);
    pWindow->pushUIBoard(true, nullptr);
    m_harness.step(3);
    EXPECT_TRUE(testsupport::isBoardShown(pWindow));
    ASSERT_NE(pWindow->getListPanel(), nullptr);
    EXPECT_NE(pWindow->getListPanel()->getParent(), nullptr);
    EXPECT_EQ(std::string(pWindow->getModeuleName()), "intruder");
    EXPECT_EQ(pWindow->getForceType(), GoldMonst::kEntranceItemSource);

    pWindow->onCrossButton(nullptr);
    m_harness.step(40);
    EXPECT_FALSE(testsupport::isBoardShown(pWindow));
    // Closing has to undo the forcing as well: the window is one shared instance, and what it kept
    // would carry over to its next opening.
    EXPECT_FALSE(pWindow->getForceMonstList());
    EXPECT_EQ(pWindow->getForceType(), GoldMonst::kEntranceNone);
    EXPECT_EQ(pWindow->getOpenType(), GoldMonst::kViewTower);
}

}  // namespace
