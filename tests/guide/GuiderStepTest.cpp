/*
 * Runs single guide steps in a live scene with simulated touches and checks what the player sees
 * and can press. A step is loaded, started by posting its start event with a target, shows its
 * dialogues one tap at a time, and then restricts touches to the target with a dimmed layer, a
 * hole and a finger. Nodes that log their touches show whether the step took a touch or let it
 * through. A step is unloaded before it is deleted, and many tests then count the guide layer's
 * children to see that nothing was left behind.
 */
#include "GameGuider/GuiderStep.h"

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Utils/TouchRestrictBox.h"
#include "CoreUI/UIBoard.h"
#include "GameGuider/FingerPlace.h"
#include "GameGuider/GuiderBuilder.h"
#include "armature/CCArmature.h"
#include "armature/CCArmatureAnimation.h"
#include "misc_nodes/CCClippingNode.h"
#include "misc_nodes/CCDrawNode.h"
#include "gui/UIWidget.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "support/FeatureWorld.h"
#include "support/GameWorld.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

const char* const kStart = "Test::enter-Target";

// A touch delegate that claims every touch and logs where it began and ended.
class TouchLogNode : public CCNode
{
public:
    // Returning true claims the touch wherever it lands, so an empty log means that something else
    // took the touch first.
    bool ccTouchBegan(CCTouch* pTouch, CCEvent*) override
    {
        m_log.push_back("began");
        m_began = pTouch->getLocation();
        return true;
    }
    void ccTouchEnded(CCTouch* pTouch, CCEvent*) override
    {
        m_log.push_back("ended");
        m_ended = pTouch->getLocation();
    }
    std::vector<std::string> m_log;
    CCPoint m_began;
    CCPoint m_ended;
};

class GuiderStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Frames last 1/40 s in this world, so 40 of them make one second.
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 40, 777);
        m_pGuideLayer = Singleton<UIController>::instance()->getGuiderNode();
        ASSERT_NE(m_pGuideLayer, nullptr);
        // Taken before a step exists; the same count after unload() shows that the step removed
        // its nodes.
        m_nGuideChildren = m_pGuideLayer->getChildrenCount();
        // The target: 100 x 40 at scale 2 inside a parent at scale 0.5.
        m_pParent = CCNode::create();
        // The two scales cancel out on the screen, and the target's corner lands at 300 + 40 x 0.5
        // = 320 and 200 + 60 x 0.5 = 230.
        m_pParent->setScale(0.5f);
        m_pParent->setPosition(CCPoint(300, 200));
        m_pTarget = new TouchLogNode();
        m_pTarget->autorelease();
        m_pTarget->setContentSize(CCSize(100, 40));
        m_pTarget->setScale(2.0f);
        m_pTarget->setPosition(CCPoint(40, 60));
        m_pParent->addChild(m_pTarget);
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pParent);
        m_pBehind = new TouchLogNode();
        // The dispatcher serves lower priority numbers first, and both delegates swallow what they
        // claim. m_pBehind at 0 therefore takes a touch before the target at 1, and a test that
        // wants the target to be touched has to remove m_pBehind first.
        dispatcher()->addTargetedDelegate(m_pBehind, 0, true);
        dispatcher()->addTargetedDelegate(m_pTarget, 1, true);
    }

    void TearDown() override
    {
        // Some tests have already removed this delegate; removing one that the dispatcher does not
        // hold does nothing.
        dispatcher()->removeDelegate(m_pBehind);
        dispatcher()->removeDelegate(m_pTarget);
        // This node was made with new and not put in a scene, so the reference is the test's to
        // give back.
        m_pBehind->release();
    }

    static CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }

    GuiderStep* makeStep(int nDialogues, bool bCircle)
    {
        // The caller owns the step and must unload and delete it. Its three hooks are null, so the
        // start event alone starts it. Dialogues alternate: the first comes from the left with row
        // "1", the second from the right with row "2".
        GuiderStep* pStep = new GuiderStep();
        SetGuiderTrigger(pStep, kGuiderTypeStep, kStart, "Test::leave-Target", nullptr, nullptr, nullptr);
        for (int i = 0; i < nDialogues; ++i) {
            MakeDialoguRes(pStep, AddDialogure(GuiderStep::kDialogueLayout, i % 2 ? "MoveFromRight" : "MoveFromLeft",
                                               i % 2 ? "2" : "1"),
                           static_cast<DialogueSrc*>(nullptr));
        }
        MakeFinigerDirection(pStep, 3);
        pStep->setShowCirle(bCircle);
        return pStep;
    }

    // Frames until the step waits for a tap, at most two seconds.
    bool waitForTap(GuiderStep* pStep)
    {
        // The state is checked before each frame, so a step that already waits costs no time. When
        // the frames run out the answer is still false, which is why callers assert it.
        for (int i = 0; i < 80 && !pStep->isWaitingForTap(); ++i) m_harness.step();
        return pStep->isWaitingForTap();
    }

    // The lock is counted, so tests compare with the number read before the start rather than with
    // zero.
    int lockCount() { return Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(); }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCNode* m_pGuideLayer = nullptr;
    unsigned int m_nGuideChildren = 0;
    CCNode* m_pParent = nullptr;
    TouchLogNode* m_pTarget = nullptr;
    TouchLogNode* m_pBehind = nullptr;
};

