// Goods card bodies and the cards around them: the rows below the scrolling frame (expire time, gems,
// price by its formula), the chat variants without price, the attribute blocks of a piece, the soul
// stone's skills and summon state, and the card's own geometry.

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/GoodsInfo/EquipAttrWidgets.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"
#include "GameUI/GoodsInfo/GoodsInfoBodyNode.h"
#include "GameUI/GoodsInfo/GoodsInfoRows.h"
#include "GameUI/GoodsInfo/ItemInfoBaseAttrPanel.h"
#include "GameUI/GoodsInfo/ItemInfoNodePage.h"
#include "GameUI/GoodsInfo/SoulStoneNodes.h"
#include "GoodsCardWorld.h"
#include "support/BoardLooks.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/NodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// The server time set for each test. Expiry times are written relative to it, so kNow + 60 lies
// ahead and kNow itself counts as reached.
const long kNow = 1700000000;

using testsupport::rgbText;

// Collects the direct children of type T in child order; grandchildren are not searched. The cast
// also accepts classes derived from T. A node that never had a child has a null array, which
// CCARRAY_FOREACH skips, so the result is then empty.
template <class T>
std::vector<T*> childrenOf(CCNode* pNode)
{
    std::vector<T*> found;
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        if (T* pTyped = dynamic_cast<T*>(pChild)) found.push_back(pTyped);
    }
    return found;
}

class GoodsCardBodyTest : public ::testing::Test
{
protected:
    GoodsCardBodyTest() : m_world(m_harness) { Singleton<Clock>::instance()->adjustServerTime(kNow); }

    // Builds a body of the wanted class and fills it before hanging it under the world's root. The
    // root then holds the reference, so the body outlives the autorelease pool and several bodies
    // can stand side by side in one test.
    template <class Body>
    Body* body(Goods* pGoods)
    {
        Body* pBody = Body::create();
        pBody->setGoodsInfo(pGoods);
        m_world.getRoot()->addChild(pBody);
        return pBody;
    }

    // Must stay above m_world, which the constructor builds from it: members are initialised in
    // the order of their declaration.
    cocos2d::testing::Harness m_harness;
    GoodsCardWorld m_world;
};

