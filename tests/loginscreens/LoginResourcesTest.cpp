// Every layout with the widgets the login screens look up, every text key, armature and picture they
// name: each is shipped under Resources/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// One layout file, given relative to uiPath, with the widget names that must be found in its tree.
// The names sit in a flat list whatever their depth, since the lookup starts from the root widget
// each time.
struct LayoutNames
{
    const char* file;
    std::vector<std::string> widgets;
};

// The names are the lookup strings themselves, so spellings such as platform_borad and
// img_femal_mage must stay as they are: a corrected spelling here would make the test look for
// another name. A widget newly looked up by a screen needs its name added to the row of its
// layout, or its absence goes unnoticed.
const LayoutNames kLayouts[] = {
    {"login2/platform_borad.ExportJson",
     {"btn_login", "btn_tourist", "username", "password", "Button_qq", "Button_weixin", "Button_vistor",
      "box_login", "lab_versions", "btn_accountManager", "btn_enterGame"}},
    {"login2/login.ExportJson",
     {"lab_area", "lab_areaName", "area_state", "areaTouch", "lab_versions", "btn_enter"}},
    {"login2/selectArea.ExportJson",
     {"box_table", "lastLogin", "lab_area", "lab_areaName", "areaName", "lab_versions"}},
    {"login2/areaItem.ExportJson", {"lab_area", "lab_areaName", "lab_areaState", "selected_image"}},
    {"login2/CreateRole2.ExportJson",
     {"img_male_warrior1", "img_female_warrior1", "img_male_mage1", "img_femal_mage1",  "box_mstImage",
      "img_input_bg",      "banboo_Image",        "banboo_label",   "banboo_panel",     "introduce_label",
      "introduce_panel",   "input_panel_text",    "box_starlight",  "btn_enter_game",   "input_panel",
      "btn_close",         "btn_random_name",     "ImageMst2",      "PanelMsts",        "ImageMst1",
      "ImageMst3",         "ImageMst4",           "PaneMst1",       "PaneMst2",         "PaneMst3",
      "PaneMst4",          "ImageMale",           "ImageFemale",    "ImageTextWarrior", "ImageTextMage",
      "img_male_warrior",  "img_female_warrior",  "img_male_mage",  "img_femal_mage"}},
    {"InputFrame/InputFrame.ExportJson",
     {"frame", "bg_input_field", "text_input_field", "btn_cancel", "btn_confirm"}},
};

// A key in this list must have a text that differs from the key itself, because a lookup that
// fails answers with the key.
const char* const kTextKeys[] = {
    "11_New",
    "11_Hot",
    "11_Maintain",
    "11_Aera",
    "11_areaName",
    "11_Error",
    "0_InputYourName",
    "0_AlertIKnowConfirm",
    "0_ClickRandomName",
    "0_ClickCustomName",
    "0_CreateMstKing",
    "0_CreateByCustom",
    "0_CreateByRandom",
    "0_ClickMaleWarrior",
    "0_ClickFemaleWarrior",
    "0_ClickMaleMage",
    "0_ClickFemaleMage",
};

class LoginResourcesTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the resource root is set again before each
    // body runs, and no test depends on the one before it.
    LoginResourcesTest() { m_harness.setResourceRoot(GAME_RESOURCE_ROOT); }

    // Resolves the name to a full path first and then asks whether that path exists. The second
    // step is needed because fullPathForFilename hands back a name even when it finds no file, so
    // its result alone proves nothing.
    static bool shipped(const std::string& strPath)
    {
        return CCFileUtils::sharedFileUtils()->isFileExist(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(strPath.c_str()));
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(LoginResourcesTest, EveryLayoutHasTheWidgetsTheScreensLookUp)
{
    for (const LayoutNames& layout : kLayouts) {
        ui::Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile((uiPath + layout.file).c_str());
        // A layout that does not load ends the test here, because the lookups below need a root. A
        // missing widget is only an EXPECT, so one run reports each missing name of a layout along
        // with its file.
        ASSERT_NE(nullptr, pRoot) << layout.file;
        for (const std::string& strName : layout.widgets)
            EXPECT_NE(nullptr, UIHelperX::seekWidgetByName(pRoot, strName.c_str()))
                << layout.file << ": " << strName;
    }
}

TEST_F(LoginResourcesTest, TheKingPicturesAreTaggedWithTheFourSampleKings)
{
    ui::Widget* pRoot =
        GUIReader::shareReader()->widgetFromJsonFile((uiPath + "login2/CreateRole2.ExportJson").c_str());
    ASSERT_NE(nullptr, pRoot);
    // The order follows the picture numbers, not the ids: ImageMst1 carries 10102 and ImageMst2
    // carries 10101, then 10103 and 10104 follow. Sorting this array would break the first two
    // comparisons.
    const int kings[] = {10102, 10101, 10103, 10104};
    for (int i = 0; i < 4; ++i) {
        // The array counts from 0 and the widget names from 1, so i = 0 checks ImageMst1 and i = 3
        // checks ImageMst4.
        const std::string strName = "ImageMst" + std::to_string(i + 1);
        ui::Widget* pImage = UIHelperX::seekWidgetByName(pRoot, strName.c_str());
        ASSERT_NE(nullptr, pImage) << strName;
        // The king's id is kept in the widget's tag inside the layout file, so a layout saved with
        // other tags fails here even when its pictures are all in place.
        EXPECT_EQ(kings[i], pImage->getTag()) << strName;
    }
}

TEST_F(LoginResourcesTest, EveryTextKeyIsShipped)
{
    // EXPECT_STRNE compares the characters and not the pointers, so a returned copy of the key
    // still counts as a missing text.
    for (const char* pszKey : kTextKeys)
        EXPECT_STRNE(pszKey, Singleton<LocalString>::instance()->getStringByKey(pszKey))
            << "a missing text answers its key";
}

TEST_F(LoginResourcesTest, EveryArmaturePictureAndSheetIsShipped)
{
    // Paths built on uiPath, animationPath, goodsPath and scenePath follow those constants when
    // they change; select_head.png is written out in full and does not.
    const std::vector<std::string> files = {
        animationPath + "createRole/choose_protagonist.ExportJson",
        animationPath + "ui/team/summon_button.ExportJson",
        uiPath + "login2/CreateRole/createRole_bg1.png",
        uiPath + "login2/CreateRole/createRole_bg2.png",
        "android/ui/login2/select_head.png",
        goodsPath + "npc/7.png",
        goodsPath + "npc/8.png",
        goodsPath + "npc/9.png",
        goodsPath + "npc/10.png",
        uiPath + "login2/NoticeUpdate0.plist",
        scenePath + "login/login.plist",
    };
    for (const std::string& strFile : files) EXPECT_TRUE(shipped(strFile)) << strFile;
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // The sheet has to be in the shared cache before its frames can be asked for by name;
    // spriteFrameByName answers null for a name that no loaded sheet holds. The existence check
    // above covers the plist file only, while this part covers the pictures named inside it.
    pFrames->addSpriteFramesWithFile((uiPath + "login2/NoticeUpdate0.plist").c_str());
    for (const char* pszFrame : {"word_bg.png", "split_line.png", "bg_chat.png", "btn_red_default.png",
                                 "btn_red_down.png", "btn_confirm.png"})
        EXPECT_NE(nullptr, pFrames->spriteFrameByName(pszFrame)) << pszFrame;
}

}  // namespace

namespace {

// A layout that lacks the view's widgets: each missing one is logged by name and layout, no build
// asserts, and the view is not made.
TEST(LoginLayoutFaultTest, AViewWhoseLayoutLacksAWidgetIsNotMade)
{
    cocos2d::testing::Harness harness;
    cocos2d::testing::TempDir dir;
    std::filesystem::create_directories(dir.file("android/ui/login2"));
    // The panel has an empty children list, so the file parses as a layout while each widget
    // lookup in it fails. The stream is a temporary that is closed at the end of the statement, so
    // the text is on disk before the view reads it.
    std::ofstream(dir.file("android/ui/login2/login.ExportJson"))
        << R"({"designWidth": 960, "designHeight": 640, "widgetTree": {"classname": "Panel", "children": [],
              "options": {"classname": "Panel", "name": "login", "width": 960, "height": 640}}})";
    // The temporary directory becomes the resource root, so the view's usual relative path leads
    // to the bare layout above and not to the shipped one.
    harness.setResourceRoot(dir.path());
    int nAsserts = 0;
    // The handler counts asserts instead of letting them act, and holds nAsserts by reference. The
    // previous handler is kept so that it can be put back before that local goes away.
    CCAssertHandler previous = setAssertHandler(
        [&nAsserts](const char*, const char*, const char*, int, const char*) { ++nAsserts; });
    LoginView* pView = new LoginView();
    EXPECT_FALSE(pView->init());
    // The object came from new and holds one reference of its own, which this call gives up; a
    // failed init does not do that for the caller here.
    pView->release();
    setAssertHandler(previous);
    // Two different names are checked, so the log has to go on past the first missing widget:
    // stopping at lab_area would leave btn_enter unreported.
    EXPECT_TRUE(harness.captureLog().contains("pUIWidget 'lab_area' is not exist!"));
    EXPECT_TRUE(harness.captureLog().contains("pUIWidget 'btn_enter' is not exist!"));
    EXPECT_TRUE(harness.captureLog().contains("(layout android/ui/login2/login.ExportJson)"))
        << harness.captureLog().joined();
    EXPECT_EQ(0, nAsserts);
}

}  // namespace
