// The level-up and VIP level-up boards over a fixture level table: what they show against the level
// below, the sound, the end of the animation, the listeners, and the VIP board's button.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "GameModule/GameLogin/View/VIPUpgradeLevel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/WidgetNamed.h"

// Drives the boards through the main-scene harness: a test sets the role's level, pushes a board,
// steps frames and reads its child widgets by name. On entry the level-up board sets the level's
// row against the row below, showing the differences or hiding what has none. It then closes by
// itself when its animation ends and tells its listeners, and a world map in the scene reacts too.
// The VIP board stays until its button callback runs. One board object serves repeated entries
// within a test, so the tests let a showing close before the next push.
USING_NS_CC;
using testsupport::widgetNamed;

namespace {

// Fixture levels: the stamina cap of 6 equals that of 5, the friend limit of 8 that of 7, 9 and 12 have
// no row.
class UpgradeLevelTest : public MainSceneTest
{
protected:
    UpgradeLevelTest()
    {
        useFixtureTables("levels");
        m_board = Singleton<UpgradeLevel>::instance();
    }

    // Pushes the board as its openers do and steps until it is shown.
    void enterAt(int nLevel)
    {
        setRole(nLevel);
        takeAudio("", "");
        m_board->pushUIBoard(false, nullptr, true, true);
        m_harness.step(2);
        ASSERT_TRUE(shown(m_board));
    }
    // Returns a std::string, so EXPECT_EQ compares characters and not addresses.
    std::string text(ui::Label* pLabel) { return pLabel->getStringValue(); }

    // Borrowed from the singleton; the fixture does not delete it.
    UpgradeLevel* m_board = nullptr;
};

// Runs a test's own code when the level-up ends. m_onCall must be set before the recorder is told,
// as calling an empty std::function throws.
struct Recorder : IUpgredeAction
{
    void upgredeActionOver() override { m_onCall(); }
    std::function<void()> m_onCall;
};

TEST_F(UpgradeLevelTest, ARiseShowsTheLevelWhatItAddsAndPlaysItsSound)
{
    enterAt(4);
    EXPECT_EQ(takeAudio("playEffect", "level_up.mp3"), 1);
    EXPECT_STREQ(widgetNamed<cocos2d::ui::LabelAtlas>(m_board, "levleLab")->getStringValue(), "4");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "addTili")), "+8");
    // A difference between rows: level 4's cap of 66 less level 3's 64. addTili, by contrast, is
    // what level 4 itself gives.
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "upTili")), "+2");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "upFriend")), "+1");
    EXPECT_TRUE(widgetNamed(m_board, "Image_addTili")->isVisible());
    EXPECT_TRUE(widgetNamed(m_board, "Image_UpTili")->isVisible());
    EXPECT_TRUE(widgetNamed(m_board, "Image_AddFriend")->isVisible());
    // Every shown value stands beside a tile with its caption.
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "Label_addTiliCaption")), "Stamina");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "Label_upTiliCaption")), "Stamina limit");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "Label_addFriendCaption")), "Friend limit");
    EXPECT_FALSE(widgetNamed(m_board, "Image_LuckStone")->isVisible());
    EXPECT_FALSE(widgetNamed(m_board, "luckStone")->isVisible()) << "no \"+0\" beside a hidden tile";
}

TEST_F(UpgradeLevelTest, AnUnchangedCapOrLimitHidesItsImage)
{
    enterAt(5);
    framesUntilClosed(m_board, 200);
    enterAt(6);
    // The cap's row goes, tile and label; the stamina given keeps its own row.
    EXPECT_FALSE(widgetNamed(m_board, "Image_UpTili")->isVisible());
    EXPECT_FALSE(widgetNamed(m_board, "upTili")->isVisible());
    EXPECT_TRUE(widgetNamed(m_board, "Image_addTili")->isVisible());
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "addTili")), "+10") << "filled all the same";
    EXPECT_TRUE(widgetNamed(m_board, "Image_AddFriend")->isVisible());
    framesUntilClosed(m_board, 200);
    enterAt(8);
    // The cap's row was hidden at level 6 and has to come back here, so entry must set visibility
    // both ways.
    EXPECT_TRUE(widgetNamed(m_board, "Image_UpTili")->isVisible());
    EXPECT_TRUE(widgetNamed(m_board, "upTili")->isVisible());
    EXPECT_FALSE(widgetNamed(m_board, "Image_AddFriend")->isVisible());
    EXPECT_FALSE(widgetNamed(m_board, "upFriend")->isVisible());
}

TEST_F(UpgradeLevelTest, MissingRowsHideBothImagesAndAddNothing)
{
    // Level 1 has no level below, 10 follows the missing 9, and 12 has no row itself. Without both
    // rows there is no difference to show, but the stamina given needs just the level's own row: 1
    // and 10 still show theirs, while 12 falls back to "+0".
    for (int nLevel : {1, 10, 12}) {
        SCOPED_TRACE(nLevel);
        enterAt(nLevel);
        EXPECT_FALSE(widgetNamed(m_board, "Image_UpTili")->isVisible());
        EXPECT_FALSE(widgetNamed(m_board, "Image_AddFriend")->isVisible());
        EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "addTili")), nLevel == 12  ? "+0"
                                                                             : nLevel == 1 ? "+5"
                                                                                           : "+14");
        // A result of -1 would mean the board was still open after 200 frames; missing rows must
        // not keep it from closing.
        EXPECT_NE(framesUntilClosed(m_board, 200), -1);
    }
}

