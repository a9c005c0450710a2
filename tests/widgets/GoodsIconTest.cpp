// Goods icons over the shipped goods: which parts each kind of goods shows, and the grid cell and
// resource icon around them.

#include "Common/Units/Time.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/Component/GoodsCell.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

#include <functional>

// Builds goods icons, the extended icon, a backpack cell and resource icons, and checks them
// through their getters: frame names, label texts, positions, anchors and scales. Every test gets
// a fresh fixture with its own harness and widget world, and with the server clock set to kNow so
// that expiry can be written as an offset. Goods come from the static item and equip helpers, and
// parts that wrap their content in a child node are read through childText. Icons that must run
// actions go into the world's scene first; many others are inspected straight after creation.
USING_NS_CC;

namespace {

// Rows write expiry relative to this value: kNow - 60 has already passed, kNow + 60 has not. Both
// still fit the int that item takes, since 1700000060 is below 2147483647.
const long kNow = 1700000000;

class GoodsIconTest : public ::testing::Test
{
protected:
    // The clock is reached through a singleton rather than a member, so each fixture sets it again
    // before its test body runs.
    GoodsIconTest() : m_world(m_harness) { Singleton<Clock>::instance()->adjustServerTime(kNow); }

    // Leaving nExpire at 0 gives goods without an expiry mark, as the "item stack" row shows.
    static ItemMo* item(int nBaseId, int nCount, int nExpire = 0)
    {
        ItemMo* pItem = ItemMo::create(nBaseId);
        pItem->setCount(nCount);
        pItem->setExpireTime(nExpire);
        return pItem;
    }
    // The count is fixed at 1, which the icon leaves unprinted, so equipment rows expect an empty
    // count.
    static EquipMo* equip(int nBaseId, int nStar, int nRefine)
    {
        EquipMo* pEquip = EquipMo::create(nBaseId);
        pEquip->setCount(1);
        // The star level is stored as a signed char, so nStar has to stay within -128 to 127.
        pEquip->setStarLevel(static_cast<signed char>(nStar));
        pEquip->setRefineLevel(nRefine);
        return pEquip;
    }
    // Reads only the first child: its frame name if it has one, otherwise its label text. One
    // table column can therefore hold "/3" or "altas_max_level.png". A null or childless node
    // gives "", the same as a part that is absent.
    static std::string childText(CCNode* pNode)
    {
        if (!pNode || pNode->getChildrenCount() == 0) return "";
        CCNode* pChild = static_cast<CCNode*>(pNode->getChildren()->objectAtIndex(0));
        const std::string strFrame = frameNameOf(pChild);
        return strFrame.empty() ? labelText(pChild) : strFrame;
    }

