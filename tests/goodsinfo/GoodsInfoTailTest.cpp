// The goods card's button tail: which buttons a box shows and where, greyed buttons, and a tap that
// closes the pop-up's page before the button's action runs.

#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GoodsCardWorld.h"
#include "UIButton.h"
#include "support/NodeText.h"
#include "support/PostedHooks.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using testsupport::rgbText;

// Target for the tail's two button actions. It writes into the list that calls points to, which
// must be set before an action runs.
class ActionLog : public CCObject
{
public:
    void first() { calls->push_back("first"); }
    void second() { calls->push_back("second"); }
    std::vector<std::string>* calls = nullptr;
};

class GoodsInfoTailTest : public ::testing::Test
{
protected:
    GoodsInfoTailTest() : m_world(m_harness)
    {
        // Actions and the host's closePage go into the same list, which is what lets a test
        // compare their order.
        m_actions.calls = &m_world.host().calls;
        Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    }
    // The notifier holds a plain pointer to m_hooks. The destructor body runs before the members
    // are destroyed, so the hooks are unregistered while they still exist.
    ~GoodsInfoTailTest() override { Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks); }

    GoodsInfoTailNodeBase* makeTail(bool bWithActions = true)
    {
        // The reference from new goes to the autorelease pool, and addChild below takes the one
        // that keeps the tail alive. Without a parent the tail would go when the pool is drained.
        GoodsInfoTailNodeBase* pTail = new GoodsInfoTailNodeBase();
        pTail->init();
        pTail->autorelease();
        if (bWithActions) {
            pTail->setCallFunc1("Sell", CCCallFunc::create(&m_actions, callfunc_selector(ActionLog::first)));
            pTail->setCallFunc2("Use", CCCallFunc::create(&m_actions, callfunc_selector(ActionLog::second)));
        }
        m_world.getRoot()->addChild(pTail);
        return pTail;
    }

    // Whether the button is drawn: itself and every box above it visible.
    static bool shown(Button* pButton)
    {
        // The climb goes all the way up to the scene, so hiding the box, the tail or anything
        // above counts as not shown.
        for (CCNode* pNode = pButton; pNode; pNode = pNode->getParent()) {
            if (!pNode->isVisible()) return false;
        }
        return true;
    }

    void tap(Button* pButton)
    {
        // The touch driver works in world coordinates, so the button's centre is converted first.
        // The result depends on where the tail stands at that moment.
        const CCPoint at = pButton->convertToWorldSpace(
            CCPoint(pButton->getSize().width * 0.5f, pButton->getSize().height * 0.5f));
        m_touches.tap(at);
    }

    // Declared first: the tails' actions still hold it when the harness lets the scene go.
    ActionLog m_actions;
    // The hooks and the action log are declared before the harness and so outlive it, the scene
    // and the tails.
    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
    GoodsCardWorld m_world;
    cocos2d::testing::TouchDriver m_touches;
};

struct BoxRow
{
    const char* pszBox;
    bool bOneCentred;
    bool bSecondCentred;
    bool oneShown, upgradeShown, firstShown, secondShown;
    // A value of -1 in either x means that the position is not checked in that row.
    float fOneX;
    float fSecondX;
};

TEST_F(GoodsInfoTailTest, TheBoxAndFlagsDecideWhichButtonsShowAndWhere)
{
    // Each flag matters only for its own box: the first two rows differ in bSecondCentred and
    // expect the same. Centring puts the button at 160, half of the tail's 320, and hides its
    // neighbour; without it btn_one moves to 95 and the upgrade button appears beside it.
    const BoxRow rows[] = {
        {"box_one_btn", true, false, true, false, false, false, 160, -1},
        {"box_one_btn", true, true, true, false, false, false, 160, -1},
        {"box_two_btn", false, true, false, false, false, true, -1, 160},
        {"box_one_btn", false, false, true, true, false, false, 95, -1},
        {"box_two_btn", false, false, false, false, true, true, -1, -1},
    };
    for (const BoxRow& row : rows) {
        SCOPED_TRACE(std::string(row.pszBox) + " " + std::to_string(row.bOneCentred) + std::to_string(row.bSecondCentred));
        // Each row gets a new tail, so a button moved or hidden by one row cannot influence the
        // next.
        GoodsInfoTailNodeBase* pTail = makeTail();
        pTail->setSwitchState(row.pszBox, row.bOneCentred, row.bSecondCentred);
        EXPECT_EQ(shown(pTail->getOneBtn()), row.oneShown);
        EXPECT_EQ(shown(pTail->getUpgradeBtn()), row.upgradeShown);
        EXPECT_EQ(shown(pTail->getFirstBtn()), row.firstShown);
        EXPECT_EQ(shown(pTail->getSecondBtn()), row.secondShown);
        if (row.fOneX >= 0) {
            EXPECT_EQ(pTail->getOneBtn()->getPositionX(), row.fOneX);
        }
        if (row.fSecondX >= 0) {
            EXPECT_EQ(pTail->getSecondBtn()->getPositionX(), row.fSecondX);
        }
        EXPECT_EQ(pTail->getContentSize().width, 320);
        EXPECT_EQ(pTail->getContentSize().height, 50);
        pTail->removeFromParentAndCleanup(true);
    }
}

