// Every layout of the stage screens and the story dialogues loads with the widgets and actions the code
// looks up.

#include "ChallengeWorld.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"

USING_NS_CC;

namespace {

// Adds nothing to ChallengeWorld; the derived name gives these tests their own suite on the
// started world.
class ChallengeLayoutsTest : public ChallengeWorld
{
};

TEST_F(ChallengeLayoutsTest, EveryLayoutHasTheWidgetsAndActionsTheScreensUse)
{
    const struct
    {
        // Path without its extension, which the loop appends.
        const char* m_pszLayout;
        // Lookup keys, compared letter by letter, case included (Label_TItle, lb_pecent); a name
        // changed in a layout or in a screen has to change here too.
        std::vector<const char*> m_widgets;
        // Filled for the story line alone, whose figure enters from the left or the right.
        std::vector<const char*> m_actions;
    } layouts[] = {
        {"Map/SiteInfoPanel",
         {"box_stars", "box_desc", "box_drop_item", "lb_tili_cost_num", "lb_fight_count_left", "lb_site_name",
          "lb_ticket_count", "lb_enemy_power", "lb_my_power", "btn_sweep_ten", "btn_fight", "btn_buy_count",
          "btn_sweep_once", "btn_sweep_once_alone", "Button_strategy", "Button_help", "box_sweep_show", "box_sweep_hide",
          "box_btn_buy_show", "box_btn_buy_hide", "box_sweep_once", "box_sweep_ten", "img_drop_item_1", "img_drop_item_2",
          "img_drop_item_3", "img_drop_item_4", "img_drop_item_5", "img_star_1", "img_star_2", "img_star_3"},
         {}},
        {"Map/SiteInfoPanelHelp", {"Label_rule_name", "box_content", "work_position"}, {}},
        {"Map/ChallengeSite", {"img_num_stick", "lb_num_chapter", "lb_num_site", "box_res_challenge", "box_content_parent"}, {}},
        {"Map/SweepResult", {"box_sweep_scroll", "lb_title_sweep", "box_res_sweep", "box_sweep_content"}, {}},
        {"Map/SweepLight", {"box_finish", "img_finish_light", "img_finish_content"}, {}},
        {"Map/BuyExtraCountBoard", {"lb_crystal_count", "lb_reset_count", "btn_cancel", "btn_confirm"}, {}},
        {"Map/StrategyView", {"Panel_Table", "Panel_2"}, {}},
        {"Map/StrategyItem", {"Label_TItle", "Label_Name", "Label_Level", "Label_capacity", "Button_Replay", "box_content", "box_none"}, {}},
        {"Map/SweepTipsBoard", {"box_three_star", "box_vip_ten_0", "btn_confirm_0", "btn_confirm_1", "btn_goto_vip"}, {}},
        {"Map/AreaStarRewardBar",
         {"panel", "progress", "brlight_one", "brlight_two", "brlight_third", "chest_one", "chest_two", "chest_third",
          "chest_one_open", "chest_two_open", "chest_third_open"},
         {}},
        {"Map/RewardsProgressBar", {"lb_pecent"}, {}},
        {"GuiderDialogue/Dialogue", {"Button_Skip"}, {}},
        {"GuiderDialogue/GuiderDialogue", {"shangdian", "Label_Name", "Image_3", "Label_5"}, {"MoveFromLeft", "MoveFromRight"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.m_pszLayout);
        CCWidgetLayer* pLayer = CCWidgetLayer::create((std::string(layout.m_pszLayout) + ejExtension).c_str());
        // Asserted, because the lookups below need a root to search; a layout that fails to load
        // ends the test, and the rows after it are not looked at.
        ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
        // Expected, not asserted, so one run reports every missing name of the layout.
        for (const char* pszName : layout.m_widgets) EXPECT_NE(pLayer->getChildUIWidgetByName(pszName), nullptr) << pszName;
        for (const char* pszAction : layout.m_actions) EXPECT_NE(pLayer->getActionByName(pszAction), nullptr) << pszAction;
    }
    // Read once after the loop: the log was cleared when the world was built, so a lookup
    // complaint from one of the layouts above is still in it.
    EXPECT_FALSE(logged("is not exist"));
}

}  // namespace
