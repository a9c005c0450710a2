// The battlefield: its cells and their points, sites by unit key, the reset between battles, where a melee
// attacker stops, touches on units, the end that waits for triggered states, the lock count, the target
// rings, the start animation and the background.

#include <gtest/gtest.h>

#include "BattlefieldFixture.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameModule/GameFight/View/FightSkillLayer.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "testing/TouchDriver.h"

// Drives one battlefield through the fixture's helpers: place() puts units on it, manager() runs
// the battle, and the stepped world advances frames by hand. The results are read back from the
// field itself and from m_mode, which records the calls the battlefield makes on the play mode.
// Under the plain fixture a test that needs drawing or running actions adds field() to the scene
// first. The touch tests join the whole fight scene instead, because that is where touches are
// routed and where the field starts listening for stage replies. The calls recorded while a battle
// is being set up are cleared before a test checks the exact list.
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A state that runs until the test ends it.
class HeldState : public CCAutoState
{
public:
    // Hands back an autoreleased state, so it outlives the current pool only if something retains
    // it; the test passes it straight to a trigger.
    static HeldState* create()
    {
        HeldState* pState = new HeldState();
        pState->init();
        pState->autorelease();
        return pState;
    }
    // Reports completion on the caller's demand, which lets a test choose the exact moment at
    // which a pending state ends.
    void finish() { stateComplete(); }
};

TEST_F(BattlefieldFixture, CellsStandOnTheirPointsOnTheBattleClock)
{
    struct Case
    {
        int nSide, nX, nY;
        CCPoint point;
    };
    // The points follow one rule: on side 0, x = 308 - 110 * nX + 20 * nY and y = 397 - 130 * nY,
    // and side 1 mirrors x within a width of 960. Side 0, column 2, row 1 gives 308 - 220 + 20 =
    // 108 and 397 - 130 = 267. Side 1, column 1, row 1 gives 960 - 218 = 742.
    for (const Case& c :
         {Case{0, 0, 0, ccp(308, 397)}, Case{0, 0, 2, ccp(348, 137)}, Case{0, 1, 2, ccp(238, 137)},
          Case{0, 2, 1, ccp(108, 267)}, Case{1, 0, 2, ccp(612, 137)}, Case{1, 1, 1, ccp(742, 267)},
          Case{1, 2, 0, ccp(872, 397)}, Case{1, 2, 2, ccp(832, 137)}}) {
        FightSiteNode* pNode = field()->getFightSiteNode(c.nSide, c.nX, c.nY);
        // An assertion and not an expectation, because the next lines dereference the cell.
        ASSERT_NE(pNode, nullptr);
        EXPECT_TRUE(pNode->getPosition().equals(c.point)) << c.nSide << c.nX << c.nY;
        EXPECT_TRUE(pNode->getOrgPosition().equals(c.point));
        // A node's scheduled callbacks run on its scheduler, so sharing the manager's ties the
        // cell to battle time.
        EXPECT_EQ(pNode->getScheduler(), manager()->getScheduler());
    }
    // Two sides of three columns and three rows make the 18 cells.
    EXPECT_EQ(field()->getSiteLayer()->getChildrenCount(), 18u);
    // Side 2 and column 3 lie one past their ranges; both lookups answer null for them.
    EXPECT_EQ(field()->getFightSiteNode(2, 0, 0), nullptr);
    EXPECT_EQ(field()->getFightSiteByIndex(0, 3, 0), nullptr);
    EXPECT_EQ(field()->getContentSize().width, 960);
    EXPECT_EQ(field()->getContentSize().height, 640);

    // A unit is drawn at its cell's point in the battlefield's space.
    FightSite* pOwn = place(1, 0, 0, 1, 2, "fx_w100");
    // The arguments are the unit's id, its kind number, then side, column and row. This unit gets
    // side 1, column 2, row 0, which the rule above puts at 960 - 88 = 872 and 397.
    FightSite* pEnemy = place(2, 2, 1, 2, 0, "fx_w100");
    EXPECT_TRUE(pOwn->getLocationInFightLayer().equals(ccp(238, 137)));
    EXPECT_TRUE(pEnemy->getLocationInFightLayer().equals(ccp(872, 397)));
    EXPECT_EQ(pOwn->getSiteType(), FightSite::SiteTypeLeft);
    EXPECT_EQ(pEnemy->getSiteType(), FightSite::SiteTypeRight);
    EXPECT_EQ(pEnemy->getX(), 2);
    EXPECT_EQ(pEnemy->getY(), 0);
    // The links are checked in both directions: from the site to its cell, and from the unit back
    // to its site.
    EXPECT_EQ(pEnemy->getFightSiteNode(), field()->getFightSiteNode(1, 2, 0));
    EXPECT_EQ(pEnemy->getHeroUnit()->getFightSite(), pEnemy);
    EXPECT_EQ(pEnemy->getScheduler(), manager()->getScheduler());

    // This site was created directly and stands in no cell, so it has no point to give. The failed
    // assertion arrives as an exception that the test can catch.
    FightSite* pLoose = FightSite::create(FightSite::SiteTypeLeft);
    EXPECT_THROW(pLoose->getLocationInFightLayer(), CCAssertionError);
}