TEST_F(GoodsCardBodyTest, ExpireRowColoursAndThePriceByItsFormula)
{
    // A null colour means that no expiry row is expected at all.
    struct Row
    {
        const char* pszCase;
        int nBaseId;
        int nExpire;
        bool bInDate;
        const char* pszColour;
        const char* pszPrice;
        const char* pszState;
    };
    // The price does not depend on the expiry: 21001 shows "20" both without an expiry and after
    // it has passed. What changes is the state text beside the price and the colour of the time.
    const Row rows[] = {
        {"no expiry", 21001, 0, true, nullptr, "20", ""},
        {"expires later", 23001, kNow + 60, true, "255,200,160", "200", ""},
        {"expired", 21001, kNow, false, "255,0,0", "20", "Expired"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // The host answers whether the goods is still in date, so each row sets that answer to
        // agree with its own expiry time.
        m_world.host().notOutOfDate = row.bInDate;
        ItemInfoBodyNodeBase* pBody = body<ItemInfoBodyNodeBase>(GoodsCardWorld::item(row.nBaseId, 1, row.nExpire));
        std::vector<GoodsExpireTimeWidget*> times = childrenOf<GoodsExpireTimeWidget>(pBody);
        // Stops the test before times[0] is read when the row count is wrong.
        ASSERT_EQ(times.size(), row.pszColour ? 1u : 0u);
        if (row.pszColour) {
            EXPECT_EQ(rgbText(times[0]->getTimeLabel()->getColor()), row.pszColour);
            EXPECT_FALSE(std::string(times[0]->getTimeLabel()->getStringValue()).empty());
        }
        std::vector<GoodsInfoPriceBar*> prices = childrenOf<GoodsInfoPriceBar>(pBody);
        ASSERT_EQ(prices.size(), 1u);
        EXPECT_STREQ(prices[0]->getValueLabel()->getStringValue(), row.pszPrice);
        EXPECT_STREQ(prices[0]->getStateLabel()->getStringValue(), row.pszState);
    }
}

TEST_F(GoodsCardBodyTest, RowsStackFiveApartUnderTheFrameAndAMissingExpiryMovesThemUp)
{
    ItemInfoBodyNodeBase* pWith = body<ItemInfoBodyNodeBase>(GoodsCardWorld::item(21001, 1, kNow + 60));
    ItemInfoBodyNodeBase* pWithout = body<ItemInfoBodyNodeBase>(GoodsCardWorld::item(21001, 1, 0));
    // The scrolling frame takes 220, and each row below adds a gap of 5 and its own 28. Expiry and
    // price together give 286; without the expiry the price moves up into its place and the height
    // is 253.
    EXPECT_EQ(pWith->getContentSize().height, 220 + 5 + 28 + 5 + 28);
    EXPECT_EQ(pWithout->getContentSize().height, 220 + 5 + 28);
    EXPECT_FALSE(pWith->getGMLabel()->isVisible());
}

TEST_F(GoodsCardBodyTest, TheScrolledContentStartsAtTheTopOfTheView)
{
    // A short text and the tall attribute stack of a refined piece both hang from the view's top edge.
    ItemInfoBodyNodeBase* pShort = body<ItemInfoBodyNodeBase>(GoodsCardWorld::item(21002, 1));
    EquipInfoBodyNodeBase* pTall = body<EquipInfoBodyNodeBase>(GoodsCardWorld::equip(30001, 3, 2));
    // The casts give both entries the common base type, which the braced list needs to deduce one
    // element type.
    for (GoodsInfoBodyNodeBase* pBody : {static_cast<GoodsInfoBodyNodeBase*>(pShort), static_cast<GoodsInfoBodyNodeBase*>(pTall)}) {
        CCNode* pContent = pBody->getScrollView()->getContainer();
        ASSERT_NE(pContent, nullptr);
        // The top edge of the content is its y plus its height, and it has to meet the view's
        // height of 220. A content 100 high would sit at y 120, and one 300 high at y -80.
        EXPECT_EQ(pContent->getPositionY() + pContent->getContentSize().height, 220);
        EXPECT_EQ(pBody->getScrollView()->getViewSize().width, 290);
        EXPECT_EQ(pBody->getScrollView()->getPositionX(), 24);
    }
    // These two make sure that the loop above really met both cases, a content shorter than the
    // view and one taller than it.
    EXPECT_LT(pShort->getScrollView()->getContainer()->getContentSize().height, 220);
    EXPECT_GT(pTall->getScrollView()->getContainer()->getContentSize().height, 220);
}

TEST_F(GoodsCardBodyTest, AnExpiredPieceKeepsItsTimeColourAndShowsNoPrice)
{
    EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
    // Ten before the test's time, so the expiry has passed.
    pEquip->setExpireTime(kNow - 10);
    EquipInfoBodyNodeBase* pBody = body<EquipInfoBodyNodeBase>(pEquip);
    std::vector<GoodsExpireTimeWidget*> times = childrenOf<GoodsExpireTimeWidget>(pBody);
    ASSERT_EQ(times.size(), 1u);
    // This is the colour an item's row has while it is still in date. An expired item turns to
    // 255,0,0, but a piece's row does not.
    EXPECT_EQ(rgbText(times[0]->getTimeLabel()->getColor()), "255,200,160");
    EXPECT_TRUE(childrenOf<GoodsInfoPriceBar>(pBody).empty());
    // The gem row is there even though no gem was set on this piece.
    EXPECT_EQ(childrenOf<EquipGemBarWidget>(pBody).size(), 1u);
}

TEST_F(GoodsCardBodyTest, ChatBodiesShowNoPriceAndTheChatPieceKeepsItsGems)
{
    // The same item 21001 shows a price of "20" in the ordinary body, so the empty result comes
    // from the chat variant and not from the goods.
    EXPECT_TRUE(childrenOf<GoodsInfoPriceBar>(body<ItemInfoBodyNodeBaseForChat>(GoodsCardWorld::item(21001, 1))).empty());
    EXPECT_EQ(childrenOf<EquipGemBarWidget>(body<EquipInfoBodyNodeBaseForChat>(GoodsCardWorld::equip(30001, 0, 0))).size(), 1u);
}

TEST_F(GoodsCardBodyTest, ASoulStoneShowsItsSkillsAboveTheTextAndNeverAPrice)
{
    ItemInfoBodyNodeBase* pBody = body<ItemInfoBodyNodeBase>(GoodsCardWorld::item(20003, 1));
    EXPECT_TRUE(childrenOf<GoodsInfoPriceBar>(pBody).empty());
    CCNode* pContent = pBody->getScrollView()->getContainer();
    ASSERT_NE(pContent, nullptr);
    // The order of the children matters here: the skill list is expected at index 0 and the text
    // panel at index 1. A cast to the wrong class gives null and fails the check.
    ASSERT_EQ(pContent->getChildrenCount(), 2u);
    SoulStoneSkillList* pSkills = dynamic_cast<SoulStoneSkillList*>(pContent->getChildren()->objectAtIndex(0));
    ASSERT_NE(pSkills, nullptr);
    EXPECT_NE(dynamic_cast<ItemInfoBaseAttrPanel*>(pContent->getChildren()->objectAtIndex(1)), nullptr);

    std::vector<SoulStoneSkillComp*> skills = childrenOf<SoulStoneSkillComp>(pSkills);
    ASSERT_EQ(skills.size(), 3u);
    // Three entries of 100 with two gaps of 10 between them make 320; no gap follows the last
    // entry. One entry and one gap give the step of 110 checked below.
    EXPECT_EQ(pSkills->getContentSize().height, 3 * 100 + 2 * 10);
    // Downwards in the order of the entries, 110 points apart.
    EXPECT_EQ(skills[0]->getPositionY() - skills[1]->getPositionY(), 110);
    EXPECT_EQ(skills[1]->getPositionY() - skills[2]->getPositionY(), 110);
    ASSERT_NE(skills[0]->getSkillIcon(), nullptr);
    // Width times scale is the size on screen, so the icon is fitted to 66 whatever the size of
    // its picture.
    EXPECT_FLOAT_EQ(skills[0]->getSkillIcon()->getContentSize().width * skills[0]->getSkillIcon()->getScale(), 66);
    // Positions are shares of the 290 wide view: 0.13 puts the icon at 37.7, and 0.27 puts the
    // description at 78.3.
    EXPECT_FLOAT_EQ(skills[0]->getSkillIcon()->getPositionX(), 290 * 0.13f);
    ASSERT_NE(skills[0]->getSkillTitle(), nullptr);
    ASSERT_NE(skills[0]->getSkillDesc(), nullptr);
    EXPECT_FLOAT_EQ(skills[0]->getSkillDesc()->getPositionX(), 290 * 0.27f);
}

TEST_F(GoodsCardBodyTest, AStoneWithoutSkillTextShowsAnEmptyList)
{
    SoulStoneSkillList* pList = new SoulStoneSkillList();
    pList->init();
    pList->autorelease();
    // With no entries the list also has no height, so it takes no room in a stack.
    pList->setGoodsVo(GoodsCardWorld::item(22001, 1));
    EXPECT_EQ(pList->getChildrenCount(), 0u);
    EXPECT_EQ(pList->getContentSize().height, 0);
}

TEST_F(GoodsCardBodyTest, ABrokenSkillEntryIsLoggedAndLeftEmpty)
{
    SoulStoneSkillComp* pComp = SoulStoneSkillComp::create();
    std::string strEntry = "50001_only two";
    m_harness.captureLog().clear();
    // The entry has only two parts around its underscore. It is refused as a whole, with no icon
    // or title left half built, and the log quotes the entry so that the faulty table row can be
    // found.
    pComp->setCompDetail(strEntry);
    EXPECT_EQ(pComp->getChildrenCount(), 0u);
    EXPECT_TRUE(m_harness.captureLog().contains("50001_only two"));
}

TEST_F(GoodsCardBodyTest, TheSummonTailTellsWhetherThePlayerHasTheHero)
{
    struct Row
    {
        int nStone;
        bool bSummoned;
        const char* pszContent;
        const char* pszColour;
    };
    // The last row lists the stone as summoned and still expects the negative text, so for a
    // monster king being in the host's list is not enough.
    const Row rows[] = {
        {20001, true, "You already have this hero.", "108,191,67"},
        {20001, false, "You do not have this hero yet.", "229,69,69"},
        {22001, true, "You do not have this monster king yet.", "229,69,69"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nStone);
        // The list is replaced on each pass, so a stone from the row before cannot count as
        // summoned here. It has to be set before setGoodsVo, which fills the texts.
        m_world.host().summonedStones = row.bSummoned ? std::vector<int>{row.nStone} : std::vector<int>{};
        SoulStoneTailNode* pTail = new SoulStoneTailNode();
        pTail->init();
        pTail->autorelease();
        pTail->setGoodsVo(GoodsCardWorld::item(row.nStone, 1));
        EXPECT_STREQ(pTail->getContentLabel()->getString(), row.pszContent);
        EXPECT_EQ(rgbText(pTail->getContentLabel()->getColor()), row.pszColour);
        EXPECT_EQ(rgbText(pTail->getUseTipLabel()->getColor()), "153,134,76");
        // 60 at least, more where a text takes two lines (ASoulStonesTailKeepsItsTextsInsideTheCard).
        EXPECT_GE(pTail->getContentSize().height, 60);
    }
}

// A copy of what an attribute row shows, so that a test can compare it by value.
struct AttrRowView
{
    std::string name;
    std::vector<std::string> values;
    bool bArrow;
    std::string arrow;
};

// The texture name is copied even when the arrow is hidden, so look at bArrow before relying on
// arrow.
AttrRowView viewOf(EquipAttrBarWidget* pRow)
{
    AttrRowView view;
    view.name = pRow->getTypeLabel()->getStringValue();
    // Hidden labels are left out instead of giving an empty text, so a row without a gain has one
    // value and not two.
    view.values = visibleTexts(pRow->getLabelsNode());
    view.bArrow = pRow->getStateImage()->isVisible();
    view.arrow = pRow->getStateImage()->getTextureName();
    return view;
}

TEST_F(GoodsCardBodyTest, TheAttributeBlocksOfAPiece)
{
    // The host supplies the numbers behind the expected texts: 4 per star at star 2 gives the base
    // row's "+8", and 3 per level at refine level 2 gives the refine row's "+6".
    m_world.host().upgradePerStar = 4;
    m_world.host().refinePerLevel = 3;
    m_world.host().comparedValues = {{3002, 60}};
    EquipMo* pEquip = GoodsCardWorld::equip(30001, 2, 0);
    // Sets attribute 3002 to 70, the total that the last block shows. The base row shows the
    // piece's own 50 instead.
    pEquip->setAttributes("1_3002_70");
    EquipInfoBaseAttrPanel* pPanel = new EquipInfoBaseAttrPanel();
    pPanel->init();
    pPanel->autorelease();
    // The piece has to be set before the three create calls, which build their blocks from it.
    pPanel->setEquipMo(pEquip);
    pPanel->createBaseInfo();
    pPanel->createRefineInfo();
    pPanel->createAllBaseInfo();

    // Unrefined: the refine block stands empty.
    EXPECT_EQ(pPanel->getRefineInfoNode()->getChildrenCount(), 0u);
    EXPECT_EQ(pPanel->getRefineInfoNode()->getContentSize().height, 0);

    EXPECT_EQ(visibleTexts(pPanel->getBaseInfoNode()).front(), "Base attributes");
    std::vector<EquipAttrBarWidget*> base = childrenOf<EquipAttrBarWidget>(pPanel->getBaseInfoNode());
    ASSERT_EQ(base.size(), 1u);
    AttrRowView baseRow = viewOf(base[0]);
    EXPECT_EQ(baseRow.name, "Physical attack");
    EXPECT_EQ(baseRow.values, (std::vector<std::string>{"50", "+8"}));
    EXPECT_TRUE(baseRow.bArrow);
    // The worn piece has 60. The base and star gain alone make 58 and would lose to it, while the
    // total of 70 wins, hence the arrow up. Against 90 further below, the same 70 loses.
    EXPECT_EQ(baseRow.arrow, "value_up.png");

    std::vector<EquipAttrBarWidget*> all = childrenOf<EquipAttrBarWidget>(pPanel->getAllBaseInfoNode());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(viewOf(all[0]).values, (std::vector<std::string>{"70"}));

    // Refined, and against a stronger worn piece.
    m_world.host().comparedValues = {{3002, 90}};
    pEquip->setRefineLevel(2);
    // The block has to be built again after the level has changed. It was empty at level 0 and now
    // holds exactly one row.
    pPanel->createRefineInfo();
    std::vector<EquipAttrBarWidget*> refine = childrenOf<EquipAttrBarWidget>(pPanel->getRefineInfoNode());
    ASSERT_EQ(refine.size(), 1u);
    EXPECT_EQ(visibleTexts(pPanel->getRefineInfoNode()).front(), "Refine bonus");
    AttrRowView refineRow = viewOf(refine[0]);
    EXPECT_EQ(refineRow.values, (std::vector<std::string>{"+6"}));
    EXPECT_EQ(refineRow.arrow, "value_down.png");

    // Without a comparison, and at star 0, no arrow and no gain.
    m_world.host().comparedValues.clear();
    EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
    // The second argument is the value and the third the gain. A gain of 0 leaves its label out
    // altogether instead of showing "+0".
    pRow->setAttrDetail(3002, 50, 0, 0);
    EXPECT_EQ(viewOf(pRow).values, (std::vector<std::string>{"50"}));
    EXPECT_FALSE(viewOf(pRow).bArrow);
}

TEST_F(GoodsCardBodyTest, APercentageValueIsInTenthsWhileItsGainIsRaw)
{
    EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
    // For attribute 3000 the value 125 is divided by ten and shown as "+12.5%", while the gain of
    // 7 is printed as it is. Attribute 3002 in the test above shows its 50 plainly, with neither
    // sign nor percent.
    pRow->setAttrDetail(3000, 125, 7, 0);
    EXPECT_EQ(viewOf(pRow).name, "Hit");
    EXPECT_EQ(viewOf(pRow).values, (std::vector<std::string>{"+12.5%", "+7"}));
}

TEST_F(GoodsCardBodyTest, AnAttributeWithoutDescriptionIsLoggedAndTheRowStaysNameless)
{
    EquipAttrBarWidget* pRow = EquipAttrBarWidget::create();
    m_harness.captureLog().clear();
    // No description is known for 9999. The row is still built and can be read; only its name
    // stays empty, and the log names the id.
    pRow->setAttrDetail(9999, 10, 0, 0);
    EXPECT_EQ(viewOf(pRow).name, "");
    EXPECT_TRUE(m_harness.captureLog().contains("9999"));
}

TEST_F(GoodsCardBodyTest, GemSlotsShowTheGemsSetAndHideTheEmptyOnes)
{
    EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
    // Both 0 and -1 stand for an empty slot. Gems keep the slot of their position and do not close
    // up: the second gem stays in slot 2 and slot 1 is left free.
    pEquip->setGemIds({21002, 0, 21001, -1, 0});
    EquipGemBarWidget* pGems = EquipGemBarWidget::create();
    pGems->setGemInfo(pEquip);
    // One entry for each slot; the loop below reads up to kSlotCount, so the array has to grow
    // with it.
    const bool shown[] = {true, false, true, false, false};
    for (int i = 0; i < EquipGemBarWidget::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pGems->getSlot(i)->isVisible(), shown[i]);
    }
    ASSERT_EQ(pGems->getSlot(0)->getNodes()->count(), 1u);
    CCNode* pIcon = static_cast<CCNode*>(pGems->getSlot(0)->getNodes()->objectAtIndex(0));
    // Like the skill icons, a gem is scaled to a fixed width on screen, here 40.
    EXPECT_FLOAT_EQ(pIcon->getContentSize().width * pIcon->getScale(), 40);
    // On its slot: a gem stood from the slot's middle up and to the right.
    const CCRect icon = testsupport::nodeWorldRect(pIcon);
    const CCRect slot = testsupport::widgetWorldRect(pGems->getSlot(0));
    // Icon and slot are compared in world coordinates because each has a position relative to its
    // own parent. Half a point is allowed for rounding.
    EXPECT_NEAR(icon.getMidX(), slot.getMidX(), 0.5f);
    EXPECT_NEAR(icon.getMidY(), slot.getMidY(), 0.5f);

    // Slots after the piece's last entry keep the template's state.
    EquipMo* pTwo = GoodsCardWorld::equip(30001, 0, 0);
    pTwo->setGemIds({0});
    EquipGemBarWidget* pOther = EquipGemBarWidget::create();
    pOther->setGemInfo(pTwo);
    // The list has one entry, a 0, which hides slot 0. Slot 4 lies beyond the list and is not
    // touched.
    EXPECT_FALSE(pOther->getSlot(0)->isVisible());
    EXPECT_TRUE(pOther->getSlot(4)->isVisible());
}