TEST_F(GuiderStepTest, DialoguesAdvanceOnTapsThenTheTargetAloneTakesTouches)
{
    GuiderStep* pStep = makeStep(2, true);
    pStep->doLoad();
    EXPECT_EQ(pStep->getLoadedLayoutCount(), 1u) << "two dialogues share one layout";
    ASSERT_NE(pStep->getStencil(), nullptr);
    // Until a target is known the hole is parked off the screen, so the layer dims without a
    // visible opening.
    EXPECT_TRUE(pStep->getStencil()->getPosition().equals(CCPoint(-200, -200)));
    EXPECT_EQ(pStep->getClippingNode()->getParent(), m_pGuideLayer) << "dimmed from the load";
    ASSERT_NE(pStep->getFinger(), nullptr);
    EXPECT_FALSE(pStep->getFinger()->isVisible());

    const int nLocks = lockCount();
    pStep->postNotification(kStart, m_pTarget, nullptr);
    ASSERT_NE(pStep->getShownLayer(), nullptr);
    EXPECT_EQ(lockCount(), nLocks + 1) << "the lock is held while the dialogue comes in";
    ASSERT_TRUE(waitForTap(pStep));
    EXPECT_EQ(lockCount(), nLocks);
    // Half a second without a touch: the dialogue must not move on by itself.
    m_harness.step(20);
    EXPECT_TRUE(pStep->isWaitingForTap()) << "only a tap advances";

    // Both logging nodes claim a touch at any point, so their empty logs can only mean that the
    // step took this tap.
    m_touches.tap(CCPoint(480, 320));
    EXPECT_TRUE(m_pBehind->m_log.empty()) << "the tap is the step's";
    EXPECT_TRUE(m_pTarget->m_log.empty());
    ASSERT_TRUE(waitForTap(pStep)) << "the second dialogue";
    EXPECT_NE(pStep->getShownLayer(), nullptr);
    m_touches.tap(CCPoint(480, 320));
    EXPECT_TRUE(m_pBehind->m_log.empty());
    // It would claim the coming taps ahead of the target, so it is removed before the restriction
    // is tried out.
    dispatcher()->removeDelegate(m_pBehind);
    EXPECT_EQ(pStep->getShownLayer(), nullptr);
    EXPECT_FALSE(pStep->isWaitingForTap());

    const CCPoint origin = m_pTarget->convertToWorldSpace(CCPoint(0, 0));
    // The corner goes through the parent's transform, while the expected size is the content size
    // times the target's own scale: 100 x 2 by 40 x 2.
    const CCRect rect = pStep->getRestrictBox()->getRestrictRect();
    EXPECT_TRUE(rect.equals(CCRect(origin.x, origin.y, 200, 80)))
        << rect.origin.x << "," << rect.origin.y << " " << rect.size.width << "x" << rect.size.height;
    // The hole is placed in the guide layer's space, so the target's anchor point is converted
    // from its own space to the world and from there to that layer.
    const CCPoint anchor = m_pGuideLayer->convertToNodeSpace(m_pTarget->convertToWorldSpaceAR(CCPoint(0, 0)));
    EXPECT_TRUE(pStep->getStencil()->getPosition().equals(anchor));
    EXPECT_TRUE(pStep->getFinger()->isVisible());

    m_touches.tap(CCPoint(origin.x - 20, origin.y - 20));
    EXPECT_TRUE(m_pTarget->m_log.empty()) << "a touch outside is swallowed";
    m_touches.tap(CCPoint(origin.x + 10, origin.y + 10));
    EXPECT_EQ(m_pTarget->m_log, (std::vector<std::string>{"began", "ended"}));
    m_pTarget->m_log.clear();
    // The drag ends 400, 300 away from the corner, far outside the rectangle. The target must
    // still get the end of the touch, but at 100, 40, the middle of the 200 x 80 rectangle.
    m_touches.drag(CCPoint(origin.x + 10, origin.y + 10), CCPoint(origin.x + 400, origin.y + 300), 4);
    EXPECT_TRUE(m_pTarget->m_ended.equals(CCPoint(origin.x + 100, origin.y + 40)))
        << m_pTarget->m_ended.x << "," << m_pTarget->m_ended.y;

    pStep->unload();
    EXPECT_EQ(m_pGuideLayer->getChildrenCount(), m_nGuideChildren);
    // The box belongs to the step and can still be asked after unload(), but not once the step is
    // deleted.
    EXPECT_FALSE(pStep->getRestrictBox()->isStarted());
    delete pStep;
    m_pTarget->m_log.clear();
    // This point lies outside the former restriction, so the touch gets to the target only if the
    // step no longer swallows it.
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_pTarget->m_log, (std::vector<std::string>{"began", "ended"})) << "no delegate of the step is left";
}

