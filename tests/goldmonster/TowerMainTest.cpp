// The gold-monster tower on the shipped sample: the seats' stages on a stepped clock and their touches,
// and the tower screen's evil monster, its arrival and the interaction lock, its tick, the red dots and
// the seat events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "CoreUI/UIBoard.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameModule/GameGoldMonster/View/GoldMstRewardBoard.h"
#include "GameModule/GameGoldMonster/View/MstSitWidgetBox.h"
#include "GameModule/GameGoldMonster/View/MstSiteOpenTip.h"
#include "GameModule/GameGoldMonster/View/TowerMainView.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GoldMonsterTesting.h"
#include "support/BoardLooks.h"
#include "support/BoardSteps.h"
#include "support/FeatureWorld.h"
#include "support/GameWorld.h"
#include "support/PostedHooks.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

// Drives the tower screen and its seats from the data they read: tests write seat records in the
// shared manager or hand the screen an interaction info, then step the harness and send touches.
// Results are read from the seats' stages, the widgets, the hooks posted through GameNotify and
// the calls made to the window's listener. The records, the server clock and the interaction lock
// are shared by the whole process, so seats are emptied before and after each test and lock checks
// compare with a count taken beforehand. Helpers that use m_pView need shownView() to have
// succeeded first.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using goldmonstertest::kServerNow;
using testsupport::widgetNamed;
// A skin with the figure bone, so that its figure has a hit rectangle, and an attack movement.
const int kEvilMonster = 40002;

// Writes each call as one text in the order received, so comparing the list checks order, number
// and arguments together.
class RecordingTowerCB : public ITowerMainCB
{
public:
    void openStoneCB() override { m_calls.push_back("stone"); }
    void openFightListCB() override { m_calls.push_back("list"); }
    void openVariation(long long llId, int nPrevious) override
    {
        m_calls.push_back("variation " + std::to_string(llId) + " " + std::to_string(nPrevious));
    }
    std::vector<std::string> m_calls;
};