TEST_F(GoodsCardBodyTest, AnItemsPanelShowsItsTitlesAndTexts)
{
    ItemInfoBaseAttrPanel* pItem = ItemInfoBaseAttrPanel::create();
    pItem->setGoodsVo(GoodsCardWorld::item(21001, 1));
    EXPECT_STREQ(pItem->getDescTitle()->getString(), "Description");
    EXPECT_STREQ(pItem->getGetTitle()->getString(), "Where to get it");
    EXPECT_GT(pItem->getDescNode()->getChildrenCount(), 0u);
    ItemInfoBaseAttrPanel* pEquip = ItemInfoBaseAttrPanel::create();
    pEquip->setGoodsVo(GoodsCardWorld::equip(30001, 0, 0));
    // The same panel class serves items and pieces; the kind of goods decides the title.
    EXPECT_STREQ(pEquip->getDescTitle()->getString(), "About the piece");
    // An empty text leaves its holder empty under its title.
    ItemInfoBaseAttrPanel* pGold = ItemInfoBaseAttrPanel::create();
    pGold->setGoodsVo(GoodsCardWorld::item(1, 1));
    EXPECT_EQ(pGold->getGetNode()->getChildrenCount(), 0u);
    EXPECT_STREQ(pGold->getGetTitle()->getString(), "Where to get it");
}

