// The battle hub: which entries its conditions open, the lock texts, the entries' boards, the arena page
// that comes after the hub has gone, and the close after its animation.

#include "MainSceneFixture.h"

#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameBattelspace/View/Battlespace.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "UIButton.h"
#include "UILabel.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/JsonRow.h"
#include "support/RecordingRequestSink.h"
#include "support/RenderChecks.h"
#include "support/ScopedTableRow.h"

// Drives the battle hub through its own handlers, not through simulated taps. open() starts the
// arena manager, pushes the hub and runs 20 frames, so a test sets the role and edits the tables
// before calling it. A click on an entry goes out as a request that m_sink records; the test then
// delivers reply bytes and steps frames to see whether a board came up. Log, audio and hook names
// gather up over a test, so they are emptied just before the part that is checked.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::fromHex;

namespace {

// Puts the arguments into a JSON row and parses it the way a table row is read: condition("10_99",
// true, 3) gives level "10_99", type true and vipLevel 3. The level goes in without escaping, so
// it must hold no quotes or backslashes. The id is the same 12 each time, which is enough because
// checkLock is handed the row itself.
ConditionVo condition(const char* pszLevel, bool bBoth, int nVipLevel)
{
    return ConditionVo(jsonRow(std::string(R"({"id": 12, "level": ")") + pszLevel + R"(", "type": )" +
                               (bBoth ? "true" : "false") + R"(, "vipLevel": )" + std::to_string(nVipLevel) + "}"));
}

class BattlespaceTest : public MainSceneTest
{
protected:
    // Uses EXPECT and not ASSERT because the method returns a value, and a fatal assertion needs a
    // void function. A test therefore runs on with the returned hub even if it never showed.
    Battlespace* open()
    {
        Singleton<ArenaManager>::instance()->startRun();
        Battlespace* pHub = Singleton<Battlespace>::instanceInit();
        pHub->pushUIBoard(true, nullptr, true, true);
        m_harness.step(20);
        EXPECT_TRUE(shown(pHub));
        return pHub;
    }

    // A member, so each test starts with an empty record and its request lists can be compared
    // whole.
    testsupport::RecordingRequestSink m_sink;
};

// With "both" set, the level range and the VIP level must each be met; without it, one of them is
// enough. Level 100 with VIP 9 stays locked under "10_99" with both, since a high VIP level does
// not make up for a level above the range. The same level with VIP 3 opens when either will do,
// and with VIP 2 it does not.
TEST_F(BattlespaceTest, CheckLockByLevelRangeAndVipLevel)
{
    const struct
    {
        const char* level;
        bool both;
        int roleLevel;
        int vip;
        bool open;
    } cases[] = {
        {"10_99", true, 20, 0, false},  {"10_99", true, 20, 3, true},  {"10_99", false, 20, 0, true},
        {"10_99", true, 100, 3, false}, {"10_99", true, 100, 9, false}, {"10_99", false, 100, 3, true},
        {"10_99", false, 100, 2, false}, {"10", true, 5000, 3, true},   {"10", true, 9, 3, false},
    };
    // The hub is created but never pushed: checkLock needs only the role and the condition.
    Battlespace* pHub = Singleton<Battlespace>::instanceInit();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << (c.both ? " both" : " either") << " at " << c.roleLevel
                                        << " vip " << c.vip);
        setRole(c.roleLevel, c.vip);
        // Emptied for each case, or the warning from a "10" row would still be found in the case
        // after it.
        m_harness.captureLog().clear();
        // The VIP level asked for is 3 throughout, so VIP 3 passing and VIP 2 failing shows that
        // the bound itself counts as met.
        EXPECT_EQ(pHub->checkLock(condition(c.level, c.both, 3)), c.open);
        // One bound only is allowed and said.
        EXPECT_EQ(m_harness.captureLog().contains("has no upper bound"), std::string(c.level) == "10");
    }
}

// Kept where SCREENSHOT_DIR says for a person to look at.
TEST_F(BattlespaceTest, TheResourceBarStandsClearOfTheFrame)
{
    Battlespace* pHub = open();
    ASSERT_NE(pHub->getResBar(), nullptr);
    // The helper returns the indices of the boxes that are off, so a failure prints which ones
    // they are.
    EXPECT_EQ(testsupport::resBoxesOffFrame(pHub, pHub->getResBar()), std::vector<int>{});
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "battlespace.png"));
}

TEST_F(BattlespaceTest, LockedEntriesShowTheirLevelAndTakeNoTouch)
{
    // The gold monster opens at 15, the arena at 10.
    setRole(12);
    Battlespace* pHub = open();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    // Level 12 lies between the two opening levels, so one opening of the hub shows a locked entry
    // and an open one side by side.
    EXPECT_TRUE(pHub->getLockPanel(Battlespace::kEntryGoldMonster)->isVisible());
    EXPECT_FALSE(pHub->getEntryTitle(Battlespace::kEntryGoldMonster)->isVisible());
    EXPECT_EQ(std::string(pHub->getLockLabel(Battlespace::kEntryGoldMonster)->getStringValue()), "15 Lv. to open");
    // Button and picture each have a click handler of their own, so a locked entry has to switch
    // off both.
    EXPECT_FALSE(pHub->getEntryButton(Battlespace::kEntryGoldMonster)->isTouchEnabled());
    EXPECT_FALSE(pHub->getEntryImage(Battlespace::kEntryGoldMonster)->isTouchEnabled());
    EXPECT_FALSE(pHub->getLockPanel(Battlespace::kEntryArena)->isVisible());
    EXPECT_TRUE(pHub->getEntryTitle(Battlespace::kEntryArena)->isVisible());
    EXPECT_TRUE(pHub->getEntryButton(Battlespace::kEntryArena)->isTouchEnabled());

    // A level-up counts the next time the hub is enabled.
    setRole(15);
    // Works the locks out again on the hub that is already up, without pushing it a second time.
    // Level 15 equals the opening level, so the lower bound is included.
    pHub->doEnable();
    EXPECT_FALSE(pHub->getLockPanel(Battlespace::kEntryGoldMonster)->isVisible());
    EXPECT_TRUE(pHub->getEntryButton(Battlespace::kEntryGoldMonster)->isTouchEnabled());
}

