#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "ShippedResources.h"

// The king's screen and the talent screens read these from the shipped resources: a missing one shows
// the player a hole, not an error.
namespace {

using namespace shippedresources;

TEST(KingScreenResources, LayoutsCarryEveryWidgetTheScreensBind)
{
    std::vector<std::string> kingWidgets = {
        "Panel_LiveType", "Panel_OutputType", "Panel_AssistType", "Panel_SkillTip", "upstar_btn_ani", "Panel_bg",
        "lb_mk_honor", "box_mst_model", "lb_hp_growup", "lb_atk_growup", "lb_def_growup", "Label_hp_upgrade",
        "Label_atk_upgrade", "Label_def_upgrade", "up_arrows", "ProgressBarHeroStar", "AtlasLabelHeroStar",
        "ButtonLeft", "ButtonRight", "Panel_39", "mstKing_res_mainview", "box_starlevel", "Panel_18",
        "box_skins_list", "box_btn_activate", "box_btn_load", "box_img_load", "box_btn_crytal", "box_btn_skinAct",
        "box_btn_ani", "box_mstking_ani", "lb_mk_name", "lb_price_crystal", "box_skin_attr", "Panel_Item",
        "ButtonUpgrade", "box_normal", "box_max", "btn_activate_mk", "btn_activate_skin", "btn_onload_mk",
        "btn_buy_mk", "ButtonUpgradeStar", "Animation1"};
    for (int i = 1; i <= 7; ++i) kingWidgets.push_back("Panel_skill" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) kingWidgets.push_back("ImageHead" + std::to_string(i));
    const std::vector<std::string> tipWidgets = {"cost", "now_level", "to_level", "now_attr_num", "to_Attr_num",
                                                 "attr_name", "attr_icon", "btn_cancel", "btn_comfirm", "tip_bg"};
    const struct
    {
        const char* pszLayout;
        const std::vector<std::string>& widgets;
    } layouts[] = {{"android/ui/MstKing/MstKingMainView.ExportJson", kingWidgets},
                   {"android/ui/Potential/UpgradeTipBoard.ExportJson", tipWidgets}};
    for (const auto& layout : layouts) {
        const std::set<std::string> names = namesIn(parse(kRoot / layout.pszLayout));
        for (const std::string& widget : layout.widgets)
            EXPECT_TRUE(names.count(widget)) << layout.pszLayout << " lacks " << widget;
    }
}

TEST(KingScreenResources, FilesFramesTextsAndRowsAreShipped)
{
    for (const char* pszFile :
         {"android/ui/Potential/Potential0.plist", "android/animation/ui/team/summon_button.ExportJson",
          "android/animation/ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson",
          "android/animation/equip/mirror.ExportJson", "android/ui/MstKing/MstKingBg.png",
          "android/ui/MstKing/nonactivated.png", "android/ui/Common/PotentialTitle.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / pszFile)) << pszFile;
    // The king window's title is a picture of its own: a copy of the arena's once named the king's window
    // after the arena.
    const std::string strKingTitle = readText(kRoot / "android/ui/Common/MstKing.png");
    EXPECT_FALSE(strKingTitle.empty());
    EXPECT_NE(strKingTitle, readText(kRoot / "android/ui/Common/ModuleArenaTitle.png"));
    for (int nType = 1; nType <= 5; ++nType) {
        const std::string strTitle = "android/ui/skillIcon/skillTitle_" + std::to_string(nType) + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / strTitle)) << strTitle;
    }

    const std::string strSheets = allSheets();
    for (const char* pszFrame :
         {"progress_Green.png", "progress_Red.png", "progress_Blue.png", "position_bg.png", "bg_light_yellow.png",
          "skill_default.png", "icon_bg_name.png", "word_bg.png", "split_line.png", "goodsinfo_bg.png",
          "grid_equip.png"})
        EXPECT_NE(strSheets.find("<key>" + std::string(pszFrame) + "</key>"), std::string::npos) << pszFrame;

    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey : {"1_zhudongSkin", "1_passivity", "1_absolute", "1_combolSkill", "1_talentSkill",
                               "1_skillNameLongStyle", "PotentialTitle", "0_needGolden"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;

    for (int nAudio : {106, 107, 121, 122}) EXPECT_TRUE(tableHasRow("AudioConfig", "id", nAudio)) << nAudio;
    for (int nAttribute : {2001, 3002, 3004, 3008})
        EXPECT_TRUE(tableHasRow("AttrDescription", "id", nAttribute)) << nAttribute;
    for (int nType = 1; nType <= 5; ++nType) EXPECT_TRUE(tableHasRow("SkillConfig", "skillIconType", nType)) << nType;
    // Two talent types of consecutive ids for the sample king (1) and a hero (10001).
    for (int nUnit : {1, 10001}) EXPECT_TRUE(tableHasRow("RoleTalentConfig", "roleId", nUnit)) << nUnit;

    const CSJson::Value tips = parse(kRoot / "data/TipConfig.json");
    int nTalentTips = 0;
    for (CSJson::Value::UInt i = 0; i < tips.size(); ++i)
        nTalentTips += tips[i]["code"].asString().rfind("10_", 0) == 0;
    EXPECT_GE(nTalentTips, 3) << "module 10's tips: success and the talent refusals";
}

// The scripted role's king (1) is what the running client's king screen shows: every star from 0 to the
// top has its row (heads, star costs), and every quality identity its growth and skill rows.
TEST(KingScreenResources, TheSampleKingHasEveryStarAndQuality)
{
    const int nKing = 1;
    const auto hasRow = [nKing](const char* pszTable, const char* pszKey, int nValue) {
        const CSJson::Value rows = parse(kRoot / "data" / (std::string(pszTable) + ".json"));
        for (CSJson::Value::UInt i = 0; i < rows.size(); ++i)
            if (rows[i]["heroId"].asInt() == nKing && rows[i][pszKey].asInt() == nValue) return true;
        return false;
    };
    for (int nStar = 0; nStar <= 5; ++nStar) EXPECT_TRUE(hasRow("MstKingStarConfig", "star", nStar)) << nStar;
    const CSJson::Value qualities = parse(kRoot / "data/QualityConfig.json");
    ASSERT_GT(qualities.size(), 0u);
    for (CSJson::Value::UInt i = 0; i < qualities.size(); ++i) {
        EXPECT_TRUE(hasRow("MstKingGrowConfig", "qualityIdentity", qualities[i]["qualityIdentity"].asInt())) << i;
        EXPECT_TRUE(hasRow("MstKingSkillConfig", "quality", qualities[i]["quality"].asInt())) << i;
    }
    // Each grade casts four skills in battle, as every king's rows do: the battle preloads the fourth, the
    // skill bar's main button, and the automatic choice starts from it.
    const CSJson::Value skills = parse(kRoot / "data/MstKingSkillConfig.json");
    for (CSJson::Value::UInt i = 0; i < skills.size(); ++i) {
        const std::string strActive = skills[i]["activeSkill"].asString();
        EXPECT_GE(std::count(strActive.begin(), strActive.end(), '|'), 3) << skills[i]["id"].asInt();
    }
}

// A rating is out of 10 and fills that share of its bar; rows written in hundreds drew bars many times
// their tracks' length across the king's screen.
TEST(KingScreenResources, KingRatingsAreOutOfTen)
{
    const CSJson::Value rows = parse(kRoot / "data" / "MstKingConfig.json");
    ASSERT_GT(rows.size(), 0u);
    for (CSJson::Value::UInt i = 0; i < rows.size(); ++i)
        for (const char* pszRate : {"liveRate", "outputRate", "assistRate"}) {
            if (!rows[i].isMember(pszRate)) continue;
            const int nRate = rows[i][pszRate].asInt();
            EXPECT_TRUE(nRate >= 0 && nRate <= 10) << "king " << rows[i]["id"].asInt() << " " << pszRate << " " << nRate;
        }
}

TEST(KingScreenResources, TalentLevelsOfATypeCarryConsecutiveIds)
{
    const CSJson::Value rows = parse(kRoot / "data/TalentConfig.json");
    std::map<int, int> lastIdOfType;
    for (CSJson::Value::UInt i = 0; i < rows.size(); ++i) {
        const int nType = rows[i]["talentType"].asInt();
        const int nId = rows[i]["id"].asInt();
        if (lastIdOfType.count(nType)) {
            EXPECT_EQ(nId, lastIdOfType[nType] + 1) << "talent type " << nType;
        }
        lastIdOfType[nType] = nId;
    }
    EXPECT_GE(lastIdOfType.size(), 4u);
}

}  // namespace