TEST_F(GuiderStepTest, ADialogueMoveLongerThanTheClientsOwnShowsAtOnceWithoutLockingTouches)
{
    // The layout's moves: the first lasts 3,000,000 s, the second loops.
    testsupport::searchFirst(std::string(GAME_TEST_DIR) + "/fixtures/endlessdialogue/");
    GuiderStep* pStep = makeStep(2, true);
    // The search path has to be changed before this call, since the layout is read here and its
    // name must lead to the fixture.
    pStep->doLoad();
    const int nLocks = lockCount();
    // Cleared so that the messages found below come from this start and not from loading.
    m_harness.captureLog().clear();
    pStep->postNotification(kStart, m_pTarget, nullptr);
    ASSERT_NE(pStep->getShownLayer(), nullptr);
    // Waiting for this move to end would hold the lock for 3,000,000 s, so the count must not rise
    // at all and the step must wait for its tap without a frame having passed.
    EXPECT_EQ(lockCount(), nLocks);
    EXPECT_TRUE(pStep->isWaitingForTap());
    EXPECT_TRUE(m_harness.captureLog().contains("action MoveFromLeft of layout GuiderDialogue/GuiderDialogue.ExportJson "
                                                "lasts 3e+06 s, longer than a dialogue's move"))
        << m_harness.captureLog().joined();

    m_touches.tap(CCPoint(480, 320));
    // The second move takes just 0.4 s but loops, so it has no end to wait for; it too is shown at
    // once and without the lock.
    EXPECT_EQ(lockCount(), nLocks);
    EXPECT_TRUE(pStep->isWaitingForTap()) << "the second dialogue";
    EXPECT_TRUE(m_harness.captureLog().contains("action MoveFromRight of layout GuiderDialogue/GuiderDialogue.ExportJson "
                                                "lasts 0.4 s and loops"))
        << m_harness.captureLog().joined();
    m_touches.tap(CCPoint(480, 320));
    EXPECT_EQ(pStep->getShownLayer(), nullptr);
    EXPECT_TRUE(m_pBehind->m_log.empty()) << "the taps were the step's";
    dispatcher()->removeDelegate(m_pBehind);
    const CCPoint origin = m_pTarget->convertToWorldSpace(CCPoint(0, 0));
    m_touches.tap(CCPoint(origin.x + 10, origin.y + 10));
    EXPECT_EQ(m_pTarget->m_log, (std::vector<std::string>{"began", "ended"})) << "the target takes its touch";
    pStep->unload();
    delete pStep;
}

