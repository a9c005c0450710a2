// Money bars over the common sheet's icons, and the resource box components.

#include "Common/Common.h"
#include "FigureWorld.h"
#include "GameUI/Component/MoneyBar.h"
#include "GameUI/Component/ResInfoBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILayout.h"

#include <gtest/gtest.h>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class MoneyBarTest : public ::testing::Test
{
protected:
    // The bars look their icons up by frame name, so the sheet has to be loaded before one is
    // created. The body runs after m_world is built, when the resource root is already set.
    MoneyBarTest() : m_world(m_harness)
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + "Common/Common0.plist").c_str());
    }

    cocos2d::testing::Harness m_harness;
    FigureWorld m_world;
};

TEST_F(MoneyBarTest, IconByTypeAndTheAmountBesideIt)
{
    struct Case
    {
        int nType;
        const char* pszIcon;
    };
    // Several types share a picture: 1, 2 and 17 all show the small gold icon, so the type can't
    // be told back from the icon.
    for (const Case& c : {Case{0, "icon_sweep_ticket.png"}, Case{1, "icon_res_gold_small.png"},
                          Case{2, "icon_res_gold_small.png"}, Case{3, "icon_res_crystal_small.png"},
                          Case{4, "icon_exp.png"}, Case{6, "icon_res_honor_small.png"}, Case{8, "icon_gold_small.png"},
                          Case{9, "icon_res_tili_small.png"}, Case{11, "icon_res_zhyi_small.png"},
                          Case{15, "icon_res_soul_small.png"}, Case{16, "icon_res_iron_small.png"},
                          Case{17, "icon_res_gold_small.png"}}) {
        MoneyBar* pBar = MoneyBar::create(c.nType, 5, ccWHITE);
        ASSERT_NE(pBar, nullptr);
        ASSERT_NE(pBar->getIcon(), nullptr) << c.nType;
        EXPECT_EQ(pBar->getIcon()->getFrameName(), c.pszIcon) << c.nType;
    }

    MoneyBar* pBar = MoneyBar::create(3, 1250, ccc3(255, 0, 0));
    EXPECT_STREQ(pBar->getLabel()->getString(), "1250");
    EXPECT_EQ(pBar->getLabel()->getColor().r, 255);
    EXPECT_EQ(pBar->getLabel()->getFontSize(), 22);
    // Icon 32 wide, 8 apart, "1250" in size 22 is 44 wide.
    EXPECT_FLOAT_EQ(pBar->getContentSize().width, 84);
    // Anchored at its middle, the bar stays centred on its position when the amount changes its
    // width.
    EXPECT_FLOAT_EQ(pBar->getAnchorPoint().x, 0.5f);
    pBar->setNumber(0);
    EXPECT_STREQ(pBar->getLabel()->getString(), "0");
    // setNumber lays the bar out again: 32 for the icon, 8 for the gap and 11 for a single digit
    // make 51.
    EXPECT_FLOAT_EQ(pBar->getContentSize().width, 51);

    // With type 0, ids 10005 and 10010 bring icons of their own. Id 21003 shows the sweep ticket
    // with type 0, but the crystal with type 3.
    EXPECT_EQ(MoneyBar::createWithBaesdID(10005, 0, 1, ccWHITE)->getIcon()->getFrameName(), "icon_res_jade_small.png");
    EXPECT_EQ(MoneyBar::createWithBaesdID(10010, 0, 1, ccWHITE)->getIcon()->getFrameName(), "key_icon.png");
    EXPECT_EQ(MoneyBar::createWithBaesdID(21003, 0, 1, ccWHITE)->getIcon()->getFrameName(), "icon_sweep_ticket.png");
    EXPECT_EQ(MoneyBar::createWithBaesdID(21003, 3, 1, ccWHITE)->getIcon()->getFrameName(),
              "icon_res_crystal_small.png");
}

TEST_F(MoneyBarTest, MissingIconStillShowsTheAmount)
{
    // The frame cache is shared by the whole process, so this removal outlasts the test; the
    // fixture's constructor asks for the sheet again each time.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile((uiPath + "Common/Common0.plist").c_str());
    MoneyBar* pBar = MoneyBar::create(3, 7, ccWHITE);
    ASSERT_NE(pBar, nullptr);
    // Code that uses getIcon has to allow for null, since a missing frame doesn't make create
    // fail.
    EXPECT_EQ(pBar->getIcon(), nullptr);
    EXPECT_STREQ(pBar->getLabel()->getString(), "7");
    EXPECT_TRUE(m_harness.captureLog().contains("icon_res_crystal_small.png is not loaded"));
}

TEST_F(MoneyBarTest, ResourceBoxesFindTheirLabels)
{
    for (bool bCrystal : {false, true}) {
        Layout* pBox = Layout::create();
        Label* pLabel = Label::create();
        // The box finds its label by this exact name, so the spelling must match the one the
        // component looks for.
        pLabel->setName(bCrystal ? "crstal_num" : "lb_num");
        pBox->addChild(pLabel);
        Button* pAdd = Button::create();
        pAdd->setName(bCrystal ? "btn_addCrystal" : "btn_add");
        pBox->addChild(pAdd);
        CCWidgetLayer* pLayer = bCrystal ? ResCrystalBar::componentFactory("res_crystal_box")
                                         : ResInfoBar::componentFactory("res_info_box");
        // The children are added before this call, so the component has them to find when it is
        // attached.
        pLayer->attachToWidget(pBox);
        EXPECT_EQ(static_cast<ResInfoBar*>(pLayer)->getUILabel(), pLabel) << bCrystal;
        pLayer->onUIButton(pAdd);
    }
    // Both passes press their add button, but only one of the two components writes this message.
    EXPECT_EQ(m_harness.captureLog().count("reqAdd crystal~~"), 1);
}

}  // namespace