// Sets up the world, the clock and empty seats for each test, and offers helpers that bring a seat
// or the evil monster into a given state.
class TowerMainTest : public ::testing::Test
{
protected:
    TowerMainTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 32, kPlayerId);
        // Seat start times and end times in the tests are offsets from this fixed moment, which
        // makes a seat's age exact.
        Singleton<Clock>::instance()->adjustServerTime(kServerNow);
        gold()->startRun();
        clearSeats();
        // Attribute 1806 holds the interaction points that a drop on the door needs. Five are
        // enough for the tests here; those that need none left, or a bad value, set it again.
        testsupport::setOwnAttribute(1806, 5);
        // Listening starts before a screen exists, so the hooks it posts while entering are
        // recorded as well.
        Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    }
    ~TowerMainTest() override
    {
        // The listeners are members of the fixture, so both are taken off their lists before they
        // are destroyed. The hooks go first, and what the screen posts while it leaves is no
        // longer recorded.
        Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
        if (m_pView) {
            // The listener list belongs to the screen, so this has to happen before the release
            // below, which may destroy it.
            m_pView->m_towerMainCBs.removeNotifyInterface(&m_callbacks);
            m_pView->removeFromParent();
            m_pView->release();
        }
        clearSeats();
    }

    static GoldMstManager* gold() { return Singleton<GoldMstManager>::instance(); }
    // The seat records belong to the shared tables: every test starts and ends with empty seats.
    static void clearSeats()
    {
        // The records are reset in place and stay in the map, so pointers handed out by
        // getMstSitVo() remain valid.
        for (auto& entry : *gold()->getSitVoMap()) {
            entry.second->m_nUsedTimes = 0;
            entry.second->m_llStartTime = 0;
            entry.second->m_nMonsterId = 0;
            entry.second->m_nPetFlag = 0;
        }
        // These flags live in the manager and not in a screen, so a drag or an arrival cut short
        // in one test would otherwise reach the next.
        gold()->setIsSelectMst(false);
        gold()->setOnTimeMst(false);
        gold()->setDrawLeftTimes(1);
    }
    static MstSitVo* seatVo(int nSeat) { return gold()->getMstSitVo(nSeat); }

    // The tower screen in the stage's route, where the game's scenes route touches to it as drawn, beneath
    // the boards that open over it.
    TowerMainView* shownView()
    {
        m_pView = TowerMainView::create();
        if (!m_pView) return nullptr;
        // The fixture's own reference lets a test take the screen off the stage and go on
        // examining it.
        m_pView->retain();
        m_pView->m_towerMainCBs.addNotifyInterface(&m_callbacks, false);
        // The order of -1 places the screen beneath boards added at the default order, so they get
        // touches before it does.
        testsupport::stageRoute()->addChild(m_pView, -1);
        m_harness.step(1);
        return m_pView;
    }
    // A seat with a monster whose production started the given seconds ago.
    MstSitWidgetBox* seatWithMonster(int nSeat, long lStartedAgo)
    {
        MstSitVo* pVo = seatVo(nSeat);
        // Writes the shared record first, then hands it to the box, which works out its stage from
        // it. Started 3598 s ago, a seat producing for 3600 s has 2 s left.
        pVo->m_nMonsterId = kEvilMonster;
        pVo->m_llStartTime = kServerNow - lStartedAgo;
        MstSitWidgetBox* pBox = m_pView->getSitBox(nSeat);
        pBox->setSitVo(pVo);
        return pBox;
    }
    static CCPoint figureCentre(MstSitWidgetBox* pBox)
    {
        // The hit rectangle is in the figure's own space, while touches are given in world space.
        // The figure must exist, so the seat needs a monster first.
        const CCRect rect = pBox->getMstUnit()->getUnitRect();
        return pBox->getMstUnit()->convertToWorldSpace(ccp(rect.getMidX(), rect.getMidY()));
    }
    static GoldMstProtocol::MstInteractInfoVO info(int nMonsterId, long lLeftSeconds, long lDrawSeconds = 0)
    {
        GoldMstProtocol::MstInteractInfoVO vo;
        vo.present = 1;
        vo.monsterId = nMonsterId;
        // End times are absolute and in milliseconds, while the parameters are seconds from now.
        // The LL suffix makes the product 64 bits wide, also where long has 32.
        vo.endTime = (kServerNow + lLeftSeconds) * 1000LL;
        vo.hp = 30;
        vo.maxHp = 50;
        // An end time of 0 stands for no draw offer, which is what leaving out the last argument
        // gives.
        vo.interactEndTime = lDrawSeconds > 0 ? (kServerNow + lDrawSeconds) * 1000LL : 0;
        return vo;
    }
    // A monster already there, then an on-time one with more time left: a new monster, arriving. The lock
    // count before it.
    int startArrival()
    {
        // The order matters. The saved time is cleared so that earlier tests have no say, and the
        // first info, sent without the on-time flag, leaves 100 s on record. With the flag set,
        // the second info's 200 s is more than that, which marks a new monster. The lock is
        // counted just before the second info, so callers expect one more than the returned value
        // during the arrival.
        TowerMainView::resetSavedLeftTime();
        m_pView->backMstInteractInfo(info(kEvilMonster, 100));
        gold()->setOnTimeMst(true);
        const int nLocks = lockCount();
        m_pView->backMstInteractInfo(info(kEvilMonster, 200));
        return nLocks;
    }
    // The lock is counted and may have other holders, so tests look at the change in the count and
    // not at its absolute value.
    static int lockCount() { return Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(); }

    // Above 2^31, so a 32-bit read would give another player.
    static const long long kPlayerId = 5000000123LL;
    testsupport::PostedHooks m_hooks;
    RecordingTowerCB m_callbacks;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    // Null until shownView() succeeds; the destructor allows for that, the seat and arrival
    // helpers do not.
    TowerMainView* m_pView = nullptr;
};

