// The medal board on the shipped ladder of five medals (thresholds 0, 100, 300, 600, 1000; offers 100 to
// 500) and the own role at level 30, VIP 0.

#include "ArenaWorld.h"

#include "GameData/TableNames.h"
#include "GameModule/GameArena/View/ArenaMedalBoard.h"
#include "GameModule/GameArena/View/ArenaMedalItem.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

class ArenaMedalBoardTest : public ArenaWorld
{
protected:
    ~ArenaMedalBoardTest() override
    {
        if (m_pBoard) {
            if (testsupport::isBoardShown(m_pBoard)) m_pBoard->close();
            m_harness.step(20);
            m_pBoard->release();
        }
    }
    ArenaMedalBoard* open(int nPrestige)
    {
        setOwnAttribute(RoleKey::kPrestige, nPrestige);
        m_pBoard = new ArenaMedalBoard();
        EXPECT_TRUE(m_pBoard->init());
        m_pBoard->setRewardAble(false);
        m_pBoard->pushUIBoard(false, nullptr, true, true);
        m_harness.step(20);
        EXPECT_TRUE(testsupport::isBoardShown(m_pBoard));
        return m_pBoard;
    }
    // The fill of the item's bar; -1 when it has none.
    static float fill(ArenaMedalItem* pItem)
    {
        CCArray* pNodes = widgetNamed(pItem, "Panel_Progress")->getNodes();
        if (!pNodes || pNodes->count() == 0) return -1;
        GameLoadingBar* pBar = dynamic_cast<GameLoadingBar*>(pNodes->objectAtIndex(0));
        return pBar ? pBar->getPercent() : -1;
    }
    static std::string text(Label* pLabel) { return pLabel->getStringValue(); }

    ArenaMedalBoard* m_pBoard = nullptr;
};

TEST_F(ArenaMedalBoardTest, TheStripHoldsAMedalPerLevel)
{
    ArenaMedalBoard* pBoard = open(150);
    const std::vector<ArenaMedalItem*>& items = pBoard->getItems();
    ASSERT_EQ(items.size(), 5u);
    const float xs[] = {35, 193, 351, 509, 667};
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_FLOAT_EQ(items[i]->getPositionX(), xs[i]);
    EXPECT_FLOAT_EQ(pBoard->getContainer()->getContentSize().width, 810);
    // Level 2 of 5: its right edge (324) lies inside the list, so the strip is not moved.
    EXPECT_FLOAT_EQ(pBoard->getScrollView()->getContentOffset().x, 0);
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_PrestigeLev")), "2");
    EXPECT_EQ(text(pBoard->getNameLabel()), "Captain");
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_GoldNum")), "300");
    EXPECT_EQ(text(items[0]->getValueLabel()), "0") << "the first medal keeps the layout's text";
    EXPECT_EQ(text(items[2]->getValueLabel()), "300");
    EXPECT_FLOAT_EQ(fill(items[0]), 1.0f);
    EXPECT_FLOAT_EQ(fill(items[1]), 0.25f);
    EXPECT_TRUE(widgetNamed(items[1], "ImageView_Selected")->isVisible());
    EXPECT_FALSE(widgetNamed(items[2], "ImageView_Selected")->isVisible());
    EXPECT_FLOAT_EQ(fill(items[2]), -1) << "a medal not reached has no bar";
}

TEST_F(ArenaMedalBoardTest, APrestigeOnAThresholdMarksThatMedalAtItsStart)
{
    ArenaMedalBoard* pBoard = open(300);
    ArenaMedalItem* pItem = pBoard->getItems()[2];
    EXPECT_FLOAT_EQ(fill(pItem), 0.0f);
    EXPECT_TRUE(widgetNamed(pItem, "ImageView_MedalValue")->isVisible());
    EXPECT_FLOAT_EQ(widgetNamed(pItem, "ImageView_MedalValue")->getPositionX(), 3);
    EXPECT_EQ(text(widgetNamed<Label>(pItem, "Label_MedalValue")), "300");
    EXPECT_TRUE(widgetNamed(pItem, "ImageView_Selected")->isVisible());
}

TEST_F(ArenaMedalBoardTest, BeyondTheLastMedalTheHeaderShowsTheTopOne)
{
    ArenaMedalBoard* pBoard = open(1500);
    const std::vector<ArenaMedalItem*>& items = pBoard->getItems();
    for (std::size_t i = 0; i + 1 < items.size(); ++i) EXPECT_FLOAT_EQ(fill(items[i]), 1.0f) << i;
    ArenaMedalItem* pLast = items.back();
    EXPECT_FLOAT_EQ(fill(pLast), 0.1f);
    ASSERT_NE(pLast->getMaxNote(), nullptr);
    EXPECT_STREQ(pLast->getMaxNote()->getString(), "Top rank");
    EXPECT_TRUE(widgetNamed(pLast, "ImageView_Selected")->isVisible());
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_PrestigeLev")), "5");
    EXPECT_EQ(text(pBoard->getNameLabel()), "Warlord");
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_GoldNum")), "500");
}

TEST_F(ArenaMedalBoardTest, AChallengeIsWorthItsHonourAndTheLossShare)
{
    ScopedTableRow share(FormulaConfig, 1039, R"({"id": 1039, "expression": "500"})");
    ScopedTableRow reward(ArenaRewardConfig, 30, R"({"id": 9, "plevel": 30, "honor": 7})");
    ArenaMedalBoard* pBoard = open(0);
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_win")), "7");
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_lost")), "3");
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_Vip")), "VIP 0 bonus");
    EXPECT_EQ(text(pBoard->getCountLabel()), "0");
}

TEST_F(ArenaMedalBoardTest, BelowTheFirstThresholdNoMedalIsReached)
{
    ScopedTableRow first(PrestigeConfig, 1,
                         R"({"id": 1, "level": 1, "prestige": 50, "designation": "Recruit", "dayGolden": 100, "icon": "1"})");
    ArenaMedalBoard* pBoard = open(10);
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_PrestigeLev")), "0");
    EXPECT_EQ(text(pBoard->getNameLabel()), "Recruit");
    for (ArenaMedalItem* pItem : pBoard->getItems())
        EXPECT_FALSE(widgetNamed(pItem, "ImageView_Selected")->isVisible());
}

TEST_F(ArenaMedalBoardTest, AMissingRewardRowLeavesTheChallengeLabelsEmpty)
{
    setOwnAttribute(RoleKey::kLevel, 99);
    ArenaMedalBoard* pBoard = open(0);
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_win")), "");
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_lost")), "");
    EXPECT_TRUE(m_harness.captureLog().contains("ArenaRewardConfig"));
}

}  // namespace
