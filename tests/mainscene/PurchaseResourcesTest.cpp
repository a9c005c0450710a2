// Every layout, widget, armature movement, frame, picture, table row and text the gold press, the
// purchase board and the settings panel name is shipped.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameClientConfig/ClientSetModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "MainSceneFixture.h"
#include "cocos-ext.h"

// Checks the shipped data straight at its sources, without opening a board: layouts through
// CCAutoUILayer, then the armature manager, the frame and texture caches, the record tables and
// the text table. The tests do not build on each other. Where later checks need an object, its
// absence ends the test at once; single missing entries are soft failures, so one run lists them
// together.
USING_NS_CC;

namespace {

using PurchaseResourcesTest = MainSceneTest;

TEST_F(PurchaseResourcesTest, LayoutsHaveTheirWidgets)
{
    const struct
    {
        const char* pszFile;
        std::vector<const char*> widgets;
    } layouts[] = {
        {"MainUI/Press.ExportJson",
         {"panel_gold", "label_crystalCount", "label_gold", "label_count", "label_message", "press_res", "btn_submit"}},
        {"MainUI/PressDilaog.ExportJson", {"panel_crystal", "panel_count", "btn_canel", "btn_submit", "panel_view"}},
        {"MainUI/BuyTiliTipBoard.ExportJson",
         {"lb_bought_count", "lb_crystal_cost", "lb_tili_count", "lb_board_title", "btn_confirm", "btn_cancel",
          "img_buy_type", "box_can_buy", "box_cannot_buy"}},
        {"ClientSetConfig/NewClientConfigMain.ExportJson", {"client_scroll", "Client_set"}},
        {"ClientSetConfig/ClientConfigItem.ExportJson",
         {"Panel_bg", "Panel_img", "function_txt", "Label_ID", "Label_11", "btn_buttom", "btn_switch_server",
          "btn_accountCenter"}},
        {"ClientSetConfig/ConfirmDilaog.ExportJson", {"btn_cancel", "btn_confirm", "Panel_view"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.pszFile);
        CCAutoUILayer* pLayer = CCAutoUILayer::create(layout.pszFile);
        ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
        for (const char* pszWidget : layout.widgets)
            EXPECT_NE(pLayer->getChildUIWidgetByName(pszWidget), nullptr) << pszWidget;
    }
    // The switch knob slides 142 points between its two rests only on a switch that wide.
    CCAutoUILayer* pItem = CCAutoUILayer::create("ClientSetConfig/ClientConfigItem.ExportJson");
    EXPECT_EQ(pItem->getChildUIWidgetByName("btn_buttom")->getSize().width, 142);
    // Covers the log of the whole loop and of the switch item: a layout that loads with its
    // widgets but logs a "missing" line still fails the test.
    EXPECT_EQ(m_harness.captureLog().count("missing"), 0) << m_harness.captureLog().joined();
}

TEST_F(PurchaseResourcesTest, ThePressArmatureHasBothMovements)
{
    extension::CCArmatureDataManager* pManager = extension::CCArmatureDataManager::sharedArmatureDataManager();
    const char* const pszFile = "android/animation/golden/golden.ExportJson";
    // The animation data is looked up by the armature's name, not by its path, and is found once
    // the file has been added.
    pManager->addArmatureFileInfo(pszFile);
    extension::CCAnimationData* pData = pManager->getAnimationData("golden");
    ASSERT_NE(pData, nullptr);
    EXPECT_NE(pData->getMovement("Gold1"), nullptr);
    EXPECT_NE(pData->getMovement("Gold2"), nullptr);
    // Takes the file's data out of the shared manager again, so that a later test does not find it
    // already loaded.
    pManager->removeArmatureFileInfo(pszFile);
}

TEST_F(PurchaseResourcesTest, FramesAndPicturesAreThere)
{
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // A lookup by frame name loads nothing in cocos2d-x, so the frames must already be in the
    // cache when the test body starts. The pictures below differ: addImage reads the file when the
    // cache lacks it.
    for (const char* pszFrame : {"icon_res_tili_small.png", "icon_res_zhyi_small.png"})
        EXPECT_NE(pFrames->spriteFrameByName(pszFrame), nullptr) << pszFrame;
    for (const char* pszImage : {"android/ui/Common/switchBtn.png", "android/ui/Common/Press.png"})
        EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage(pszImage), nullptr) << pszImage;
}

TEST_F(PurchaseResourcesTest, TablesHaveTheRowsTheBoardsRead)
{
    // Both counts follow the level in these rows: level 0 grants 0 and 0, level 3 grants 3 and 3.
    for (int nLevel : {0, 1, 2, 3}) {
        VipConfigVo* pVip = findVipConfig(nLevel);
        ASSERT_NE(pVip, nullptr) << nLevel;
        EXPECT_EQ(pVip->getGoldLevyCnt(), nLevel);
        EXPECT_EQ(pVip->getBuyConsAdd(), nLevel);
    }
    // Id 19 must not just exist but belong to the press, so a renumbered condition table is caught
    // by its module name.
    ConditionVo* pPress = findGameRecord<ConditionVo>(ConditionConfig, 19);
    ASSERT_NE(pPress, nullptr);
    EXPECT_EQ(pPress->getModule(), "goldPress");
    SoundManager* pSound = Singleton<SoundManager>::instance();
    for (int nId : {106, 107, 110, 113}) EXPECT_NE(pSound->getAudioVoById(nId), nullptr) << nId;
    for (int nFormula : {1023, 1024, 10007, 10009}) EXPECT_NE(findGameRecord(FormulaConfig, nFormula), nullptr) << nFormula;
}

TEST_F(PurchaseResourcesTest, SettingsRowsCoverEveryKindAndHaveTheirIcons)
{
    // The switch rows by id, with the keys their switches are stored under.
    const char* const switches[] = {"music", "soundeffect", "message"};
    for (int nId = 1; nId <= 3; ++nId) {
        // Ids start at 1 and the array at 0, so row 1 is compared with "music" and row 3 with
        // "message".
        ClientSetVo* pRow = findGameRecord<ClientSetVo>(ClientSetConfig, nId);
        ASSERT_NE(pRow, nullptr) << nId;
        EXPECT_EQ(pRow->getImage(), switches[nId - 1]);
        EXPECT_TRUE(pRow->getDatail().empty()) << nId;
    }
    bool bIdRow = false;
    bool bAccountRow = false;
    bool bInformationRow = false;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(Singleton<GameModuleData>::instance()->getTableDictionaryByName(ClientSetConfig), pElement)
    {
        ClientSetVo* pRow = dynamic_cast<ClientSetVo*>(pElement->getObject());
        ASSERT_NE(pRow, nullptr);
        // Order and detail text together tell the kinds apart. A row of order 5 without detail
        // sets none of the three flags, and one matching row anywhere in the table is enough to
        // set a flag for good.
        const bool bDetail = !pRow->getDatail().empty();
        bIdRow = bIdRow || pRow->getOrder() == -1;
        bAccountRow = bAccountRow || (pRow->getOrder() == 5 && bDetail);
        bInformationRow = bInformationRow || (pRow->getOrder() != -1 && pRow->getOrder() != 5 && bDetail);
        // Row 1, whose image is "music", needs android/ui/Common/music.png.
        const std::string strIcon = "android/ui/Common/" + pRow->getImage() + ".png";
        EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage(strIcon.c_str()), nullptr) << strIcon;
    }
    EXPECT_TRUE(bIdRow);
    EXPECT_TRUE(bAccountRow);
    EXPECT_TRUE(bInformationRow);
}

TEST_F(PurchaseResourcesTest, TextsAreThere)
{
    LocalString& texts = *Singleton<LocalString>::instance();
    // A text that comes back equal to its own key counts as absent.
    for (const char* pszKey : {"22_limitLevel", "22_vipMaxBuyCountTips", "0_PressGolden", "11_NoPay", "11_ToPay",
                               "23_buyTiliTitle", "23_buyZhanyiTitle", "0_AlertTitle", "23_buyCountLeftDesc",
                               "0_AlertConfirm", "23_gotoVipBoardTitle"})
        EXPECT_STRNE(texts[pszKey], pszKey);
}

}  // namespace