TEST_F(BattlefieldFixture, AMovedSlotIsDrawnByItsNewHeight)
{
    m_world.getScene()->addChild(field());
    // The children are put in drawing order while a frame runs, so a frame must pass before their
    // indexes are read.
    m_world.runFrames(1);
    CCArray* pSlots = field()->getSiteLayer()->getChildren();
    // Row 2 stands at y = 137 and row 0 at y = 397; the smaller height has to come later in the
    // list to be drawn in front.
    FightSiteNode* pBottom = field()->getFightSiteNode(0, 0, 2);
    FightSiteNode* pTop = field()->getFightSiteNode(0, 0, 0);
    EXPECT_GT(pSlots->indexOfObject(pBottom), pSlots->indexOfObject(pTop)) << "the lower row is drawn later";

    // A height of 500 lies above the top row's 397, so this slot should now move behind it.
    pBottom->setPosition(ccp(300, 500));
    m_world.runFrames(1);
    EXPECT_LT(pSlots->indexOfObject(pBottom), pSlots->indexOfObject(pTop));
    // Detached without cleanup, which leaves the field's actions and schedules in place.
    field()->removeFromParentAndCleanup(false);
}

// The key is the kind number, an underscore and the id. A second unit with the same key does not
// replace the first in the key lookup, while the lookup by cell still finds both.
TEST_F(BattlefieldFixture, TheFirstSiteOfAUnitKeyKeepsIt)
{
    FightSite* pFirst = place(7, 2, 0, 0, 0, "fx_w100");
    FightSite* pSecond = place(7, 2, 0, 1, 0, "fx_w80");
    FightSite* pOther = place(7, 4, 1, 0, 0, "fx_w80");
    // place(7, 2, ...) gives "2_7": the kind comes first although the id is the first argument.
    EXPECT_EQ(field()->getFightSiteByID("2_7"), pFirst);
    EXPECT_EQ(field()->getFightSiteByID("4_7"), pOther);
    EXPECT_EQ(field()->getFightSiteByIndex(0, 1, 0), pSecond);
    // An unknown key is an assertion failure, unlike an empty cell, for which the lookup by index
    // answers null.
    EXPECT_THROW(field()->getFightSiteByID("2_8"), CCAssertionError);

    // A site made without a place (a summon) is known by its key but stands in no cell.
    manager()->beginFightMode();
    HeroUnit* pSummon = makeUnit(9, 2, "fx_w80");
    // The final false keeps the site out of the grid, even though a side, column and row are
    // passed with it.
    FightSite* pLoose = field()->generateFightSiteByHeroUnit(pSummon, 0, 2, 2, false);
    manager()->endFightMode();
    EXPECT_EQ(field()->getFightSiteByID("2_9"), pLoose);
    EXPECT_EQ(field()->getFightSiteByIndex(0, 2, 2), nullptr);
}

