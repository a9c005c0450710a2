// Goods card heads: the composed equipment name, the type lines and the arrows against the compared
// worn piece, the worn mark, and the count of a goods shown only for display.

#include "Common/Singleton.h"
#include "GameCache/GUIFileCache.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/GoodsInfo/GoodsInfoHeadNode.h"
#include "GameUI/GoodsInfo/GoodsInfoTypeWidgets.h"
#include "GoodsCardWorld.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UIWidget.h"
#include "support/NodeText.h"

#include <gtest/gtest.h>

#include <string>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using testsupport::rgbText;

// The type widget hung in the head's type box.
template <class T>
T* typeWidgetOf(GoodsInfoHeadNodeBase* pHead)
{
    // The child widgets are searched first. The cast picks the wanted class among whatever else
    // hangs in the box.
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pHead->getTypeBox()->getChildren(), pChild)
    {
        if (T* pWidget = dynamic_cast<T*>(pChild)) return pWidget;
    }
    // A widget keeps plain nodes added to it in a list apart from its child widgets, so a miss in
    // the first loop does not yet mean that the type widget is absent.
    CCARRAY_FOREACH(pHead->getTypeBox()->getNodes(), pChild)
    {
        if (T* pWidget = dynamic_cast<T*>(pChild)) return pWidget;
    }
    // Null when neither list holds a T; the tests assert on it before reading any label.
    return nullptr;
}

class GoodsCardHeadTest : public ::testing::Test
{
protected:
    GoodsCardHeadTest() : m_world(m_harness) {}

    // Makes a new head on each call and fills it before it joins the scene. The root keeps it
    // alive, so earlier heads remain valid while a test builds more.
    EquipInfoHeadNode* equipHead(EquipMo* pEquip)
    {
        EquipInfoHeadNode* pHead = EquipInfoHeadNode::create();
        pHead->setGoodsInfo(pEquip);
        m_world.getRoot()->addChild(pHead);
        return pHead;
    }

    // Has to precede m_world, whose construction takes the harness.
    cocos2d::testing::Harness m_harness;
    GoodsCardWorld m_world;
};

struct NameRow
{
    int nStar;
    int nRefine;
    bool bStarMax;
    const char* pszName;
};

TEST_F(GoodsCardHeadTest, TheEquipmentNameCarriesRefineStarAndMaximumInThatOrder)
{
    // Each part appears only when it applies: refine 0 and star 0 leave nothing behind. With star
    // 5, refine 2 and the maximum reached, the name grows to "Iron Sword", "(Refine 2)", "+5" and
    // " (max)".
    const NameRow rows[] = {
        {0, 0, false, "Iron Sword"},
        {5, 2, true, "Iron Sword(Refine 2)+5 (max)"},
        {3, 0, false, "Iron Sword+3"},
        {0, 1, false, "Iron Sword(Refine 1)"},
    };
    for (const NameRow& row : rows) {
        // Set before the head is built, since the name is composed while the goods is being set.
        m_world.host().starMax = row.bStarMax;
        EquipInfoHeadNode* pHead = equipHead(GoodsCardWorld::equip(30001, row.nStar, row.nRefine));
        EXPECT_STREQ(pHead->getNameLabel()->getStringValue(), row.pszName);
        EXPECT_EQ(rgbText(pHead->getNameLabel()->getColor()), "217,217,217");
    }
    // Another piece has another name colour, while star and refine level left the colour unchanged
    // in all the rows above.
    EXPECT_EQ(rgbText(equipHead(GoodsCardWorld::equip(30003, 0, 0))->getNameLabel()->getColor()), "51,153,204");
}

// A null frame goes with a hidden arrow, whose picture is then not checked.
struct ArrowRow
{
    int nCmpPower;
    int nPower;
    bool bShown;
    const char* pszFrame;
};

TEST_F(GoodsCardHeadTest, ThePowerArrowComparesWithTheWornPieceOnly)
{
    // A compared power of 0 means there is nothing to compare with, so no arrow appears although
    // 500 is more than 0. Equal powers show none either. Against 400 the piece is stronger and the
    // arrow points up; against 600 it points down.
    const ArrowRow rows[] = {
        {0, 500, false, nullptr},
        {500, 500, false, nullptr},
        {400, 500, true, "value_up.png"},
        {600, 500, true, "value_down.png"},
    };
    for (const ArrowRow& row : rows) {
        SCOPED_TRACE(row.nCmpPower);
        m_world.host().cmpPower = row.nCmpPower;
        EquipMo* pEquip = GoodsCardWorld::equip(30001, 0, 0);
        // The power has to be on the piece before equipHead, which reads it into the label and the
        // arrow.
        pEquip->setFightCapacity(row.nPower);
        EquipInfoTypeWidget* pType = typeWidgetOf<EquipInfoTypeWidget>(equipHead(pEquip));
        ASSERT_NE(pType, nullptr);
        EXPECT_STREQ(pType->getPowerLabel()->getStringValue(), "500");
        EXPECT_EQ(pType->getStateImage()->isVisible(), row.bShown);
        if (row.pszFrame) {
            EXPECT_EQ(pType->getStateImage()->getTextureName(), row.pszFrame);
        }
    }
}

