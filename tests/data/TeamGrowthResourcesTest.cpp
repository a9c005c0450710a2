/*
 * Checks the shipped layouts, sheets, pictures, texts and table rows against the names that the
 * growth screens need. Some names are written out here, while others are built from the shipped
 * tables themselves, such as a picture path made from an item's image. The tests share no state:
 * each parses the files it needs below kRoot and reports a missing name with EXPECT, so one run
 * lists many gaps at once. Where a table packs several values into one text, the loops here split
 * it by the separators '#', '|' and '_'.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// The soul-stone source dialog, the star-rise boards and the quality board read these from the shipped
// resources: a missing one shows the player a hole, not an error.
namespace {

using namespace shippedresources;

TEST(TeamGrowthResources, LayoutsCarryEveryWidgetTheBoardsBind)
{
    const std::vector<std::string> starWidgets = {"Label_Name", "Panel_star", "Image_formation", "Panel_Table",
                                                  "Panel_2"};
    // Starts as a copy, so a widget added to starWidgets is asked of both star boards, and the
    // four names below of the normal one alone.
    std::vector<std::string> normalStarWidgets = starWidgets;
    for (const char* pszName : {"Panel_Item", "Button_Upgrade", "Label_42", "Image_72"}) normalStarWidgets.push_back(pszName);
    std::vector<std::string> qualityWidgets = {
        "box_normal_quality", "box_max_quality", "img_max_title", "lb_name_max", "box_star_max", "img_pos_max",
        "box_attr_max", "lb_power_max", "img_normal_title", "lb_name_normal", "box_star_normal", "img_model_pos",
        "box_ani_model", "box_attr_list", "box_cost_items", "lb_power_normal", "Button_Upgrade"};
    // Four skill slots on each side add eight names, from box_skill_pos_max_0 to
    // box_skill_pos_normal_3.
    for (int i = 0; i < 4; ++i) {
        qualityWidgets.push_back("box_skill_pos_max_" + std::to_string(i));
        qualityWidgets.push_back("box_skill_pos_normal_" + std::to_string(i));
    }
    const struct
    {
        const char* pszLayout;
        // Holds a copy of the list, so the lists above must be complete before this array is
        // built.
        std::vector<std::string> widgets;
    } layouts[] = {
        {"android/ui/Team/Obtain.ExportJson",
         {"panel_bg", "head_name", "type_label", "stone_num", "head_icon", "table_view", "box_progress_bar",
          "Button_423"}},
        {"android/ui/Team/ObtainItem.ExportJson",
         {"stronghold_Name", "stronghold_Id", "close_label", "BtnGoOn", "box_btn_show", "box_btn_hide"}},
        {"android/ui/Team/UpgradeStarMax.ExportJson", starWidgets},
        {"android/ui/Team/UpgradeStarNormal.ExportJson", normalStarWidgets},
        {"android/ui/Team/UpgradeStarItem.ExportJson",
         {"Label_AttrName", "AtlasLabel_Base", "Label_Upgrade", "Image_Attr", "Panel_Upgrade"}},
        {"android/ui/Team/UpgradeQuality.ExportJson", qualityWidgets},
    };
    for (const auto& layout : layouts) {
        // A set of names tells that a widget exists, not where it sits in the layout or what type
        // it has.
        const std::set<std::string> names = namesIn(parse(kRoot / layout.pszLayout));
        for (const std::string& widget : layout.widgets)
            EXPECT_TRUE(names.count(widget)) << layout.pszLayout << " lacks " << widget;
    }
}

TEST(TeamGrowthResources, FramesArmaturesAndPicturesAreShipped)
{
    const std::string strSheets = allSheets();
    std::vector<std::string> frames = {"icon_hp.png", "icon_physi_attack.png", "icon_critical_resist.png",
                                       "icon_critical.png", "icon_speed.png", "icon_hit.png", "grid_equip.png",
                                       "progress_Blue.png", "formation/upgrade_quality_hero.png",
                                       "formation/upgrade_quality_pet.png"};
    // The job frame of every sample king.
    const CSJson::Value kings = parse(kRoot / "data/MstKingConfig.json");
    // The frame's name ends in the job number: job 2 asks for Img_player_buttom2.png.
    for (CSJson::Value::UInt i = 0; i < kings.size(); ++i)
        frames.push_back("Img_player_buttom" + std::to_string(kings[i]["job"].asInt()) + ".png");
    // The icons of the quality board's three attributes.
    const CSJson::Value attributes = parse(kRoot / "data/AttrDescription.json");
    for (CSJson::Value::UInt i = 0; i < attributes.size(); ++i) {
        const int nId = attributes[i]["id"].asInt();
        // The frame's name is taken from the row's icon, so a changed icon in the table is
        // followed here without an edit.
        if (nId == 2001 || nId == 3002 || nId == 3004) frames.push_back(attributes[i]["icon"].asString());
    }
    // Searching with the key tags around the name matches it whole: a sheet holding only a longer
    // name that ends in icon_hit.png would not pass for icon_hit.png.
    for (const std::string& strFrame : frames)
        EXPECT_NE(strSheets.find("<key>" + strFrame + "</key>"), std::string::npos) << strFrame;

    std::vector<std::string> files = {"android/goods/item/golden.png",
                                      "android/animation/equip/mirror.ExportJson",
                                      "android/animation/ui/skillButton/Put_skills.ExportJson",
                                      "android/animation/ui/skillButton/Skill_selected.ExportJson",
                                      "android/animation/ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson",
                                      "android/animation/ui/upgrade_stars/upgrade_stars.ExportJson",
                                      "android/animation/ui/team/summon_button.ExportJson",
                                      "android/ui/Team/TeamGrowth0.png"};
    // The picture of every cost item of the growth rows, by its item's image.
    std::map<int, std::string> images;
    const CSJson::Value items = parse(kRoot / "data/ItemConfig.json");
    // Keyed by item id; if an id came twice, the later row's image would stand.
    for (CSJson::Value::UInt i = 0; i < items.size(); ++i) images[items[i]["id"].asInt()] = items[i]["image"].asString();
    for (const char* pszTable : {"MstKingStarConfig", "MstKingGrowConfig", "PetGrowConfig"}) {
        const CSJson::Value rows = parse(kRoot / "data" / (std::string(pszTable) + ".json"));
        for (CSJson::Value::UInt i = 0; i < rows.size(); ++i) {
            const std::string strItems = rows[i]["costItems"].asString();
            // A row without cost items has no picture to look for, and std::stoi would throw on
            // the empty text.
            if (strItems.empty()) continue;
            // The id is what stands before the first '_': "1001_20" gives 1001. Without a '_' the
            // whole text goes to std::stoi.
            const int nItem = std::stoi(strItems.substr(0, strItems.find('_')));
            EXPECT_TRUE(images.count(nItem)) << pszTable << " names item " << nItem;
            // For an unknown item, operator[] adds an empty image, so the path becomes
            // "android/goods/item/.png" and the file check below reports it too. From then on the
            // id counts as known, so the message above comes once for each item.
            files.push_back("android/goods/item/" + images[nItem] + ".png");
        }
    }
    // The check comes last because both the fixed paths and those gathered from the tables go
    // through it. A folder of the same name does not count as a file.
    for (const std::string& strFile : files)
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / strFile)) << strFile;
}

TEST(TeamGrowthResources, TextsAndRowsAreShipped)
{
    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey :
         {"0_maxHp", "0_physicAttact", "0_physicDefend", "0_critical", "0_speed", "0_hitRate", "0_growUp",
          "18_material", "18_notEnoughGold", "18_soulGetWayNone", "18_soulGetWayHonor", "18_soulGetWayGoldMST",
          "18_soulGetWayJade", "18_soulGetWayTimeTroop", "18_soulGetWayTask", "18_soulGetWayDraw",
          "18_soulGetWayDrawExchange", "6_mapType0", "6_mapType1", "5_soulStone"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;

    // A normal and an elite stage.
    EXPECT_TRUE(tableHasRow("PositionConfig", "type", 0));
    EXPECT_TRUE(tableHasRow("PositionConfig", "type", 1));
    // Items whose get-ways name every kind, and each stage they name has its row.
    std::set<int> kinds;
    const CSJson::Value items = parse(kRoot / "data/ItemConfig.json");
    for (CSJson::Value::UInt i = 0; i < items.size(); ++i) {
        // PositionId is a list split by '#', and the added '#' lets the last entry end like the
        // others. "1_12|13#3" becomes "1_12|13#3#" and gives the entries "1_12|13" and "3".
        std::string strList = items[i]["PositionId"].asString() + "#";
        for (std::size_t nStart = 0, nEnd; (nEnd = strList.find('#', nStart)) != std::string::npos; nStart = nEnd + 1) {
            const std::string strEntry = strList.substr(nStart, nEnd - nStart);
            // An empty PositionId or two separators in a row give an empty entry, on which
            // std::stoi would throw.
            if (strEntry.empty()) continue;
            // std::stoi stops at the first character that is no digit, so "1_12|13" gives kind 1
            // and "3" gives kind 3.
            const int nKind = std::stoi(strEntry);
            kinds.insert(nKind);
            const std::size_t nIds = strEntry.find('_');
            // Stage ids are looked up for kind 1 alone, and just when a '_' follows the kind;
            // other entries count for their kind and no more.
            if (nKind != 1 || nIds == std::string::npos) continue;
            // The same closing trick with '|': "1_12|13" leaves "12|13|", which gives the stages
            // 12 and 13.
            std::string strIds = strEntry.substr(nIds + 1) + "|";
            for (std::size_t nFrom = 0, nTo; (nTo = strIds.find('|', nFrom)) != std::string::npos; nFrom = nTo + 1) {
                // Two bars in a row enclose no id, and an empty text would make std::stoi throw.
                if (nTo == nFrom) continue;
                const int nStage = std::stoi(strIds.substr(nFrom, nTo - nFrom));
                EXPECT_TRUE(tableHasRow("PositionConfig", "id", nStage)) << strEntry;
            }
        }
    }
    // Nine kinds, 0 to 8, must each turn up in at least one item.
    for (int nKind = 0; nKind <= 8; ++nKind) EXPECT_TRUE(kinds.count(nKind)) << "no item names way " << nKind;

    // The sample king's top star costs nothing; the stars below it cost something.
    const CSJson::Value stars = parse(kRoot / "data/MstKingStarConfig.json");
    // Stays false when hero 1 has no row for star 5, so a missing top star fails the test just as
    // one with a cost does.
    bool bTop = false;
    for (CSJson::Value::UInt i = 0; i < stars.size(); ++i) {
        if (stars[i]["heroId"].asInt() != 1) continue;
        const bool bFree = stars[i]["costItems"].asString().empty();
        if (stars[i]["star"].asInt() == 5) bTop = bFree;
        // Stars 1 to 4 must have a cost; a row for star 0 may be free or not.
        if (stars[i]["star"].asInt() >= 1 && stars[i]["star"].asInt() < 5) {
            EXPECT_FALSE(bFree) << i;
        }
    }
    EXPECT_TRUE(bTop);
    for (const char* pszTable : {"PetGrowConfig", "PetSkillConfig", "MstKingSkillConfig", "QualityConfig"})
        EXPECT_GT(parse(kRoot / "data" / (std::string(pszTable) + ".json")).size(), 0u) << pszTable;
}

// Each hero's soul stone shows its own picture and the hero's own skill text, not another stone's.
TEST(TeamGrowthResources, EachSoulStoneShowsItsOwnHero)
{
    std::map<int, CSJson::Value> stones;
    const CSJson::Value items = parse(kRoot / "data/ItemConfig.json");
    for (CSJson::Value::UInt i = 0; i < items.size(); ++i) stones[items[i]["id"].asInt()] = items[i];
    const CSJson::Value heroes = parse(kRoot / "data/PetConfig.json");
    // These two sets span all heroes and catch a picture or a text that a second hero repeats.
    std::set<std::string> pictures;
    std::set<std::string> texts;
    for (CSJson::Value::UInt i = 0; i < heroes.size(); ++i) {
        const int nStone = heroes[i]["soulStoneId"].asInt();
        const std::string strHero = heroes[i]["name"].asString();
        // Ends the test at once, because stones[nStone] below would add an empty stone for an
        // unknown id and the checks after it would compare nothing real.
        ASSERT_TRUE(stones.count(nStone)) << strHero;
        const CSJson::Value& stone = stones[nStone];
        const std::string strPicture = stone["image"].asString();
        // A stone's image is its own id written as text, so a stone with id 501 must show "501".
        EXPECT_EQ(strPicture, std::to_string(nStone)) << strHero << "'s stone";
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/goods/item" / (strPicture + ".png"))) << strPicture;
        EXPECT_EQ(stone["soulStoneDesc"].asString(), heroes[i]["skillDesc"].asString()) << strHero << "'s stone";
        // Each entry is "skill_star_text"; the card draws the skill's icon.
        std::string strEntries = stone["soulStoneDesc"].asString() + "|";
        // With '|' added, "101_1_a|102_2_b" gives the skills 101 and 102: each is read from the
        // entry's start up to the next '_', and the loop then jumps past the '|'.
        for (std::size_t nFrom = 0, nTo; (nTo = strEntries.find('|', nFrom)) != std::string::npos; nFrom = nTo + 1) {
            const std::string strSkill = strEntries.substr(nFrom, strEntries.find('_', nFrom) - nFrom);
            EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/skillIcon" / (strSkill + ".png")))
                << strHero << "'s skill " << strSkill;
        }
        EXPECT_NE(stone["name"].asString().find(strHero), std::string::npos) << nStone;
        // insert() reports false in second when the value is already in the set, which means an
        // earlier hero used it.
        EXPECT_TRUE(pictures.insert(strPicture).second) << "two stones show " << strPicture;
        EXPECT_TRUE(texts.insert(stone["soulStoneDesc"].asString()).second) << strHero << " repeats a skill text";
    }
}

}  // namespace