TEST_F(GuiderStepTest, WithoutTheCircleNothingIsDimmedBeforeTheRestriction)
{
    // With no dialogues, the start event leads to the restriction within the same call, so no
    // frames or taps are needed before the checks.
    GuiderStep* pStep = makeStep(0, false);
    pStep->doLoad();
    EXPECT_EQ(pStep->getClippingNode()->getParent(), nullptr);
    pStep->postNotification(kStart, m_pTarget, nullptr);
    EXPECT_EQ(pStep->getClippingNode()->getParent(), m_pGuideLayer);
    EXPECT_TRUE(pStep->getRestrictBox()->isStarted());
    pStep->unload();
    delete pStep;
    EXPECT_EQ(m_pGuideLayer->getChildrenCount(), m_nGuideChildren);
}

// A panel that slides in moves the target after its start event: hole, finger and restriction follow it.
TEST_F(GuiderStepTest, TheRestrictionFollowsATargetThatMoves)
{
    GuiderStep* pStep = makeStep(0, true);
    pStep->doLoad();
    pStep->postNotification(kStart, m_pTarget, nullptr);
    ASSERT_TRUE(pStep->getRestrictBox()->isStarted());
    const CCRect before = pStep->getRestrictBox()->getRestrictRect();
    m_pParent->setPosition(CCPoint(500, 300));
    // One frame is enough for the step to follow. The parent hangs directly in the unscaled scene,
    // so moving it from 300, 200 to 500, 300 moves the target by 200, 100 whatever the parent's
    // own scale is.
    m_harness.step();
    const CCRect after = pStep->getRestrictBox()->getRestrictRect();
    EXPECT_FLOAT_EQ(after.origin.x - before.origin.x, 200.0f);
    EXPECT_FLOAT_EQ(after.origin.y - before.origin.y, 100.0f);
    EXPECT_FLOAT_EQ(after.size.width, before.size.width);
    const CCPoint anchor = m_pTarget->convertToWorldSpaceAR(CCPoint(0, 0));
    EXPECT_TRUE(pStep->getStencil()->getPosition().equals(m_pGuideLayer->convertToNodeSpace(anchor)));
    EXPECT_TRUE(pStep->getFinger()->getPosition().equals(m_pGuideLayer->convertToNodeSpace(anchor)));

    pStep->unload();
    m_pParent->setPosition(CCPoint(300, 200));
    m_harness.step();
    // The box keeps its last rectangle after unload(), although the target has moved back and a
    // frame has passed.
    EXPECT_TRUE(pStep->getRestrictBox()->getRestrictRect().equals(after)) << "an unloaded step follows nothing";
    delete pStep;
}

TEST_F(GuiderStepTest, AStartWithoutANodeOrATargetThatLeftEndsTheStepWithoutARestriction)
{
    CCObject plain;
    // Neither a null object nor one that is not a node has a place on the screen to which touches
    // could be restricted.
    CCObject* objects[] = {nullptr, &plain};
    for (CCObject* pObject : objects) {
        GuiderStep* pStep = makeStep(0, true);
        pStep->doLoad();
        m_harness.captureLog().clear();
        pStep->postNotification(kStart, pObject, nullptr);
        EXPECT_FALSE(pStep->getRestrictBox()->isStarted());
        EXPECT_TRUE(m_harness.captureLog().contains("no click restriction"));
        // The step was started all the same, so it gets its end event and is then unloaded as
        // usual.
        pStep->postNotification("Test::leave-Target", nullptr, nullptr);
        pStep->unload();
        delete pStep;
    }

    GuiderStep* pStep = makeStep(1, true);
    pStep->doLoad();
    pStep->postNotification(kStart, m_pTarget, nullptr);
    // The target goes while the dialogue is up; the step finds this out at the tap that would have
    // led to the restriction.
    m_pParent->removeFromParentAndCleanup(true);
    ASSERT_TRUE(waitForTap(pStep));
    m_harness.captureLog().clear();
    m_touches.tap(CCPoint(480, 320));
    EXPECT_FALSE(pStep->getRestrictBox()->isStarted());
    EXPECT_TRUE(m_harness.captureLog().contains("has left its scene"));
    pStep->unload();
    delete pStep;
    EXPECT_EQ(m_pGuideLayer->getChildrenCount(), m_nGuideChildren);
}

