// What the achievement window reads ships under Resources/: its layouts with every widget bound, the sheet
// with the frames the code names, the heads of the collectable heroes, the glow's armature, the title, the
// tips and the sounds, and sample rows that hang together.

#include "AchievementWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A layout file, relative to uiPath, and the names of the widgets that must be found somewhere
// below its root.
struct LayoutNames
{
    const char* file;
    std::vector<std::string> widgets;
};

// A widget renamed in a layout has to be renamed here and in the view that looks it up, as the
// lookup goes by name alone.
const LayoutNames kLayouts[] = {
    {"AchievementBoard/TeamAchievementView.ExportJson",
     {"tab1", "tab2", "txt1", "txt2", "box_achievement", "box_association", "race_table", "task_table", "teamCount",
      "crystalCount", "space_res_panel", "achievementNew", "combinationNew"}},
    {"AchievementBoard/RacePetComp.ExportJson", {"pet_hit_area", "pet_head_box", "icon_new", "img_selected", "head_black"}},
    {"AchievementBoard/Combination.ExportJson",
     {"panel_head", "res", "Label_5", "btn_receive", "img_receive", "img_darkLayer"}},
    {"AchievementBoard/SelectedPetElement.ExportJson",
     {"Image_10", "Image_progress_green", "AtlasLabel_13", "reward_task", "reward_head", "Panel_8", "Image_black",
      "img_complete", "btn_ani_box", "btn_getReward"}},
};

using AchievementResourcesTest = AchievementWorld;

// Resolves the name to a full path first and then asks whether a file is there, so callers may
// pass names relative to the resource folders.
bool shipped(const std::string& strPath)
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    return pFiles->isFileExist(pFiles->fullPathForFilename(strPath.c_str()));
}

TEST_F(AchievementResourcesTest, EveryLayoutHasTheWidgetsItsViewBinds)
{
    for (const LayoutNames& layout : kLayouts) {
        ui::Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile((uiPath + layout.file).c_str());
        // Ends the test at a layout that fails to load, because the widget search below needs a
        // root; a missing widget is only noted, so one run lists them all.
        ASSERT_NE(nullptr, pRoot) << layout.file;
        for (const std::string& strName : layout.widgets)
            EXPECT_NE(nullptr, UIHelperX::seekWidgetByName(pRoot, strName.c_str())) << layout.file << ": " << strName;
    }
    // The frames are looked up in the shared cache by name. Nothing in this test adds their sheet
    // by hand, so it must have been loaded by this point.
    for (const char* pszFrame : {"pattern_bg.png", "pattern.png", "icon_add.png", "tab_select.png", "tab_default.png"})
        EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszFrame), nullptr) << pszFrame;
    EXPECT_TRUE(shipped("android/animation/ui/team/summon_button.ExportJson"));
    EXPECT_TRUE(shipped(uiPath + "Common/TeamAchievement.png"));
}

// Walks the tables and follows each reference from one to another: hero to attributes and head
// picture, step to reward and quality row, combination to reward and members.
TEST_F(AchievementResourcesTest, SampleRowsHangTogether)
{
    int nGainRows = 0;
    forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&nGainRows](PetGainVo* pRow) {
        ++nGainRows;
        EXPECT_NE(PetBaseAttrTable::indexRecord(pRow->getPetId()), nullptr) << pRow->getPetId();
        EXPECT_TRUE(shipped(uiPath + "head/" + std::to_string(pRow->getPetId()) + pngExtension)) << pRow->getPetId();
    });
    // An empty table would run none of the checks in the loop and pass, so the rows are counted.
    EXPECT_GT(nGainRows, 0);
    int nRaces = 0;
    forEachGameRecord<PetRaceVo>(PetRaceConfig, [&nRaces](PetRaceVo*) { ++nRaces; });
    EXPECT_EQ(nRaces, 2);
    // Each star or quality step's step before exists, and every step has its reward.
    forEachGameRecord<RewardOrderVo>(RewardOrderConfig, [](RewardOrderVo* pRow) {
        // A gain row is a single reward with no step before it, so the checks on chains of steps
        // do not apply to it.
        if (pRow->getRewardType() == RewardOrderVo::kGain) return;
        // Steps are chained by row id: the step before is the row with the id one lower, so a gap
        // in the ids breaks the chain.
        EXPECT_NE(findGameRecord<RewardOrderVo>(RewardOrderConfig, pRow->getId() - 1), nullptr) << pRow->getId();
        const bool bStar = pRow->getRewardType() == RewardOrderVo::kStar;
        EXPECT_GT(AchievementManager::stepCrystal(pRow->getRewardType(), 0, pRow->getIdentity()), 0) << pRow->getId();
        // For a quality step the identity is the id of a quality row, which must exist; for a star
        // step it is a number of stars and has no such row.
        if (!bStar) {
            EXPECT_NE(QualityUpgradeClientTable::indexRecord(pRow->getIdentity()), nullptr) << pRow->getId();
        }
    });
    forEachGameRecord<PetCombinationVo>(PetCombinationConfig, [](PetCombinationVo* pRow) {
        EXPECT_NE(findGameRecord<PetAssociationRewardVo>(PetAssociationRewardConfig, pRow->getId()), nullptr)
            << pRow->getId();
        // Each member id of the condition, "10004_10005" for example, must be a hero with base
        // attributes.
        for (int nMember : combinationMembers(pRow->getCondition()))
            EXPECT_NE(PetBaseAttrTable::indexRecord(nMember), nullptr) << nMember;
    });
}

TEST_F(AchievementResourcesTest, TipsAndSoundsAreShipped)
{
    for (const char* pszCode : {"10_0", "10_2", "11_600"})
        EXPECT_NE(Singleton<TipsManager>::instance()->getTipVoByCode(pszCode), nullptr) << pszCode;
    // The sounds are looked up as rows of the audio table; the sound files themselves are not
    // opened here.
    for (int nSound : {107, 117}) EXPECT_NE(findGameRecord(AudioConfig, nSound), nullptr) << nSound;
}

}  // namespace
