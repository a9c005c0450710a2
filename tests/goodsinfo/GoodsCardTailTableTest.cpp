// Which tail a goods card ends with: the item flags and the package shown, the equipment's wearer, level
// fit and the upgrade system decide the box, the buttons shown and enabled, their titles and places;
// a tap closes the pop-up's page before the card's action.

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GameUI/GoodsInfo/ItemInfoNodePage.h"
#include "GameUI/GoodsInfo/SoulStoneNodes.h"
#include "GoodsCardWorld.h"
#include "support/GameWorld.h"
#include "UIButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Attribute key under which the tests write the player's level with setOwnAttribute. In the
// equipment table a level of 20 leaves the upgrade button open and 10 greys it.
const int kLevelKey = 2006;

// "title@x" of each button the tail shows, with "(grey)" for one that takes no taps; in the order
// btn_one, btn_one_1, btn_two_1, btn_two_2.
std::vector<std::string> shownButtons(GoodsInfoTailNodeBase* pTail)
{
    std::vector<std::string> shown;
    for (Button* pButton : {pTail->getOneBtn(), pTail->getUpgradeBtn(), pTail->getFirstBtn(), pTail->getSecondBtn()}) {
        bool bVisible = true;
        // The climb stops below pTail, so a button inside a hidden box is left out while a tail
        // hidden as a whole would still list its buttons. Use isVisible on the tail itself to test
        // that case.
        for (CCNode* pNode = pButton; pNode && pNode != pTail; pNode = pNode->getParent())
            bVisible = bVisible && pNode->isVisible();
        if (!bVisible) continue;
        // The x is relative to the button's own parent and is cut to an integer, so 95.7 would
        // read as "@95".
        std::string strShown = pButton->getTitleText() + "@" + std::to_string(static_cast<int>(pButton->getPositionX()));
        // Either sign is enough: a button that is still bright but takes no touch is marked grey
        // too.
        if (!pButton->isBright() || !pButton->isTouchEnabled()) strShown += "(grey)";
        shown.push_back(strShown);
    }
    return shown;
}

class GoodsCardTailTableTest : public ::testing::Test
{
public:
    // The world is built on the harness, so m_harness has to stay declared before m_world. That
    // order also destroys the world, and with it the links to its host, while the harness still
    // exists.
    GoodsCardTailTableTest() : m_world(m_harness) {}

    // The current package belongs to the BackpackManager singleton and not to a card, so it
    // carries over from one row to the next. A test that depends on it sets it before the card
    // gets its goods.
    void showPackage(int nPackageType) { Singleton<BackpackManager>::instance()->setCurrentPackget(nPackageType); }
    ItemInfoNodePage* itemCard(Goods* pGoods)
    {
        // The card is filled before it joins the scene, and the callers read its tail straight
        // away without running a frame. The root then holds the card, and cards made in a loop
        // stay there side by side until the scene goes.
        ItemInfoNodePage* pCard = ItemInfoNodePage::create();
        pCard->setGoodsInfo(pGoods);
        m_world.getRoot()->addChild(pCard);
        return pCard;
    }
    EquipInfoNodePage* equipCard(Goods* pGoods)
    {
        EquipInfoNodePage* pCard = EquipInfoNodePage::create();
        pCard->setGoodsInfo(pGoods);
        m_world.getRoot()->addChild(pCard);
        return pCard;
    }
    // The last element of the card's stack.
    static CCNode* lastElement(GoodsInfoNodeBase* pCard)
    {
        // This needs a card that already has its goods, because getChildren gives null for a node
        // that never had a child.
        CCArray* pChildren = pCard->getAlignNode()->getChildren();
        return static_cast<CCNode*>(pChildren->lastObject());
    }

    cocos2d::testing::Harness m_harness;
    GoodsCardWorld m_world;
};

struct ItemTailRow
{
    // The expected buttons use the text form of shownButtons and must follow its order. "Sell@95"
    // is an enabled button titled Sell at x 95.
    int nBaseId;
    int nPackage;
    std::vector<std::string> buttons;
};