TEST_F(GuiderStepTest, ATargetThatLeftGivesWayToTheSameStartPostedByTheScreenOverIt)
{
    // The screen pushed over the first posts the start from its own widget; the finger goes there once
    // the first one has left, whether the later posting came before the dialogue's tap or after it.
    m_pParent->retain();
    // The reference taken above keeps the parent and its target alive while they are out of the
    // scene; each turn puts them back for the next one.
    for (bool bPostBeforeTap : {true, false}) {
        SCOPED_TRACE(bPostBeforeTap);
        CCNode* pLater = CCNode::create();
        pLater->setContentSize(CCSize(60, 30));
        pLater->setPosition(CCPoint(700, 100));
        CCDirector::sharedDirector()->getRunningScene()->addChild(pLater);
        GuiderStep* pStep = makeStep(1, true);
        pStep->doLoad();
        pStep->postNotification(kStart, m_pTarget, nullptr);
        m_pParent->removeFromParent();
        if (bPostBeforeTap) pStep->postNotification(kStart, pLater, nullptr);
        ASSERT_TRUE(waitForTap(pStep));
        m_touches.tap(CCPoint(480, 320));
        // If the later widget was posted before the tap, the tap leads straight to it. Otherwise
        // the tap finds no target, and the restriction starts with the posting that follows.
        EXPECT_EQ(pStep->getRestrictBox()->isStarted(), bPostBeforeTap);
        if (!bPostBeforeTap) pStep->postNotification(kStart, pLater, nullptr);
        ASSERT_TRUE(pStep->getRestrictBox()->isStarted());
        // The later widget sits unscaled in the scene, so its position and content size are the
        // rectangle itself.
        EXPECT_TRUE(pStep->getRestrictBox()->getRestrictRect().equals(CCRect(700, 100, 60, 30)));
        // The later posting neither ends the step nor restarts it.
        EXPECT_EQ(pStep->getState(), GuiderTrigger::kStateWaitEnd);
        pStep->unload();
        delete pStep;
        pLater->removeFromParent();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pParent);
    }
    m_pParent->release();
    EXPECT_EQ(m_pGuideLayer->getChildrenCount(), m_nGuideChildren);
}

