// The tower's small boards on the shipped sample: the reward box (the first reward only, the names of
// resource rewards, opening on a tap on the box and closing on the next tap, telling each listener once),
// the seat animation board (the seat's animation, closing when it ends or at once without one) and the
// friend recommendation (the head of the king's star row, the hook before the request, the delayed hook).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameGoldMonster/View/AddFriendBoard.h"
#include "GameModule/GameGoldMonster/View/GoldMstRewardBoard.h"
#include "GameModule/GameGoldMonster/View/GuideView.h"
#include "GameUI/Component/Head.h"
#include "TestPaths.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/BoardLooks.h"
#include "support/FeatureWorld.h"
#include "support/PostedHooks.h"
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "testing/Harness.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// The module number expected on the request that the friend board sends when its add button is
// handled.
const int kFriendModule = 14;

// Builds a reward record marked as present. The arguments run id, count, type, so reward(1800,
// 500, 2) is 500 of id 1800 with reward type 2.
GoldMstProtocol::RewardVO reward(int nId, int nCount, int nType)
{
    GoldMstProtocol::RewardVO vo;
    vo.present = 1;
    vo.id = nId;
    vo.count = nCount;
    vo.rewardType = nType;
    return vo;
}

// Counts its calls, so a test can tell a listener told once from one told twice or not at all.
class GoldRes : public IRewarBordEvent
{
public:
    void updateGoldRes() override { ++m_nCalls; }
    int m_nCalls = 0;
};

// Starts a fresh world for each test and listens to the guide hooks. The recorders are declared
// before the harness, so they are built first and destroyed after it, and whatever the harness
// still sends or posts while it goes finds them alive.
class GoldMstBoardsTest : public ::testing::Test
{
protected:
    GoldMstBoardsTest()
    {
        // Each hook is posted with the number of requests sent before it.
        m_hooks.stamp = [this]() { return m_sink.requests().size(); };
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 32, 777);
        Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks, false);
    }
    ~GoldMstBoardsTest() override
    {
        // The notifier is a singleton holding a pointer to this member, so the pointer is taken
        // out before the member is destroyed.
        Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
        Singleton<UIController>::instance()->closeAllBoard();
        // Steps the world on after the close, so that boards can finish closing while the harness
        // and the recorders still exist.
        m_harness.step(40);
    }

    static std::string textOf(Label* pLabel) { return pLabel->getStringValue(); }
    // A world point inside the box, and one well beside it.
    static CCPoint insideBox(GoldMstRewardBoard* pBoard)
    {
        Widget* pBox = widgetNamed(pBoard, "ImageView_rewardBox");
        // Half the width and height is the middle in the box's own space; onTouchCheck is given
        // world points, so it is converted.
        return pBox->convertToWorldSpace(ccp(pBox->getSize().width / 2, pBox->getSize().height / 2));
    }

    testsupport::RecordingRequestSink m_sink;
    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
};

TEST_F(GoldMstBoardsTest, TheRewardBoxShowsTheFirstRewardOnly)
{
    GoldMstRewardBoard* pBoard = GoldMstRewardBoard::create();
    ASSERT_NE(pBoard, nullptr);
    pBoard->setRewardVos({reward(1800, 500, 2), reward(10005, 3, 0), reward(30001, 1, 1)});
    // The first reward has type 2, so its name must be the one for that resource type. The check
    // after this one is needed because two empty names would compare equal too.
    EXPECT_EQ(textOf(pBoard->getNameLabel()), GoldMstRewardBoard::resourceName(2));
    EXPECT_FALSE(textOf(pBoard->getNameLabel()).empty());
    EXPECT_EQ(widgetNamed(pBoard, "Panel_Goods")->getNodes()->count(), 1u);

    // Resource types without a name of their own show none.
    for (int nType : {7, 8}) {
        // Setting rewards again replaces the earlier ones: the icon count stays at one, and the
        // name of the previous reward must not linger.
        pBoard->setRewardVos({reward(0, 5, nType)});
        EXPECT_EQ(textOf(pBoard->getNameLabel()), "") << nType;
        EXPECT_EQ(widgetNamed(pBoard, "Panel_Goods")->getNodes()->count(), 1u);
    }
    // An empty list clears both the icon and the name.
    pBoard->setRewardVos({});
    EXPECT_EQ(widgetNamed(pBoard, "Panel_Goods")->getNodes()->count(), 0u);
    EXPECT_EQ(textOf(pBoard->getNameLabel()), "");
}

