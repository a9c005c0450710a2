#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CSJsonReader.h"
#include "CSJsonValue.h"

// The goods pop-up's use board and the enhancement window read these from the shipped resources: every
// widget, action, picture, text and row the code looks up.
namespace {

const std::filesystem::path kRoot(GAME_RESOURCE_ROOT);

std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

CSJson::Value parse(const std::filesystem::path& path)
{
    CSJson::Value document;
    CSJson::Reader().parse(readText(path), document, false);
    return document;
}

// The names of every widget of a layout, and of its actions.
void collectNames(const CSJson::Value& node, std::set<std::string>& names)
{
    if (node.isObject()) {
        if (node.isMember("name") && node["name"].isString()) names.insert(node["name"].asString());
        for (const std::string& key : node.getMemberNames()) collectNames(node[key], names);
    } else if (node.isArray()) {
        for (CSJson::Value::UInt i = 0; i < node.size(); ++i) collectNames(node[i], names);
    }
}

TEST(EquipCtrlResources, LayoutsCarryEveryWidgetAndActionTheCodeLooksUp)
{
    const struct
    {
        const char* pszLayout;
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
        {"EquipCtrl/EquipCtrlUpgradeComp", {"box_equip_table"}},
        {"EquipCtrl/EquipCtrlTransferComp", {"box_equip_table"}},
        {"EquipCtrl/EquipCtrlSmeltComp", {"box_equip_table"}},
        {"EquipCtrl/EquipCtrlRefineComp", {"box_equip_table"}},
        {"GoodsInfoNode/GoodsInfoComponent", {}},
    };
    for (const auto& layout : layouts) {
        const std::filesystem::path path = kRoot / "android/ui" / (std::string(layout.pszLayout) + ".ExportJson");
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        const CSJson::Value document = parse(path);
        std::set<std::string> names;
        collectNames(document, names);
        for (const std::string& name : layout.names) EXPECT_TRUE(names.count(name)) << layout.pszLayout << " lacks " << name;
        // Every sheet a layout names is shipped beside it.
        const CSJson::Value& sheets = document["textures"];
        for (CSJson::Value::UInt i = 0; i < sheets.size(); ++i) {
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
        EXPECT_EQ(armature["armature_data"][0u]["name"].asString(), pszName) << path;
        EXPECT_GE(armature["animation_data"][0u]["mov_data"].size(), 1u) << path;
        EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / (std::string(pszName) + "0.plist"))) << pszName;
        EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / (std::string(pszName) + "0.png"))) << pszName;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/Common/EquipCtrlTitle.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / "android/ui/GoodsInfoNode/GoodsInfoNode0.plist"));
    const std::string strWidgets = readText(kRoot / "android/ui/Common/Widgets0.plist");
    for (const char* pszFrame : {"tab_select.png", "tab_default.png"})
        EXPECT_NE(strWidgets.find("<key>" + std::string(pszFrame) + "</key>"), std::string::npos) << pszFrame;

    const std::string strTexts = readText(kRoot / "data/usr/language.xml");
    for (const char* pszKey : {"20_equipCtrlUpgradeMax", "20_equipCtrlUpgradeNormal", "20_equipCtrlUpgradeNone",
                               "20_equipCtrlZeroRefineLevelStr", "20_equipCtrlRefineLevelStr",
                               "20_equipCtrlBlessResetTips"})
        EXPECT_NE(strTexts.find("<key>" + std::string(pszKey) + "</key>"), std::string::npos) << pszKey;

    const CSJson::Value rules = parse(kRoot / "data/RuleRemarkConfig.json");
    for (int nRule = 1; nRule <= 4; ++nRule) {
        bool bFound = false;
        for (CSJson::Value::UInt i = 0; i < rules.size(); ++i)
            bFound = bFound || (rules[i]["id"].asInt() == nRule && !rules[i]["remarkTitle"].asString().empty() &&
                                !rules[i]["description"].asString().empty());
        EXPECT_TRUE(bFound) << "rule " << nRule;
    }
    const CSJson::Value formulas = parse(kRoot / "data/FormulaConfig.json");
    bool bLimit = false;
    for (CSJson::Value::UInt i = 0; i < formulas.size(); ++i) bLimit = bLimit || formulas[i]["id"].asInt() == 10027;
    EXPECT_TRUE(bLimit) << "formula 10027, the most items used at once";
}

}  // namespace