TEST_F(BattlespaceTest, AnEntryWithoutItsConditionRowStaysLocked)
{
    // High enough for both entries, so only the missing row can be what keeps the gold monster
    // locked.
    setRole(50, 9);
    ScopedTable conditions(ConditionConfig);
    // Has to happen before open(), because the locks are set while the hub comes up.
    conditions.removeRow(16);
    Battlespace* pHub = open();
    EXPECT_TRUE(m_harness.captureLog().contains("has no row 16"));
    EXPECT_TRUE(pHub->getLockPanel(Battlespace::kEntryGoldMonster)->isVisible());
    EXPECT_FALSE(pHub->getEntryButton(Battlespace::kEntryGoldMonster)->isTouchEnabled());
    EXPECT_TRUE(pHub->getEntryButton(Battlespace::kEntryArena)->isTouchEnabled());
}

// Each entry asks for its state and opens its board when the state comes.
TEST_F(BattlespaceTest, TheArenaAndTheGoldMonstersOpenWhenTheirStateComes)
{
    // open() starts only the arena's manager, so the gold monster's is started here, before its
    // reply arrives.
    Singleton<GoldMstManager>::instance()->startRun();
    Battlespace* pHub = open();
    m_hooks.names.clear();
    pHub->onClickButton(pHub->getEntryButton(Battlespace::kEntryGoldMonster));
    EXPECT_EQ(m_hooks.names.front(), "Battlespace::onClickImageCallback-MonsterUIButton");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"15.6"}));
    // Frames pass with no reply delivered, which shows that the click alone does not open the
    // board.
    m_harness.step(5);
    EXPECT_FALSE(shown(Singleton<GoldMonst>::instance()));
    // command 6, present, no evil monster (id, end time, hit points, maximum), no lucky draw
    m_sink.deliverReply(0, fromHex("06 01 00 00 00 00 00"));
    m_harness.step(20);
    EXPECT_TRUE(shown(Singleton<GoldMonst>::instance()));
    Singleton<GoldMonst>::instance()->close();
    m_harness.step(20);
    // Drops the gold monster's request, so the list compared below holds the arena's alone.
    m_sink.clear();

    // The gold monster went through its button; the arena goes through its picture, so both ways
    // into an entry are covered.
    pHub->onClickImageCallback(pHub->getEntryImage(Battlespace::kEntryArena), TOUCH_EVENT_ENDED);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.1"}));
    m_harness.step(5);
    EXPECT_FALSE(shown(Singleton<ArenaPanel>::instance()));
    // command 1, present; an empty page
    m_sink.deliverReply(0, fromHex("01 01 00 00 00 00 00 00 00"));
    m_harness.step(20);
    EXPECT_TRUE(shown(Singleton<ArenaPanel>::instance()));
}

TEST_F(BattlespaceTest, AnArenaPageAfterTheHubLeftPushesNothing)
{
    Battlespace* pHub = open();
    pHub->onClickButton(pHub->getEntryButton(Battlespace::kEntryArena));
    pHub->close();
    // Fatal, because the reply below has to arrive after the hub has gone for the test to mean
    // anything.
    ASSERT_GE(framesUntilClosed(pHub, 100), 0);
    // The same bytes open the arena panel in the test above while the hub is up, so the hub's
    // absence is what makes the difference here.
    m_sink.deliverReply(0, fromHex("01 01 00 00 00 00 00 00 00"));
    m_harness.step(20);
    EXPECT_FALSE(shown(Singleton<ArenaPanel>::instance()));
}

TEST_F(BattlespaceTest, ClosingWaitsForTheAnimationWithTheCloseSound)
{
    Battlespace* pHub = open();
    EXPECT_NE(pHub->getActionByName("Animation1"), nullptr);
    // Takes away the sounds made while opening, so the count below belongs to the close button.
    takeAudio("", "");
    pHub->_onCloseButton(pHub->getReturnBtn(), TOUCH_EVENT_BEGAN);
    pHub->_onCloseButton(pHub->getReturnBtn(), TOUCH_EVENT_ENDED);
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
    // Read straight after the touch ends, while the animation runs: the close holds at least one
    // lock until it is done, and the count must be back at 0 at the end.
    EXPECT_GE(lockCount(), 1);
    m_harness.advance(0.3f);
    EXPECT_TRUE(shown(pHub));
    // Brings the total to 0.5 seconds. The hub is still up at 0.3 and gone two frames after 0.5,
    // so a longer or shorter closing animation needs these two steps changed with it.
    m_harness.advance(0.2f);
    m_harness.step(2);
    EXPECT_FALSE(shown(pHub));
    EXPECT_EQ(lockCount(), 0);
    EXPECT_EQ(m_hooks.names.back(), "Battlespace::onCloseButton-BattlespaceUIButton");
}

}  // namespace