TEST_F(BattlefieldFixture, ResetPutsEverySlotHomeAndEmptiesTheGrid)
{
    FightSite* pSite = place(3, 2, 1, 1, 1, "fx_w100");
    HeroUnit* pUnit = pSite->getHeroUnit();
    // The reset lets go of its units, so the test holds its own reference to be able to look at
    // this one afterwards.
    pUnit->retain();
    FightSiteNode* pNode = field()->getFightSiteNode(1, 1, 1);
    pNode->setPosition(ccp(400, 300));
    // This slot holds no unit; the reset has to bring empty slots home as well as occupied ones.
    field()->getFightSiteNode(0, 2, 2)->setPosition(ccp(10, 10));

    field()->resetFightSite();
    for (int nSide = 0; nSide < 2; ++nSide)
        for (int nX = 0; nX < 3; ++nX)
            for (int nY = 0; nY < 3; ++nY) {
                FightSiteNode* pCell = field()->getFightSiteNode(nSide, nX, nY);
                EXPECT_TRUE(pCell->getPosition().equals(FightLayer::getSitePoint(nSide, nX, nY)));
                EXPECT_EQ(field()->getFightSiteByIndex(nSide, nX, nY), nullptr);
                // The grid and the cell each refer to the site, and both references must be gone.
                EXPECT_EQ(pCell->getFightSite(), nullptr);
            }
    EXPECT_EQ(pUnit->getBodyArmature(), nullptr) << "the unit was cleaned";
    // Id 3 of kind 2 was known as "2_3"; the reset has to empty the key lookup together with the
    // grid.
    EXPECT_THROW(field()->getFightSiteByID("2_3"), CCAssertionError);
    pUnit->release();

    // The next battle's reset starts on an empty grid too.
    place(4, 2, 0, 0, 0, "fx_w100");
    manager()->resetFight();
    EXPECT_EQ(field()->getFightSiteByIndex(0, 0, 0), nullptr);
}

// The two gold monster rows differ only in the boss flag, so that flag alone accounts for the
// hidden hit point frame there.
TEST_F(BattlefieldFixture, StatusBarsShowWhatTheKindOfBattleShows)
{
    struct Case
    {
        FightManager::FightType eType;
        int nSide;
        bool bBoss;
        bool bHpShown;
    };
    long long llId = 0;
    for (const Case& c : {Case{FightManager::FightTypeMapStage, 1, false, true},
                          Case{FightManager::FightTypeEquipTower, 1, false, true},
                          Case{FightManager::FightTypeArena, 1, false, true},
                          Case{FightManager::FightTypeGoldMonster, 1, false, true},
                          Case{FightManager::FightTypeGoldMonster, 1, true, false},
                          Case{FightManager::FightTypeMapStage, 0, false, true}}) {
        // The fight type and the boss flag are both settled before the site is generated, because
        // the bar is read straight afterwards with no frame in between.
        manager()->setFightType(c.eType);
        manager()->beginFightMode();
        // A fresh id for each case gives the keys "4_1" to "4_6". With a repeated id the earlier
        // site would keep the key.
        HeroUnit* pUnit = makeUnit(++llId, 4, "fx_w100");
        if (c.bBoss) pUnit->flagBoss();
        FightSite* pSite = field()->generateFightSiteByHeroUnit(pUnit, c.nSide, 0, 0, true);
        manager()->endFightMode();
        UnitStatusBar* pBar = pSite->getUnitStatusBar();
        EXPECT_TRUE(pBar->isVisible()) << c.eType;
        EXPECT_EQ(pBar->getHPFrame()->isVisible(), c.bHpShown) << c.eType << " boss " << c.bBoss;
        EXPECT_FALSE(pBar->getMPFrame()->isVisible()) << c.eType;
    }
}