TEST_F(UpgradeLevelTest, TwoRisesBeforeEntryShowTheLatestAgainstTheLevelBelowIt)
{
    setRole(2);
    m_board->pushUIBoard(false, nullptr, true, true);
    // The role rises again after the push but before a frame runs, so the board has to read the
    // level on entry. Values taken at the push would show 2, and a comparison with level 2 would
    // give 66 - 62, "+4".
    setRole(4);
    m_harness.step(2);
    ASSERT_TRUE(shown(m_board));
    EXPECT_STREQ(widgetNamed<cocos2d::ui::LabelAtlas>(m_board, "levleLab")->getStringValue(), "4");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(m_board, "upTili")), "+2")
        << "66 against 64, not against level 2's 62";
}

TEST_F(UpgradeLevelTest, TheBoardClosesAtTheEndOfItsAnimationThenTellsEveryListener)
{
    std::vector<std::string> log;
    Recorder first;
    Recorder second;
    // Each leaves the list when told; the other is told all the same.
    first.m_onCall = [&]() {
        // The entry records whether the board is still up at the moment of the call, so a notice
        // sent before the close would fail the comparison below.
        log.push_back(shown(m_board) ? "first, board shown" : "first");
        // Leaves the list from inside its own notice, so the list must bear removal while it is
        // telling its listeners.
        Singleton<LoginManager>::instance()->m_levelUpEvents.removeNotifyInterface(&first);
    };
    second.m_onCall = [&]() {
        log.push_back(shown(m_board) ? "second, board shown" : "second");
        Singleton<LoginManager>::instance()->m_levelUpEvents.removeNotifyInterface(&second);
    };
    Singleton<LoginManager>::instance()->m_levelUpEvents.addNotifyInterface(&first);
    Singleton<LoginManager>::instance()->m_levelUpEvents.addNotifyInterface(&second);
    enterAt(3);
    EXPECT_TRUE(log.empty()) << "not while the animation plays";
    const int nFrames = framesUntilClosed(m_board, 200);
    EXPECT_GT(nFrames, 10);
    // Sorted because the order in which the listeners are told is not part of the check.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << "told once each, after the close";
    EXPECT_TRUE(touchesOn());
    enterAt(4);
    framesUntilClosed(m_board, 200);
    EXPECT_EQ(log.size(), 2u) << "both left";
}

TEST_F(UpgradeLevelTest, TheWorldMapPointsTheGuideOnceTheLevelUpEnds)
{
    // Keeps the hooks whose names begin with "Map::", in the order posted. Names shorter than five
    // characters are fine: compare clamps the length.
    const auto mapHooks = [this]() {
        std::vector<std::string> names;
        for (const std::string& strName : m_hooks.names) {
            if (strName.compare(0, 5, "Map::") == 0) names.push_back(strName);
        }
        return names;
    };
    Map* pMap = Singleton<Map>::instanceInit();
    pushNow(pMap);
    enterAt(3);
    // Cleared after the board is up, so that what entering the map and the board posted is not
    // counted.
    m_hooks.names.clear();
    framesUntilClosed(m_board, 200);
    // The map's view and its system bar post their own hooks as the map is enabled again.
    EXPECT_EQ(mapHooks(), (std::vector<std::string>{"Map::onEnter-TeamToggle", "Map::onEnter-UIButton"}));
    pMap->close();
    m_harness.step();
    enterAt(4);
    m_hooks.names.clear();
    framesUntilClosed(m_board, 200);
    EXPECT_TRUE(mapHooks().empty()) << "a map out of the scene hears nothing";
}

TEST_F(UpgradeLevelTest, TheVipBoardStaysUntilItsButton)
{
    VIPUpgradeLevel* pVip = Singleton<VIPUpgradeLevel>::instance();
    // The second value is the VIP level, and the label must show that 6, not the role's 10.
    setRole(10, 6);
    takeAudio("", "");
    pVip->pushUIBoard(false, nullptr, true, true);
    // A hundred frames without a close show that this board does not end on its own.
    m_harness.step(100);
    ASSERT_TRUE(shown(pVip));
    EXPECT_STREQ(widgetNamed<cocos2d::ui::LabelAtlas>(pVip, "levleLab")->getStringValue(), "6");
    EXPECT_EQ(takeAudio("play", ".mp3"), 0) << "no sound on entry";
    // Calls the button's handler directly, without a touch. The board must be gone when it
    // returns, as no frame is stepped before the check.
    pVip->closeCallback(widgetNamed<cocos2d::ui::Button>(pVip, "Button_29"));
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    EXPECT_FALSE(shown(pVip));
}

}  // namespace
