/*
 * Opens the shipped files below kRoot and reports each expected name, sheet, frame, text key or
 * data row that is absent. One test walks a table of layouts; the other covers armatures, sprite
 * sheets, language texts and configuration rows. JSON files are parsed and read by field, while
 * plist and XML files are searched as plain text for a whole key element. Most checks are
 * expectations, so one run can list several absent items.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// The goods pop-up's use board and the enhancement window read these from the shipped resources: every
// widget, action, picture, text and row the code looks up.
namespace {

using shippedresources::kRoot;
using shippedresources::namesIn;
using shippedresources::parse;
using shippedresources::readText;

TEST(EquipCtrlResources, LayoutsCarryEveryWidgetAndActionTheCodeLooksUp)
{
    const struct
    {
        // Path below android/ui, without the extension.
        const char* pszLayout;
        // Names are checked for presence only; where a widget sits in the tree, or whether its
        // name occurs twice, makes no difference. When code starts to look up another widget, its
        // name belongs in this list. An empty list still has the layout file and its sheets
        // checked.
        std::vector<std::string> names;
    } layouts[] = {
        {"BackPackBoard/UseItemGroupBoard",
         {"sell_box", "icon_name", "txt_input", "item_icon", "btn_less", "btn_more", "btn_max", "btn_use"}},
        {"EquipCtrl/EquipCtrlMainView",
         {"Animation0", "Animation1", "tab_upgrade", "tab_transfer", "tab_smelt", "tab_refine", "lb_upgrade",
          "lb_transfer", "lb_smelt", "lb_refine", "box_upgrade", "box_transfer", "box_smelt", "box_refine",
          "box_equip_respanel", "btn_quest"}},
        {"EquipCtrl/EquipCtrlRuleRemark", {"lb_rule_title", "box_content", "box_desc"}},
        {"EquipCtrl/UpgradeBlessValueResetTips",
         {"box_close_tip", "box_tips_content", "cb_no_tips", "btn_quit", "btn_close_cancel"}},
        {"EquipCtrl/FormatCanUpTips",
         {"box_close_tip", "box_tips_content", "Label_formatnum", "cb_no_tips", "btn_back", "btn_close_continue"}},
        {"EquipCtrl/EquipCtrlTableCellComp",
         {"img_select_light", "img_bg_dark", "box_goodsicon", "box_pet_head", "lb_equip_name", "lb_upgrade_level"}},
        {"EquipCtrl/EquipCtrlUpgradeComp",
         {"box_equip_table", "box_equip_table_empty", "lb_tips_num", "box_upgrade_detail", "box_goodsicon", "box_goodsicon_empty", "box_cost_1", "box_cost_2", "box_property_bar_1", "box_property_bar_2", "box_property_bar_3", "box_property_bar_4", "img_next_starlevel", "img_select_light", "lb_equip_name", "lb_level_cur", "lb_nextlevel_value", "box_ani_frame", "box_success_word", "box_panel_content", "box_panel_empty", "box_show_cost", "box_hide_cost", "cb_upgrade_crystal", "box_bless_progress", "lb_bless_value", "btn_upgrade_auto",
          "btn_upgrade_once", "lb_level_max", "box_ani_bless", "box_img_max_level", "box_normal_level"}},
        {"EquipCtrl/EquipCtrlRefineComp", {"box_equip_table", "box_equip_table_empty", "lb_tips_num", "box_upgrade_detail", "box_goodsicon", "box_goodsicon_empty", "box_cost_1", "box_cost_2", "box_property_bar_1", "box_property_bar_2", "box_property_bar_3", "box_property_bar_4", "img_next_starlevel", "img_select_light", "lb_equip_name", "lb_level_cur", "lb_nextlevel_value", "box_ani_frame", "box_success_word", "box_panel_content", "box_panel_empty", "box_show_cost", "box_hide_cost", "lb_upgrade_tips", "btn_refine"}},
        {"EquipCtrl/EquipCtrlTransferComp",
         {"box_equip_table", "box_equip_table_empty", "lb_tips_num", "box_transfer_detail", "box_goodsicon_up", "box_goodsicon_empty_up", "box_goodsicon_down",
          "box_goodsicon_down_empty", "box_cost_1", "box_cost_2", "lb_transfer_tips", "box_property_bar_1",
          "box_property_bar_2", "box_property_bar_3", "box_property_bar_4", "img_next_starlevel",
          "img_select_light_up", "img_select_light_down", "lb_equip_name", "lb_level_cur", "lb_nextlevel_value",
          "lb_title_tips", "img_next_refinelevel", "lb_refine_curlevel", "lb_refine_nextlevel", "box_ani_move",
          "box_ani_up", "box_panel_content", "box_panel_empty", "box_show_cost", "box_hide_cost",
          "box_transfer_name", "box_transfer_name_empty", "btn_transfer"}},
        {"EquipCtrl/EquipCtrlSmeltComp",
         {"box_equip_table", "box_equip_table_empty", "lb_tips_num", "box_goodsicon", "box_goodsicon_empty", "box_equip_select_1", "box_equip_select_2",
          "box_equip_select_3", "box_equip_select_4", "box_equip_select_5", "box_equip_select_6",
          "lb_smelt_desc_tips", "box_ani_frame", "box_ani_ring", "box_btn_select", "box_btn_smelt",
          "btn_one_key_select", "btn_smelt"}},
        {"GoodsInfoNode/GoodsInfoComponent", {}},
    };
    for (const auto& layout : layouts) {
        // For example, "EquipCtrl/EquipCtrlRuleRemark" becomes
        // android/ui/EquipCtrl/EquipCtrlRuleRemark.ExportJson below kRoot.
        const std::filesystem::path path = kRoot / "android/ui" / (std::string(layout.pszLayout) + ".ExportJson");
        // Stops the whole test, because the checks below need the file's content; layouts further
        // down the table are then not examined in that run.
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        const CSJson::Value document = parse(path);
        // Collected once per layout, so each lookup below is a set search and not another walk
        // through the document.
        const std::set<std::string> names = namesIn(document);
        for (const std::string& name : layout.names) EXPECT_TRUE(names.count(name)) << layout.pszLayout << " lacks " << name;
        // Every sheet a layout names is shipped beside it.
        const CSJson::Value& sheets = document["textures"];
        // A layout without a textures array has size 0 here and passes with no sheet checked.
        for (CSJson::Value::UInt i = 0; i < sheets.size(); ++i) {
            // Sheet names are relative to the layout's own folder, not to android/ui.
            const std::filesystem::path sheet = path.parent_path() / sheets[i].asString();
            EXPECT_TRUE(std::filesystem::is_regular_file(sheet)) << layout.pszLayout << " names " << sheet;
        }
    }
}

TEST(EquipCtrlResources, ArmaturesFramesTextsAndRowsAreShipped)
{
    for (const char* pszName : {"strengthening_experience", "Strengthen_success", "successful_word", "inheritance_stars",
                                "Put_skills", "successful_Magic", "refining_word"}) {
        const std::filesystem::path path = kRoot / "android/animation/equip" / (std::string(pszName) + ".ExportJson");
        const CSJson::Value armature = parse(path);
        // The armature's inner name must equal its file name, so renaming just one of the two
        // fails here. The u suffix picks the array index; a plain 0 is also a null pointer
        // constant and could match the lookup by name.
        EXPECT_EQ(armature["armature_data"][0u]["name"].asString(), pszName) << path;
        // At least one movement must exist, or the armature would have nothing to play.
        EXPECT_GE(armature["animation_data"][0u]["mov_data"].size(), 1u) << path;
        // The sheet adds a 0 to the name: "successful_word" needs successful_word0.plist and
        // successful_word0.png.
        EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / (std::string(pszName) + "0.plist"))) << pszName;
        EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / (std::string(pszName) + "0.png"))) << pszName;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/Common/EquipCtrlTitle.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/GoodsInfoNode/GoodsInfoNode0.plist"));
    // The attribute rows' arrow and icons, and the bless bar.
    const std::string strEquipSheet = readText(kRoot / "android/ui/EquipCtrl/EquipCtrl0.plist");
    // Two fixed frames, to which the loop below adds the icon of each attribute row. A new row in
    // the attribute data therefore also needs its icon in this sheet.
    std::vector<std::string> frames = {"value_up.png", "progress_golden.png"};
    const CSJson::Value attributes = parse(kRoot / "data/AttrDescription.json");
    // The icon text is used unchanged as the frame name, so it must carry the same extension as
    // the key in the sheet.
    for (CSJson::Value::UInt i = 0; i < attributes.size(); ++i) frames.push_back(attributes[i]["icon"].asString());
    for (const std::string& frame : frames)
        EXPECT_NE(strEquipSheet.find("<key>" + frame + "</key>"), std::string::npos) << frame;
    // The tab pictures are looked up in the common widget sheet, not in the window's own.
    const std::string strWidgets = readText(kRoot / "android/ui/Common/Widgets0.plist");
    for (const char* pszFrame : {"tab_select.png", "tab_default.png"})
        EXPECT_NE(strWidgets.find("<key>" + std::string(pszFrame) + "</key>"), std::string::npos) << pszFrame;

    // The search includes both key tags, so a longer key that merely contains the wanted one does
    // not count. Only the key's presence is checked, not the text stored under it.
    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey : {"20_equipCtrlUpgradeMax", "20_equipCtrlUpgradeNormal", "20_equipCtrlUpgradeNone",
                               "20_equipCtrlZeroRefineLevelStr", "20_equipCtrlRefineLevelStr",
                               "20_equipCtrlBlessResetTips", "20_equipCtrlLevelLimit", "20_equipCtrlUpgradeAuto",
                               "20_equipCtrlUpgradeStop", "20_equipCtrlStrenLackStoneTips",
                               "20_equipCtrlStrenSelectCrystalTips", "20_selectEquipNoneTips",
                               "20_equipCtrlTransferUpTitle", "20_equipCtrlTransferDownTitle",
                               "20_equipCtrlTransferCommonTips", "20_equipCtrlTransferDownTips",
                               "20_equipCtrlTransferUpTips", "20_equipCtrlTransferWishTips", "20_equipCtrlSmeltTipsNum",
                               "20_equipCtrlSmeltWishTips", "20_equipCtrlRefineLevelLimitTips",
                               "20_equipCtrlRefineNormalTips", "0_AlertCancel", "0_AlertConfirm"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;

    const CSJson::Value rules = parse(kRoot / "data/RuleRemarkConfig.json");
    // Each of the rules 1 to 4 needs a row whose title and description are both filled in.
    for (int nRule = 1; nRule <= 4; ++nRule) {
        // Reset for each rule, so a row found for one cannot satisfy the next.
        bool bFound = false;
        // The result is accumulated with "or", so row order does not matter and a later row cannot
        // undo a match. A row with the right id but an empty title or description does not count.
        for (CSJson::Value::UInt i = 0; i < rules.size(); ++i)
            bFound = bFound || (rules[i]["id"].asInt() == nRule && !rules[i]["remarkTitle"].asString().empty() &&
                                !rules[i]["description"].asString().empty());
        EXPECT_TRUE(bFound) << "rule " << nRule;
    }
    const CSJson::Value formulas = parse(kRoot / "data/FormulaConfig.json");
    bool bLimit = false;
    // Only the presence of the row is checked; its formula is not evaluated.
    for (CSJson::Value::UInt i = 0; i < formulas.size(); ++i) bLimit = bLimit || formulas[i]["id"].asInt() == 10027;
    EXPECT_TRUE(bLimit) << "formula 10027, the most items used at once";
}

}  // namespace