TEST_F(BattlefieldFixture, AMeleeAttackerStopsInFrontOfItsTarget)
{
    // The stopping point is given in world coordinates. Converting it back into the target's own
    // space makes the expected numbers independent of the cell the target stands in.
    FightSite* pLeft = place(1, 2, 0, 0, 1, "fx_w100");
    FightSite* pRight = place(2, 2, 1, 0, 1, "fx_w80");
    FightSite* pBigRight = place(3, 2, 1, 1, 1, "fx_w100");
    FightSite* pEmpty = place(4, 2, 1, 2, 1, "fx_w100");
    // The site is placed with a unit and then stripped of it, so it still has a cell but no body
    // to measure.
    pEmpty->setHeroUnit(nullptr);

    // 0.3 x 80 + 0.5 x 100 to the right of a left site, one point below.
    EXPECT_TRUE(pLeft->convertToNodeSpace(pLeft->getFrontSiteWorldPoint(pRight)).equals(ccp(74, -1)));
    // On a right site the attacker stops to its left.
    const CCPoint right = pBigRight->convertToNodeSpace(pBigRight->getFrontSiteWorldPoint(pRight));
    // The attacker's width counts 0.3 and the target's 0.5: 0.3 x 80 + 0.5 x 100 = 74, negative
    // because a right site is approached from its left.
    EXPECT_FLOAT_EQ(right.x, -74);
    EXPECT_FLOAT_EQ(right.y, -1);
    // A site without a unit counts 30 points as its half width.
    const CCPoint empty = pEmpty->convertToNodeSpace(pEmpty->getFrontSiteWorldPoint(pLeft));
    // The attacker is 100 wide here, so 0.3 x 100 + 30 = 60, again to the left.
    EXPECT_FLOAT_EQ(empty.x, -60);
}

TEST_F(BattlefieldFixture, AppearAndDisappearFadeTheBodyOnTheBattleClock)
{
    FightSite* pSite = place(1, 2, 0, 0, 0, "fx_w100");
    HeroUnit* pUnit = pSite->getHeroUnit();
    m_world.getScene()->addChild(field());
    manager()->startFight();
    m_world.runFrames(1);

    int nCalls = 0;
    CallCounter counter(&nCalls);
    pSite->playDisappearAnimate(counter.call());
    // One second of battle time at 1.5: the first frame starts the fade, 22 more of 1/32 s end it.
    m_world.runFrames(22);
    // Of these 22 frames the first only starts the fade. The other 21 advance it by 1.5 / 32 =
    // 0.046875 s each, about 0.984 s, just short of the full second.
    EXPECT_EQ(nCalls, 0);
    EXPECT_TRUE(pUnit->getShadow()->isVisible());
    m_world.runFrames(1);
    // The next step brings the fade to about 1.03 s, so the callback comes in this very frame, and
    // once.
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(pUnit->getBodyArmature()->getOpacity(), 0);
    // The shadow was still visible one frame earlier: it stays through the fade and goes at its
    // end.
    EXPECT_FALSE(pUnit->getShadow()->isVisible());
    EXPECT_FALSE(pSite->getUnitStatusBar()->isVisible());

    // The body is hidden by hand first, so that its visibility below can only come from the appear
    // animation.
    pUnit->getBodyArmature()->setVisible(false);
    pSite->playAppearAnimate(nullptr);
    // The shadow and the bar return at once, before any frame has run; only the body needs the
    // fade. The null callback is accepted.
    EXPECT_TRUE(pUnit->getShadow()->isVisible());
    EXPECT_TRUE(pSite->getUnitStatusBar()->isVisible());
    // One starting frame and 22 steps, the same count as for the disappearing.
    m_world.runFrames(23);
    EXPECT_TRUE(pUnit->getBodyArmature()->isVisible());
    EXPECT_EQ(pUnit->getBodyArmature()->getOpacity(), 255);
    EXPECT_EQ(pUnit->getBodyArmature()->getAnimation()->getCurrentMovementID(), "stand");
}