TEST_F(GoodsCardTailTableTest, ItemFlagsAndThePackageChooseTheButtons)
{
    const ItemTailRow rows[] = {
        // Sellable and usable: sell and use side by side, or one pick button in the shop backpack.
        {21001, 0, {"Sell@95", "Use@225"}},
        {21001, 2, {"Take out@160"}},
        {23001, 0, {"Sell@95", "Use@225"}},
        // Sellable only: one centred sell button; the pick button in the shop backpack.
        {21002, 0, {"Sell@160"}},
        {21002, 2, {"Take out@160"}},
        // Usable only: one centred use button, also in the shop backpack.
        {21004, 0, {"Use@160"}},
        {21004, 2, {"Use@160"}},
    };
    for (const ItemTailRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.nBaseId) + " in package " + std::to_string(row.nPackage));
        showPackage(row.nPackage);
        ItemInfoNodePage* pCard = itemCard(GoodsCardWorld::item(row.nBaseId, 1));
        // An ASSERT leaves the whole test, so a missing tail also skips the remaining rows. It has
        // to come before the lines that use the pointer.
        ASSERT_NE(pCard->getTailNode(), nullptr);
        EXPECT_EQ(lastElement(pCard), pCard->getTailNode());
        EXPECT_EQ(shownButtons(pCard->getTailNode()), row.buttons);
    }
}

TEST_F(GoodsCardTailTableTest, AnItemNeitherSoldNorUsedEndsWithALineAndText)
{
    ItemInfoNodePage* pCard = itemCard(GoodsCardWorld::item(21003, 1));
    // getTailNode answers only for a tail with buttons. The closing line and text are still the
    // last element of the stack, which is why they are fetched through lastElement.
    EXPECT_EQ(pCard->getTailNode(), nullptr);
    CCNode* pTail = lastElement(pCard);
    // This text tail is as wide as a button tail but 40 high.
    EXPECT_EQ(pTail->getContentSize().width, 320);
    EXPECT_EQ(pTail->getContentSize().height, 40);
    EXPECT_EQ(visibleTexts(pTail), (std::vector<std::string>{"This item can be neither sold nor used."}));
    // Without a button tail the pop-up's touch and hide calls change nothing.
    pCard->setNodeTouchEnabled(false);
    pCard->disableBtnUIWidget();
    EXPECT_TRUE(pTail->isVisible());
}

TEST_F(GoodsCardTailTableTest, SoulStonesNeverShowButtons)
{
    for (int nPackage : {0, 2}) {
        showPackage(nPackage);
        for (int nStone : {20001, 22001}) {
            SCOPED_TRACE(nStone);
            ItemInfoNodePage* pCard = itemCard(GoodsCardWorld::item(nStone, 3));
            EXPECT_EQ(pCard->getTailNode(), nullptr);
            // The cast checks the class of the last element, since a null getTailNode alone would
            // also fit the plain text ending.
            EXPECT_NE(dynamic_cast<SoulStoneTailNode*>(lastElement(pCard)), nullptr);
            ItemInfoNodePageForChat* pChat = ItemInfoNodePageForChat::create();
            pChat->setGoodsInfo(GoodsCardWorld::item(nStone, 3));
            EXPECT_NE(dynamic_cast<SoulStoneTailNode*>(lastElement(pChat)), nullptr);
        }
    }
}