TEST_F(TowerMainTest, SeatStagesFollowTheRecordAndTheClock)
{
    ASSERT_NE(shownView(), nullptr);
    ASSERT_EQ(m_pView->getSitBoxes().size(), 4u);
    // One step of the table: what is written into the seat's record and the stage that must follow
    // from it.
    struct Case
    {
        int nSeat;
        int nUsedTimes;
        int nMonsterId;
        long lStartedAgo;
        MstSitStage eStage;
    };
    // Seat 1 opens at level 10, seat 4 at 35; the role is of level 30; seat 1 produces for 3600 s, 3 times.
    const Case cases[] = {
        {1, 3, 0, 0, kMstSitEmpty},       {4, 4, 0, 0, kMstSitLocked},   {1, 3, kEvilMonster, 0, kMstSitUsedUp},
        {1, 1, kEvilMonster, 3600, kMstSitGoldFull}, {1, 1, kEvilMonster, 3599, kMstSitGrowing},
        {1, 0, 0, 0, kMstSitEmpty},
    };
    // The cases run on the same boxes one after another, so they also cover the changes between
    // stages. Three uses make seat 1 used up only while a monster sits there; without one it is
    // empty. Production is full at exactly 3600 s and still growing at 3599. The last case takes
    // the monster away again, and its figure must go with it.
    for (const Case& c : cases) {
        MstSitVo* pVo = seatVo(c.nSeat);
        pVo->m_nUsedTimes = c.nUsedTimes;
        pVo->m_nMonsterId = c.nMonsterId;
        pVo->m_llStartTime = kServerNow - c.lStartedAgo;
        MstSitWidgetBox* pBox = m_pView->getSitBox(c.nSeat);
        pBox->setSitVo(pVo);
        SCOPED_TRACE("seat " + std::to_string(c.nSeat) + " used " + std::to_string(c.nUsedTimes) + " started " +
                     std::to_string(c.lStartedAgo) + " s ago");
        EXPECT_EQ(pBox->getMstSitStage(), c.eStage);
        // A figure stands whenever the record names a monster, whatever the stage.
        EXPECT_EQ(pBox->getMstUnit() != nullptr, c.nMonsterId != 0);
        EXPECT_EQ(widgetNamed(pBox, "goldProgressLayer")->isVisible(), c.eStage == kMstSitGrowing);
        EXPECT_EQ(pBox->getGoldFull()->isVisible(), c.eStage == kMstSitGoldFull);
        if (c.eStage == kMstSitGoldFull) {
            EXPECT_EQ(std::string(pBox->getGoldLabel()->getStringValue()), "1000");
        }
    }
}

TEST_F(TowerMainTest, AGrowingSeatBecomesFullWhenItsBarRunsOut)
{
    ASSERT_NE(shownView(), nullptr);
    // 3600 - 3598 leaves 2 s, so after the one second stepped next the bar is still running.
    MstSitWidgetBox* pBox = seatWithMonster(1, 3598);
    EXPECT_EQ(pBox->getMstSitStage(), kMstSitGrowing);
    m_harness.advance(1.0);
    // The server clock is moved by hand to 3601 s after the start, so that the stage is full by
    // the record too when the bar runs out. The bar itself gets 1.0 + 2.5 = 3.5 s for its last two
    // seconds.
    Singleton<Clock>::instance()->adjustServerTime(kServerNow + 3);
    m_harness.advance(2.5);
    EXPECT_EQ(pBox->getMstSitStage(), kMstSitGoldFull);
}

TEST_F(TowerMainTest, AFullSeatsDragShowsTheTipOnceAndLeavesTheFigure)
{
    ASSERT_NE(shownView(), nullptr);
    MstSitWidgetBox* pBox = seatWithMonster(1, 3600);
    ASSERT_NE(pBox->getMstUnit(), nullptr);
    const CCPoint from = figureCentre(pBox);
    // Discards a tip left from before, so the next reading can only come from the drag.
    testsupport::takeShownTip();
    m_touches.began(0, from);
    m_touches.moved(0, ccpAdd(from, ccp(40, 0)));
    EXPECT_EQ(testsupport::takeShownTip(), Singleton<LocalString>::instance()->getStringByKey("12_cropGoldFirstTip"));
    m_touches.moved(0, ccpAdd(from, ccp(80, 0)));
    // Reading a tip also takes it away, so an empty text here means that the second move showed no
    // new one.
    EXPECT_EQ(testsupport::takeShownTip(), "");
    // The figure's position is relative to its seat: zero is its resting place, so a full seat's
    // figure has not followed the finger.
    EXPECT_TRUE(pBox->getMstUnit()->getPosition().equals(CCPointZero));
    m_touches.ended(0, ccpAdd(from, ccp(80, 0)));
    EXPECT_FALSE(gold()->getIsSelectMst());
}

TEST_F(TowerMainTest, ADropOffTheDoorPutsTheFigureBack)
{
    ASSERT_NE(shownView(), nullptr);
    // At 60 s the seat is still growing, and its figure can be dragged, unlike that of a full
    // seat.
    MstSitWidgetBox* pBox = seatWithMonster(1, 60);
    const CCPoint from = figureCentre(pBox);
    m_touches.began(0, from);
    // The shared flag is raised when the touch begins, before any movement, and has to be cleared
    // when it ends, or it would still mark a monster as held.
    EXPECT_TRUE(gold()->getIsSelectMst());
    m_touches.moved(0, ccpAdd(from, ccp(0, 120)));
    EXPECT_FALSE(pBox->getMstUnit()->getPosition().equals(CCPointZero));
    m_touches.ended(0, ccpAdd(from, ccp(0, 120)));
    EXPECT_TRUE(pBox->getMstUnit()->getPosition().equals(CCPointZero));
    EXPECT_FALSE(gold()->getIsSelectMst());
    EXPECT_FALSE(pBox->isDragging());
}