TEST_F(GuiderStepTest, ABoardOverTheTargetFreesThePlayerUntilItGoesAndTheFingerComesBack)
{
    // The target lies on the home board; a level-up board comes over it while the finger is on it, or
    // while the step's dialogue still plays. The covering board's close button stands anywhere outside.
    UIController* pController = Singleton<UIController>::instance();
    // With these two gone, pClose is the one logging delegate left, so its log alone tells whether
    // a touch beside the target got through.
    dispatcher()->removeDelegate(m_pBehind);
    dispatcher()->removeDelegate(m_pTarget);
    TouchLogNode* pClose = new TouchLogNode();
    dispatcher()->addTargetedDelegate(pClose, 1, true);
    UIBoard* pHome = new UIBoard();
    pController->pushUIBoard(pHome, false, nullptr, false, false);
    m_harness.step(2);
    // The target is the renderer of the home board's widget "target".
    ui::Widget* pHolder = ui::Widget::create();
    pHolder->setName("target");
    pHome->addChild(pHolder);
    // Without this extra reference, taking the parent out of the scene could delete it before the
    // holder takes it over. The holder keeps it afterwards, so the reference is given back.
    m_pParent->retain();
    m_pParent->removeFromParent();
    pHolder->addNode(m_pParent);
    m_pParent->release();
    // A target that is not in the running scene would count as one that has left, which is a
    // different case.
    ASSERT_TRUE(m_pTarget->isRunning());
    const CCPoint origin = m_pTarget->convertToWorldSpace(CCPoint(0, 0));
    const CCPoint outside(origin.x - 100, origin.y - 100);

    for (bool bDuringDialogue : {false, true}) {
        SCOPED_TRACE(bDuringDialogue);
        UIBoard* pCover = new UIBoard();
        // A bar above the home board that draws the target's control again where it stands covers nothing.
        UIBoard* pBar = new UIBoard();
        // The copy has the target's widget name and the restriction's rectangle, 200 x 80 at the
        // same corner, so boardOver() takes it for the target's control.
        ui::Widget* pCopy = ui::Widget::create();
        pCopy->setName("target");
        pCopy->setAnchorPoint(CCPoint(0, 0));
        pCopy->setPosition(origin);
        pCopy->setSize(CCSize(200, 80));
        pBar->addChild(pCopy);
        pController->pushUIBoard(pBar, false, nullptr, false, false);
        m_harness.step(2);
        // The home board is disabled under the bar, so the null answer below is owed to the copy
        // and not to the home board being on top.
        ASSERT_LE(pHome->getEnableCount(), 0);
        EXPECT_EQ(GuiderStep::boardOver(m_pTarget), nullptr) << "the target's control drawn again above";
        // A hidden copy does not count, so the same bar now covers the target.
        pCopy->setVisible(false);
        EXPECT_EQ(GuiderStep::boardOver(m_pTarget), pBar) << "a board over the target";
        // The bar has to go before the step starts, or the step would meet a covering board from
        // the outset.
        pController->closeUIBoard(pBar, true, true);
        m_harness.step(2);
        pBar->release();
        GuiderStep* pStep = makeStep(bDuringDialogue ? 1 : 0, true);
        pStep->doLoad();
        pStep->postNotification(kStart, m_pTarget, nullptr);
        if (!bDuringDialogue) {
            ASSERT_TRUE(pStep->getRestrictBox()->isStarted());
            EXPECT_EQ(GuiderStep::boardOver(m_pTarget), nullptr);
        }
        m_harness.captureLog().clear();
        // In the first turn the cover meets a restriction that is already running. In the second
        // it comes while the dialogue is up; the step keeps the touches until the tap that ends
        // the dialogue and then stands aside.
        pController->pushUIBoard(pCover, false, nullptr, false, false);
        m_harness.step(2);
        EXPECT_EQ(GuiderStep::boardOver(m_pTarget), pCover);
        if (bDuringDialogue) {
            ASSERT_TRUE(waitForTap(pStep));
            m_touches.tap(CCPoint(480, 320));
            EXPECT_TRUE(pClose->m_log.empty()) << "the dialogue's tap is the step's";
        }
        EXPECT_TRUE(pStep->isStandingAside());
        EXPECT_FALSE(pStep->getRestrictBox()->isStarted());
        EXPECT_FALSE(pStep->getFinger()->isVisible());
        EXPECT_FALSE(pStep->getClippingNode()->isVisible()) << "nothing is dimmed";
        EXPECT_TRUE(m_harness.captureLog().contains("stands aside: the board with no layout covers its target"));
        // The answer is a reason in words; an empty text would mean that the target can be
        // pressed.
        EXPECT_FALSE(pStep->whyNotPressable(m_pTarget).empty()) << "a waiting step is not offered under it";

        m_touches.tap(outside);
        EXPECT_EQ(pClose->m_log, (std::vector<std::string>{"began", "ended"})) << "the board can be closed";
        pClose->m_log.clear();
        // Longer than a disabled target may last: the step stands aside, it does not let go.
        m_harness.step(static_cast<int>(GuiderStep::kLetGoSeconds * 40) + 40);
        EXPECT_EQ(pStep->getState(), GuiderTrigger::kStateWaitEnd);
        EXPECT_TRUE(pStep->isStandingAside());

        pController->closeUIBoard(pCover, true, true);
        m_harness.step(2);
        EXPECT_FALSE(pStep->isStandingAside());
        EXPECT_TRUE(m_harness.captureLog().contains("comes back: nothing covers its target now"));
        ASSERT_TRUE(pStep->getRestrictBox()->isStarted());
        // The rectangle is the one that applied before the cover came, and no new start event was
        // posted to get it back.
        EXPECT_TRUE(pStep->getRestrictBox()->getRestrictRect().equals(CCRect(origin.x, origin.y, 200, 80)));
        EXPECT_TRUE(pStep->getFinger()->isVisible());
        EXPECT_TRUE(pStep->getClippingNode()->isVisible());
        m_touches.tap(outside);
        EXPECT_TRUE(pClose->m_log.empty()) << "the target alone takes touches again";
        pStep->unload();
        delete pStep;
        // Boards are made with new, so the test gives back its own reference once the controller
        // has closed them.
        pCover->release();
    }
    // From here on the test restores what SetUp made: the target returns to the scene before the
    // home board is closed, and both delegates are added again with their old priorities.
    m_pParent->retain();
    m_pParent->removeFromParent();
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_pParent);
    m_pParent->release();
    pController->closeUIBoard(pHome, true, true);
    m_harness.step(2);
    pHome->release();
    dispatcher()->removeDelegate(pClose);
    pClose->release();
    dispatcher()->addTargetedDelegate(m_pBehind, 0, true);
    dispatcher()->addTargetedDelegate(m_pTarget, 1, true);
    EXPECT_EQ(m_pGuideLayer->getChildrenCount(), m_nGuideChildren);
}

