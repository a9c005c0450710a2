// The shipped resources a battle reads: a skin with the battle's movements for every model the sample
// tables name, the scene's armatures, the sceneries and the status bar pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "BattleWorld.h"
#include "CCFileUtils.h"
#include "CSJsonReader.h"
#include "Common/Common.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Parses data/<name>.json. A file that can't be read leaves the document null, which has no rows,
// so a caller's loop runs zero times without failing; a test that must not pass that way has to
// check for emptiness itself.
CSJson::Value readTable(const std::string& strName)
{
    std::string contents;
    CSJson::Value document;
    if (CCFileUtils::sharedFileUtils()->getFileContents("data/" + strName + ".json", contents))
        CSJson::Reader().parse(contents, document, false);
    return document;
}

// Collects the distinct values of one column as text. Integer cells are converted, so 5 and "5"
// become the same entry, and a value repeated over many rows is checked once by the callers.
std::set<std::string> textColumn(const std::string& strTable, const char* pszColumn)
{
    std::set<std::string> values;
    const CSJson::Value rows = readTable(strTable);
    for (CSJson::Value::ArrayIndex i = 0; i < rows.size(); ++i) {
        const CSJson::Value& cell = rows[i][pszColumn];
        values.insert(cell.isInt() ? std::to_string(cell.asInt()) : cell.asString());
    }
    return values;
}

// Looks through the frames of every bone of the movement, because an event belongs to a bone's
// frame and may sit on any of them; one match is enough.
bool hasEvent(CCMovementData* pMovement, const std::string& strEvent)
{
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(&pMovement->movBoneDataDic, pElement)
    {
        CCMovementBoneData* pBone = static_cast<CCMovementBoneData*>(pElement->getObject());
        for (unsigned int i = 0; i < pBone->frameList.count(); ++i)
            if (pBone->getFrameData(i)->strEvent == strEvent) return true;
    }
    return false;
}

// The armature of the file, loaded, or null with a failure naming the file.
CCAnimationData* loadArmature(const std::string& strPath, const std::string& strName)
{
    // Checked first, so a missing file fails under its own path and the armature manager is never
    // asked to load it.
    if (!CCFileUtils::sharedFileUtils()->isFileExist(strPath)) {
        ADD_FAILURE() << strPath << " is missing";
        return nullptr;
    }
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(strPath.c_str());
    // The data is looked up by name after the file is loaded, so a file whose armature goes by
    // another name than the one given fails here too.
    CCAnimationData* pAnimation =
        CCArmatureDataManager::sharedArmatureDataManager()->getAnimationData(strName.c_str());
    EXPECT_NE(pAnimation, nullptr) << strPath;
    return pAnimation;
}

class BattleResourcesTest : public ::testing::Test
{
protected:
    BattleWorld m_world;
};

// Takes the models from the tables and not from a list in the test, so a model added to a table is
// checked for its skin without a change here.
TEST_F(BattleResourcesTest, EveryModelOfTheSampleHasABattleSkin)
{
    struct Source
    {
        const char* pszTable;
        const std::string& strFolder;
    };
    for (const Source& source :
         {Source{"MstKingStarConfig", playerSkinPath}, Source{"PetConfig", petSkinPath},
          Source{"MonsterConfig", monsterSkinPath}}) {
        const std::set<std::string> models = textColumn(source.pszTable, "model");
        // An empty set would let the loop below pass without checking anything.
        EXPECT_FALSE(models.empty()) << source.pszTable;
        for (const std::string& strModel : models) {
            CCAnimationData* pAnimation = loadArmature(source.strFolder + strModel + ejExtension, strModel);
            // The failure is already recorded by loadArmature; moving on lets one run report every
            // model that lacks a skin.
            if (!pAnimation) continue;
            // Asserted because the lines below index the list up to entry 4.
            ASSERT_GE(pAnimation->movementNames.size(), 5u) << strModel;
            // The movements are checked by position as well as by name, so reordering them in a
            // skin file fails even when all are present. Entry 1 is not held to a name.
            EXPECT_EQ(pAnimation->movementNames[0], "stand") << strModel;
            EXPECT_EQ(pAnimation->movementNames[2], "by_attack") << strModel;
            EXPECT_EQ(pAnimation->movementNames[3], "attack") << strModel;
            EXPECT_EQ(pAnimation->movementNames[4], "attack_stunt") << strModel;
            // The plain attack needs one event, the stunt three. Only their presence is checked,
            // not the order of their frames.
            EXPECT_TRUE(hasEvent(pAnimation->getMovement("attack"), "attack")) << strModel;
            CCMovementData* pStunt = pAnimation->getMovement("attack_stunt");
            for (const char* pszEvent : {"black_start", "attack", "black_end"})
                EXPECT_TRUE(hasEvent(pStunt, pszEvent)) << strModel << " " << pszEvent;
        }
    }
}