    // Has to stay above m_world, which is built from it. Members are initialised in declaration
    // order and destroyed in reverse, so the harness also outlives the world.
    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

// What one icon shows, part by part; "" for a part the icon lacks.
struct IconRow
{
    const char* pszName;
    // A factory instead of a finished object, so the goods are made only when the loop reaches the
    // row. The Goods* result lets items and equipment share one table.
    std::function<Goods*()> make;
    const char* pszFrame;
    // Matched as a substring of the texture path, so whatever directory comes before it does not
    // matter.
    const char* pszImage;
    const char* pszCount;
    const char* pszStatus;
    const char* pszStone;
    // 0 stands both for an empty star row and for an icon without one.
    unsigned int nStars;
    const char* pszLevel;
    const char* pszStrengthen;
    const char* pszRefine;
};

TEST_F(GoodsIconTest, EachKindOfGoodsShowsItsParts)
{
    // Rows are built to differ in one input where possible. Item 21001 is marked expired at kNow -
    // 60 and limited at kNow + 60. Star level 3 prints "/3", level 10 swaps the text for a
    // picture, and level 0 shows nothing. A count of 1 is left blank.
    const IconRow rows[] = {
        {"item stack", [] { return item(21001, 5); }, "quality_2.png", "android/goods/item/21001.png", "5", "", "", 0,
         "", "", ""},
        {"single item", [] { return item(21002, 1); }, "quality_3.png", "android/goods/item/21002.png", "", "", "", 0,
         "", "", ""},
        {"unsellable item", [] { return item(1, 2); }, "quality_1.png", "android/goods/item/1.png", "2",
         "icon_forbidden.png", "", 0, "", "", ""},
        {"expired item", [] { return item(21001, 3, kNow - 60); }, "quality_2.png", "android/goods/item/21001.png",
         "3", "label_expire_text.png", "", 0, "", "", ""},
        {"limited item", [] { return item(21001, 1, kNow + 60); }, "quality_2.png", "android/goods/item/21001.png",
         "", "label_limit_time_text.png", "", 0, "", "", ""},
        {"soul stone", [] { return item(20002, 7); }, "quality_1.png", "android/goods/item/20002.png", "7", "",
         "icon_soul_stone.png", 1, "", "", ""},
        {"king stone", [] { return item(22001, 1); }, "quality_4.png", "android/goods/item/22001.png", "", "",
         "icon_mstking_stone.png", 0, "", "", ""},
        {"levelled item", [] { return item(23001, 4); }, "quality_5.png", "android/goods/item/23001.png", "4", "", "",
         0, "12", "", ""},
        {"equipment", [] { return equip(30002, 3, 2); }, "quality_2.png", "android/goods/equip/30002.png", "", "", "",
         0, "1", "/3", "2"},
        {"equipment at top", [] { return equip(30003, 10, 0); }, "quality_3.png", "android/goods/equip/30003.png", "",
         "", "", 0, "1", "altas_max_level.png", ""},
        {"plain equipment", [] { return equip(30001, 0, 0); }, "quality_1.png", "android/goods/equip/30001.png", "",
         "", "", 0, "1", "", ""},
    };
    for (const IconRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        Goods* pGoods = row.make();
        // A fatal check, because the pointer is used right below; it ends the whole test, not just
        // this row.
        ASSERT_NE(pGoods, nullptr);
        GoodsIcon* pIcon = GoodsIcon::create(pGoods);
        ASSERT_NE(pIcon, nullptr);
        m_world.getScene()->addChild(pIcon);
        EXPECT_EQ(frameNameOf(pIcon->getQualityFrame()), row.pszFrame);
        EXPECT_EQ(pIcon->getContentSize(), CCSize(80, 80));
        EXPECT_EQ(pIcon->getImage()->getTextureFilePath().find(row.pszImage) != std::string::npos, true)
            << pIcon->getImage()->getTextureFilePath();
        EXPECT_EQ(labelText(pIcon->getCountLabel()), row.pszCount);
        EXPECT_EQ(frameNameOf(pIcon->getStatusMark()), row.pszStatus);
        // Status marks are there but never shown.
        if (pIcon->getStatusMark()) {
            EXPECT_FALSE(pIcon->getStatusMark()->isVisible());
        }
        EXPECT_EQ(frameNameOf(pIcon->getStoneMark()), row.pszStone);
        EXPECT_EQ(pIcon->getStarRow() ? pIcon->getStarRow()->getStarCount() : 0u, row.nStars);
        EXPECT_EQ(labelText(pIcon->getLevelLabel()), row.pszLevel);
        EXPECT_EQ(childText(pIcon->getStrengthenNode()), row.pszStrengthen);
        EXPECT_EQ(childText(pIcon->getRefineNode()), row.pszRefine);
        EXPECT_EQ(pIcon->getSelectOverlay(), nullptr);
        // A goods icon is placed by its centre.
        EXPECT_EQ(pIcon->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    }
}

TEST_F(GoodsIconTest, CornersAndMarksSitWhereTheIconSays)
{
    GoodsIcon* pIcon = GoodsIcon::create(equip(30002, 3, 2));
    // The strengthen mark: three quarters left of the top-right corner, 60 % below it.
    CCNode* pStrengthen = pIcon->getStrengthenNode();
    EXPECT_EQ(pStrengthen->getPosition(), CCPoint(80, 80));
    EXPECT_EQ(pStrengthen->getAnchorPoint(), CCPoint(0.75f, 0.6f));
    EXPECT_EQ(pStrengthen->getContentSize(), CCSize(32, 19));
    // The refine digits, the rank word after them.
    CCNode* pRefineDigits = static_cast<CCNode*>(pIcon->getRefineNode()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pIcon->getRefineNode()->getPosition(), CCPoint(0, 80 * 0.87f));
    // The rank word is a child of the digits, so the position checked next is relative to them and
    // not to the icon.
    ASSERT_EQ(pRefineDigits->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<CCNode*>(pRefineDigits->getChildren()->objectAtIndex(0))->getPosition(), CCPoint(16, 9.5f));
    // The level at the bottom right, the LV word before it.
    EXPECT_EQ(pIcon->getLevelLabel()->getPosition(), CCPoint(80 * 0.93f, 80 * 0.09f));

    GoodsIcon* pStone = GoodsIcon::create(item(20001, 1));
    EXPECT_EQ(pStone->getStoneMark()->getAnchorPoint(), CCPoint(0.3f, 0.3f));
    EXPECT_EQ(pStone->getStarRow()->getPosition(), CCPoint(16, 80 * 0.93f));
    // With the anchor at its top left corner, the star row hangs down from 93 % of the height,
    // 74.4 points.
    EXPECT_EQ(pStone->getStarRow()->getAnchorPoint(), CCPoint(0, 1));
}

TEST_F(GoodsIconTest, SelectionOverlayFollowsTheGoods)
{
    ItemMo* pItem = item(21001, 2);
    // Selected before the icon is created, since the overlay is expected to be there without a
    // further call.
    pItem->setIsSelect(true);
    GoodsIcon* pIcon = GoodsIcon::create(pItem);
    ASSERT_NE(pIcon->getSelectOverlay(), nullptr);
    EXPECT_EQ(frameNameOf(pIcon->getSelectOverlay()), "grid_selected.png");
    pIcon->setSelectSprite(false);
    EXPECT_EQ(pIcon->getSelectOverlay(), nullptr);
    // Counting children as well shows that the sprite has left the icon and not merely been
    // dropped from the getter.
    EXPECT_EQ(countChildrenWithFrame(pIcon, "grid_selected.png"), 0);
}

TEST_F(GoodsIconTest, ScaleActionFadesInGrowsAndSettles)
{
    GoodsIcon* pIcon = GoodsIcon::create(item(21001, 9));
    // cocos2d-x keeps a node's actions paused until the node is on a running scene, so without
    // this the frames below would change nothing.
    m_world.getScene()->addChild(pIcon);
    pIcon->playScaleAction(0.25f);
    // Both opacities are already 0 before the first frame, so the icon does not flash at full
    // strength. The label is checked separately because it has to fade along with its parent.
    EXPECT_EQ(pIcon->getOpacity(), 0);
    EXPECT_EQ(pIcon->getCountLabel()->getOpacity(), 0);
    // Twelve frames of 1/30 s: faded in, grown to 1.2 and on the way back.
    m_harness.step(12);
    EXPECT_EQ(pIcon->getOpacity(), 255);
    EXPECT_EQ(pIcon->getCountLabel()->getOpacity(), 255);
    EXPECT_GT(pIcon->getScaleX(), 1.05f);
    EXPECT_LT(pIcon->getScaleX(), 1.2f);
    // Brings the total to 32 frames, a little over one second. The scale has to end at exactly 1
    // and no action may be left running.
    m_harness.step(20);
    EXPECT_FLOAT_EQ(pIcon->getScaleX(), 1.0f);
    EXPECT_EQ(pIcon->numberOfRunningActions(), 0u);
}

TEST_F(GoodsIconTest, QualitiesWithoutAFrameOfTheirOwnShowTheFirst)
{
    const struct
    {
        int nQuality;
        const char* pszFrame;
    } rows[] = {{-3, "quality_1.png"}, {0, "quality_1.png"}, {1, "quality_1.png"}, {4, "quality_4.png"},
                {5, "quality_5.png"}, {6, "quality_1.png"}, {1000, "quality_1.png"}};
    // Qualities outside 1 to 5 fall back to the first frame, on both sides of the range. The
    // string comparison is needed because both sides are C strings, and EXPECT_EQ would compare
    // their addresses.
    for (const auto& row : rows) EXPECT_STREQ(IconParts::qualityFrameName(row.nQuality), row.pszFrame);
}

// Built from the shared record instead of owned goods. The stone mark can come from the record,
// but there is no count or status to show, so those getters return null.
TEST_F(GoodsIconTest, RecordIconKeepsTheEngineAnchorAndReadsNoOwnedState)
{
    GoodsIcon* pIcon = GoodsIcon::create(ItemVo::sharedVo(20003));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getAnchorPoint(), CCPointZero);
    EXPECT_EQ(frameNameOf(pIcon->getStoneMark()), "icon_soul_stone.png");
    EXPECT_EQ(pIcon->getStatusMark(), nullptr);
    EXPECT_EQ(pIcon->getCountLabel(), nullptr);
    // A goods whose record is gone still takes an icon's place.
    GoodsIcon* pOrphan = GoodsIcon::create(static_cast<GoodsVo*>(nullptr));
    // The cast above tells create which pointer type is meant, which a bare nullptr would not. The
    // result is a real icon of the usual size, so a layout keeps its spacing.
    ASSERT_NE(pOrphan, nullptr);
    EXPECT_EQ(pOrphan->getContentSize(), CCSize(80, 80));
}

TEST_F(GoodsIconTest, ExtIconCountsInWhiteAndNamesTheGoods)
{
    GoodsIconExt* pIcon = GoodsIconExt::create(equip(30001, 0, 0));
    ASSERT_NE(pIcon, nullptr);
    // Its own level style.
    EXPECT_EQ(pIcon->getLevelLabel()->getAnchorPoint(), CCPoint(1.0f, 0.15f));
    // Only 1 is left blank; 0 is printed, so an empty label means one piece and not none. The same
    // icon takes all three counts in turn.
    const struct
    {
        int nCount;
        const char* pszText;
    } rows[] = {{1, ""}, {0, "0"}, {25, "25"}};
    for (const auto& row : rows) {
        pIcon->setCount(row.nCount);
        EXPECT_EQ(labelText(pIcon->getExtCountLabel()), row.pszText);
    }
    pIcon->setGoodsName("Iron Sword");
    CCLabelTTF* pName = nullptr;
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pIcon->getChildren(), pChild)
    {
        // The name label is found by type among the children. The loop does not stop at a match,
        // so the last CCLabelTTF in child order is the one checked.
        if (dynamic_cast<CCLabelTTF*>(pChild)) pName = static_cast<CCLabelTTF*>(pChild);
    }
    ASSERT_NE(pName, nullptr);
    EXPECT_STREQ(pName->getString(), "Iron Sword");
    // 40 is the middle of the 80-point width, and the negative y puts the name below the icon's
    // bottom edge.
    EXPECT_EQ(pName->getPosition(), CCPoint(40, -32));
}

TEST_F(GoodsIconTest, BackpackCellShowsTheGoodsOfItsGrid)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getCurrentPackage();
    // The goods takes grid 1 behind a filler that then leaves.
    Goods* pFiller = item(21001, 1);
    pFiller->setId(1);
    pPackage->addGoods(pFiller);
    Goods* pShown = item(21001, 4);
    pShown->setId(2);
    pPackage->addGoods(pShown);
    // The filler took grid 0 and pushed the second stack to grid 1. Removing it empties grid 0
    // without moving the other stack, which leaves an empty grid ahead of a filled one.
    pPackage->removeGoods(pFiller);
    pPackage->getGridByIndex(1)->setIsSelected(true);