TEST_F(GoodsInfoTailTest, TitlesGoToBothButtonsOfAnAction)
{
    GoodsInfoTailNodeBase* pTail = makeTail();
    // Both boxes are titled from the same two setCallFunc calls, whichever box is shown later, so
    // switching the box needs no new titles.
    EXPECT_EQ(pTail->getOneBtn()->getTitleText(), "Sell");
    EXPECT_EQ(pTail->getFirstBtn()->getTitleText(), "Sell");
    EXPECT_EQ(pTail->getSecondBtn()->getTitleText(), "Use");
    EXPECT_EQ(pTail->getUpgradeBtn()->getTitleText(), "Use");
}

TEST_F(GoodsInfoTailTest, ATapClosesThePageBeforeTheButtonsActionRuns)
{
    GoodsInfoTailNodeBase* pTail = makeTail();
    pTail->setSwitchState("box_two_btn", false, false);
    // Enabling follows the switch because it depends on which buttons are visible at that moment.
    pTail->setBtnsEnabled(true, true);
    m_harness.step();

    tap(pTail->getFirstBtn());
    tap(pTail->getSecondBtn());
    // Each tap adds a pair with closePage in front. An action that ran first would swap the pair
    // and fail here.
    EXPECT_EQ(m_world.host().calls, (std::vector<std::string>{"closePage", "first", "closePage", "second"}));
    ASSERT_FALSE(m_hooks.names.empty());
    EXPECT_EQ(m_hooks.names.back(), "GoodsInfoTailNodeBase::onUIButton-UIButton");
    // The hook receives the button's virtual renderer and not the widget itself, so the comparison
    // needs the same node.
    EXPECT_EQ(m_hooks.objects.back(), pTail->getSecondBtn()->getVirtualRenderer());

    // The one box routes the same way: its centre button the first action, the one beside it the second.
    m_world.host().calls.clear();
    // These calls go straight to the handler, because the one box is hidden while "box_two_btn" is
    // selected and could not be tapped.
    pTail->onUIButton(pTail->getOneBtn());
    pTail->onUIButton(pTail->getUpgradeBtn());
    EXPECT_EQ(m_world.host().calls, (std::vector<std::string>{"closePage", "first", "closePage", "second"}));
}

TEST_F(GoodsInfoTailTest, AButtonWithoutActionOnlyClosesThePage)
{
    GoodsInfoTailNodeBase* pTail = makeTail(false);
    // Neither button has been given an action, so the page is closed once per call and nothing
    // follows.
    pTail->onUIButton(pTail->getOneBtn());
    pTail->onUIButton(pTail->getSecondBtn());
    EXPECT_EQ(m_world.host().calls, (std::vector<std::string>{"closePage", "closePage"}));
}