// Puts the battlefield on stage before the test body starts, so the tests can send touches to it
// and count on its having entered.
class BattlefieldTouchTest : public BattlefieldFixture
{
protected:
    BattlefieldTouchTest()
    {
        // The battle scene's route node delivers the touches, as in the game.
        Singleton<SceneFight>::instance()->joinToSceneRootNode(m_world.getScene());
        m_world.runFrames(1);
    }

    bool panelShown() { return field()->getUnitInfoPanel()->isVisible(); }
    // The unit stands at its cell's point (the battlefield covers the window); touch above its feet.
    static CCPoint onUnit(int nSide, int nX, int nY)
    {
        // Side 1, column 0, row 0 stands at (652, 397), so the finger lands at (652, 437).
        return FightLayer::getSitePoint(nSide, nX, nY) + ccp(0, 40);
    }

    cocos2d::testing::TouchDriver m_touch;
};

TEST_F(BattlefieldTouchTest, AFingerOnALivingUnitShowsItsPanelUntilItLifts)
{
    EXPECT_EQ(m_mode.count("enter"), 1) << "the battlefield hands over to the mode when it enters";
    // The middle of the 960 by 640 field, which is why layer points and window points agree in
    // these tests.
    EXPECT_TRUE(field()->getPosition().equals(ccp(480, 320)));
    EXPECT_TRUE(field()->getOrgPosition().equals(ccp(480, 320)));

    FightSite* pEnemy = place(5, 2, 1, 0, 0, "fx_w100");
    FightSite* pDead = place(6, 2, 1, 1, 2, "fx_w100");
    // The dead unit keeps its place in the grid, so a touch there does meet a site and must be
    // turned down because of the unit's state.
    pDead->getHeroUnit()->setDead(true);

    m_touch.began(0, onUnit(1, 0, 0));
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(field()->getUnitInfoPanel()->getShownSite(), pEnemy);
    EXPECT_EQ(field()->getUnitInfoPanel()->getShownUnitId(), 5);
    EXPECT_EQ(field()->getUnitInfoPanel()->getShownSiteType(), 1);
    // The finger slides from x = 652 to x = 952, well away from the unit. The panel stays, since
    // what counts is where the touch began.
    m_touch.moved(0, onUnit(1, 0, 0) + ccp(300, 0));
    EXPECT_TRUE(panelShown());
    m_touch.ended(0, onUnit(1, 0, 0) + ccp(300, 0));
    // Lifting closes the panel wherever the finger is by then.
    EXPECT_FALSE(panelShown());

    // A dead unit and empty ground claim nothing.
    TouchRouteNode* pRoute = Singleton<SceneFight>::instance()->getContentNode();
    // The second point lies between the two sides and above the top row at 397, so there is no
    // unit under it.
    for (const CCPoint& point : {onUnit(1, 1, 2), ccp(480, 600)}) {
        m_touch.began(0, point);
        EXPECT_FALSE(panelShown());
        // An unclaimed touch must leave no node in the route's taken list; otherwise the route
        // would treat it as belonging to the battlefield.
        EXPECT_EQ(pRoute->getTakenNodes()->count(), 0u);
        m_touch.ended(0, point);
    }
}

TEST_F(BattlefieldTouchTest, WhileOnStageAStagesStarsGoToTheWorldMap)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    // A starting value that none of the replies carries, so an unwanted change would show.
    pMap->setStar(1);
    // Each stage progress reply reaches the map manager's listeners after the manager took it.
    auto deliver = [pMap](const MapProtocol::SinglePositionInfoVO& info) {
        // This goes straight to the listeners and skips the manager's own handling of a reply, so
        // a changed star count must have come from a listener.
        pMap->m_mapEvents.notifyInterface(
            [&info](IGameWorldMapEvent* pListener) { pListener->onPositionInfoReply(info); });
    };
    MapProtocol::SinglePositionInfoVO info;
    // The reply and the stage record inside it have separate present flags. With only the outer
    // one set, the 2 stars below are ignored.
    info.present = 1;
    info.positionInfo.star = 2;
    deliver(info);
    EXPECT_EQ(pMap->getStar(), 1) << "a reply without its stage record carries no stars";
    info.positionInfo.present = 1;
    deliver(info);
    EXPECT_EQ(pMap->getStar(), 2);

    // Leaving the scene ends the listening, so the 3 stars delivered next change nothing and the
    // count stays at 2.
    Singleton<SceneFight>::instance()->exitSceneRootNode(m_world.getScene());
    info.positionInfo.star = 3;
    deliver(info);
    EXPECT_EQ(pMap->getStar(), 2) << "off stage the battlefield no longer listens";
}