TEST_F(GoldMstBoardsTest, TheBoxOpensOnATapOnItAndTheNextTapClosesTheBoardTellingEachListenerOnce)
{
    GoldMstRewardBoard* pBoard = GoldMstRewardBoard::create();
    ASSERT_NE(pBoard, nullptr);
    // Holds the board past its own close, because the test still reads its armature and its
    // listener list afterwards. The release at the end balances this.
    pBoard->retain();
    GoldRes first;
    GoldRes second;
    pBoard->m_rewardBordEvents.addNotifyInterface(&first, false);
    pBoard->m_rewardBordEvents.addNotifyInterface(&second, false);
    pBoard->setRewardVos({reward(10005, 3, 0)});
    pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    ASSERT_TRUE(testsupport::isBoardShown(pBoard));
    ASSERT_NE(pBoard->getBoxArmature(), nullptr);
    EXPECT_EQ(pBoard->getBoxArmature()->getAnimation()->getCurrentMovementID(), "cycle_animation");

    // A tap 300 points to the side of the box's middle misses it, so the board stays unopened.
    pBoard->onTouchCheck(ccpAdd(insideBox(pBoard), ccp(300, 0)));
    EXPECT_FALSE(pBoard->isOpened());
    // The tap on the box switches from the looping animation to the ending one. The listeners are
    // not told yet; that waits for the closing tap.
    pBoard->onTouchCheck(insideBox(pBoard));
    EXPECT_TRUE(pBoard->isOpened());
    EXPECT_EQ(pBoard->getBoxArmature()->getAnimation()->getCurrentMovementID(), "end_animation");
    EXPECT_EQ(first.m_nCalls, 0);

    // Once the box is open, the tap need not hit it: a point near the screen's corner closes the
    // board.
    pBoard->onTouchCheck(ccp(5, 5));
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
    EXPECT_EQ(first.m_nCalls, 1);
    EXPECT_EQ(second.m_nCalls, 1);
    EXPECT_EQ(pBoard->getBoxArmature(), nullptr);
    // Closing also takes the box's armature data out of the shared manager, so it does not stay
    // loaded after the board.
    EXPECT_EQ(CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("box_open"), nullptr);
    // Both listeners live on this function's stack and must leave the list before they go out of
    // scope.
    pBoard->m_rewardBordEvents.removeNotifyInterface(&first);
    pBoard->m_rewardBordEvents.removeNotifyInterface(&second);
    pBoard->release();
}

TEST_F(GoldMstBoardsTest, TheSeatAnimationClosesTheBoardWhenItEndsOrAtOnceWithoutOne)
{
    // Seats count from one and animations from zero, so seat 3 plays Animation2. Seats 0 and 5 lie
    // outside the range and give null.
    EXPECT_STREQ(GuideView::animationName(1), "Animation0");
    EXPECT_STREQ(GuideView::animationName(3), "Animation2");
    EXPECT_EQ(GuideView::animationName(5), nullptr);
    EXPECT_EQ(GuideView::animationName(0), nullptr);

    GuideView* pGuide = Singleton<GuideView>::instance();
    EXPECT_EQ(pGuide->getSite(), 1);
    // The seat is set before the push, because the opening board plays the animation of the seat
    // it holds.
    pGuide->setSite(3);
    pGuide->pushUIBoard(false, nullptr, false, false);
    m_harness.step(5);
    EXPECT_TRUE(testsupport::isBoardShown(pGuide));
    ActionObject* pAction = pGuide->getActionByName("Animation2");
    ASSERT_NE(pAction, nullptr);
    EXPECT_TRUE(pAction->isPlaying());
    // Runs half a second beyond the animation's length. Nothing here calls close, so the board
    // must close itself when the animation ends.
    m_harness.advance(pAction->getTotalTime() + 0.5f);
    EXPECT_FALSE(testsupport::isBoardShown(pGuide));

    // Seat 5 has no animation whose end could close the board, so it has to be gone within a few
    // steps.
    pGuide->setSite(5);
    pGuide->pushUIBoard(false, nullptr, false, false);
    m_harness.step(5);
    EXPECT_FALSE(testsupport::isBoardShown(pGuide));
    // After both openings the shared lock must have no holder left; a higher count would mean that
    // a hold was taken and not given back.
    EXPECT_EQ(Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(), 0);
}

