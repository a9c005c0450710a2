/*
 * Loads the .plist files found directly in the editor's spritesheets folder and checks their
 * structure, not exact values, since the sheets are real data. Each must have a non-empty frames
 * dictionary whose entries are non-empty dictionaries themselves, and must describe itself through
 * metadata or texture.
 */
#include "cocos2d.h"
#include "testing/EditorFixtures.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

USING_NS_CC;

namespace {

// Real sprite-sheet lists from the editor tools: they must load as dictionaries with frames in them.
TEST(EditorPlistRobustnessTest, SpriteSheetListsLoad)
{
    cocos2d::testing::Harness harness;
    SKIP_WITHOUT_EDITOR_FILE("spritesheets");
    const std::filesystem::path folder = cocos2d::testing::editorFile("spritesheets");
    // Counts the lists that were checked, so that a folder without any .plist file fails at the
    // end instead of passing with nothing tested.
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".plist") continue;
        SCOPED_TRACE(entry.path().string());
        CCDictionary* pDict = CCDictionary::createWithContentsOfFile(entry.path().c_str());
        CCDictionary* pFrames = dynamic_cast<CCDictionary*>(pDict->objectForKey("frames"));
        ASSERT_NE(pFrames, nullptr) << harness.captureLog().joined();
        EXPECT_GT(pFrames->count(), 0u);
        CCDictElement* pFrame = NULL;
        CCDICT_FOREACH(pFrames, pFrame)
        {
            CCDictionary* pFrameDict = dynamic_cast<CCDictionary*>(pFrame->getObject());
            ASSERT_NE(pFrameDict, nullptr) << pFrame->getStrKey();
            EXPECT_GT(pFrameDict->count(), 0u) << pFrame->getStrKey();
        }
        // Format 0 sheets describe the texture; later formats carry metadata with the format number.
        CCDictionary* pMetadata = dynamic_cast<CCDictionary*>(pDict->objectForKey("metadata"));
        CCDictionary* pTexture = dynamic_cast<CCDictionary*>(pDict->objectForKey("texture"));
        // Either dictionary will do, but one must be there: without this stop, the else branch
        // below would use a null pTexture.
        ASSERT_TRUE(pMetadata || pTexture);
        if (pMetadata) {
            EXPECT_FALSE(pMetadata->valueForKey("format")->m_sString.empty());
        } else {
            EXPECT_GT(pTexture->valueForKey("width")->intValue(), 0);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