TEST_F(BattlefieldTouchTest, NoPanelAfterTheFinishNorInTheGuidedOpening)
{
    place(5, 2, 1, 0, 0, "fx_w100");
    // The guide state and the opening type together block the panel; the arena battle below keeps
    // the guide on and the panel opens.
    Singleton<GameGuider>::instance()->setGuideState(true);
    manager()->setFightType(FightManager::FightTypeOpening);
    m_touch.tap(onUnit(1, 0, 0));
    // The tap has already lifted, and a lift hides the panel anyway, so visibility would prove
    // nothing. The shown site still being null does.
    EXPECT_EQ(field()->getUnitInfoPanel()->getShownSite(), nullptr);

    manager()->setFightType(FightManager::FightTypeArena);
    m_touch.began(0, onUnit(1, 0, 0));
    EXPECT_TRUE(panelShown()) << "the guide only holds the opening battle";
    m_touch.ended(0, onUnit(1, 0, 0));

    // Without a mode the finish only marks the battle finished, and the units stay.
    manager()->setPlayMode(nullptr);
    manager()->finishFight(true, false);
    m_touch.began(0, onUnit(1, 0, 0));
    EXPECT_FALSE(panelShown());
    m_touch.ended(0, onUnit(1, 0, 0));
}

TEST_F(BattlefieldFixture, TheEndWaitsForTheTriggeredStates)
{
    HeldState* pHeld = HeldState::create();
    StateEventTrigger* pTrigger = StateEventTrigger::create("attack", pHeld);
    // Starting the trigger enters it in the monitor. The assertion below stops the test if it did
    // not, as there would then be nothing to wait for.
    pTrigger->startState(nullptr);
    ASSERT_FALSE(getTriggerMonitor()->empty());
    // Shown by hand, so that the check at the end can see it being closed.
    field()->getUnitInfoPanel()->setVisible(true);

    field()->onWin();
    // The result is reported at once; only the completion is held back.
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"win"}));
    pHeld->finish();
    // The completion follows inside the call that ends the last pending state, without a frame in
    // between.
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"win", "complete"}));
    EXPECT_FALSE(field()->getUnitInfoPanel()->isVisible());

    // With nothing pending the end follows at once; checkFightFinish reports no result of its own.
    m_mode.m_calls.clear();
    field()->onLost();
    // With an empty monitor this adds a completion of its own, which is why two follow the single
    // "lost".
    field()->checkFightFinish();
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"lost", "complete", "complete"}));
}

TEST_F(BattlefieldFixture, AfterAnImmediateStopTheEndOnlyEmptiesTheGrid)
{
    place(1, 2, 0, 0, 0, "fx_w100");
    manager()->startFight();
    manager()->stopFight(true);
    // Drops whatever the start and the stop told the mode, so the list below holds only what
    // onLost() causes.
    m_mode.m_calls.clear();
    field()->onLost();
    // The result still reaches the mode, but no "complete" follows it after an immediate stop.
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"lost"}));
    EXPECT_EQ(field()->getFightSiteByIndex(0, 0, 0), nullptr);
}