// The stone's tail texts ("Collect enough stones to summon the hero.") are wider than one line of the card:
// each wraps inside the card's width, the two do not meet, and the tail under its line holds both.
TEST_F(GoodsCardTailTableTest, ASoulStonesTailKeepsItsTextsInsideTheCard)
{
    showPackage(0);
    for (int nStone : {20001, 22001}) {
        SCOPED_TRACE(nStone);
        ItemInfoNodePage* pCard = itemCard(GoodsCardWorld::item(nStone, 3));
        auto* pTail = dynamic_cast<SoulStoneTailNode*>(lastElement(pCard));
        ASSERT_NE(pTail, nullptr);
        const CCSize tail = pTail->getContentSize();
        CCLabelTTF* pContent = pTail->getContentLabel();
        CCLabelTTF* pUseTip = pTail->getUseTipLabel();
        for (CCLabelTTF* pLabel : {pContent, pUseTip}) {
            // The sums take a label's position as its lower left corner, so x plus width is its
            // right edge and y plus height its top.
            EXPECT_LE(pLabel->getPositionX() + pLabel->getContentSize().width, tail.width) << pLabel->getString();
            EXPECT_GE(pLabel->getPositionY(), 0.0f);
        }
        // With y growing upwards, the content text must start at or above the top of the use tip.
        // Equal values pass: the two may touch but not overlap.
        EXPECT_GE(pContent->getPositionY(), pUseTip->getPositionY() + pUseTip->getContentSize().height);
        EXPECT_LE(pContent->getPositionY() + pContent->getContentSize().height, tail.height);
        EXPECT_GE(tail.height, 60.0f);
    }
}

struct EquipTailRow
{
    const char* pszCase;
    // The value goes into setDeressingId. The recording host counts a piece as worn when it is
    // above 0, so 7 is worn and 0 is not.
    long long llWearer;
    int nPackage;
    int nRoleLevel;
    bool bVocationFits;
    std::vector<std::string> buttons;
};

TEST_F(GoodsCardTailTableTest, TheWearerLevelAndPackageChooseTheEquipmentButtons)
{
    // The last two rows differ only in the package: the same misfit vocation greys "Put on" in
    // package 0 but leaves "Take out" enabled in package 2, so the package outranks the fit.
    const EquipTailRow rows[] = {
        {"worn, upgrading open", 7, 0, 20, true, {"Take off@95", "Upgrade@225"}},
        {"worn, upgrading not open", 7, 0, 10, true, {"Take off@95", "Upgrade@225(grey)"}},
        {"unworn, fits", 0, 0, 20, true, {"Put on@160"}},
        {"unworn, another vocation", 0, 0, 20, false, {"Put on@160(grey)"}},
        {"unworn, in the shop backpack", 0, 2, 20, false, {"Take out@160"}},
    };
    for (const EquipTailRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        showPackage(row.nPackage);
        // Level, vocation answer and wearer are all set before equipCard, because the buttons are
        // read right after the card is filled. A change made later would not be covered by this
        // check.
        testsupport::setOwnAttribute(kLevelKey, row.nRoleLevel);
        m_world.host().vocationFits = row.bVocationFits;
        EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
        pEquip->setDeressingId(row.llWearer);
        EquipInfoNodePage* pCard = equipCard(pEquip);
        ASSERT_NE(pCard->getTailNode(), nullptr);
        EXPECT_EQ(shownButtons(pCard->getTailNode()), row.buttons);
    }
}

TEST_F(GoodsCardTailTableTest, APieceAboveThePlayersLevelIsGreyedWithoutAskingTheVocation)
{
    m_world.host().levelFits = false;
    EquipInfoNodePage* pCard = equipCard(GoodsCardWorld::equip(30001, 0, 0));
    EXPECT_EQ(shownButtons(pCard->getTailNode()), (std::vector<std::string>{"Put on@160(grey)"}));
    // The host raises vocationAsked whenever it is asked and it starts as false, so a false here
    // proves that the level answer alone ended the check. vocationFits is still true, which rules
    // it out as the cause of the grey button.
    EXPECT_FALSE(m_world.host().vocationAsked);
}

TEST_F(GoodsCardTailTableTest, TheComparedWornCardHidesItsButtons)
{
    EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
    pEquip->setDeressingId(7);
    EquipInfoNodePage* pCard = equipCard(pEquip);
    // The tail stays in the card and is only made invisible, so getTailNode still returns it
    // afterwards.
    pCard->disableBtnUIWidget();
    EXPECT_FALSE(pCard->getTailNode()->isVisible());
}

