/*
 * Checks that the names used by the team screens exist in the shipped layouts, sheets, files and
 * tables, and that the sample heroes are varied enough to show those screens fully. Layouts are
 * reduced to sets of widget names, sheets are searched as one text, and table rows are parsed or
 * asked for by a column's value. The tests keep no common state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// The team window, its hero list, the summon dialog and the new-pet board read these from the shipped
// resources.
namespace {

using namespace shippedresources;

TEST(TeamScreenResources, LayoutsCarryEveryWidgetTheScreensBind)
{
    const std::vector<std::string> list = {"all", "alive", "output", "assist", "all_text", "alive_text", "output_text",
                                           "assist_text", "table_view", "summon_res_panel", "summonCountLabel",
                                           "new_flag", "Image_Guide", "Image_GuideHead", "Animation0"};
    std::vector<std::string> cell = {"item_panel", "icon_btn", "role_name", "frame_mst", "frame_pet", "icon_gongji",
                                     "icon_tanke", "icon_fuzhu1", "Panel_1_0", "ImageNewIcon", "Panel_equip",
                                     "Panel_summon", "Panel_notSummon", "Panel_notObtain", "coin_price", "btn_summon",
                                     "progress_bar", "bar_label"};
    // Six equipment slots with three widgets each add 18 names; slot 0 gives equip_btn_0,
    // Label_equip_btn_0 and ImageView_equip_btn_0.
    for (int i = 0; i < 6; ++i) {
        const std::string strSlot = "equip_btn_" + std::to_string(i);
        for (const std::string& strName : {strSlot, "Label_" + strSlot, "ImageView_" + strSlot}) cell.push_back(strName);
    }
    const std::vector<std::string> dialog = {"Btn_cancel", "Btn_submit", "gold_num", "Panel_52"};
    const struct
    {
        const char* pszLayout;
        // Refers to the lists above without copying them, so they must live as long as this array.
        const std::vector<std::string>& widgets;
    } layouts[] = {{"android/ui/Team/NewTeam.ExportJson", list},
                   {"android/ui/Team/NewTeamItem.ExportJson", cell},
                   {"android/ui/Team/SummonDialog.ExportJson", dialog}};
    for (const auto& layout : layouts) {
        // Each layout is parsed once and its names kept, so looking up a widget costs no further
        // reading.
        const std::set<std::string> names = namesIn(parse(kRoot / layout.pszLayout));
        for (const std::string& widget : layout.widgets)
            EXPECT_TRUE(names.count(widget)) << layout.pszLayout << " lacks " << widget;
    }
}

TEST(TeamScreenResources, ArmaturesPicturesFramesTextsAndTipsAreShipped)
{
    for (const char* pszFile :
         {"android/animation/ui/team/summon_button.ExportJson", "android/animation/ui/skillButton/Put_skills.ExportJson",
          "android/animation/ui/skillButton/Skill_selected.ExportJson", "android/animation/equip/mirror.ExportJson",
          "android/animation/ui/upgrade_stars/upgrade_stars.ExportJson",
          "android/animation/ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson",
          "android/ui/Team/TeamSummon/pet_icon/pet_icon.ExportJson",
          "android/ui/Team/TeamSummon/pet_xingxing/pet_xingxing.ExportJson",
          "android/ui/Team/TeamSummon/pet_icon/guang.png", "android/ui/Team/TeamSummon/TeamSummon0.plist",
          "android/ui/Common/white_nums.png", "android/ui/Common/Teams.png", "android/ui/Common/TeamMessage.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / pszFile)) << pszFile;
    const std::string strSheets = allSheets();
    // The name is sought together with its key tags, so it must match a whole key and not a part
    // of a longer one.
    for (const char* pszFrame : {"grid_cover.png", "zitia.png", "position_bg.png", "bg_light_yellow.png",
                                 "tab_select.png", "tab_default.png"})
        EXPECT_NE(strSheets.find("<key>" + std::string(pszFrame) + "</key>"), std::string::npos) << pszFrame;
    EXPECT_NE(readText(kRoot / "data/usr/language.xml").find("<key>5_hasGotRole</key>"), std::string::npos);
    const CSJson::Value tips = parse(kRoot / "data/TipConfig.json");
    std::set<std::string> codes;
    for (CSJson::Value::UInt i = 0; i < tips.size(); ++i) {
        codes.insert(tips[i]["code"].asString());
        // This tip must hold the placeholder {a}, as a tip without it has no place for a value.
        // The check runs just when the row is found; the loop over the codes below makes a missing
        // row fail.
        if (tips[i]["code"].asString() == "10_3000") {
            EXPECT_NE(tips[i]["tips"].asString().find("{a}"), std::string::npos) << "the needed level's place";
        }
    }
    for (const char* pszCode : {"10_3000", "10_300", "10_0"}) EXPECT_TRUE(codes.count(pszCode)) << pszCode;
}

// The sample heroes cover every state of a list cell and every genre tab, each with its soul stone.
TEST(TeamScreenResources, TheSampleHeroesCoverEveryCellState)
{
    const CSJson::Value pets = parse(kRoot / "data/PetConfig.json");
    // Genres and bLocked are gathered over all heroes and judged after the loop, while the soul
    // stone is checked for each hero on its own.
    std::set<int> genres;
    bool bLocked = false;
    for (CSJson::Value::UInt i = 0; i < pets.size(); ++i) {
        genres.insert(pets[i]["genre"].asInt());
        // Turns true at the first hero that cannot be recruited and stays so; one such hero is
        // enough.
        bLocked = bLocked || !pets[i]["canRecruited"].asBool();
        EXPECT_TRUE(tableHasRow("ItemConfig", "id", pets[i]["soulStoneId"].asInt())) << pets[i]["id"].asInt();
        EXPECT_GT(pets[i]["soulStoneNum"].asInt(), 0) << pets[i]["id"].asInt();
    }
    // Compares the whole set: a genre without a hero fails, and so does a hero with a genre other
    // than 1, 2 or 3.
    EXPECT_EQ(genres, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(bLocked) << "a hero that cannot be recruited";
    // Hero 1 needs a row in both the king and the star table, and the quality table needs one for
    // quality 1.
    EXPECT_TRUE(tableHasRow("MstKingConfig", "id", 1));
    EXPECT_TRUE(tableHasRow("MstKingStarConfig", "heroId", 1));
    EXPECT_TRUE(tableHasRow("QualityConfig", "qualityIdentity", 1));
}

}  // namespace
