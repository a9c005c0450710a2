/*
 * Checks that names spelled out here exist in the shipped layouts, sprite sheets, text file and
 * skill table. Each test reads the files under kRoot and looks the names up, without building any
 * screen. The checks are EXPECTs, so one run reports all the missing names together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// The hero detail reads these from the shipped resources: a missing one shows the player a hole.
namespace {

using namespace shippedresources;

TEST(HeroDetailResources, TheLayoutCarriesEveryWidgetThePanelAndItsTabsBind)
{
    std::vector<std::string> widgets = {
        "bind_board_role_attr_#1", "Box_Panel_Atr", "Box_Panel_Info", "Box_Panel_Equip", "Box_Panel_Grow",
        "Box_Panel_Combination", "Box_Panel_Combination_None", "ImageView_TabRoleAtr", "ImageView_TabRoleInfo",
        "ImageView_TabRoleEquip", "ImageView_Combination", "Label_RoleAtr", "Label_RoleInfo", "Label_RoleEquip",
        "Label_Combination", "Label_noEquipTip", "TeamPlayerRes", "Image_Guide", "btn_onekey_load",
        "btn_onekey_unload", "Panel_LiveBar", "Panel_OutputBar", "Panel_AssistBar", "Label_PlayerDesc",
        "Panel_SkillList", "Panel_skillDetail", "box_skill_name", "box_skill_name_normal",
        "box_skill_name_conactive", "lb_skill_name", "lb_skill_name_conactive", "lb_conactive", "Panel_PlayerDesc",
        "lb_hp_growup", "lb_atk_growup", "lb_def_growup", "lb_hp_growup_next", "lb_atk_growup_next",
        "lb_def_growup_next", "ImageView_phyAtt", "ImageView_magicAtt", "Label_Atr2008", "Label_Atr2006"};
    // These labels differ only in their number, so 2001 adds "Label_Atr2001" to the list before
    // the layout is searched.
    for (int nKey : {2001, 3002, 3004, 3000, 3001, 3006, 3007, 3012, 3013, 3008})
        widgets.push_back("Label_Atr" + std::to_string(nKey));
    const std::set<std::string> names = namesIn(parse(kRoot / "android/ui/Team/TeamPlayerPanel.ExportJson"));
    for (const std::string& widget : widgets) EXPECT_TRUE(names.count(widget)) << "TeamPlayerPanel lacks " << widget;
    // This name is looked up in a second layout, so it is kept out of the list above.
    EXPECT_TRUE(namesIn(parse(kRoot / "android/ui/BackPackBoard/BackPackComponent.ExportJson")).count("board_role_attr"));
}

TEST(HeroDetailResources, FramesTextsAndSkillRowsAreShipped)
{
    const std::string strSheets = allSheets();
    // Searching with the surrounding key tags makes the match exact: "big_tab_select.png" would
    // not pass for "tab_select.png".
    for (const char* pszFrame : {"progress_Green.png", "progress_Red.png", "progress_Blue.png", "skill_default.png",
                                 "bg_light_yellow.png", "tab_select.png", "tab_default.png"})
        EXPECT_NE(strSheets.find("<key>" + std::string(pszFrame) + "</key>"), std::string::npos) << pszFrame;
    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey : {"0_boxer", "0_archer", "0_necromancer"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;

    // Every icon kind, a skill with a condition, each with its icon and kind title.
    std::set<int> kinds;
    bool bCondition = false;
    const CSJson::Value skills = parse(kRoot / "data/SkillConfig.json");
    for (CSJson::Value::UInt i = 0; i < skills.size(); ++i) {
        kinds.insert(skills[i]["skillIconType"].asInt());
        // Stays true once a single row has a condition; the other rows may leave it empty.
        bCondition = bCondition || !skills[i]["conActive"].asString().empty();
        // The icon is checked for every row, so one with an empty skillIcon fails too: its path
        // would end in "/.png".
        const std::string strIcon = "android/ui/skillIcon/" + skills[i]["skillIcon"].asString() + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / strIcon)) << strIcon;
    }
    // Also catches an empty skill table, which would pass through the loop above without a single
    // check.
    for (int nKind = 0; nKind <= 5; ++nKind) EXPECT_TRUE(kinds.count(nKind)) << nKind;
    EXPECT_TRUE(bCondition);
}

}  // namespace