struct TapRow
{
    const char* pszCase;
    // A factory and not a finished card, so that each card is built inside the loop, after the
    // call log has been cleared.
    std::function<GoodsInfoNodeBase*(GoodsCardTailTableTest&)> make;
    // Which button: 0 btn_one, 1 btn_one_1, 2 btn_two_1, 3 btn_two_2.
    int nButton;
    std::vector<std::string> calls;
};

Goods* onGrid(Goods* pGoods, int nPackage, int nIndex)
{
    // For nIndex 3 the fillers get the ids 800, 801 and 802 and the goods the id 903. The fillers
    // may leave only after the goods are in, or the grids in front would be free again and the
    // expected index would not hold.
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(nPackage);
    // Fillers take the grids in front, then leave them empty.
    std::vector<Goods*> fillers;
    for (int i = 0; i < nIndex; ++i) {
        fillers.push_back(GoodsCardWorld::item(21001, 1));
        fillers.back()->setId(800 + i);
        pPackage->addGoods(fillers.back());
    }
    // The id is derived from the index so that expected calls can be read off a row: index 2 gives
    // the 902 in "reqDressEquip:41,902,77".
    pGoods->setId(900 + nIndex);
    pPackage->addGoods(pGoods);
    for (Goods* pFiller : fillers) pPackage->removeGoods(pFiller);
    return pGoods;
}

Button* buttonOf(GoodsInfoTailNodeBase* pTail, int nButton)
{
    // The order matches shownButtons and the numbers in TapRow. nButton must be 0 to 3, as it
    // indexes the array directly.
    Button* buttons[] = {pTail->getOneBtn(), pTail->getUpgradeBtn(), pTail->getFirstBtn(), pTail->getSecondBtn()};
    return buttons[nButton];
}

TEST_F(GoodsCardTailTableTest, ATapClosesThePageThenRunsTheCardsAction)
{
    // These two ids come back in the put-on row as the first and last numbers of
    // "reqDressEquip:41,902,77": the unit that dresses and the piece being replaced.
    Singleton<RoleManager>::instance()->setCurrentPlayerId(41);
    Singleton<RoleManager>::instance()->setPreEquipId(77);
    auto item = [](int nBaseId, int nCount, int nPackage, int nIndex) {
        // The inner lambda captures by value because it runs in the loop below, long after the
        // outer call and its parameters are gone.
        return [=](GoodsCardTailTableTest& test) -> GoodsInfoNodeBase* {
            test.showPackage(nPackage);
            return test.itemCard(onGrid(GoodsCardWorld::item(nBaseId, nCount), nPackage, nIndex));
        };
    };
    auto equip = [](long long llWearer, int nPackage, int nIndex) {
        return [=](GoodsCardTailTableTest& test) -> GoodsInfoNodeBase* {
            test.showPackage(nPackage);
            // Level 20 is the one at which the equipment table shows the upgrade button enabled.
            testsupport::setOwnAttribute(kLevelKey, 20);
            EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
            pEquip->setDeressingId(llWearer);
            return test.equipCard(onGrid(pEquip, nPackage, nIndex));
        };
    };
    // The use rows turn on the stack's count: exactly 1 is used at once with "useItem:0,3,1",
    // while both 4 and 0 open the group board instead.
    const TapRow rows[] = {
        {"sell an item", item(21001, 1, 0, 3), 2, {"closePage", "onClickSellItem"}},
        {"use the last one", item(21001, 1, 0, 3), 3, {"closePage", "useItem:0,3,1"}},
        {"use one of a stack", item(21001, 4, 0, 3), 3, {"closePage", "openUseItemGroupBoard"}},
        {"use of an empty stack", item(21004, 0, 0, 2), 0, {"closePage", "openUseItemGroupBoard"}},
        {"take an item out", item(21001, 1, 2, 5), 0, {"closePage", "pickGoods:2,5"}},
        {"take a piece off", equip(7, 0, 1), 0, {"closePage", "reqUndressEquip:901"}},
        {"upgrade a piece", equip(7, 0, 1), 1, {"closePage", "openEquipCtrl:901,5"}},
        {"put a piece on", equip(0, 0, 2), 3, {"closePage", "reqDressEquip:41,902,77"}},
        {"take a piece out", equip(0, 2, 4), 0, {"closePage", "pickGoods:2,4"}},
    };
    for (const TapRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Clearing comes before the card is made, so an acting call recorded while the card is
        // being built would also fail the comparison.
        m_world.host().calls.clear();
        GoodsInfoNodeBase* pCard = row.make(*this);
        ASSERT_NE(pCard->getTailNode(), nullptr);
        // The button is handed straight to the handler, past the touch system. This row therefore
        // checks the routing to an action and not whether the button is visible or enabled.
        pCard->getTailNode()->onUIButton(buttonOf(pCard->getTailNode(), row.nButton));
        EXPECT_EQ(m_world.host().calls, row.calls);
    }
}

