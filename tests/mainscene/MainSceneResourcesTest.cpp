// Every layout, widget, animation, armature, sound and icon the main scene's boards name is shipped.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "MainSceneFixture.h"
#include "cocos-ext.h"

USING_NS_CC;

namespace {

// One exported layout with the names that must be found in it. An empty list checks nothing of
// that kind: OpenEyes has no widgets listed, so only its root and three animations are tested.
struct LayoutNames
{
    const char* pszFile;
    std::vector<const char*> widgets;
    std::vector<const char*> actions;
};

using MainSceneResourcesTest = MainSceneTest;

TEST_F(MainSceneResourcesTest, LayoutsHaveTheirWidgetsAndAnimations)
{
    const LayoutNames layouts[] = {
        {"Upgrade/NewSystem.ExportJson", {"Button_Enter", "content"}, {"Animation0", "Animation1"}},
        {"Upgrade/Upgrade.ExportJson",
         {"levleLab", "addTili", "upTili", "upFriend", "luckStone", "Image_addTili", "Image_UpTili", "Image_AddFriend",
          "Image_LuckStone"},
         {"Animation0"}},
        {"Upgrade/VIPUpgrade.ExportJson", {"levleLab", "Button_29"}, {"Animation0"}},
        {"MainUI/OpenEyes/OpenEyes.ExportJson", {}, {"Animation0", "Animation1", "Animation2"}},
        {"Battlespace/Battlespace.ExportJson",
         {"btn_goldMoster", "btn_arena", "image_goldMonter", "image_arena", "battles_res", "goldMoster_text", "arena_text",
          "goldMoster_lock", "arena_lock", "panel_goldMoster", "panel_arena"},
         {"Animation0", "Animation1"}},
        {"ArenaFormat/ArenaPrompt.ExportJson",
         {"Panel_89", "box_content", "btn_confirm", "btn_cancel", "Label_Cancel", "Label_Confirm"},
         {}},
    };
    for (const LayoutNames& layout : layouts) {
        SCOPED_TRACE(layout.pszFile);
        CCAutoUILayer* pLayer = CCAutoUILayer::create(layout.pszFile);
        // A layout without a root ends the whole test here, because the lookups below need one.
        // The name checks use EXPECT instead, so a single run reports each name that is absent.
        ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
        for (const char* pszWidget : layout.widgets) EXPECT_NE(pLayer->getChildUIWidgetByName(pszWidget), nullptr) << pszWidget;
        for (const char* pszAction : layout.actions) EXPECT_NE(pLayer->getActionByName(pszAction), nullptr) << pszAction;
    }
    // Read after the loop, so the count covers all six layouts, and the joined log is printed if
    // it is not 0.
    EXPECT_EQ(m_harness.captureLog().count("missing"), 0) << m_harness.captureLog().joined();
}

TEST_F(MainSceneResourcesTest, SharedArmaturesLoad)
{
    extension::CCArmatureDataManager* pManager = extension::CCArmatureDataManager::sharedArmatureDataManager();
    const char* const files[] = {"android/animation/ui/numerical_rolling/numerical_rolling.ExportJson",
                                 "android/animation/ui/hero_star/sanxing.ExportJson",
                                 "android/animation/ui/hero_star/sixing.ExportJson",
                                 "android/animation/ui/hero_star/wuxing.ExportJson"};
    const char* const names[] = {"numerical_rolling", "sanxing", "sixing", "wuxing"};
    // The two arrays pair up by index: files[1] must define the armature "sanxing". A new armature
    // needs an entry in both and a higher bound here.
    for (size_t i = 0; i < 4; ++i) {
        pManager->addArmatureFileInfo(files[i]);
        EXPECT_NE(pManager->getArmatureData(names[i]), nullptr) << files[i];
        // The manager is shared, so each file is taken out again and does not linger after its
        // check.
        pManager->removeArmatureFileInfo(files[i]);
    }
}

TEST_F(MainSceneResourcesTest, EveryAnnouncedSystemHasItsIcon)
{
    CCDictionary* pRows = Singleton<GameModuleData>::instance()->getTableDictionaryByName(ConditionConfig);
    int nAnnounced = 0;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        ConditionVo* pRow = dynamic_cast<ConditionVo*>(pElement->getObject());
        // Rows of another type, with an order below 1 or with image -1 are not counted and need no
        // icon.
        if (!pRow || pRow->getOrder() < 1 || pRow->getImage() == -1) continue;
        ++nAnnounced;
        // Image 107 borrows the picture of 105: such a row is looked for at sysIcon/105.png, while
        // a row with image 12 is looked for at sysIcon/12.png.
        const int nImage = pRow->getImage() == 107 ? 105 : pRow->getImage();
        const std::string strFile = "android/ui/Common/sysIcon/" + std::to_string(nImage) + ".png";
        EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage(strFile.c_str()), nullptr)
            << "ConditionConfig " << pRow->getId() << ": " << strFile;
    }
    // Guards against an empty pass: if the table were absent or had no rows, the loop would check
    // nothing and nAnnounced would stay 0.
    EXPECT_GE(nAnnounced, 8);
}

TEST_F(MainSceneResourcesTest, SoundsOfTheBoardsHaveTheirRows)
{
    SoundManager* pSound = Singleton<SoundManager>::instance();
    // Asserted because the next line dereferences it. A UI sound takes two steps, from UI row 1 to
    // its audio id and from there to the audio row, while 107 and 111 below are audio ids already.
    ASSERT_NE(pSound->getUIAudioVoById(1), nullptr);
    EXPECT_NE(pSound->getAudioVoById(pSound->getUIAudioVoById(1)->getAudioId()), nullptr);
    for (int nId : {107, 111}) EXPECT_NE(pSound->getAudioVoById(nId), nullptr) << nId;
}

}  // namespace
