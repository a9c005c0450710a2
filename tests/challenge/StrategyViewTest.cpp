// The strategy list of a stage: which rows the entries fill, empty rows, the replay button and the close.

#include "ChallengeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameModule/GameWorldMap/View/StrategyView.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "support/Hex.h"

// Opens the strategy list with hand-made entries and checks how they spread over its five rows,
// what an empty row shows, and what a tap on replay or outside the box does. entry() builds the
// data, show() pushes the list as a board, and row() and rows() read the table cells back. The
// rows have fixed kinds: first clear, perfect clear, then three for the lowest power. Taps go
// through the real touch path, so they need the list to have finished opening.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

// Power and level are derived from the kind so that a row can be traced to its entry: kind 2 gives
// power 1002 and level 22. The kind itself travels in extra.
MapProtocol::MapTipsVO entry(int nKind, const char* pszName, long long llFightId = 0)
{
    MapProtocol::MapTipsVO tip;
    tip.present = 1;
    tip.fightCapacity = 1000 + nKind;
    tip.level = 20 + nKind;
    tip.roleName = pszName;
    tip.fightId = llFightId;
    tip.extra = nKind;
    return tip;
}

class StrategyViewTest : public ChallengeWorld
{
protected:
    // A failed assertion may leave a list open; closing it here keeps it out of the next test.
    ~StrategyViewTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
    }
    StrategyView* show(const std::vector<MapProtocol::MapTipsVO>& entries)
    {
        StrategyView* pView = StrategyView::create();
        pView->setMapTipsViewVos(entries);
        pView->pushUIBoard(false, nullptr, false, false);
        m_harness.step(2);
        return pView;
    }
    // Null when the table holds no cell at that index, which rows() allows for.
    StrategyCell* row(StrategyView* pView, unsigned int uIndex)
    {
        return dynamic_cast<StrategyCell*>(pView->getTable()->cellAtIndex(uIndex));
    }
    // The name in each filled row; "" for a row over the empty box.
    std::vector<std::string> rows(StrategyView* pView)
    {
        std::vector<std::string> names;
        for (unsigned int i = 0; i < 5; ++i) {
            StrategyCell* pCell = row(pView, i);
            // A missing cell reads as "" just like an empty row, so the expected names in other
            // rows are what prove that the table was filled.
            Widget* pContent = pCell ? pCell->getWidgetLayer()->getChildUIWidgetByName("box_content") : nullptr;
            names.push_back(pContent && pContent->isVisible() ? pCell->getNameLabel()->getStringValue() : "");
        }
        return names;
    }
};

TEST_F(StrategyViewTest, EntriesFillTheRowsOfTheirKindInListOrder)
{
    // Rows and entries are walked together, and an entry waits until a row of its kind comes. In
    // the second case row 0 wants kind 0, finds kind 1 and stays empty, then row 1 takes "perfect"
    // and row 2 "low1". In the fourth, rows 2 to 4 take a, b and c, and d and e are dropped.
    const struct
    {
        std::vector<MapProtocol::MapTipsVO> m_entries;
        std::vector<std::string> m_rows;
    } cases[] = {
        {{entry(0, "first"), entry(2, "low1"), entry(2, "low2")}, {"first", "", "low1", "low2", ""}},
        {{entry(1, "perfect"), entry(2, "low1")}, {"", "perfect", "low1", "", ""}},
        // A first clear that no later row takes blocks every entry after it.
        {{entry(0, "first"), entry(0, "again"), entry(2, "low1")}, {"first", "", "", "", ""}},
        {{entry(2, "a"), entry(2, "b"), entry(2, "c"), entry(2, "d"), entry(2, "e")}, {"", "", "a", "b", "c"}},
        {{}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        StrategyView* pView = show(c.m_entries);
        EXPECT_EQ(rows(pView), c.m_rows);
        // Each case needs its own list, so the old one is closed and given frames to go.
        pView->close();
        m_harness.step(20);
    }
}

TEST_F(StrategyViewTest, EmptyRowsShowTheTitleOfTheirKind)
{
    StrategyView* pView = show({entry(2, "low")});
    EXPECT_EQ(row(pView, 0)->getTitleLabel()->getStringValue(), std::string("First clear"));
    EXPECT_EQ(row(pView, 1)->getTitleLabel()->getStringValue(), std::string("Perfect clear"));
    EXPECT_EQ(row(pView, 4)->getTitleLabel()->getStringValue(), std::string("Lowest power clear"));
    // An empty row has no battle to play, so its replay button must not take touches.
    EXPECT_FALSE(row(pView, 0)->getReplayButton()->isTouchEnabled());
    StrategyCell* pFilled = row(pView, 2);
    EXPECT_TRUE(pFilled->getReplayButton()->isTouchEnabled());
    EXPECT_EQ(pFilled->getLevelLabel()->getStringValue(), std::string("22"));
    EXPECT_EQ(pFilled->boundWidget<Label>("Label_capacity")->getStringValue(), std::string("1002"));
}

TEST_F(StrategyViewTest, ReplayAsksForTheEntrysBattleRecordAsAStageFight)
{
    // The id is larger than 32 bits can hold, so a narrowing anywhere on the way to the request
    // would change the bytes.
    StrategyView* pView = show({entry(0, "first", 0x0102030405LL)});
    StrategyCell* pCell = row(pView, 0);
    m_harness.advance(0.5);
    m_touches.tap(worldCentre(pCell->getReplayButton()));
    m_harness.step(1);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"3.6"}));
    // fight id 0x0102030405 as a varint, seven bits a byte from the lowest
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "85 88 8C 90 10");
    EXPECT_EQ(Singleton<PlayBackMode>::instance()->getFightType(), FightManager::FightTypeMapStage);
    // The list stays open under the replay.
    EXPECT_TRUE(shown(pView));
}

TEST_F(StrategyViewTest, ATapOutsideTheBoxClosesTheList)
{
    StrategyView* pView = show({});
    // The middle of the screen lies inside the box, so this tap must leave the list open; the one
    // near the corner falls outside.
    m_touches.tap(ccp(480, 320));
    m_harness.advance(0.5);
    EXPECT_TRUE(shown(pView));
    m_touches.tap(ccp(20, 20));
    m_harness.advance(0.5);
    EXPECT_FALSE(shown(pView));
}

}  // namespace
