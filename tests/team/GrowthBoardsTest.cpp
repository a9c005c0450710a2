/*
 * Checks the boards that raise the king's star and the quality of the king or a hero: what they
 * show, when their buttons take a press, what a press sends and how they take the answer. The
 * fixture's tests open a board for a unit, pump frames until it has settled, then stand in for
 * touches, replies and attribute changes by calling the board or its manager. A star rise needs
 * both the reply and the changed star, so tests feed the two separately. Boards stay referenced
 * until the fixture ends, so a closed one can still be asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/View/GrowthCost.h"
#include "GameModule/GameTeam/View/ObtainDialog.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeQualityCell.h"
#include "GameModule/GameTeam/View/UpgradeStarCell.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "TeamWorld.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/ScopedTableRow.h"
#include "support/ScriptedReplies.h"
#include "support/ShownTip.h"

namespace {

const int kKing = 1;

// The shown top-star board, not a rise board.
UpgradeStarMax* shownTopStarBoard()
{
    // A rise board may pass the first cast too, so the second has to turn it away; the result is
    // null when no top board is on show.
    for (UIBoard* pShown : Singleton<UIController>::instance()->getShownBoards()) {
        UpgradeStarMax* pBoard = dynamic_cast<UpgradeStarMax*>(pShown);
        if (pBoard && !dynamic_cast<UpgradeStarNormal*>(pShown)) return pBoard;
    }
    return nullptr;
}

class GrowthBoardsTest : public TeamWorld
{
protected:
    ~GrowthBoardsTest() override
    {
        // A test that stopped during a guide must not leave it on for the closing. The boards are
        // closed and given two frames before the references from keep() go, so that none is
        // destroyed in the middle of its closing.
        Singleton<GameGuider>::instance()->setGuideState(false);
        Singleton<UIController>::instance()->closeAllBoard();
        pumpFrames(2);
        for (UIBoard* pBoard : m_boards) pBoard->release();
    }
    template <class Board>
    Board* keep(Board* pBoard)
    {
        // The extra reference keeps the board alive after it closes, when tests still ask
        // shown(pBoard); the destructor releases one for each entry, so a board must be kept only
        // once per retain.
        pBoard->retain();
        m_boards.push_back(pBoard);
        return pBoard;
    }
    UpgradeStarNormal* openStarBoard()
    {
        UpgradeStarNormal* pBoard = keep(UpgradeStarNormal::create());
        pBoard->setTargetType(kUnitRole);
        pBoard->setBaseId(kKing);
        pBoard->pushUIBoard(false, nullptr, true, true);
        pumpFrames(10);
        return pBoard;
    }
    UpgradeQualityBoard* openQualityBoard(UnitType eType, int nBaseId)
    {
        UpgradeQualityBoard* pBoard = keep(UpgradeQualityBoard::create());
        pBoard->setTargetType(eType);
        pBoard->setPetBaseId(nBaseId);
        pBoard->pushUIBoard(false, nullptr, false);
        pumpFrames(10);
        return pBoard;
    }
    static std::string text(cocos2d::ui::Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }
    static std::string text(cocos2d::ui::LabelAtlas* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }

    std::vector<UIBoard*> m_boards;
};

// ---- star boards

TEST(GrowthCostTest, AMoneyTextOfTwoPartsGivesGoldAndTheFirstGoodsItsLeadingCount)
{
    struct Case
    {
        const char* pszItems;
        const char* pszMoneys;
        bool bMoney;
        int nMoney;
        int nGoods;
        int nNeed;
    };
    // Goods are "id_count" groups split by "|", of which the first counts; money must have exactly
    // two parts and the second is the amount. So "2_1000" gives 1000, "2_1000_5" gives no money,
    // and "2_0" is valid money of 0, which is why bMoney is kept apart from nMoney.
    const Case cases[] = {
        {"21002_1", "2_1000", true, 1000, 21002, 1},
        {"21002_3|21003_4", "3_50", true, 50, 21002, 3},
        {"", "", false, 0, 0, 0},
        {"21002", "2", false, 0, 0, 0},
        {"21002_1", "2_1000_5", false, 0, 21002, 1},
        {"21002_1|x", "2_0", true, 0, 21002, 1},
    };
    for (const Case& c : cases) {
        const GrowthCost cost = GrowthCost::parse(c.pszItems, c.pszMoneys);
        EXPECT_EQ(cost.bMoney, c.bMoney) << c.pszItems << " " << c.pszMoneys;
        EXPECT_EQ(cost.nMoney, c.nMoney) << c.pszMoneys;
        EXPECT_EQ(cost.nGoodsId, c.nGoods) << c.pszItems;
        EXPECT_EQ(cost.nNeed, c.nNeed) << c.pszItems;
    }
}

TEST_F(GrowthBoardsTest, TheRowsShowTheirAttributeAndTheGrowthOfThisStarAndTheNext)
{
    UpgradeStarNormal* pBoard = openStarBoard();
    ASSERT_EQ(pBoard->getCells()->count(), 6u);
    UpgradeStarCell* pDefence = pBoard->getCell(2);
    ASSERT_NE(pDefence, nullptr);
    EXPECT_EQ(pDefence->getIconFrame(), "icon_critical_resist.png");
    EXPECT_EQ(text(pDefence->getNameLabel()), textOf("0_physicDefend") + textOf("0_growUp"));
    for (int i = 0; i < UpgradeStarCell::kRowCount; ++i) {
        UpgradeStarCell* pCell = pBoard->getCell(i);
        ASSERT_NE(pCell, nullptr) << i;
        EXPECT_EQ(text(pCell->getBaseLabel()), "/10.") << i;
        EXPECT_EQ(text(pCell->getUpgradeLabel()), "+10%") << i;
        // The panel with the next star's growth is on show below the top star; the top board's
        // test further down expects it hidden.
        EXPECT_TRUE(pCell->boundWidget<cocos2d::ui::Widget>("Panel_Upgrade")->isVisible()) << i;
    }
    EXPECT_EQ(text(pBoard->getNameLabel()),
              Singleton<RoleManager>::instance()->getHero()->valueForKeyRF(RoleKey::kRoleName).stringValue(""));
    EXPECT_EQ(pBoard->getJobFrame(), "Img_player_buttom1.png");
}

TEST_F(GrowthBoardsTest, TheRiseButtonFollowsWhatTheNextStarLacks)
{
    struct Case
    {
        const char* pszItems;
        const char* pszMoneys;
        bool bEnabled;
        const char* pszTextKey;
    };
    // The role holds ten of Thorn Wolf's stones (20004) and 10 gold.
    const Case cases[] = {
        {"20004_11", "2_5", false, "18_material"},
        {"20004_10", "2_11", false, "18_notEnoughGold"},
        {"20004_10", "2_10", true, nullptr},
    };
    for (const Case& c : cases) {
        // Made anew each round with the cost of the rise from star 1. It has to outlive the board
        // that reads it, so the board is closed and pumped before the round ends.
        ScopedTable stars(MstKingStarConfig);
        stars.setRow(1, std::string(R"({"id": 1, "heroId": 1, "star": 1, "costItems": ")") + c.pszItems +
                            R"(", "costMoneys": ")" + c.pszMoneys + R"(", "addAttribute": 100, "model": "1"})");
        UpgradeStarNormal* pBoard = openStarBoard();
        // Each case sits on an edge: 11 stones against the ten held, 11 gold against 10, then both
        // met exactly, which is enough. In the first the gold suffices, so the material text is
        // due to the stone alone.
        EXPECT_EQ(pBoard->getUpgradeButton()->isTouchEnabled(), c.bEnabled) << c.pszItems << " " << c.pszMoneys;
        EXPECT_EQ(pBoard->getUpgradeButton()->isBright(), c.bEnabled) << c.pszItems;
        EXPECT_EQ(text(pBoard->getStateLabel()), c.pszTextKey ? textOf(c.pszTextKey) : "") << c.pszItems;
        ASSERT_EQ(pBoard->getCostIcons()->count(), 2u);
        EXPECT_NE(dynamic_cast<ResourcesIcon*>(pBoard->getCostIcons()->objectAtIndex(0)), nullptr);
        GoodsIconSyn* pStone = dynamic_cast<GoodsIconSyn*>(pBoard->getCostIcons()->objectAtIndex(1));
        ASSERT_NE(pStone, nullptr);
        EXPECT_EQ(pStone->getGoodsVo()->getBaseId(), 20004);
        pBoard->close();
        pumpFrames(10);
    }
}

TEST_F(GrowthBoardsTest, TheRiseIsHeroMethodSixWithAnEmptyBodyAndPostsItsHooks)
{
    UpgradeStarNormal* pBoard = openStarBoard();
    // These frames take the opening animation to its end, which posts the first hook; the second
    // hook comes from the press.
    pumpFrames(20);
    EXPECT_TRUE(m_hooks.has("UpgradeStarNormal::playActionEndCallBack-UpgradeStarButton"));
    pBoard->onButton(pBoard->getUpgradeButton());
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 21);
    EXPECT_EQ(m_sink.last().method, 6);
    EXPECT_TRUE(m_sink.last().body().empty());
    EXPECT_TRUE(m_hooks.has("UpgradeStarNormal::onButton-UpgradeStarButton"));
}

TEST_F(GrowthBoardsTest, AConfirmedRisePlaysOnceWhicheverOfReplyAndStarComesLast)
{
    for (bool bReplyFirst : {true, false}) {
        // The first round leaves star 2 behind, so the star goes back to 1 before the next board
        // opens.
        setOwnAttribute(RoleKey::kStar, 1);
        UpgradeStarNormal* pBoard = openStarBoard();
        // Neither half plays the effect alone: a confirmed reply waits for the star, and a new
        // star waits for the reply.
        if (bReplyFirst) {
            pBoard->backUpgradeStarHero(0);
            EXPECT_EQ(pBoard->getRiseEffects(), 0) << "the star has not arrived";
            setOwnAttribute(RoleKey::kStar, 2);
            pBoard->updateAttribuite();
        } else {
            setOwnAttribute(RoleKey::kStar, 2);
            pBoard->updateAttribuite();
            EXPECT_EQ(pBoard->getRiseEffects(), 0) << "no rise was confirmed";
            pBoard->backUpgradeStarHero(0);
        }
        EXPECT_EQ(pBoard->getRiseEffects(), 1) << bReplyFirst;
        // One more update after the rise must not play the effect again, as the confirmation has
        // been used up.
        pBoard->updateAttribuite();
        pumpFrames(120);
        EXPECT_EQ(pBoard->getRiseEffects(), 1) << bReplyFirst;
        EXPECT_TRUE(shown(pBoard)) << "below the top star the board stays";
        EXPECT_EQ(pBoard->getStarVo()->getStar(), 2);
        pBoard->close();
        pumpFrames(10);
    }
}

TEST_F(GrowthBoardsTest, AnAttributeUpdateWithoutAConfirmedRiseOnlyRefreshesTheCost)
{
    UpgradeStarNormal* pBoard = openStarBoard();
    setOwnAttribute(RoleKey::kGold, 100000);
    pBoard->updateAttribuite();
    EXPECT_EQ(pBoard->getRiseEffects(), 0);
    EXPECT_EQ(text(pBoard->getStateLabel()), textOf("18_material")) << "gold enough, the stone still short";
}

TEST_F(GrowthBoardsTest, ARiseReplyWithAnErrorChangesNothing)
{
    UpgradeStarNormal* pBoard = openStarBoard();
    setOwnAttribute(RoleKey::kStar, 2);
    // The reply goes through the manager here instead of straight to the board, with result 5
    // where the confirmed rises use 0. The star attribute is already 2, yet the board keeps star 1
    // because no rise was confirmed.
    Singleton<MstKingManager>::instance()->respSendRiseStar(5);
    pBoard->updateAttribuite();
    EXPECT_EQ(pBoard->getRiseEffects(), 0);
    EXPECT_EQ(pBoard->getStarVo()->getStar(), 1);
}

TEST_F(GrowthBoardsTest, TheRiseToTheTopStarGivesWayToTheTopBoardOfTheSameKing)
{
    setOwnAttribute(RoleKey::kStar, 4);
    UpgradeStarNormal* pBoard = openStarBoard();
    pBoard->backUpgradeStarHero(0);
    setOwnAttribute(RoleKey::kStar, 5);
    pBoard->updateAttribuite();
    EXPECT_EQ(pBoard->getRiseEffects(), 1);
    // The effect is counted at once, on the rise board. Within these frames that board has to
    // close and the top board take its place, so both are looked at only afterwards.
    pumpFrames(150);
    EXPECT_FALSE(shown(pBoard));
    UpgradeStarMax* pTop = shownTopStarBoard();
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop->getBaseId(), kKing);
    EXPECT_EQ(pTop->getTargetType(), kUnitRole);
    // No star follows 5, so the panel for the next one is hidden in each row while the present
    // growth stays.
    for (int i = 0; i < UpgradeStarCell::kRowCount; ++i) {
        UpgradeStarCell* pCell = pTop->getCell(i);
        ASSERT_NE(pCell, nullptr) << i;
        EXPECT_FALSE(pCell->boundWidget<cocos2d::ui::Widget>("Panel_Upgrade")->isVisible()) << i;
        EXPECT_EQ(text(pCell->getBaseLabel()), "/10.") << i;
    }
}

TEST_F(GrowthBoardsTest, TheStoneOpensItsSourceOutsideAGuideAndAGoThereClosesTheBoard)
{
    UpgradeStarNormal* pBoard = openStarBoard();
    ObtainDialog* pDialog = pBoard->getObtainDialog();
    // The stone is touched three times: during a guide, then with a touch only begun, then with a
    // touch ended outside a guide. Only the last may open the dialog.
    Singleton<GameGuider>::instance()->setGuideState(true);
    pBoard->onItemCallback(nullptr, cocos2d::ui::TOUCH_EVENT_ENDED);
    pumpFrames(10);
    EXPECT_FALSE(shown(pDialog));
    Singleton<GameGuider>::instance()->setGuideState(false);
    pBoard->onItemCallback(nullptr, cocos2d::ui::TOUCH_EVENT_BEGAN);
    pumpFrames(10);
    EXPECT_FALSE(shown(pDialog)) << "only the touch's end";
    pBoard->onItemCallback(nullptr, cocos2d::ui::TOUCH_EVENT_ENDED);
    pumpFrames(10);
    ASSERT_TRUE(shown(pDialog));
    EXPECT_EQ(std::string(pDialog->getStoneNum()->getStringValue()), "0/1") << "the Luck Stone of star 1's rise";

    pDialog->onButtonCancel(nullptr);
    pumpFrames(10);
    EXPECT_TRUE(shown(pBoard)) << "a close without a way keeps the board";
    pBoard->onItemCallback(nullptr, cocos2d::ui::TOUCH_EVENT_ENDED);
    pumpFrames(10);
    // Choosing a way to get the stone closes the board under the dialog too, unlike the cancel
    // above.
    pDialog->onGetWayItemClick(kGetWayTask, 0);
    pumpFrames(20);
    EXPECT_FALSE(shown(pBoard));
}

// ---- quality board

TEST(UpgradeQualityBoardGradeTest, TheKingsGradeByQualityIdentity)
{
    // Pairs of quality identity and grade. Several identities share a grade, so a step from 2 to 3
    // keeps grade 3, while one from 1 to 2 moves the king from grade 2 to 3.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 4}, {6, 4}, {7, 5}};
    for (const auto& c : cases) EXPECT_EQ(UpgradeQualityBoard::kingQualityOf(c.first), c.second) << c.first;
}

TEST_F(GrowthBoardsTest, AHerosUpgradeIsPetMethodFiveWithItsServerId)
{
    ownScriptedHeroes();
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitPet, kEmberFox);
    pumpFrames(20);
    EXPECT_TRUE(m_hooks.has("UpgradeQualityBoard::playActionEndCallBack-UpgradeButton"));
    EXPECT_EQ(text(pBoard->boundWidget<cocos2d::ui::Label>("lb_name_normal")), "Ember Fox+1");
    EXPECT_EQ(pBoard->getTitleFrame(), "formation/upgrade_quality_pet.png");
    pBoard->onButton(pBoard->getUpgradeButton());
    // The one request carries the hero's server id, seven bits a byte with the lowest first and
    // the high bit set on all but the last: 1 + 9 * 128 + 122 * 16384 = 2000001, hence 0x81, 0x89,
    // 0x7A.
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 10);
    EXPECT_EQ(m_sink.last().method, 5);
    // 2000001 as a varint.
    EXPECT_EQ(m_sink.last().body(), (testsupport::Bytes{0x81, 0x89, 0x7A}));
    EXPECT_TRUE(m_hooks.has("UpgradeQualityBoard::onButton-SubmitButton"));
}

TEST_F(GrowthBoardsTest, TheKingsUpgradeIsHeroMethodFiveWithAnEmptyBody)
{
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    EXPECT_EQ(pBoard->getQuality(), 2);
    EXPECT_EQ(pBoard->getTitleFrame(), "formation/upgrade_quality_hero.png");
    pBoard->onButton(pBoard->getUpgradeButton());
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 21);
    EXPECT_EQ(m_sink.last().method, 5);
    EXPECT_TRUE(m_sink.last().body().empty());
}

// The king's Upgrade takes a press only while the rise's gold is held, as the star's rise: short of it the
// button is grey, so a guide step pointing there lets the player go until the gold comes.
TEST_F(GrowthBoardsTest, TheKingsUpgradeButtonWaitsForTheGoldOfTheRise)
{
    const struct
    {
        int nGold;
        bool bEnabled;
    } cases[] = {{0, false}, {999, false}, {1000, true}};
    // The rise from quality 1 takes a Luck Stone and 1000 gold: two stones are held.
    ItemProtocol::SendListPackageGoods().send([](const ItemProtocol::BackpackVO& backpack) {
        Singleton<BackpackManager>::instance()->updateBackpacks(backpack);
    });
    // Answers request 0, the goods list asked for just above, so the stones reach the backpack
    // through updateBackpacks(). With two held against one needed, only the gold decides in the
    // rounds below.
    reply(0, testsupport::packageListReply({{21002, 2, 900022}}));
    for (const auto& c : cases) {
        setOwnAttribute(RoleKey::kGold, c.nGold);
        UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
        EXPECT_EQ(pBoard->getUpgradeButton()->isTouchEnabled(), c.bEnabled) << c.nGold;
        EXPECT_EQ(pBoard->getUpgradeButton()->isBright(), c.bEnabled) << c.nGold;
        pBoard->close();
        pumpFrames(10);
    }
}

TEST_F(GrowthBoardsTest, TheNextGradesNewSkillIsMarkedUnlessTheNextQualityKeepsTheGrade)
{
    ownScriptedHeroes();
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitPet, kEmberFox);
    // Grade 2 adds 50002; the slot of 50001 before it carries the mark.
    EXPECT_TRUE(pBoard->getSkillMarked());
    EXPECT_EQ(pBoard->getUpgradedSlot(), 0);
    pBoard->close();
    pumpFrames(10);

    // Row 2 now has "quality" 1, so the next quality keeps the grade and brings no new skill:
    // nothing is marked and the slot is -1, where the first board gave slot 0. A new board is
    // opened to read the changed row.
    ScopedTable qualities(QualityConfig);
    qualities.setRow(2, R"({"id": 2, "quality": 1, "qualityIdentity": 2, "count": 2})");
    UpgradeQualityBoard* pSameGrade = openQualityBoard(kUnitPet, kEmberFox);
    EXPECT_FALSE(pSameGrade->getSkillMarked());
    EXPECT_EQ(pSameGrade->getUpgradedSlot(), -1);
}

TEST_F(GrowthBoardsTest, TheAfterValuesComeFromTheUnitsOwnNextQuality)
{
    ownScriptedHeroes();
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitPet, kEmberFox);
    std::vector<int> after;
    const int nLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
    // The expected values are computed for the hero's own base id rather than written down, so
    // they follow the tables. The three ids stand in the order of the board's cells, as after[i]
    // is compared with cell i.
    Singleton<PetEnlistManager>::instance()->getBaseAttrMap(after, {2001, 3002, 3004}, kEmberFox, nLevel, 2, 1);
    for (int i = 0; i < UpgradeQualityBoard::kAttrCount; ++i) {
        EXPECT_EQ(pBoard->getNormalCell(i)->getNextValue(), after[i]) << i;
        EXPECT_EQ(pBoard->getMaxCell(i)->getNextValue(), after[i]) << i;
    }
}

TEST_F(GrowthBoardsTest, TheUpgradeToTheTopKeepsTheNormalViewThroughItsEffect)
{
    setOwnAttribute(RoleKey::kKingQuality, 2);
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    EXPECT_FALSE(pBoard->isTopViewShown());
    setOwnAttribute(RoleKey::kKingQuality, 3);
    pBoard->backUpgradeHero(2, 3, kKing);
    EXPECT_TRUE(pBoard->getIsPlayingAni());
    EXPECT_EQ(pBoard->getSuccessEffects(), 1);
    // A second success during the effect only moves the quality identity.
    pBoard->backUpgradeHero(3, 7, kKing);
    EXPECT_EQ(pBoard->getQualityIdentity(), 7);
    EXPECT_EQ(pBoard->getSuccessEffects(), 1);
    // Ten frames in, the normal view is still up under the effect; after 150 more the effect has
    // ended and the top view is shown. An earlier switch would take the view away while the effect
    // plays.
    pumpFrames(10);
    EXPECT_FALSE(pBoard->isTopViewShown());
    pumpFrames(150);
    EXPECT_FALSE(pBoard->getIsPlayingAni());
    EXPECT_TRUE(pBoard->isTopViewShown());
    // At the top no quality follows, so the next values read 0, the growth panels are hidden in
    // both sets of cells and the button takes no press.
    for (int i = 0; i < UpgradeQualityBoard::kAttrCount; ++i) {
        EXPECT_EQ(pBoard->getMaxCell(i)->getNextValue(), 0) << i;
        EXPECT_FALSE(pBoard->getMaxCell(i)->boundWidget<cocos2d::ui::Widget>("Panel_Upgrade")->isVisible())
            << i;
        EXPECT_FALSE(pBoard->getNormalCell(i)->boundWidget<cocos2d::ui::Widget>("Panel_Upgrade")->isVisible())
            << i;
    }
    EXPECT_FALSE(pBoard->getUpgradeButton()->isTouchEnabled());
}

TEST_F(GrowthBoardsTest, AnotherUnitsUpgradeLeavesTheBoard)
{
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    // The first call has another unit's id, the second the king's id but through the pet callback:
    // the kind of unit and the id must both fit before the board answers.
    pBoard->backUpgradeHero(1, 2, 10101);
    pBoard->backPetUpgrade(1, 2, kKing);
    EXPECT_FALSE(pBoard->getIsPlayingAni());
    EXPECT_EQ(pBoard->getSuccessEffects(), 0);
}

TEST_F(GrowthBoardsTest, ATowerExchangeRebuildsTheCostsAtTheNextGoodsUpdateOnly)
{
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    ASSERT_EQ(pBoard->getCostIcons()->count(), 2u);
    // The icon object itself tells whether the costs were rebuilt: a goods update alone has to
    // keep the same one.
    cocos2d::CCObject* pBefore = pBoard->getCostIcons()->objectAtIndex(1);
    pBoard->backGoodsUpdate();
    EXPECT_EQ(pBoard->getCostIcons()->objectAtIndex(1), pBefore);
    // Closing the exchange page only marks the costs for rebuilding. The next goods update
    // rebuilds them and uses the mark up, so the one after it leaves the icons alone.
    pBoard->onCloseExchangeShopBuyPage();
    pBoard->backGoodsUpdate();
    ASSERT_EQ(pBoard->getCostIcons()->count(), 2u);
    cocos2d::CCObject* pAfter = pBoard->getCostIcons()->objectAtIndex(1);
    EXPECT_NE(pAfter, pBefore);
    pBoard->backGoodsUpdate();
    EXPECT_EQ(pBoard->getCostIcons()->objectAtIndex(1), pAfter);
}

TEST_F(GrowthBoardsTest, ACostTapOpensTheSourceOfAGoodsOutsideAGuideOnly)
{
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    ASSERT_EQ(pBoard->getCostIcons()->count(), 2u);
    auto centre = [](cocos2d::CCObject* pObject) {
        const cocos2d::CCRect rect = Utils::getNodeWorldRect(static_cast<cocos2d::CCNode*>(pObject));
        return cocos2d::CCPoint(rect.getMidX(), rect.getMidY());
    };
    // The touch begins and ends on one point and is given as inside the board, so it can't count
    // as the outside touch that closes it.
    auto tap = [&](const cocos2d::CCPoint& point) {
        pBoard->onTouchCheck(nullptr, true, point);
        pBoard->onTouchEnd(nullptr, true, point);
        pumpFrames(10);
    };
    ObtainDialog* pDialog = pBoard->getObtainDialog();
    tap(centre(pBoard->getCostIcons()->objectAtIndex(0)));
    EXPECT_FALSE(shown(pDialog)) << "the money icon";
    Singleton<GameGuider>::instance()->setGuideState(true);
    tap(centre(pBoard->getCostIcons()->objectAtIndex(1)));
    EXPECT_FALSE(shown(pDialog)) << "during a guide";
    Singleton<GameGuider>::instance()->setGuideState(false);
    tap(centre(pBoard->getCostIcons()->objectAtIndex(1)));
    ASSERT_TRUE(shown(pDialog));
    EXPECT_EQ(std::string(pDialog->getStoneNum()->getStringValue()), "0/1");
}

TEST_F(GrowthBoardsTest, ATouchBegunAndEndedOutsideClosesTheBoard)
{
    UpgradeQualityBoard* pBoard = openQualityBoard(kUnitRole, kKing);
    // The flag says whether the point is inside the board. A touch begun outside but ended inside
    // keeps the board open; both ends have to be outside to close it.
    pBoard->onTouchCheck(nullptr, false, cocos2d::CCPoint(2, 2));
    pBoard->onTouchEnd(nullptr, true, cocos2d::CCPoint(480, 320));
    pumpFrames(10);
    EXPECT_TRUE(shown(pBoard)) << "ended inside";
    pBoard->onTouchCheck(nullptr, false, cocos2d::CCPoint(2, 2));
    pBoard->onTouchEnd(nullptr, false, cocos2d::CCPoint(2, 2));
    pumpFrames(10);
    EXPECT_FALSE(shown(pBoard));
}

}  // namespace