TEST_F(GoodsCardHeadTest, TheEquipmentTypeLines)
{
    m_world.host().levelFits = false;
    EquipInfoTypeWidget* pType = typeWidgetOf<EquipInfoTypeWidget>(equipHead(GoodsCardWorld::equip(30002, 0, 0)));
    ASSERT_NE(pType, nullptr);
    EXPECT_STREQ(pType->getTypeLabel()->getStringValue(), "Type 2");
    EXPECT_STREQ(pType->getLevelLabel()->getStringValue(), "1");
    EXPECT_EQ(rgbText(pType->getLevelLabel()->getColor()), "229,70,70");
    EXPECT_STREQ(pType->getStarlevelMaxLabel()->getStringValue(), "10");

    // A new head is built for the second answer, because the level's colour is chosen when the
    // head is filled.
    m_world.host().levelFits = true;
    pType = typeWidgetOf<EquipInfoTypeWidget>(equipHead(GoodsCardWorld::equip(30002, 0, 0)));
    EXPECT_EQ(rgbText(pType->getLevelLabel()->getColor()), "229,200,160");
}

TEST_F(GoodsCardHeadTest, OnlyAWornPieceShowsTheWornMark)
{
    EquipMo* pWorn = GoodsCardWorld::equip(30001, 0, 0);
    // Any piece from the world starts without this id, and setting one is what makes it count as
    // worn.
    pWorn->setDeressingId(3);
    EXPECT_TRUE(equipHead(pWorn)->getWornMark()->isVisible());
    EXPECT_FALSE(equipHead(GoodsCardWorld::equip(30001, 0, 0))->getWornMark()->isVisible());
    ItemInfoHeadNode* pItem = ItemInfoHeadNode::create();
    pItem->setGoodsInfo(GoodsCardWorld::item(21001, 2));
    EXPECT_FALSE(pItem->getWornMark()->isVisible());
}

TEST_F(GoodsCardHeadTest, AnItemHeadShowsTypeLevelAndCountAndTheDisplayCountFromTheBackpack)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(0);
    int nId = 0;
    // Two stacks of 23001, 4 and 3, are there to be added up. The 9 of 21001 must not enter that
    // sum. Each stack gets an id of its own, 1 to 3.
    for (ItemMo* pItem : {GoodsCardWorld::item(23001, 4), GoodsCardWorld::item(23001, 3), GoodsCardWorld::item(21001, 9)}) {
        pItem->setId(++nId);
        pMain->addGoods(pItem);
    }

    struct Row
    {
        int nBaseId;
        int nCount;
        const char* pszType;
        const char* pszLevel;
        const char* pszCount;
    };
    // A count of 0 marks goods shown only for display, so the head counts what the backpack holds:
    // 4 + 3 = 7 for 23001, and 0 for 21002, which is not in it. A count of its own wins over the
    // backpack, as the 2 in the first row shows.
    const Row rows[] = {
        {23001, 2, "Scroll", "12", "2"},
        {23001, 0, "Scroll", "12", "7"},
        {21002, 0, "Material", "1", "0"},
        {20001, 5, "Soul stone", "1", "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nBaseId);
        ItemInfoHeadNode* pHead = ItemInfoHeadNode::create();
        pHead->setGoodsInfo(GoodsCardWorld::item(row.nBaseId, row.nCount));
        ItemInfoTypeWidget* pType = typeWidgetOf<ItemInfoTypeWidget>(pHead);
        ASSERT_NE(pType, nullptr);
        EXPECT_STREQ(pType->getTypeLabel()->getStringValue(), row.pszType);
        EXPECT_STREQ(pType->getLevelLabel()->getStringValue(), row.pszLevel);
        EXPECT_STREQ(pType->getCountLabel()->getStringValue(), row.pszCount);
        EXPECT_NE(pHead->getGoodsIcon(), nullptr);
        // The head's size is the same for all kinds of item listed above.
        EXPECT_EQ(pHead->getContentSize().width, 320);
        EXPECT_EQ(pHead->getContentSize().height, 155);
    }
}

TEST_F(GoodsCardHeadTest, APieceThatCannotBeStrengthenedSaysSo)
{
    // Only the record's flag decides: the sample rows can all be strengthened, so one is made here.
    CSJson::Value row;
    row["id"] = 39999;
    row["name"] = "Stick";
    // The maximum level of 10 is given as well, to show that the flag alone switches the text.
    row["strengthen"] = false;
    row["strengtheMaxLevel"] = 10;
    EquipVo* pVo = new EquipVo(row);
    EquipMo* pEquip = new EquipMo();
    pEquip->setGoodsVo(pVo);
    EquipInfoTypeWidget* pType = new EquipInfoTypeWidget();
    pType->init();
    pType->setEquipType(pEquip);
    EXPECT_STREQ(pType->getStarlevelMaxLabel()->getStringValue(), "Cannot be upgraded");
    // The three objects come from new and are in no pool, so each needs its own release. The check
    // above is an EXPECT and not an ASSERT, so a failure still reaches these lines.
    pType->release();
    pEquip->release();
    pVo->release();
}

TEST_F(GoodsCardHeadTest, AMissingTemplateIsLoggedAndTheHeadGoesOn)
{
    // Empties the template cache after the fixture has filled it, so the head finds no layout to
    // build from.
    Singleton<GuiFileCache>::instance()->removeAll();
    m_harness.captureLog().clear();
    EquipInfoHeadNode* pHead = equipHead(GoodsCardWorld::equip(30001, 0, 0));
    // Without a template there is no name label, and setGoodsInfo has to run to its end
    // regardless. The log names first the template and then the widget that could not be found in
    // it.
    EXPECT_EQ(pHead->getNameLabel(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("template 'goods_info_head' is not loaded"));
    EXPECT_TRUE(m_harness.captureLog().contains("pRootWidget 'lb_head_name' is NULL!"));
}

}  // namespace