TEST_F(TowerMainTest, ADropOnTheDoorPostsItsHooksAndEndsTheGesture)
{
    ASSERT_NE(shownView(), nullptr);
    MstSitWidgetBox* pFirst = seatWithMonster(1, 60);
    MstSitWidgetBox* pSecond = seatWithMonster(2, 60);
    // The door is looked up by name and its centre taken in world space, so the drop follows the
    // layout.
    const CCPoint door = testsupport::widgetWorldCentre(m_pView->getChildUIWidgetByName("doorImg"));
    const CCPoint from = figureCentre(pFirst);
    m_touches.began(0, from);
    m_touches.moved(0, door);
    m_touches.ended(0, door);
    // One drop posts two different hooks, each exactly once.
    EXPECT_EQ(m_hooks.count("MstSitWidgetBox::ccTouchEnded-InteractFriendEnd"), 1);
    EXPECT_EQ(m_hooks.count("MstSitWidgetBox::ccTouchEnded-InteractEnd"), 1);
    // With five points left the drop is accepted, so no refusal is shown.
    EXPECT_EQ(testsupport::takeShownTip(), "");
    EXPECT_TRUE(pFirst->getMstUnit()->getPosition().equals(CCPointZero));
    EXPECT_FALSE(gold()->getIsSelectMst());

    // The next seat can start its own drag; without points left the drop says so.
    testsupport::setOwnAttribute(1806, 0);
    const CCPoint second = figureCentre(pSecond);
    m_touches.began(0, second);
    EXPECT_TRUE(pSecond->isDragging());
    m_touches.moved(0, door);
    // Shows that the figure really was carried along, so the refusal below answers a drop and not
    // a plain tap.
    EXPECT_FALSE(pSecond->getMstUnit()->getPosition().equals(CCPointZero));
    m_touches.ended(0, door);
    EXPECT_EQ(testsupport::takeShownTip(), Singleton<LocalString>::instance()->getStringByKey("12_hasnoInterActTime"));
    // A refused drop must end the gesture as well, or the seat would go on counting as dragged.
    EXPECT_FALSE(pSecond->isDragging());
}