    GoodsCell* pCell = GoodsCell::create();
    EXPECT_EQ(pCell->getContentSize(), CCSize(84, 84));
    // -1 is no grid at all, 0 is the one the filler left, and 7 holds nothing. The cell shows no
    // icon for them but still remembers the index it was given.
    for (int nIndex : {-1, 0, 7}) {
        SCOPED_TRACE(nIndex);
        pCell->setCellIndex(nIndex);
        EXPECT_EQ(pCell->getGoodsIcon(), nullptr);
        EXPECT_EQ(pCell->getContainer()->getChildrenCount(), 0u);
        EXPECT_EQ(pCell->getCellIndex(), nIndex);
    }
    pCell->setCellIndex(1);
    ASSERT_NE(pCell->getGoodsIcon(), nullptr);
    EXPECT_EQ(pCell->getGoodsIcon()->getGoodsIndex(), 1);
    // The cell sets an anchor of its own here, in place of the centre that a plain goods icon
    // uses.
    EXPECT_EQ(pCell->getGoodsIcon()->getAnchorPoint(), CCPoint(0.42f, 0.5f));
    EXPECT_EQ(labelText(pCell->getGoodsIcon()->getCountLabel()), "4");
    EXPECT_EQ(pCell->getContainer()->getPosition(), CCPoint(42, 42));
    // Rebuilt on every call.
    GoodsIcon* pFirst = pCell->getGoodsIcon();
    // Even an unchanged index builds a new icon. The container must still hold one child, so the
    // old icon has to be taken out. pFirst is only compared by address afterwards, not read.
    pCell->setCellIndex(1);
    EXPECT_NE(pCell->getGoodsIcon(), pFirst);
    EXPECT_EQ(pCell->getContainer()->getChildrenCount(), 1u);
}

