// Every layout widget, armature, skin, picture, table row and text the home screen names is shipped, and
// the shipped unlock rows leave the module bar no button without a slot.

#include <set>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "HomeScreenFixture.h"
#include "support/BoardWorld.h"
#include "cocos-ext.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

using HomeResourcesTest = HomeScreenTest;

TEST_F(HomeResourcesTest, TheLayoutHasEveryWidgetTheViewNames)
{
    // The list is kept by hand: a widget the view starts to use is covered here only once its name
    // is added.
    const char* const widgets[] = {
        "txtName", "levelLabel", "labelLevel", "loadingbarExp", "labelExp", "fightValue", "monthCard", "vipLevel",
        "labelMedal", "btnVIP", "loadingbarTili", "labelTili", "head_freame", "res_bar", "box_buttons",
        "Panel_flexible", "btnOnOff", "btnFormation", "btnTask", "btnFriend", "btnSkill", "btnBackpack", "btnShop",
        "btnTouchGold", "btnArena", "btnMail", "btnShortcutMap", "setting", "chat", "btn_activity", "btnExchange",
        "btnStar", "btnAchievements", "ranking", "BtnLimitActivity", "btnWeekLogin", "ButtonActivity", "btnSign",
        "btnStore", "btnSynthesis", "btnForge", "btnLuckyDraw", "onlyBtnMonster", "btn_msg", "btnActivity",
        "btnCharge", "Image_new_7", "Image_21", "Image_21_activity", "Image_23", "label_LuckyDraw", "onlyText",
        "chat_bg_view", "box_model1", "box_model2", "box_model3", "box_model4", "box_model5", "model_base"};
    // The layout is loaded without the view, so each absent name is reported on its own instead of
    // ending in a view that cannot be made.
    CCAutoUILayer* pLayer = CCAutoUILayer::create("MainUI/MainUI.ExportJson");
    ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
    for (const char* pszName : widgets) EXPECT_NE(pLayer->getChildUIWidgetByName(pszName), nullptr) << pszName;
    // Each red dot's tag is a hint id, one dot per hint.
    std::set<int> tags;
    // The dots are found by number, ImageRed_1 up to kRedDots, but what links a dot to its hint is
    // the tag, which must lie from 1 to 14.
    for (int i = 1; i <= MainUIView::kRedDots; ++i) {
        ui::Widget* pDot = pLayer->getChildUIWidgetByName(("ImageRed_" + std::to_string(i)).c_str());
        ASSERT_NE(pDot, nullptr) << i;
        EXPECT_GE(pDot->getTag(), 1);
        EXPECT_LE(pDot->getTag(), 14);
        tags.insert(pDot->getTag());
    }
    // The set drops repeats, so two dots sharing a tag would leave it smaller than the number of
    // dots.
    EXPECT_EQ(tags.size(), 6u);
    EXPECT_EQ(m_harness.captureLog().count("missing"), 0) << m_harness.captureLog().joined();
}

TEST_F(HomeResourcesTest, TheViewBuildsFromTheShippedLayoutWithoutAFault)
{
    MainUIView* pView = enterHome();
    ASSERT_NE(pView, nullptr);
    // A view can be made and still have logged a fault on the way, so a non-null pointer is not
    // enough and the log is searched for each message.
    EXPECT_EQ(m_harness.captureLog().count("is not exist"), 0) << m_harness.captureLog().joined();
    EXPECT_EQ(m_harness.captureLog().count("no slot left"), 0) << "the bar keeps the home screen's rows out";
    EXPECT_EQ(m_harness.captureLog().count("names no button"), 0);
}