TEST_F(GoldMstBoardsTest, TheFriendBoardKeepsTheNameOnItsLine)
{
    int nPicture = 0;
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        GoldMstProtocol::FriendRecommendVO recommend;
        recommend.present = 1;
        recommend.heroId = 1;
        recommend.star = 1;
        recommend.level = 27;
        recommend.roleName = strHostile;
        recommend.playerId = 20001;
        AddFriendBoard* pBoard = AddFriendBoard::create(recommend);
        ASSERT_NE(pBoard, nullptr);
        pBoard->pushUIBoard(false, nullptr, false, false);
        // Past the board's delayed guide hook, whose action would otherwise keep the closed board alive.
        m_harness.advance(1.0f);
        // The helper answers with a description of what is wrong, so an empty string is the
        // passing result.
        EXPECT_EQ(testsupport::shownAsWritten(pBoard->getNameLabel(), strHostile), "") << strHostile;
        for (const std::string& strFault : testsupport::textsOutOfPlace(
                 m_harness.writablePath(), "add-friend-" + std::to_string(nPicture++) + ".png"))
            ADD_FAILURE() << strFault;
        pBoard->close();
        // Lets this board finish closing before the next name's board is put up and checked.
        m_harness.step(20);
    }
}

TEST_F(GoldMstBoardsTest, TheFriendBoardShowsTheKingsHeadAndAsksAfterItsHook)
{
    GoldMstProtocol::FriendRecommendVO recommend;
    recommend.present = 1;
    recommend.heroId = 1;
    recommend.star = 1;
    recommend.level = 27;
    recommend.roleName = "Brann";
    // An id beyond 32 bits: cut to its low 32 bits it would be just 1, which the byte check at the
    // end would show.
    recommend.playerId = (1LL << 36) + 1;
    recommend.quality = 3;
    AddFriendBoard* pBoard = AddFriendBoard::create(recommend);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_EQ(textOf(pBoard->getNameLabel()), "Brann");
    EXPECT_EQ(textOf(widgetNamed<Label>(pBoard, "Label_Level")), "27");
    ASSERT_EQ(widgetNamed(pBoard, "Panel_modelLayer")->getNodes()->count(), 1u);
    // The cast gives null for any other kind of node, so this also checks that the panel's one
    // child is a head.
    Head* pHead = dynamic_cast<Head*>(widgetNamed(pBoard, "Panel_modelLayer")->getNodes()->objectAtIndex(0));
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getHeadId(), 1);
    EXPECT_EQ(pHead->getQuality(), 3);
    EXPECT_TRUE(pHead->getPosition().equals(ccp(40, 40)));

    pBoard->pushUIBoard(false, nullptr, false, false);
    // The hook's delay is bracketed: not posted at 0.25 s, posted at 0.75 s, and still posted once
    // at 2.75 s, so it does not repeat.
    m_harness.advance(0.25f);
    EXPECT_EQ(m_hooks.count(GuideEvent::AddFriendBoard_delayTimeCallback_AddFriend), 0);
    m_harness.advance(0.5f);
    EXPECT_EQ(m_hooks.count(GuideEvent::AddFriendBoard_delayTimeCallback_AddFriend), 1);
    m_harness.advance(2.0f);
    EXPECT_EQ(m_hooks.count(GuideEvent::AddFriendBoard_delayTimeCallback_AddFriend), 1);

    // Empties the sink so that the hook's stamp counts from zero.
    m_sink.clear();
    pBoard->handleAddFriend(nullptr);
    ASSERT_EQ(m_hooks.names.back(), GuideEvent::AddFriendBoard_handleAddFriend_AddFriend);
    // The stamp is the number of requests sent when the hook was posted. Zero means the hook came
    // first; one would mean the request had already gone out.
    EXPECT_EQ(m_hooks.stamps.back(), 0u);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, kFriendModule);
    // The whole 64-bit id: 2^36 + 1.
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "81 80 80 80 80 02");
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
}

}  // namespace