TEST_F(BattlefieldFixture, LocksCountRunningBarAnimations)
{
    EXPECT_TRUE(field()->emptyLock());
    // Unlocking at zero fails and leaves the count at 0, so it cannot go negative and swallow a
    // later lock.
    EXPECT_THROW(field()->unlockAction(), CCAssertionError);
    EXPECT_EQ(field()->getLockCount(), 0);
    field()->lockAction();
    field()->lockAction();
    field()->unlockAction();
    // Two locks and one unlock leave a count of 1; the field is free again only when the calls
    // balance.
    EXPECT_FALSE(field()->emptyLock());
    field()->unlockAction();
    EXPECT_TRUE(field()->emptyLock());
}

TEST_F(BattlefieldFixture, TheRoleTargetsTheNearestLivingEnemyOfItsRow)
{
    FightSite* pRole = place(1, 0, 0, 0, 1, "fx_w100");
    // The role stands in row 1. pFront is in a nearer column but in row 2, so the row is what
    // decides for pMiddle.
    manager()->setRoleSite(pRole);
    FightSite* pTop = place(10, 2, 1, 2, 0, "fx_w100");
    FightSite* pMiddle = place(11, 2, 1, 2, 1, "fx_w100");
    FightSite* pFront = place(12, 2, 1, 0, 2, "fx_w100");
    FightSite* pDead = place(13, 2, 1, 1, 2, "fx_w100");
    pDead->getHeroUnit()->setDead(true);

    manager()->checkHeroAttackSite();
    EXPECT_EQ(manager()->getTargetSite(), pMiddle);
    EXPECT_TRUE(pMiddle->isShowTargetRing());
    EXPECT_TRUE(pMiddle->getTargetRing()->isVisible());
    EXPECT_FALSE(pTop->isShowTargetRing());

    struct Case
    {
        FightManager::SkillAttackSiteType eType;
        bool bTop, bFront, bDead;
    };
    // The areas are taken around the target at column 2, row 1. Its column also holds pTop, its
    // row holds no other living enemy, and the whole side adds pFront. The dead unit gets no ring
    // in any case.
    for (const Case& c : {Case{FightManager::SkillAttackSiteColumn, true, false, false},
                          Case{FightManager::SkillAttackSiteRow, false, false, false},
                          Case{FightManager::SkillAttackSiteAll, true, true, false}}) {
        manager()->checkSkillAttackSite(c.eType);
        EXPECT_EQ(pTop->isShowTargetRing(), c.bTop) << c.eType;
        EXPECT_EQ(pFront->isShowTargetRing(), c.bFront) << c.eType;
        EXPECT_EQ(pDead->isShowTargetRing(), c.bDead) << c.eType;
        manager()->checkSkillAttackSite(FightManager::SkillAttackSiteClear);
        EXPECT_FALSE(pTop->isShowTargetRing());
        EXPECT_FALSE(pFront->isShowTargetRing());
        EXPECT_TRUE(pMiddle->isShowTargetRing()) << "the target keeps its ring";
    }
    // This value is passed as a bare number, and pTop gets no ring from it.
    manager()->checkSkillAttackSite(static_cast<FightManager::SkillAttackSiteType>(1));
    EXPECT_FALSE(pTop->isShowTargetRing());

    // Nobody left in the role's row: the first living enemy column by column.
    pMiddle->getHeroUnit()->setDead(true);
    manager()->checkHeroAttackSite();
    // pFront in column 0 comes before pTop in column 2. A search row by row would have met pTop in
    // row 0 first.
    EXPECT_EQ(manager()->getTargetSite(), pFront);
    EXPECT_FALSE(pMiddle->isShowTargetRing());

    // A dead role has no target, and a highlighted skill marks nothing.
    pRole->getHeroUnit()->setDead(true);
    manager()->checkHeroAttackSite();
    EXPECT_EQ(manager()->getTargetSite(), nullptr);
    EXPECT_FALSE(pFront->isShowTargetRing());
    // Even the widest area marks nothing now, as there is no target to measure it from.
    manager()->checkSkillAttackSite(FightManager::SkillAttackSiteAll);
    EXPECT_FALSE(pTop->isShowTargetRing());
}

