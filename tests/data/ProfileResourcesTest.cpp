/*
 * Checks the shipped resource tree for what the profile pages use: widgets in two layouts, text
 * keys, title pictures, the head picture named by each row of the star table, and one scene file.
 * Layouts go through expectWidgets, while the rest are searched as text or tested as files under
 * kRoot. The checks are non-fatal, so one run lists every item that is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// Another player's profile reads these from the shipped resources: a missing one shows the player a hole.
namespace {

using namespace shippedresources;

// The names are gathered once into a set, so each widget costs one look-up; neither its type nor
// its place in the layout is checked.
void expectWidgets(const char* pszLayout, const std::vector<std::string>& widgets)
{
    const std::set<std::string> names = namesIn(parse(kRoot / "android/ui" / pszLayout));
    for (const std::string& widget : widgets) EXPECT_TRUE(names.count(widget)) << pszLayout << " lacks " << widget;
}

TEST(ProfileResources, TheLayoutsCarryEveryWidgetThePagesBind)
{
    std::vector<std::string> profile = {"txtName",   "loadingbarExp",     "labelExp",       "fightValue",
                                        "monthCard", "labelLevel",        "label_vip",      "res_bar",
                                        "iconHead",  "box_friend_detail", "box_add_friend", "btn_detail",
                                        "btn_detail_other", "btn_msg", "btn_msg_board_detail", "btn_msg_board_add",
                                        "btn_add_friend"};
    // The model boxes are numbered from 1, so this adds box_model1 to box_model5.
    for (int n = 1; n <= 5; ++n) profile.push_back("box_model" + std::to_string(n));
    expectWidgets("OtherPlayer/OtherMainUI.ExportJson", profile);
    expectWidgets("OtherPlayer/OtherPlayerDetail.ExportJson",
                  {"box_touch_check", "lb_target_name", "tab_all", "tab_defence", "tab_attack", "tab_assist",
                   "tab_pet_all_text", "tab_pet_defence_text", "tab_pet_attack_text", "tab_pet_assist_text",
                   "table_panel", "Box_Panel_Info", "bind_board_role_attr_#1", "Panel_LiveBar", "Panel_OutputBar",
                   "Panel_AssistBar", "Label_PlayerDesc", "Panel_SkillList", "Panel_skillDetail", "box_skill_name",
                   "Panel_PlayerDesc", "lb_hp_growup", "lb_def_growup_next"});
}

TEST(ProfileResources, TextsTitlesAndTheSampleKingsHeadsAreShipped)
{
    // Searched as raw text with both tags around the key, so a longer key that merely contains
    // this one does not count.
    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey : {"tab_pet_all_text", "tab_pet_defence_text", "tab_pet_attack_text", "tab_pet_assist_text",
                               "3_msgSelfEmptyDesc", "3_msgOtherEmptyDesc"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;
    for (const char* pszTitle : {"ViewOtherTitle", "OtherDetailTitle"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/Common" / (std::string(pszTitle) + ".png")))
            << pszTitle;
    // Every star of every king has its head picture.
    const CSJson::Value stars = parse(kRoot / "data/MstKingStarConfig.json");
    for (CSJson::Value::UInt i = 0; i < stars.size(); ++i) {
        // The table holds the bare picture name, so a head of "a" stands for
        // android/ui/head/a.png.
        const std::string strHead = "android/ui/head/" + stars[i]["head"].asString() + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / strHead)) << strHead;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/scene/10000/bg.plist"));
}

}  // namespace
