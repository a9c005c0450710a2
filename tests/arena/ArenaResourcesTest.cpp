// What the arena's boards and tips read ships under Resources/: their layouts with every widget bound,
// the medal icons of every prestige row, the texts, the tips and the sounds.

#include "ArenaWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

struct LayoutNames
{
    const char* file;
    std::vector<std::string> widgets;
};

const LayoutNames kLayouts[] = {
    {"Arena/ArenaSlogan.ExportJson",
     {"TextField_Click", "Label_ContentNum", "Panel_Click", "input_panel", "Button_cancel", "Button_confirm"}},
    {"ArenaFormat/ArenaPrompt.ExportJson",
     {"box_content", "btn_confirm", "btn_cancel", "Label_Cancel", "Label_Confirm", "Panel_89"}},
    {"Arena/ArenaMedal.ExportJson",
     {"Label_PrestigeLev", "Label_Name", "Label_GoldNum", "Label_win", "Label_lost", "Label_Vip", "Label_count",
      "Button_GetReward", "Panel_ClassList", "Panel_Click"}},
    {"Arena/ArenaMedalWidget.ExportJson",
     {"Label_MedalLev", "Label_Name", "Label_MedalValue", "Panel_Progress", "ImageView_MedalValue",
      "Panel_MedalIcon", "ImageView_Selected"}},
    {"Arena/ArenaRemoveCd.ExportJson", {"Label_CostCrystal", "Button_Cancel", "Button_Confirm", "Panel_Click"}},
    {"Arena/ArenaReflash.ExportJson", {"Label_GoldCost", "Button_Cancel", "Button_Confirm", "Panel_Click"}},
    {"Arena/ArenaBuyTimes.ExportJson",
     {"Label_CostCrystal", "Label_BuyTime", "Button_Cancel", "Button_Confirm", "Panel_Click"}},
    {"Monster/MstSitLockTip.ExportJson", {"Label_OpenLev", "Panel_click", "Button_Confirm"}},
    {"Monster/InterActTip.ExportJson",
     {"Box_Img_Cd", "Box_Img_Finish", "Box_Img_Prestige", "Label_CurTime", "Label_NextTime", "Label_SmCurrentTime",
      "Label_SmInterval", "Label_Zero", "Label_Max", "Label_VitalityNum", "Label_4087_1", "Label_4087_2",
      "Label_4087_3", "Label_4087_4", "Label_4087_5", "Label_4087_6", "Label_PlayerPrestige"}},
    {"Arena/ArenaMain.ExportJson",
     {"Button_Slogan", "metalBtn", "BtnAddChangeTimes", "BtnReflash", "ChallegenLabel", "Button_Exchange", "Button_Defend",
      "Button_Record", "Button_Billboard", "ImageView_636", "box_arena_res", "Panel_PlayerLayer", "Panel_Flexible"}},
    {"Arena/ArenaPlayer.ExportJson",
     {"Box_Img_Die", "Box_Panel_Player", "Box_Panel_Bubble", "Box_Img_Task", "Box_Panel_Selected", "Box_Button_Challenge",
      "Box_ImageView_Cd", "Panel_Model", "ImageView_ModelLight", "AtlasLabel_ranking", "Button_ClearCd"}},
    {"Arena/ArenaRecord.ExportJson", {"Panel_Table", "Panel_2"}},
    {"Arena/ArenaRecordItem.ExportJson",
     {"Image_Win", "Image_Lost", "Image_up", "Image_down", "Label_ranking", "Label_name", "Button_revenge", "Button_Replay"}},
    {"ArenaFormat/FormatCompDepense.ExportJson", {"box_pet_touch", "box_formation_self", "img_pos_11", "box_head_self_33", "lb_power_total", "btn_fight", "Image_buttom3"}},
    {"ArenaFormat/FormatViewDepense.ExportJson", {"box_res_challenge", "box_content_parent", "Label_Honor"}},
};

class ArenaResourcesTest : public ArenaWorld
{
protected:
    static bool shipped(const std::string& strPath)
    {
        return CCFileUtils::sharedFileUtils()->isFileExist(CCFileUtils::sharedFileUtils()->fullPathForFilename(strPath.c_str()));
    }
};

TEST_F(ArenaResourcesTest, EveryLayoutHasTheWidgetsItsBoardBinds)
{
    for (const LayoutNames& layout : kLayouts) {
        ui::Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile((uiPath + layout.file).c_str());
        ASSERT_NE(nullptr, pRoot) << layout.file;
        for (const std::string& strName : layout.widgets)
            EXPECT_NE(nullptr, UIHelperX::seekWidgetByName(pRoot, strName.c_str())) << layout.file << ": " << strName;
    }
    EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("progress_Green.png"), nullptr)
        << "the medal layout lists the bar's sheet";
}

TEST_F(ArenaResourcesTest, EveryPrestigeRowHasItsMedalIcon)
{
    PrestigeTable* pTable = PrestigeTable::sharedTable();
    ASSERT_GE(pTable->getMaxPrestige(), 5);
    int nLast = -1;
    for (int nLevel = 1; nLevel <= pTable->getMaxPrestige(); ++nLevel) {
        PrestigeVo* pVo = pTable->indexPrestigeVoByLevel(nLevel);
        ASSERT_NE(pVo, nullptr) << nLevel;
        EXPECT_GT(pVo->getPrestige(), nLast) << "thresholds rise";
        nLast = pVo->getPrestige();
        EXPECT_FALSE(pVo->getName().empty());
        EXPECT_TRUE(shipped(platform + "goods/medal/" + pVo->getIcon() + pngExtension)) << pVo->getIcon();
    }
}

TEST_F(ArenaResourcesTest, TextsTipsAndSoundsAreShipped)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    for (const char* pszKey : {"0_addFightNum", "0_removeCD", "7_setSloganTip", "0_InputSlogan", "7_challengeReward",
                               "7_MaxPrestige", "7_getRewardStr", "7_hasGetStr", "7_buyFithtTimetip"})
        EXPECT_STRNE(pTexts->getStringByKey(pszKey), pszKey) << pszKey;
    EXPECT_EQ(pTexts->replaceString("7_buyFithtTimetip", 1, 2), "Bought today: 1/2");
    for (const char* pszCode : {"16_0", "16_400", "16_-10008"})
        EXPECT_NE(Singleton<TipsManager>::instance()->getTipVoByCode(pszCode), nullptr) << pszCode;
    for (int nSound : {106, 107}) EXPECT_NE(findGameRecord(AudioConfig, nSound), nullptr) << nSound;
    for (int nLevel : {1, 10, 15, 20, 30})
        EXPECT_NE(findGameRecord(ArenaRewardConfig, nLevel), nullptr) << "the reward of sample level " << nLevel;
}

}  // namespace