TEST_F(GoodsIconTest, ResourceIconShrinksACountWiderThanItsPicture)
{
    FightProtocol::RewardVO reward;
    reward.rewardType = 3;
    reward.count = 123456;
    ResourcesIcon* pIcon = ResourcesIcon::create(&reward);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_NE(pIcon->getImage()->getTextureFilePath().find("android/goods/item/crystal.png"), std::string::npos);
    EXPECT_EQ(pIcon->getContentSize(), CCSize(64, 64));
    // The text stays whole and only the label's scale changes. Six digits take 6 * 14 = 84 points,
    // 20 more than the picture, so the scale is 0.5875 and the drawn width about 49.
    EXPECT_EQ(labelText(pIcon->getCountLabel()), "123456");
    // Six 14-point digits over a 64-point picture: 1 - 20 / 64 - 0.1.
    EXPECT_FLOAT_EQ(pIcon->getCountLabel()->getScale(), 1 - 20.0f / 64 - 0.1f);

    // Two digits take 28 points, well inside 64, so the label keeps its full scale.
    reward.count = 80;
    ResourcesIcon* pNarrow = ResourcesIcon::create(&reward);
    EXPECT_FLOAT_EQ(pNarrow->getCountLabel()->getScale(), 1);

    for (int nKind : {2, 4, 6, 8, 9, 16}) EXPECT_STRNE(ResourcesIcon::imageOfKind(nKind), "");
    // An unknown kind still yields an icon, but one of zero size, and leaves a log line. Callers
    // cannot detect it by testing for null.
    ResourcesIcon* pUnknown = ResourcesIcon::create(11);
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_EQ(pUnknown->getContentSize(), CCSizeZero);
    EXPECT_TRUE(m_harness.captureLog().contains("reward kind 11 has no picture"));
}

}  // namespace