TEST_F(GoodsCardTailTableTest, ACardWithButtonsIsNotKeptAliveByItsOwnActions)
{
    // The tail's actions once kept the card that holds the tail, so no card with buttons was ever freed.
    for (Goods* pGoods : {static_cast<Goods*>(GoodsCardWorld::item(21001, 1)), static_cast<Goods*>(GoodsCardWorld::equip(30001, 0, 0))}) {
        // The cast gives both branches the common base type, which the conditional needs since the
        // two pages are different classes.
        GoodsInfoNodeBase* pCard = dynamic_cast<ItemMo*>(pGoods) ? static_cast<GoodsInfoNodeBase*>(ItemInfoNodePage::create())
                                                                 : EquipInfoNodePage::create();
        // The card is deliberately given no parent, as addChild would retain it. The single
        // reference is the one from create, so a higher count after setGoodsInfo can only come
        // from what the card built.
        EXPECT_EQ(pCard->retainCount(), 1u);
        pCard->setGoodsInfo(pGoods);
        ASSERT_NE(pCard->getTailNode(), nullptr);
        EXPECT_EQ(pCard->retainCount(), 1u);
    }
}

TEST_F(GoodsCardTailTableTest, SellingSomethingValuableAsksFirst)
{
    m_world.host().valuable = true;
    ItemInfoNodePage* pItem = itemCard(onGrid(GoodsCardWorld::item(21001, 1), 0, 1));
    // The call skips the tail, so no closePage is recorded. A valuable item with index 1 leads to
    // "onOpenValueTips:901" and to no sale.
    pItem->btnSellGoods();
    EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
    EquipInfoNodePage* pCard = equipCard(onGrid(pEquip, 0, 2));
    pCard->btnSellGoods();
    // The same piece is offered twice: first it asks, then with the flag off it is sold as
    // "sellGoods:0,902,1", the last number being its count.
    m_world.host().valuable = false;
    pCard->btnSellGoods();
    EXPECT_EQ(m_world.host().calls,
              (std::vector<std::string>{"onOpenValueTips:901", "onOpenValueTips:902", "sellGoods:0,902,1"}));
}

TEST_F(GoodsCardTailTableTest, WithoutHostsTheButtonsAreLoggedAndDoNothing)
{
    // The world's constructor has already set these links, so they are taken away here, before the
    // card is made and used.
    GoodsCardLinks::setInfoBoard(nullptr);
    GoodsCardLinks::setBackpack(nullptr);
    ItemInfoNodePage* pCard = itemCard(GoodsCardWorld::item(21001, 1));
    // Messages logged while the card was built are dropped, so the two texts looked for below must
    // come from the tap and from btnUseItem.
    m_harness.captureLog().clear();
    pCard->getTailNode()->onUIButton(pCard->getTailNode()->getFirstBtn());
    pCard->btnUseItem();
    EXPECT_TRUE(m_world.host().calls.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("no goods pop-up"));
    EXPECT_TRUE(m_harness.captureLog().contains("no backpack to ask for using an item"));
}

}  // namespace