TEST_F(BattlefieldFixture, TheStartAnimationEndsWithTheHudsOpening)
{
    FightSite* pRole = place(1, 0, 0, 0, 0, "fx_w100");
    // The role has to be set beforehand, because the target checked at the end is chosen for it.
    manager()->setRoleSite(pRole);
    FightSite* pEnemy = place(2, 2, 1, 0, 0, "fx_w100");
    manager()->startFight();
    // The HUD's "fight_run" plays on its widgets, so its face hangs in the running scene.
    CCNode* pFace = Singleton<UIFight>::instance()->getFaceLayer();
    m_world.getScene()->addChild(pFace);
    m_mode.m_calls.clear();
    field()->playFightStartAnimate();
    EXPECT_TRUE(m_mode.m_calls.empty()) << "the opening plays first";
    // The wait is bounded, so an opening that never ended would fail the test and not hang it.
    m_world.runUntil([this]() { return !m_mode.m_calls.empty(); }, 32);
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>({"animation"}));
    EXPECT_EQ(manager()->getTargetSite(), pEnemy) << "the play start marks the target";
    pFace->removeFromParentAndCleanup(false);
}

TEST_F(BattlefieldFixture, TheBackgroundIsTwoHalvesOfTheScenery)
{
    field()->loadFightLayer("1");
    CCNode* pBackground = field()->getBackgroundLayer();
    EXPECT_TRUE(pBackground->getPosition().equals(ccp(480, 320)));
    // The counts are asserted because the following lines index into the children.
    ASSERT_EQ(pBackground->getChildrenCount(), 1u);
    CCNode* pRow = static_cast<CCNode*>(pBackground->getChildren()->objectAtIndex(0));
    ASSERT_EQ(pRow->getChildrenCount(), 2u);
    CCSprite* pFirst = static_cast<CCSprite*>(pRow->getChildren()->objectAtIndex(0));
    CCSprite* pSecond = static_cast<CCSprite*>(pRow->getChildren()->objectAtIndex(1));
    EXPECT_EQ(pFirst->getFrameName(), "1/bg1.jpg");
    EXPECT_EQ(pSecond->getFrameName(), "1/bg2.jpg");
    EXPECT_FLOAT_EQ(pSecond->getPositionX() - pFirst->getPositionX(), 568) << "side by side";
    // Anchored in its middle, the row is centred on the layer's point, with one half to either
    // side.
    EXPECT_TRUE(pRow->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    EXPECT_EQ(field()->getSkyLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(field()->getGroundLayer()->getChildrenCount(), 1u);

    field()->blackLayer(true);
    // Darkening hangs the black layer under the ground layer, and lifting it detaches the layer
    // again; the parent, not the visibility, tells the state.
    EXPECT_EQ(field()->getBlackLayer()->getParent(), field()->getGroundLayer());
    field()->blackLayer(false);
    EXPECT_EQ(field()->getBlackLayer()->getParent(), nullptr);

    // A restart in place swaps the background; an unknown scenery is logged and leaves none.
    field()->reloadFinghtLayer("99");
    // Still one child: the old background was removed and the new one was not stacked on top.
    ASSERT_EQ(pBackground->getChildrenCount(), 1u);
    field()->reloadFinghtLayer("nowhere");
    // The old scenery goes even though the new one cannot be loaded, so the layer ends up empty.
    EXPECT_EQ(pBackground->getChildrenCount(), 0u);
    EXPECT_TRUE(m_world.harness().captureLog().contains("nowhere/bg.plist"));

    field()->loadFightLayer("107");
    // The ground layer now holds the black layer besides the scenery, and unloading has to remove
    // both.
    field()->blackLayer(true);
    field()->unloadFightLayer();
    EXPECT_EQ(pBackground->getChildrenCount(), 0u);
    EXPECT_EQ(field()->getSkyLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(field()->getGroundLayer()->getChildrenCount(), 0u);
}

}  // namespace