TEST_F(TowerMainTest, ATapOnAnotherSeatChangesNothingHereAndALockedSeatOpensItsTip)
{
    ASSERT_NE(shownView(), nullptr);
    MstSitWidgetBox* pFirst = m_pView->getSitBox(1);
    MstSitWidgetBox* pLocked = m_pView->getSitBox(4);
    ASSERT_EQ(pLocked->getMstSitStage(), kMstSitLocked);
    // The touched seat's index is shared by all the boxes and kept as text. Tapping seat 1 sets it
    // to "1", and the locked seat must see that the tap was not meant for it.
    m_touches.tap(testsupport::widgetWorldCentre(pFirst->getBottumPanel()));
    EXPECT_EQ(MstSitWidgetBox::currentTargetIdx(), "1");
    EXPECT_FALSE(pLocked->isDragging());
    EXPECT_EQ(pLocked->getMstSitStage(), kMstSitLocked);
    // The cast gives null both when no board is open and when the top one is of another kind, so
    // this says only that the tip is not on top.
    EXPECT_EQ(dynamic_cast<MstSiteOpenTip*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);

    m_touches.tap(testsupport::widgetWorldCentre(pLocked->getBottumPanel()));
    // The tip is given a few frames to open before the top board is read.
    m_harness.step(3);
    EXPECT_EQ(MstSitWidgetBox::currentTargetIdx(), "4");
    EXPECT_NE(dynamic_cast<MstSiteOpenTip*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
}

TEST_F(TowerMainTest, ABoardOverTheTowerTakesATapOnASeatAlone)
{
    ASSERT_NE(shownView(), nullptr);
    MstSitWidgetBox* pLocked = m_pView->getSitBox(4);
    ASSERT_EQ(pLocked->getMstSitStage(), kMstSitLocked);
    // The point is taken before the cover opens, and the same point is tapped both times, so the
    // cover is the only difference between the two taps.
    const CCPoint bottom = testsupport::widgetWorldCentre(pLocked->getBottumPanel());
    UIBoard* pCover = testsupport::pushWindowCover(m_harness);
    ASSERT_NE(pCover, nullptr);
    m_touches.tap(bottom);
    m_harness.step(3);
    EXPECT_EQ(Singleton<UIController>::instance()->getTopBoard(), pCover) << "the seat's tip opened under the board";

    // With the board gone, the same tap reaches the seat.
    pCover->close();
    // Closing is given some frames to finish, so that the cover is out of the way of the second
    // tap.
    m_harness.step(5);
    m_touches.tap(bottom);
    m_harness.step(3);
    EXPECT_EQ(MstSitWidgetBox::currentTargetIdx(), "4");
    EXPECT_NE(dynamic_cast<MstSiteOpenTip*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
}

TEST_F(TowerMainTest, APickedMonsterShowsTheArrowOnOpenSeatsOnly)
{
    ASSERT_NE(shownView(), nullptr);
    // Picking a monster puts the open seats into a choosing state. Seat 4 opens at level 35 and
    // the role has level 30, so it must not offer itself.
    m_pView->selectMstSit(kEvilMonster, 1);
    EXPECT_TRUE(m_pView->getSitBox(1)->getPutArrow()->isVisible());
    EXPECT_FALSE(m_pView->getSitBox(4)->getPutArrow()->isVisible());
    m_touches.tap(testsupport::widgetWorldCentre(m_pView->getSitBox(1)->getBottumPanel()));
    EXPECT_EQ(m_hooks.count("MstSitWidgetBox::ccTouchEnded-PanelBottum"), 1);
    // Ending the choice has to take the arrow away, although no monster was placed.
    m_pView->backSelectIHBook();
    EXPECT_FALSE(m_pView->getSitBox(1)->getPutArrow()->isVisible());
}

TEST_F(TowerMainTest, AnInfoWithoutMonsterShowsNoFigureAndAFirstInfoWithinADayNeedsNoArrival)
{
    ASSERT_NE(shownView(), nullptr);
    // Without a saved time the next info counts as the first one. Its 3000 s are less than a day,
    // so the monster is simply shown: no arrival and no lock, even with the on-time flag set.
    TowerMainView::resetSavedLeftTime();
    gold()->setOnTimeMst(true);
    const int nLocks = lockCount();
    // The figure's check hears touches only while a figure stands (or the reward box): without, a tap
    // anywhere on the tower is the tower's.
    EXPECT_FALSE(m_pView->getTouchCheck()->isTouchEnable());
    m_pView->backMstInteractInfo(info(kEvilMonster, 3000));
    EXPECT_EQ(m_pView->getEvilMstState(), TowerMainView::kEvilMstShown);
    EXPECT_TRUE(m_pView->getTouchCheck()->isTouchEnable());
    ASSERT_NE(m_pView->getEvilMonster(), nullptr);
    // The figure must hang in this panel, the part of the layout meant for it, and not directly on
    // the screen.
    EXPECT_EQ(m_pView->getEvilMonster()->getParent(), widgetNamed(m_pView, "Panel_interact"));
    EXPECT_FALSE(m_pView->isArriving());
    EXPECT_EQ(lockCount(), nLocks);
    EXPECT_TRUE(TowerMainView::isExist);

    // No monster: nothing is tappable any more, and the figure shown stays until the screen leaves.
    EvilMonster* pShown = m_pView->getEvilMonster();
    // The info is still marked present but names monster 0, so it is the id that decides whether
    // there is a monster.
    m_pView->backMstInteractInfo(info(0, 600));
    EXPECT_EQ(m_pView->getEvilMstState(), TowerMainView::kEvilMstNone);
    EXPECT_EQ(m_pView->getEvilMonster(), pShown);
    EXPECT_FALSE(m_pView->getTouchCheck()->isTouchEnable());
    // The handler is called directly, past the disabled touch area, so the state alone has to keep
    // the window from being told.
    m_pView->onTouchCheck(m_pView->getTouchCheck(), true, CCPointZero);
    EXPECT_TRUE(m_callbacks.m_calls.empty());
}

TEST_F(TowerMainTest, AnOnTimeArrivalHoldsTheLockUntilTheAttackEnds)
{
    ASSERT_NE(shownView(), nullptr);
    const int nLocks = startArrival();
    EXPECT_TRUE(m_pView->isArriving());
    // The arrival takes exactly one hold on the lock, and the flag that started it is used up at
    // once, so a later info cannot start it a second time.
    EXPECT_EQ(lockCount(), nLocks + 1);
    EXPECT_FALSE(gold()->getOnTimeMst());
    // The seats are hidden while the monster arrives and come back when it is done.
    EXPECT_FALSE(m_pView->getSitBox(1)->getRootUIWidget()->isVisible());
    // Long enough for the arrival and the attack movement to finish, after which the hold must be
    // given back and the finger shown.
    m_harness.advance(6.0);
    EXPECT_FALSE(m_pView->isArriving());
    EXPECT_EQ(lockCount(), nLocks);
    EXPECT_NE(m_pView->getFingerWave(), nullptr);
    EXPECT_EQ(m_hooks.count("TowerMainView::callActionDefault-Monster"), 1);
    EXPECT_TRUE(m_pView->getSitBox(1)->getRootUIWidget()->isVisible());

    // A tap on the monster asks for its screen with the player's whole id.
    m_pView->onTouchCheck(m_pView->getTouchCheck(), true, CCPointZero);
    // Cut to 32 bits, 5000000123 would become 705032827, so the text shows whether the whole id
    // was passed on.
    EXPECT_EQ(m_callbacks.m_calls, (std::vector<std::string>{"variation 5000000123 0"}));
    // The tap answers the finger's hint, so the finger and the dimming layer go away with it.
    EXPECT_EQ(m_pView->getFingerWave(), nullptr);
    EXPECT_EQ(m_pView->getDimLayer(), nullptr);
}

TEST_F(TowerMainTest, LeavingTheScreenMidArrivalGivesTheLockBack)
{
    ASSERT_NE(shownView(), nullptr);
    const int nLocks = startArrival();
    // One second is in the middle of the arrival, as the lock count on the next line confirms.
    m_harness.advance(1.0);
    ASSERT_EQ(lockCount(), nLocks + 1);
    m_pView->removeFromParent();
    // The hold must be given back during the removal itself, without waiting for a frame.
    EXPECT_EQ(lockCount(), nLocks);
    // Lets the time of the broken-off arrival pass: a leftover step that released the lock again
    // would bring the count below its start.
    m_harness.advance(6.0);
    EXPECT_EQ(lockCount(), nLocks);
    // Off stage an on-time monster does not start an arrival.
    gold()->setOnTimeMst(true);
    m_pView->backMstInteractInfo(info(kEvilMonster, 300));
    EXPECT_EQ(lockCount(), nLocks);
}

// A timer or an action calling back into the screen retains it: off stage nothing may, or the window
// that drops the screen leaves it alive with its whole tree.
TEST_F(TowerMainTest, OffStageNothingHoldsTheScreenAndItsTickResumesOnStage)
{
    ASSERT_NE(shownView(), nullptr);
    startArrival();
    m_harness.advance(1.0);
    // Without the clean-up the engine leaves actions and timers in place, so the screen itself has
    // to let go of them on leaving. The count of 1 shows that it did.
    m_pView->removeFromParentAndCleanup(false);
    const unsigned int nHeld = m_pView->retainCount();
    EXPECT_EQ(nHeld, 1u) << "only the test holds the screen off stage";
    m_pView->backMstInteractInfo(info(kEvilMonster, 300, 120));
    // The info is accepted off stage and the tick is noted as wanted, yet nothing is scheduled:
    // the reference count does not grow and the time stands still.
    EXPECT_TRUE(m_pView->isTicking());
    EXPECT_EQ(m_pView->retainCount(), nHeld);
    const int nDrawTime = m_pView->getDrawTime();
    m_harness.advance(3.0);
    EXPECT_EQ(m_pView->getDrawTime(), nDrawTime) << "no tick off stage";

    CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
    m_harness.advance(2.5);
    // The tick runs once a second, so 2.5 s on stage give two ticks. The three seconds spent off
    // stage are not made up for.
    EXPECT_EQ(m_pView->getDrawTime(), nDrawTime - 2);
    EXPECT_EQ(m_pView->getEvilMstState(), TowerMainView::kEvilMstShown);
}

TEST_F(TowerMainTest, TheTickStopsWithoutDrawsAndRunsWithOne)
{
    ASSERT_NE(shownView(), nullptr);
    // With no draws left there is nothing to wait for after the monster has gone, so the tick must
    // end with it.
    gold()->setDrawLeftTimes(0);
    // The last argument is the time left in seconds: with 2, the monster must be gone after the
    // 3.5 s stepped below.
    m_pView->showEvilMst(kEvilMonster, 10, 20, 2);
    EXPECT_TRUE(m_pView->isTicking());
    m_harness.advance(3.5);
    EXPECT_EQ(m_pView->getEvilMstState(), TowerMainView::kEvilMstNone);
    EXPECT_EQ(m_pView->getEvilMonster(), nullptr);
    EXPECT_FALSE(m_pView->isTicking());
    EXPECT_FALSE(widgetNamed(m_pView, "Panel_Draw")->isVisible());

    gold()->setDrawLeftTimes(1);
    m_pView->showEvilMst(kEvilMonster, 10, 20, 1);
    m_harness.advance(4.5);
    // With a draw left the tick goes on after the monster's single second has run out, though no
    // offer is shown.
    EXPECT_TRUE(m_pView->isTicking());
    EXPECT_FALSE(widgetNamed(m_pView, "Panel_Draw")->isVisible());
}

TEST_F(TowerMainTest, TheShopOfferCountsDownAndTheRewardButtonNeedsIt)
{
    ASSERT_NE(shownView(), nullptr);
    Button* pReward = dynamic_cast<Button*>(m_pView->getChildUIWidgetByName("Button_reward"));
    ASSERT_NE(pReward, nullptr);
    // Without an offer the draw's button is greyed and takes no touch; the exchange, with nothing behind
    // it, always is.
    EXPECT_FALSE(pReward->isBright());
    EXPECT_FALSE(pReward->isTouchEnabled());
    Widget* pExchange = widgetNamed(m_pView, "Button_exchange");
    EXPECT_FALSE(pExchange->isBright());
    EXPECT_FALSE(pExchange->isTouchEnabled());
    // The handler is called although the button takes no touch. Without an offer it must hand
    // nothing to the shop, so the close time stays 0.
    m_pView->onUIButton(pReward);
    EXPECT_EQ(Singleton<MallShopManager>::instance()->getgoldMstShopCloseTime(), 0);

    // Monster 0 with a draw time of 120 s: the offer does not depend on a monster being there.
    m_pView->backMstInteractInfo(info(0, 0, 120));
    EXPECT_TRUE(widgetNamed(m_pView, "Panel_Draw")->isVisible());
    // The value shown is one second less than the 120 s sent.
    EXPECT_EQ(m_pView->getDrawTime(), 119);
    EXPECT_TRUE(pReward->isBright());
    EXPECT_TRUE(pReward->isTouchEnabled());
    m_pView->onUIButton(pReward);
    // The button gives the shop the seconds still left, the same 119 the screen shows.
    EXPECT_EQ(Singleton<MallShopManager>::instance()->getgoldMstShopCloseTime(), 119);
}

TEST_F(TowerMainTest, RedDotsFollowTheTipsAndButtonsTellTheWindow)
{
    ASSERT_NE(shownView(), nullptr);
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    for (int nTip : {1, 2, 3}) {
        pTips->changeTipValue(nTip, true);
        // The tips are switched on one after another and stay on, so the dots add up: after tip 2,
        // dots 1 and 2 are lit and dot 3 is not.
        for (int k : {1, 2, 3}) EXPECT_EQ(m_pView->getRedDot(k)->isVisible(), k <= nTip) << "tip " << nTip << " dot " << k;
    }
    // Turning one tip off must clear its own dot and leave the others alone.
    pTips->changeTipValue(2, false);
    EXPECT_FALSE(m_pView->getRedDot(2)->isVisible());
    EXPECT_TRUE(m_pView->getRedDot(3)->isVisible());

    for (const char* pszButton : {"btnChallenge", "Button_MstChip"})
        m_pView->onUIButton(dynamic_cast<Button*>(m_pView->getChildUIWidgetByName(pszButton)));
    EXPECT_EQ(m_callbacks.m_calls, (std::vector<std::string>{"list", "stone"}));
    EXPECT_EQ(m_hooks.count("TowerMainView::handleOpenChip-MstChipUIButton"), 1);
}

TEST_F(TowerMainTest, SeatEventsOutsideTheSeatsAreIgnored)
{
    ASSERT_NE(shownView(), nullptr);
    // Seats are numbered 1 to 4, so 0 and 5 are the nearest numbers outside on either side.
    for (int nSeat : {0, 5}) {
        m_pView->updateSitInfo(nSeat);
        m_pView->backSiteInfo(nSeat, kServerNow);
        m_pView->backCropGold(nSeat);
    }
    // Being ignored includes posting no hook, not merely surviving the call.
    EXPECT_EQ(m_hooks.count("TowerMainView::updateSitInfo-InteractFriendBegin"), 0);
    // The event carries just the seat's number, so the record has to be written first for the
    // screen to read. This valid seat shows that the same call does work inside the range.
    seatVo(2)->m_nMonsterId = kEvilMonster;
    seatVo(2)->m_llStartTime = kServerNow;
    m_pView->updateSitInfo(2);
    EXPECT_EQ(m_pView->getSitBox(2)->getMstSitStage(), kMstSitGrowing);
    EXPECT_EQ(m_hooks.count("TowerMainView::updateSitInfo-InteractFriendBegin"), 1);
}

TEST_F(TowerMainTest, TheScreenShowsThePlayersValues)
{
    // Set before the screen opens, so the value has to be read while it opens. The second
    // attribute changes afterwards and needs the explicit update call.
    testsupport::setOwnAttribute(1800, 4321);
    ASSERT_NE(shownView(), nullptr);
    EXPECT_EQ(std::string(m_pView->getGoldLabel()->getStringValue()), "4321");
    testsupport::setOwnAttribute(1806, -3);
    m_pView->updateAttribuite();
    // A negative count is shown as 0, not as "-3".
    EXPECT_EQ(std::string(widgetNamed<Label>(m_pView, "LabIterActivity")->getStringValue()), "0");
    EXPECT_EQ(m_hooks.count("TowerMainView::onEnter-MstChipUIButton"), 1);
    EXPECT_EQ(m_hooks.count("TowerMainView::onEnter-PanelBottum"), 1);
}

TEST_F(TowerMainTest, TheRewardBoxTakesTheTapsWhileItIsShown)
{
    ASSERT_NE(shownView(), nullptr);
    // An empty reward list must open neither a board nor the dimming layer, which would otherwise
    // cover the screen for nothing.
    m_pView->pushRankRewardEvent({});
    m_harness.step(3);
    EXPECT_EQ(m_pView->getRewardBoard(), nullptr);
    EXPECT_EQ(m_pView->getDimLayer(), nullptr);

    m_pView->showEvilMst(kEvilMonster, 10, 20, 600);
    // From here on this local hides the fixture's gold(), so the manager cannot be reached by that
    // name in the rest of the test.
    GoldMstProtocol::RewardVO gold;
    gold.present = 1;
    gold.id = 1800;
    gold.count = 500;
    gold.rewardType = 2;
    // The same reward twice makes a list of two entries.
    m_pView->pushRankRewardEvent({gold, gold});
    m_harness.step(10);
    GoldMstRewardBoard* pBoard = m_pView->getRewardBoard();
    ASSERT_NE(pBoard, nullptr);
    EXPECT_TRUE(testsupport::isBoardShown(pBoard));
    EXPECT_NE(m_pView->getDimLayer(), nullptr);
    EXPECT_TRUE(m_pView->getTouchCheck()->isTouchEnable());
    // A tap on the monster goes to the board: off the box it does nothing, on it the box opens.
    m_pView->onTouchCheck(m_pView->getTouchCheck(), true, ccp(2, 2));
    EXPECT_FALSE(pBoard->isOpened());
    EXPECT_TRUE(m_callbacks.m_calls.empty());
    m_pView->onTouchCheck(m_pView->getTouchCheck(), false,
                          testsupport::widgetWorldCentre(widgetNamed(pBoard, "ImageView_rewardBox")));
    EXPECT_TRUE(pBoard->isOpened());
    // Once the box is open, a tap beside it closes the board, whereas the same point did nothing
    // before.
    m_pView->onTouchCheck(m_pView->getTouchCheck(), false, ccp(2, 2));
    m_harness.step(40);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
    EXPECT_EQ(m_pView->getDimLayer(), nullptr);
    // With the board gone, the tap goes to the monster again and the window is told, exactly once.
    m_pView->onTouchCheck(m_pView->getTouchCheck(), true, CCPointZero);
    EXPECT_EQ(m_callbacks.m_calls.size(), 1u);
}

}  // namespace
