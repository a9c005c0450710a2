/*
 * Checks forging from the recipe table up to the board: what a recipe costs, whether the role can
 * pay, what a forge request and its reply do, and how the icon, the option board and the recipe
 * pages show it. The shared fixture loads the tables, opens a stage and gives the role level 25
 * and 100000 gold. Tests then fill the main package, call the manager or the board's button
 * handlers directly, and read back widgets or the bytes caught by the request sink. Replies are
 * fed in by hand, by the index of the request they answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CCLabelAtlas.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/SynthesisRecipes.h"
#include "GameModule/GameEquip/View/GoodsIconEx.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GoodsWorld.h"
#include "cocos-ext.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::itemRecord;
using goodstest::recipe;
using goodstest::recipeIds;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

// Counts success notices, so a test can tell an accepted forge from a refused one, which must
// leave the count alone.
struct ForgeListener : IUpdateEquipData
{
    void backForge() override { ++nForged; }
    int nForged = 0;
};

// The destructor body runs before the members are destroyed, so boards are closed and the pool is
// drained while m_harness still lives. m_sink is declared first, so it is built before the harness
// and destroyed after it.
class SynthesisTest : public ::testing::Test
{
protected:
    SynthesisTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Equip/EquipSynthesis0.plist");
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Common/Common1.plist");
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        testsupport::setOwnAttributes({{RoleKey::kLevel, 25}, {RoleKey::kGold, 100000}});
        // The forge's replies go to the equipment module, which runs whenever its screens can open.
        Singleton<EquipManager>::instance()->startRun();
    }
    ~SynthesisTest() override
    {
        // The pointer may be null here, so the module is stopped only if it exists.
        if (EquipManager* pEquip = Singleton<EquipManager>::peekInstance()) pEquip->stopRun();
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // Recipe 3 takes 10 jade (21003), 2 luck stones (21002) and 5000 gold.
    void hold(int nJade, int nLuck)
    {
        // Clearing first makes the two stacks below all that the package holds, so a second call
        // in the same test sets the counts afresh.
        m_pMain->removeAllGoods();
        m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21003, 1, nJade), itemRecord(0, 21002, 2, nLuck)}));
    }
    // The recipe is set before the board is pushed, and four frames are stepped before a test
    // reads the widgets.
    SynthesisOptBoard* openBoard(int nRecipe)
    {
        SynthesisOptBoard* pBoard = SynthesisOptBoard::create();
        pBoard->setExchangeVo(recipe(nRecipe));
        pBoard->pushUIBoard(false, nullptr, true, true);
        m_harness.step(4);
        return pBoard;
    }
    // A missing label gives a readable mismatch instead of a null dereference.
    static std::string text(cocos2d::ui::Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
};

TEST_F(SynthesisTest, RecipesReadTheirItemCostsThenTheirResources)
{
    ExchangeVo* pRecipe = recipe(3);
    ASSERT_NE(pRecipe, nullptr);
    const std::vector<ExChangeCostStruct>& costs = pRecipe->getCostList();
    // Two item costs and one gold cost. This is an assert because the indexes below would run past
    // the end of a shorter list.
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[0].nItemId, 21003);
    EXPECT_EQ(costs[0].nCount, 10);
    EXPECT_EQ(costs[1].nItemId, 21002);
    EXPECT_EQ(costs[2].nResourceType, ExchangeVo::kResourceGold);
    EXPECT_EQ(costs[2].nCount, 5000);
    EXPECT_EQ(pRecipe->getMinLevel(), 20);
    EXPECT_EQ(pRecipe->getTargetId(), 30101);
}

TEST_F(SynthesisTest, ARecipeCanBeMadeWithItsItemsGoldAndLevel)
{
    hold(10, 2);
    EquipManager* pEquip = Singleton<EquipManager>::instance();
    // The stacks are exactly the 10 and 2 needed, level 25 is above the minimum of 20, and 100000
    // gold covers 5000.
    EXPECT_EQ(pEquip->checkSynthesis(recipe(3)), 1);
    // Level 30 needed for recipe 4, whose luck stones are short too; recipe 1 is no synthesis recipe.
    EXPECT_EQ(pEquip->checkSynthesis(recipe(4)), 0);
    EXPECT_EQ(pEquip->checkSynthesis(recipe(1)), 0);
    EXPECT_TRUE(pEquip->checkForge());
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    // Indexing the map inserts false for a missing key, so an absent forge tip fails here too.
    EXPECT_TRUE(tips[MainUITipManager::kTipForge]);
    // One gold below the 5000 needed while the goods are still complete, so gold alone causes the
    // 0.
    testsupport::setOwnAttributes({{RoleKey::kGold, 4999}});
    EXPECT_EQ(pEquip->checkSynthesis(recipe(3)), 0);
    // The other way round: gold is now exactly enough and jade is one short of 10.
    hold(9, 2);
    testsupport::setOwnAttributes({{RoleKey::kGold, 5000}});
    EXPECT_EQ(pEquip->checkSynthesis(recipe(3)), 0);
}

TEST_F(SynthesisTest, ForgingSendsTheRecipeOnceAndTellsTheListenersOnSuccess)
{
    ForgeListener listener;
    EquipManager* pEquip = Singleton<EquipManager>::instance();
    pEquip->m_equipEvents.addNotifyInterface(&listener);
    pEquip->reqSendForge(3);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 4);
    EXPECT_EQ(m_sink.last().method, 80);
    // Recipe 3, then count 1, although the call names no count.
    EXPECT_EQ(m_sink.last().body(), fromHex("03 01"));
    // -22 as a varint: the level of the recipe sent.
    m_sink.deliverReply(0, fromHex("50 ea ff ff ff 0f"));
    // The 20 is the minimum level of recipe 3, not the role's own level of 25.
    EXPECT_EQ(testsupport::takeShownTip(), "Reach level 20 first.");
    EXPECT_EQ(listener.nForged, 0);
    // A refusal does not block another try. The second request has index 1, and its reply is
    // method 80 (0x50) with result 0.
    pEquip->reqSendForge(3);
    m_sink.deliverReply(1, fromHex("50 00"));
    EXPECT_EQ(listener.nForged, 1);
    // The listener is a local object, so it must be unregistered before it goes out of scope.
    pEquip->m_equipEvents.removeNotifyInterface(&listener);
}

TEST_F(SynthesisTest, TheHaveNeedIconTurnsRedWithADimMarkWhenShort)
{
    GoodsIconSyn* pIcon = GoodsIconSyn::create(ItemTable::indexRecordForKey("21003"));
    EXPECT_EQ(pIcon->getContentSize(), cocos2d::CCSize(82, 82));
    pIcon->setNum(4, 10);
    ASSERT_NE(pIcon->getNumLabel(), nullptr);
    EXPECT_STREQ(pIcon->getNumLabel()->getString(), "4/10");
    EXPECT_NE(pIcon->getShortMark(), nullptr);
    EXPECT_NE(std::string(pIcon->getNumLabel()->getTexture() ? "t" : ""), "");
    // The anchor is the bottom right corner, so a longer text such as 10/10 grows to the left.
    EXPECT_EQ(pIcon->getNumLabel()->getAnchorPoint(), cocos2d::CCPoint(1, 0));
    // Holding exactly the need counts as enough, and the mark made for 4/10 is taken away again.
    pIcon->setNum(10, 10);
    EXPECT_STREQ(pIcon->getNumLabel()->getString(), "10/10");
    EXPECT_EQ(pIcon->getShortMark(), nullptr);
    EXPECT_EQ(pIcon->getNeedNum(), 10);
}

TEST_F(SynthesisTest, TheOptionBoardLocksAtTheFirstCountTheMaterialsDoNotCover)
{
    // 20 jade at 10 each and 4 luck stones at 2 each both cover two swords, so three is the first
    // count not covered. The gold would last for 20.
    hold(20, 4);
    SynthesisOptBoard* pBoard = openBoard(3);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_item_name")), "Knight Sword");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_opt_name")), "Equip");
    // Only the two item costs get an icon here; the gold is shown in lb_cost.
    EXPECT_EQ(pBoard->getMaterialRow()->getChildrenCount(), 2u);
    // A count button that cannot change the count is greyed and takes no touch: "-" at one, "+" once the
    // count shown is not covered.
    auto expectLit = [pBoard](bool bAdd, bool bSub) {
        EXPECT_EQ(pBoard->getAddButton()->isTouchEnabled(), bAdd);
        EXPECT_EQ(pBoard->getAddButton()->isBright(), bAdd);
        EXPECT_EQ(pBoard->getSubButton()->isTouchEnabled(), bSub);
        EXPECT_EQ(pBoard->getSubButton()->isBright(), bSub);
    };
    expectLit(true, false);
    // A direct call runs the handler even though the button takes no touch, so this checks that
    // the handler itself stops at 1.
    pBoard->onButtonSub(nullptr);
    EXPECT_EQ(pBoard->getCount(), 1);
    pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getCount(), 2);
    expectLit(true, true);
    EXPECT_TRUE(widgetNamed<cocos2d::ui::Button>(pBoard, "btn_synthesis")->isTouchEnabled());
    // The count may go one step past what is covered: three need 30 jade against 20 held, so the
    // board shows the shortage and disables the synthesis button.
    pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getCount(), 3);
    EXPECT_FALSE(pBoard->getCanMake());
    expectLit(false, true);
    EXPECT_FALSE(widgetNamed<cocos2d::ui::Button>(pBoard, "btn_synthesis")->isTouchEnabled());
    auto* pJade = dynamic_cast<GoodsIconEx*>(pBoard->getMaterialRow()->getChildren()->objectAtIndex(0));
    ASSERT_NE(pJade, nullptr);
    EXPECT_TRUE(pJade->getDimLayer()->isVisible());
    // The number is the need for the whole count, 3 x 10, not for one sword.
    EXPECT_STREQ(pJade->getNumLabel()->getString(), "30");
    // At the upper end the handler also refuses by itself, whatever the button's touch state.
    pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getCount(), 3);
    pBoard->onButtonSub(nullptr);
    EXPECT_TRUE(widgetNamed<cocos2d::ui::Button>(pBoard, "btn_synthesis")->isTouchEnabled());
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_cost")), "10000");
    pBoard->onButtonOpt(nullptr);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().method, 80);
    // Recipe 3 with the count of 2 left after stepping back, in a single request.
    EXPECT_EQ(m_sink.last().body(), fromHex("03 02"));
}

TEST_F(SynthesisTest, ShortGoldAndANewPackageRefreshTheBoard)
{
    hold(10, 2);
    testsupport::setOwnAttributes({{RoleKey::kGold, 100}});
    SynthesisOptBoard* pBoard = openBoard(3);
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_cost")), "5000 (No enough)");
    EXPECT_FALSE(pBoard->getCanMake());
    // Gold is raised before the package changes, so that when the board refreshes on the new jade
    // every cost is covered and the suffix goes from the label.
    testsupport::setOwnAttributes({{RoleKey::kGold, 100000}});
    // More jade arrives: the board hears the main backpack.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21003, 1, 30)}));
    EXPECT_TRUE(pBoard->getCanMake());
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_cost")), "5000");
}

}  // namespace

namespace {

TEST_F(SynthesisTest, EquipmentPagesFollowTheLevelsTheRoleCanSee)
{
    // Equipment recipes: 2 (level 5, shown from 1), 3 (20, from 15), 4 (30, from 25), 5 (40, from 35).
    EXPECT_EQ(SynthesisRecipes::levelList(24), (std::vector<int>{5, 20}));
    EXPECT_EQ(SynthesisRecipes::levelList(40), (std::vector<int>{5, 20, 30, 40}));
    EXPECT_TRUE(SynthesisRecipes::levelList(0).empty());
    struct Row
    {
        int nLevel;
        int nPage;
    };
    // With four pages the start page moves on at levels 20, 23 and 33, so 23 already opens page 2.
    // It stays at the last index, 3, however high the level.
    for (const Row& row : {Row{19, 0}, Row{20, 1}, Row{22, 1}, Row{23, 2}, Row{32, 2}, Row{33, 3}, Row{60, 3}}) {
        EXPECT_EQ(SynthesisRecipes::startPage(row.nLevel, 4), row.nPage) << row.nLevel;
    }
    // Without pages the result is 0, not -1.
    EXPECT_EQ(SynthesisRecipes::startPage(25, 0), 0);

    // Recipe 2 is on neither page, though its level 5 is in the list above; page 0 holds 3 and 4,
    // and page 1 holds 5.
    EXPECT_EQ(recipeIds(SynthesisRecipes::recipesOfPage(SynthesisRecipes::kEquip, 0, 40)), (std::vector<int>{3, 4}));
    EXPECT_EQ(recipeIds(SynthesisRecipes::recipesOfPage(SynthesisRecipes::kEquip, 1, 40)), (std::vector<int>{5}));
    // Recipe 4 is not shown below level 25.
    EXPECT_EQ(recipeIds(SynthesisRecipes::recipesOfPage(SynthesisRecipes::kEquip, 0, 24)), (std::vector<int>{3}));
    EXPECT_EQ(recipeIds(SynthesisRecipes::recipesOfPage(SynthesisRecipes::kStone, 0, 1)), (std::vector<int>{6}));
    EXPECT_EQ(recipeIds(SynthesisRecipes::recipesOfPage(SynthesisRecipes::kLuckStone, 0, 1)), (std::vector<int>{1}));
}

}  // namespace