TEST_F(GoodsCardBodyTest, TheCardIsTwentyLargerThanItsStackAndTheChatCardsEndAsTheyShould)
{
    ItemInfoNodePage* pCard = ItemInfoNodePage::create();
    // A new card is empty. Its background, stack and size exist only after setGoodsInfo, so
    // nothing may be read from it earlier.
    EXPECT_EQ(pCard->getChildrenCount(), 0u);
    pCard->setGoodsInfo(GoodsCardWorld::item(21001, 1));
    // Copied by value, because the next setGoodsInfo replaces the node it was read from.
    const CCSize stack = pCard->getAlignNode()->getContentSize();
    EXPECT_EQ(pCard->getContentSize().width, stack.width + 20);
    EXPECT_EQ(pCard->getContentSize().height, stack.height + 20);
    EXPECT_EQ(pCard->getAlignNode()->getPosition().x, 8);
    EXPECT_EQ(pCard->getAlignNode()->getPosition().y, 10);
    EXPECT_EQ(pCard->getAlignNode()->getParent(), pCard->getBgImage());
    EXPECT_EQ(pCard->getAlignNode()->getChildrenCount(), 3u);

    // Showing another goods rebuilds the card from nothing.
    pCard->setGoodsInfo(GoodsCardWorld::item(21003, 1));
    // The background is the card's single child and carries the stack, so a leftover from the
    // first goods would make the count 2. Pointers taken from the card before such a call have to
    // be fetched again.
    EXPECT_EQ(pCard->getChildrenCount(), 1u);
    // Not every goods has a tail, so a caller must be ready for null.
    EXPECT_EQ(pCard->getTailNode(), nullptr);

    ItemInfoNodePageForChat* pChatItem = ItemInfoNodePageForChat::create();
    pChatItem->setGoodsInfo(GoodsCardWorld::item(21001, 1));
    // In chat, an item's card ends with an empty node 5 high as the last child of its stack.
    CCNode* pSpacer = static_cast<CCNode*>(pChatItem->getAlignNode()->getChildren()->lastObject());
    EXPECT_EQ(pSpacer->getContentSize().height, 5);
    EXPECT_EQ(pChatItem->getTailNode(), nullptr);

    EquipInfoNodePageForChat* pChatEquip = EquipInfoNodePageForChat::create();
    pChatEquip->setGoodsInfo(GoodsCardWorld::equip(30001, 0, 0));
    // A piece's chat card stacks just two children and has no tail either.
    EXPECT_EQ(pChatEquip->getAlignNode()->getChildrenCount(), 2u);
    EXPECT_EQ(pChatEquip->getTailNode(), nullptr);
}

TEST_F(GoodsCardBodyTest, AWrongKindOfGoodsIsRefusedByTheCard)
{
    ItemInfoNodePage* pCard = ItemInfoNodePage::create();
    // A failed cocos2d assertion arrives here as an exception, which lets the test go on with the
    // same card and try null as well.
    EXPECT_THROW(pCard->setGoodsInfo(GoodsCardWorld::equip(30001, 0, 0)), cocos2d::CCAssertionError);
    EXPECT_THROW(pCard->setGoodsInfo(nullptr), cocos2d::CCAssertionError);
}

}  // namespace