TEST_F(BattleResourcesTest, TheSceneArmaturesAreShipped)
{
    for (const char* pszName :
         {"s_0_1", "px_1", "px_2", "px_3", "px_4", "px_5", "px_6", "px_7", "s_101_1_1"}) {
        loadArmature(skillSkinPath + pszName + ejExtension, pszName);
        CCArmatureData* pArmature =
            CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(pszName);
        ASSERT_NE(pArmature, nullptr) << pszName;
        // The floating labels hang their content on the bone of this name, so an armature that
        // loads but lacks it is not enough.
        EXPECT_NE(pArmature->getBoneData("animation"), nullptr) << pszName;
    }
    for (const char* pszPath :
         {"skillButton/Put_skills", "skillButton/Skill_selected", "storage/storage", "anger/anger",
          "target_cursor/target_cursor", "fetter_combination/fetter_combination",
          "nanfa_yanshen/nanfa_yanshen", "nvzhan_yanshen/nvzhan_yanshen", "nvfa_yanshen/nvfa_yanshen",
          "nanzhan_yanshen/nanzhan_yanshen"}) {
        const std::string strPath = pszPath;
        // Each entry is a folder and an armature name. For "skillButton/Put_skills" the whole
        // entry goes into the path, and the part after the slash, "Put_skills", is the name looked
        // up.
        CCAnimationData* pAnimation = loadArmature(animationPath + "ui/" + strPath + ejExtension,
                                                   strPath.substr(strPath.find('/') + 1));
        if (pAnimation) {
            EXPECT_GE(pAnimation->getMovementCount(), 1) << strPath;
        }
    }
    CCAnimationData* pPrompt = loadArmature(
        animationPath + "ui/skillsprompt_start/skillsprompt_start" + ejExtension, "skillsprompt_start");
    ASSERT_NE(pPrompt, nullptr);
    // The prompt is held to more than the other interface armatures: both of these movements and,
    // below, two bones by name.
    EXPECT_NE(pPrompt->getMovement("entry"), nullptr);
    EXPECT_NE(pPrompt->getMovement("exit"), nullptr);
    CCArmatureData* pPromptBones =
        CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("skillsprompt_start");
    EXPECT_NE(pPromptBones->getBoneData("head"), nullptr);
    EXPECT_NE(pPromptBones->getBoneData("label"), nullptr);
}

TEST_F(BattleResourcesTest, SceneriesAndStatusBarPictures)
{
    // The maps come from the table, with two more added by number; the set absorbs them if the
    // table already names them.
    std::set<std::string> sceneries = textColumn("PositionConfig", "mapId");
    sceneries.insert("99");
    sceneries.insert("107");
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const std::string& strName : sceneries) {
        pFrames->addSpriteFramesWithFile((scenePath + strName + "/bg.plist").c_str());
        // Frame names carry the map's folder, so map 99 must supply "99/bg1.jpg" and "99/bg2.jpg".
        // The frame cache is shared by all sheets, and the prefix keeps one map's halves from
        // answering for another's.
        for (const char* pszHalf : {"/bg1.jpg", "/bg2.jpg"})
            EXPECT_NE(pFrames->spriteFrameByName((strName + pszHalf).c_str()), nullptr) << strName << pszHalf;
    }
    // addImage gives null for a picture that can't be loaded, so this covers both a missing file
    // and an unreadable one.
    for (const char* pszPicture : {"hp_bk_frame.png", "mp_bk_frame.png", "progress_right.png"})
        EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage((uiPath + "fight/" + pszPicture).c_str()),
                  nullptr)
            << pszPicture;
}