TEST_F(GoodsInfoTailTest, AGreyedButtonTakesNoTapsAndReEnablingRestoresIt)
{
    GoodsInfoTailNodeBase* pTail = makeTail();
    pTail->setSwitchState("box_two_btn", false, false);
    // Only the second button is greyed. The first keeps its normal title colour, which shows that
    // the two flags act separately.
    pTail->setBtnsEnabled(true, false);
    m_harness.step();

    Button* pSecond = pTail->getSecondBtn();
    EXPECT_EQ(rgbText(pSecond->getTitleColor()), "191,191,191");
    EXPECT_EQ(rgbText(pTail->getFirstBtn()->getTitleColor()), "242,202,145");
    EXPECT_FALSE(pSecond->isBright());
    tap(pSecond);
    // An empty list means that not even closePage was called: the touch never reached the tail's
    // handler.
    EXPECT_TRUE(m_world.host().calls.empty());

    pTail->setBtnsEnabled(true, true);
    EXPECT_EQ(rgbText(pSecond->getTitleColor()), "242,202,145");
    tap(pSecond);
    EXPECT_EQ(m_world.host().calls, (std::vector<std::string>{"closePage", "second"}));
}

TEST_F(GoodsInfoTailTest, AnEnabledButtonHiddenAtThatMomentTakesNoTouch)
{
    GoodsInfoTailNodeBase* pTail = makeTail();
    // Centring the second button hides the first one in the same box, which is why the first gets
    // no touch although both are enabled next.
    pTail->setSwitchState("box_two_btn", false, true);
    pTail->setBtnsEnabled(true, true);
    EXPECT_FALSE(pTail->getFirstBtn()->isTouchEnabled());
    EXPECT_TRUE(pTail->getSecondBtn()->isTouchEnabled());
    // The other box's buttons lose their touch on the switch.
    EXPECT_TRUE(pTail->getOneBtn()->isTouchEnabled());
    // Repeating the same switch is enough to take the touch from btn_one. After setBtnsEnabled a
    // button in the box not shown can keep its touch until the next setSwitchState.
    pTail->setSwitchState("box_two_btn", false, true);
    EXPECT_FALSE(pTail->getOneBtn()->isTouchEnabled());
}

TEST_F(GoodsInfoTailTest, TheEnterHookComesAfterFourTenthsOfASecond)
{
    makeTail();
    m_harness.step();
    // The two advances stop on either side of the 0.4 second delay: nothing at about 0.3, and
    // exactly one hook by about 0.45.
    m_harness.advance(0.3);
    EXPECT_TRUE(m_hooks.names.empty());
    m_harness.advance(0.15);
    EXPECT_EQ(m_hooks.names, (std::vector<std::string>{"GoodsInfoTailNodeBase::onEnter-UIButton"}));

    // A tail removed with clean-up before the delay ends posts nothing.
    m_hooks.clear();
    GoodsInfoTailNodeBase* pGone = makeTail();
    m_harness.step();
    // Clean-up stops the node's actions and timers, so the delayed hook goes with the tail. The
    // 0.5 seconds that follow are longer than the delay and would reveal one left running.
    pGone->removeFromParentAndCleanup(true);
    m_harness.advance(0.5);
    EXPECT_TRUE(m_hooks.names.empty());
}

TEST_F(GoodsInfoTailTest, HidingTheTailHidesAllItsButtons)
{
    GoodsInfoTailNodeBase* pTail = makeTail();
    pTail->setSwitchState("box_one_btn", false, false);
    // The buttons are judged through their parents, so it makes no difference whether the tail or
    // each button is hidden.
    pTail->setBtnsVisibled(false);
    EXPECT_FALSE(shown(pTail->getOneBtn()));
    EXPECT_FALSE(shown(pTail->getUpgradeBtn()));
    pTail->setBtnsVisibled(true);
    EXPECT_TRUE(shown(pTail->getOneBtn()));
}

TEST_F(GoodsInfoTailTest, AnUnknownBoxIsRefusedAndTheTailStaysAsItWas)
{
    // The handler turns a failed assertion into an exception that EXPECT_THROW can catch. It is
    // global, so the previous one is kept and put back before the test ends.
    cocos2d::CCAssertHandler previous = cocos2d::setAssertHandler(cocos2d::throwAssertionError);
    GoodsInfoTailNodeBase* pTail = makeTail();
    pTail->setSwitchState("box_one_btn", true, false);
    EXPECT_THROW(pTail->setSwitchState("box_three_btn", false, false), cocos2d::CCAssertionError);
    cocos2d::setAssertHandler(previous);
    // The earlier state, btn_one alone and centred, must survive, so the box name has to be
    // checked before any button is changed.
    EXPECT_TRUE(shown(pTail->getOneBtn()));
    EXPECT_FALSE(shown(pTail->getUpgradeBtn()));
}

}  // namespace