TEST_F(GuiderStepTest, PictureNamesStayInsideTheNpcFolder)
{
    // The file is named after the first part of the picture name between underscores:
    // "npc01_happy" gives npc01, and "_npc02" skips its empty first part and gives npc02. A name
    // with a slash in it, or one made of underscores alone, gives no file.
    struct Case
    {
        const char* pszImage;
        const char* pszFile;
    } cases[] = {
        {"npc01_happy", "android/goods/npc/npc01.png"}, {"_npc02", "android/goods/npc/npc02.png"},
        {"npc03", "android/goods/npc/npc03.png"},       {"../x", ""},
        {"a/b_c", ""},                                   {"___", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszImage);
        EXPECT_EQ(GuiderStep::npcPictureFile(row.pszImage), row.pszFile);
    }
}

TEST_F(GuiderStepTest, TheShippedFingerHasEveryMovementTheGuideUses)
{
    GuiderStep* pStep = makeStep(1, true);
    pStep->doLoad();
    ASSERT_NE(pStep->getFinger(), nullptr);
    EXPECT_EQ(pStep->getFinger()->getAnimation()->getMovementCount(), 10);
    pStep->unload();
    delete pStep;
}

// The arrow stands above what it points at; by a button at the top edge half of it lay off the screen.
TEST_F(GuiderStepTest, TheFingersArrowStaysWhollyOnTheScreenByAnyEdge)
{
    const CCRect screen = WinEnv::screenWinRect().rect();
    struct Case {
        const char* pszWhere;
        CCPoint centre;
        bool bFromBelow;
    };
    // The offsets bring the target's centre close to an edge, for example 10 from the left and 5
    // from the top. Near the top there is no room above the target, so the arrow has to come from
    // below.
    const Case cases[] = {
        {"middle", CCPoint(screen.getMidX(), screen.getMidY()), false},
        {"top right", CCPoint(screen.getMaxX() - 34, screen.getMaxY() - 54), true},
        {"top left", CCPoint(screen.getMinX() + 10, screen.getMaxY() - 5), true},
        {"bottom right", CCPoint(screen.getMaxX() - 5, screen.getMinY() + 10), false},
    };
    // With the anchor in the middle, the anchor-relative point 0, 0 is the target's centre, which
    // the loop below moves about.
    m_pTarget->setAnchorPoint(CCPoint(0.5f, 0.5f));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszWhere);
        // The target's centre sits at the point: its parent moves it there.
        const CCPoint now = m_pTarget->convertToWorldSpaceAR(CCPoint(0, 0));
        // The parent is moved by the distance still missing. That shifts the centre by the same
        // amount, because the parent's scale does not apply to its own position.
        m_pParent->setPosition(m_pParent->getPosition() + (row.centre - now));
        // Without dialogues the finger is placed by the posting itself, so the arrow can be
        // measured right after it.
        GuiderStep* pStep = makeStep(0, false);
        pStep->doLoad();
        pStep->postNotification(kStart, m_pTarget, nullptr);
        ASSERT_TRUE(pStep->getFinger()->isVisible());
        const CCRect arrow = fingerArrowWorldBox(pStep->getFinger());
        EXPECT_GT(arrow.size.height, 0);
        // Two opposite corners on the screen mean that the whole box is on it.
        EXPECT_TRUE(screen.containsPoint(arrow.origin) && screen.containsPoint(CCPoint(arrow.getMaxX(), arrow.getMaxY())))
            << arrow.origin.x << ", " << arrow.origin.y << " " << arrow.size.width << " x " << arrow.size.height;
        // An arrow under the target must have its top edge at or below the centre, and one over
        // the target its bottom edge at or above it.
        if (row.bFromBelow)
            EXPECT_LE(arrow.getMaxY(), row.centre.y) << "it points up from under the target";
        else
            EXPECT_GE(arrow.getMinY(), row.centre.y) << "it points down from over the target";
        pStep->unload();
        delete pStep;
    }
}

}  // namespace