TEST_F(BattleResourcesTest, EverySkillEffectAndSoundTheSkillTableNamesIsShipped)
{
    const CSJson::Value skills = readTable("SkillConfig");
    const std::set<std::string> sounds = textColumn("AudioConfig", "id");
    // Counts the effect names met, so that a table with empty effect columns can't pass unnoticed;
    // the check after the loop wants at least ten.
    int nShown = 0;
    for (CSJson::Value::ArrayIndex i = 0; i < skills.size(); ++i) {
        const CSJson::Value& row = skills[i];
        const std::string strSkill = std::to_string(row["skillId"].asInt());
        for (const char* pszColumn : {"effectEyes", "effectBullet", "effectIts", "effectHit"}) {
            std::string strNames = row[pszColumn].asString();
            // Splits the list at each bar. For "ab|cd" the first pass takes "ab" and sets the
            // start to 3; the second finds no bar, so min turns npos into the size 5, takes "cd"
            // and sets the start to 6, which ends the loop. An empty cell never enters it.
            for (size_t nStart = 0; nStart < strNames.size();) {
                const size_t nEnd = std::min(strNames.find('|', nStart), strNames.size());
                const std::string strName = strNames.substr(nStart, nEnd - nStart);
                nStart = nEnd + 1;
                loadArmature(skillSkinPath + strName + ejExtension, strName);
                ++nShown;
                // Effect lists name their layer as the fourth part.
                const std::string strColumn = pszColumn;
                // Only these two columns are held to the layer rule; names in the eyes and bullet
                // columns just have to load.
                if (strColumn == "effectIts" || strColumn == "effectHit") {
                    // Finds the third underscore from the innermost call outwards. In "s_101_1_1"
                    // they stand at 1, 5 and 7, so the layer is the text from 8 on, "1".
                    const size_t nThird = strName.find('_', strName.find('_', strName.find('_') + 1) + 1);
                    ASSERT_NE(nThird, std::string::npos) << strSkill << " " << strName;
                    const std::string strLayer = strName.substr(nThird + 1);
                    EXPECT_TRUE(strLayer == "0" || strLayer == "1") << strSkill << " " << strName;
                }
            }
        }
        for (const char* pszColumn : {"effectSound", "effectHitSound"}) {
            const int nSound = row[pszColumn].asInt();
            // Zero is skipped as no sound. Any other number must be an id in AudioConfig, compared
            // as text because textColumn returns text; the audio file itself is not opened.
            if (nSound != 0) {
                EXPECT_EQ(sounds.count(std::to_string(nSound)), 1u) << strSkill << " " << pszColumn;
            }
        }
    }
    EXPECT_GE(nShown, 10);
    // These two are loaded by fixed name, apart from what the skill table lists.
    for (const char* pszName : {"m_0_1_1", "m_0_2_0"}) loadArmature(skillSkinPath + pszName + ejExtension, pszName);
}

TEST_F(BattleResourcesTest, FloatingNumberPictures)
{
    const std::string strFolder = animationPath + "effect/";
    // Pictures only have to load here; the atlases below are also measured.
    for (const char* pszName : {"sub_blood_sign", "add_blood_sign", "poisoning", "chuxue_sign", "add_sign", "sub_sign",
                                "crit_text_eff", "block_text_eff", "2", "8", "9", "attr_text_shengming",
                                "attr_text_mingzhong", "attr_text_shanbi", "attr_text_wugong", "attr_text_fagong",
                                "attr_text_wufang", "attr_text_fafang", "attr_text_baoji", "attr_text_kangbao",
                                "attr_text_sudu", "attr_text_gedang", "attr_text_jizhong"})
        EXPECT_NE(CCTextureCache::sharedTextureCache()->addImage((strFolder + pszName + pngExtension).c_str()), nullptr)
            << pszName;
    // Ten digits across, in the cells the labels cut them by.
    struct Atlas
    {
        const char* pszName;
        unsigned int nWidth;
        unsigned int nHeight;
    };
    for (const Atlas& atlas : {Atlas{"sub_blood_atlas", 28, 34}, Atlas{"add_blood_atlas", 28, 34},
                               Atlas{"poisoning_blood_atlas", 28, 34}, Atlas{"block_atlas", 28, 34},
                               Atlas{"crit_atlas", 34, 40}}) {
        CCTexture2D* pTexture =
            CCTextureCache::sharedTextureCache()->addImage((strFolder + atlas.pszName + pngExtension).c_str());
        ASSERT_NE(pTexture, nullptr) << atlas.pszName;
        // The width may exceed ten cells, but the height must be exactly one: a 28x34 atlas needs
        // at least 280 pixels across and exactly 34 down. Spare pixels on the right don't shift
        // the digits, which are cut from the left.
        EXPECT_GE(pTexture->getPixelsWide(), atlas.nWidth * 10) << atlas.pszName;
        EXPECT_EQ(pTexture->getPixelsHigh(), atlas.nHeight) << atlas.pszName;
    }
}

}  // namespace