TEST_F(HomeResourcesTest, ArmaturesSkinsAndPictures)
{
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    // The file has to be added before its animation data can be looked up by name.
    pManager->addArmatureFileInfo("android/animation/ui/interface_halo/interface_halo.ExportJson");
    ASSERT_NE(pManager->getAnimationData("interface_halo"), nullptr);
    EXPECT_GE(pManager->getAnimationData("interface_halo")->getMovementCount(), 1);

    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    // Every king star's skin and head, every hero's skin: an attack to play as movement 3.
    std::vector<std::string> skins;
    CCDictElement* pElement = nullptr;
    // The king rows come from the table itself, so a king added there is checked without a change
    // here. The hero models further down are a fixed list.
    CCDICT_FOREACH(Singleton<GameModuleData>::instance()->getTableDictionaryByName(MstKingStarConfig), pElement)
    {
        MstKingStarVo* pStar = dynamic_cast<MstKingStarVo*>(pElement->getObject());
        ASSERT_NE(pStar, nullptr);
        // The path is kept without its extension, since both the file name and the armature's name
        // are made from it below.
        skins.push_back("android/animation/player/" + pStar->getModel());
        const std::string strHead = "android/ui/head/" + pStar->getHeadIcon() + ".png";
        EXPECT_TRUE(pFiles->isFileExist(pFiles->fullPathForFilename(strHead.c_str()))) << strHead;
    }
    for (int nModel : {10001, 10002, 10003}) skins.push_back("android/animation/monster/" + std::to_string(nModel));
    for (const std::string& strSkin : skins) {
        const std::string strFile = strSkin + ".ExportJson";
        pManager->addArmatureFileInfo(strFile.c_str());
        // The data is looked up by the last part of the path: "android/animation/monster/10001"
        // gives "10001". A skin whose armature has another name than its file would fail here.
        const std::string strName = strSkin.substr(strSkin.rfind('/') + 1);
        CCAnimationData* pAnimation = pManager->getAnimationData(strName.c_str());
        ASSERT_NE(pAnimation, nullptr) << strFile;
        // Movements count from 0, so playing movement 3 takes at least four of them.
        EXPECT_GE(pAnimation->getMovementCount(), 4) << strFile;
    }
    for (const char* pszPicture : {"android/ui/MainUI/MainUI/namebg.png", "android/ui/MainUI/MainUI/NEW2.png",
                                   "android/ui/MainUI/MainUI/white_nums.png", "android/scene/10000/bg.plist"})
        EXPECT_TRUE(pFiles->isFileExist(pFiles->fullPathForFilename(pszPicture))) << pszPicture;
}

TEST_F(HomeResourcesTest, TablesAndTexts)
{
    // Each id is looked up as a typed record, and a failure prints the id that has no row.
    for (int nId : {4, 13, 22, 23, 36, 42, 45, 47}) EXPECT_NE(findGameRecord<ConditionVo>(ConditionConfig, nId), nullptr) << nId;
    EXPECT_NE(findGameRecord<SignInConfigVo>(SignInConfig, 2), nullptr);
    // Having row 2 is not enough: it must also carry the VIP doubling.
    EXPECT_TRUE(findGameRecord<SignInConfigVo>(SignInConfig, 2)->getVipDouble());
    // Level 0, a role without VIP, needs a row as much as the paid levels do.
    for (int nLevel = 0; nLevel <= 3; ++nLevel) EXPECT_NE(findVipConfig(nLevel), nullptr) << nLevel;
    EXPECT_NE(findGameRecord<UpgradeConfigVo>(UpgradeConfig, 1), nullptr);
    LocalString* pTexts = Singleton<LocalString>::instance();
    for (const char* pszKey : {"0_Notice", "22_vipMaxBuyCountTips"}) EXPECT_STRNE((*pTexts)[pszKey], "") << pszKey;
    // Reads the log of the lookups above, so a complaint written there fails the test even where a
    // value came back.
    EXPECT_EQ(m_harness.captureLog().count("not exist"), 0) << m_harness.captureLog().joined();
}

TEST_F(HomeResourcesTest, ALayoutWithoutARequiredWidgetMakesNoView)
{
    // The fixture folder goes to the front of the search path, so its layout is found before the
    // shipped one. This has to happen before create() loads the file.
    searchFirst(std::string(GAME_TEST_DIR) + "/fixtures/brokenhome/");
    EXPECT_EQ(MainUIView::create(), nullptr);
    // The null result alone could have other causes; the log line ties it to the one widget named
    // here.
    EXPECT_TRUE(m_harness.captureLog().contains("pUIWidget 'fightValue' is not exist!"));
}

}  // namespace
