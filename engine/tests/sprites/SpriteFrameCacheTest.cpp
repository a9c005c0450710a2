/*
 * Loads sprite sheets into the frame cache and checks the frames that come out, their textures and
 * aliases, and what leaves when a sheet or a frame is removed. A typical test writes a texture
 * into the harness's temporary folder, loads a plist by name and looks its frames up in the shared
 * cache. Two subclasses reach the cache's protected members: one fills a cache straight from a
 * dictionary, the other prints a cache as text so that two ways of reading a sheet can be
 * compared. The tests at the end use the editor's own sheets and start with a skip check for the
 * file they need.
 */
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "testing/EditorFixtures.h"
#include "testing/TempDir.h"
#include "SheetTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

class SpriteFrameCacheTest : public SheetTest
{
protected:
    CCSpriteFrameCache* cache() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }

    // Gives the texture's file name without its folder, or an empty string when the frame or its
    // texture is missing, so a failed lookup shows up as a mismatch and not as a crash. In a path
    // without a slash, npos + 1 wraps to 0 and the whole path is returned.
    std::string textureFileOf(const char* frameName)
    {
        CCSpriteFrame* pFrame = cache()->spriteFrameByName(frameName);
        if (!pFrame || !pFrame->getTexture()) return "";
        const std::string& path = pFrame->getTexture()->getFilePath();
        return path.substr(path.find_last_of('/') + 1);
    }
};

// Builds a format 1 sheet from names separated by commas, all with the same 8 by 8 rectangle. The
// metadata names no texture, so a PNG with the plist's base name has to exist. Names go into the
// XML unescaped and must not hold markup characters.
std::string sheetWithFrames(const std::string& frameNames)
{
    std::string frames;
    for (size_t start = 0; start < frameNames.size();) {
        size_t end = frameNames.find(',', start);
        // The last name has no comma after it. For "one.png,two.png" the ends are 7 and 15, and
        // the start then becomes 16, past the 15 characters, which ends the loop.
        if (end == std::string::npos) end = frameNames.size();
        frames += "<key>" + frameNames.substr(start, end - start) +
                  "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>";
        start = end + 1;
    }
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>";
}

TEST_F(SpriteFrameCacheTest, SamePlistAddedTwiceIsReadOnce)
{
    writeTexture("changing.png");
    const std::string plist = m_harness.writablePath() + "changing.plist";
    writeFile(plist, sheetWithFrames("one.png"));
    cache()->addSpriteFramesWithFile("changing.plist");
    // The file changes between the two loads, so a second read would give itself away by bringing
    // in two.png.
    writeFile(plist, sheetWithFrames("one.png,two.png"));
    cache()->addSpriteFramesWithFile("changing.plist");
    EXPECT_NE(cache()->spriteFrameByName("one.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("two.png"), nullptr);
    EXPECT_TRUE(cache()->isFileLoaded("changing.plist"));

    // Removing the sheet also takes it off the loaded list, which is why the next load reads the
    // changed file.
    cache()->removeSpriteFramesFromFile("changing.plist");
    EXPECT_FALSE(cache()->isFileLoaded("changing.plist"));
    cache()->addSpriteFramesWithFile("changing.plist");
    EXPECT_NE(cache()->spriteFrameByName("two.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureComesFromMetadataOrFromThePlistName)
{
    writeTexture("heroes_texture.png");
    writeTexture("icons.png");
    cache()->addSpriteFramesWithFile("heroes.plist");
    // This has to be checked before the icons sheet is loaded, because that load writes the very
    // message that must be absent here.
    EXPECT_FALSE(m_harness.captureLog().contains("Trying to use file"));
    cache()->addSpriteFramesWithFile("icons.plist");
    EXPECT_TRUE(m_harness.captureLog().contains(
        "cocos2d: CCSpriteFrameCache: Trying to use file icons.png as texture"));

    EXPECT_EQ(textureFileOf("hero_a.png"), "heroes_texture.png");
    EXPECT_EQ(textureFileOf("icon_1.png"), "icons.png");
}

TEST_F(SpriteFrameCacheTest, FirstSheetKeepsASharedNameAndRemovalTakesOnlyItsOwnFrames)
{
    writeTexture("heroes_texture.png");
    writeTexture("icons.png");
    // The order of these two loads decides which sheet gets the plain name "shared.png".
    cache()->addSpriteFramesWithFile("heroes.plist");
    cache()->addSpriteFramesWithFile("icons.plist");
    EXPECT_EQ(textureFileOf("shared.png"), "heroes_texture.png");
    // The second sheet's own "shared.png" stays reachable by its sheet; the first sheet's is the plain name.
    const std::string iconsShared = cache()->frameNameInSheet("icons.plist", "shared.png");
    EXPECT_NE(iconsShared, "shared.png");
    EXPECT_EQ(textureFileOf(iconsShared.c_str()), "icons.png");
    EXPECT_EQ(cache()->frameNameInSheet("heroes.plist", "shared.png"), "shared.png");
    // Two frames come from each sheet: the clashing frame of the second is stored under its own
    // name and not dropped.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 4u);

    cache()->removeSpriteFramesFromFile("icons.plist");
    EXPECT_EQ(cache()->spriteFrameByName("icon_1.png"), nullptr);
    // Once the sheet is gone its special name is forgotten, and the lookup hands back the name it
    // was given.
    EXPECT_EQ(cache()->frameNameInSheet("icons.plist", "shared.png"), "shared.png");
    EXPECT_EQ(textureFileOf("shared.png"), "heroes_texture.png");
    EXPECT_NE(cache()->spriteFrameByName("hero_a.png"), nullptr);
    EXPECT_TRUE(cache()->isFileLoaded("heroes.plist"));

    cache()->removeSpriteFramesFromFile("heroes.plist");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, FormatTwoKeepsRotationOffsetAndSourceSize)
{
    writeTexture("heroes_texture.png");
    cache()->addSpriteFramesWithFile("heroes.plist");
    CCSpriteFrame* pFrame = cache()->spriteFrameByName("hero_a.png");
    ASSERT_NE(pFrame, nullptr);
    // The frame's 40 by 60 and the source's 44 by 64 are separate sizes: the rectangle must not
    // take the source size, and the offset must keep its sign.
    EXPECT_TRUE(pFrame->getRect().equals(CCRect(4, 6, 40, 60)));
    EXPECT_TRUE(pFrame->isRotated());
    EXPECT_TRUE(pFrame->getOffset().equals(CCPoint(1, -2)));
    EXPECT_TRUE(pFrame->getOriginalSize().equals(CCSize(44, 64)));
}

TEST_F(SpriteFrameCacheTest, FormatThreeAliasesFindTheFrame)
{
    writeTexture("aliased.png");
    cache()->addSpriteFramesWithFile("aliased.plist");
    CCSpriteFrame* pFrame = cache()->spriteFrameByName("coin.png");
    ASSERT_NE(pFrame, nullptr);
    // An alias leads to the same frame object, not to a copy, so the pointers can be compared.
    EXPECT_EQ(cache()->spriteFrameByName("gold.png"), pFrame);
    EXPECT_EQ(cache()->spriteFrameByName("money.png"), pFrame);
    // The rectangle takes the sprite size; the texture rectangle is stored turned.
    EXPECT_TRUE(pFrame->getRect().equals(CCRect(2, 3, 20, 30)));
    EXPECT_TRUE(pFrame->isRotated());
    EXPECT_TRUE(pFrame->getOffset().equals(CCPoint(0.5f, -1)));
    EXPECT_TRUE(pFrame->getOriginalSize().equals(CCSize(22, 32)));

    // Removing by an alias takes away the frame behind it, so its real name and its other alias
    // stop working too.
    cache()->removeSpriteFrameByName("gold.png");
    EXPECT_EQ(cache()->spriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("money.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FormatZeroTakesNegativeOriginalSizesAsPositiveEvenAtTheIntegerLimit)
{
    writeTexture("legacy.png");
    // There is no metadata block, which makes this a format 0 sheet and leaves the texture to be
    // found from the plist's name, legacy.png.
    writeFile(m_harness.writablePath() + "legacy.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
              "<key>old.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
              "<key>width</key><integer>8</integer><key>height</key><integer>6</integer>"
              "<key>originalWidth</key><integer>-10</integer>"
              "<key>originalHeight</key><integer>-2147483648</integer></dict></dict></dict></plist>");
    cache()->addSpriteFramesWithFile("legacy.plist");
    CCSpriteFrame* pFrame = cache()->spriteFrameByName("old.png");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FLOAT_EQ(pFrame->getOriginalSize().width, 10.0f);
    // The positive of -2147483648 doesn't fit a 32-bit int, whose largest value is 2147483647, so
    // the sign can't be dropped in that type. As a float the result is exact, being a power of
    // two.
    EXPECT_FLOAT_EQ(pFrame->getOriginalSize().height, 2147483648.0f);
}

TEST_F(SpriteFrameCacheTest, UnknownFormatIsLoggedAndSkipped)
{
    // The texture is there, so a missing frame can only be due to the format.
    writeTexture("future_format.png");
    cache()->addSpriteFramesWithFile("future_format.plist");
    EXPECT_EQ(cache()->spriteFrameByName("strange.png"), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("format is not supported"));
    EXPECT_TRUE(m_harness.captureLog().contains("format 9 in future_format.plist"));
}

TEST_F(SpriteFrameCacheTest, MissingTextureAddsNothingAndLeavesTheSheetUnloaded)
{
    // No texture has been written yet, so this load has to fail.
    cache()->addSpriteFramesWithFile("heroes.plist");
    EXPECT_EQ(cache()->spriteFrameByName("hero_a.png"), nullptr);
    EXPECT_FALSE(cache()->isFileLoaded("heroes.plist"));
    EXPECT_TRUE(m_harness.captureLog().contains("Couldn't load texture"));

    // The failed load left no mark, so the same call works as soon as the texture exists. Had the
    // sheet been listed as loaded, this second call would do nothing.
    writeTexture("heroes_texture.png");
    cache()->addSpriteFramesWithFile("heroes.plist");
    EXPECT_NE(cache()->spriteFrameByName("hero_a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, MissingFrameGivesNullWithoutAssertion)
{
    EXPECT_EQ(cache()->spriteFrameByName("nope.png"), nullptr);
    // Declared outside the macro so that the result can still be checked after the call.
    CCSprite* pSprite = nullptr;
    EXPECT_NO_THROW(pSprite = CCSprite::createWithSpriteFrameName("nope.png"));
    EXPECT_EQ(pSprite, nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("Invalid spriteFrameName: nope.png"));
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsHeldFramesAndForgetsLoadedSheets)
{
    writeTexture("heroes_texture.png");
    cache()->addSpriteFramesWithFile("heroes.plist");
    CCSprite* pSprite = CCSprite::createWithSpriteFrameName("hero_a.png");
    ASSERT_NE(pSprite, nullptr);
    // The sprite comes autoreleased, so it needs a reference of its own to live through the drain.
    // The drain lets go of temporary references, which would otherwise make frames look as if they
    // were in use.
    pSprite->retain();
    m_harness.drainPool();
    cache()->removeUnusedSpriteFrames();
    EXPECT_NE(cache()->spriteFrameByName("hero_a.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("shared.png"), nullptr);
    // One frame is still cached, yet the sheet no longer counts as loaded. A later load therefore
    // reads it again and can bring back the frames that were dropped.
    EXPECT_FALSE(cache()->isFileLoaded("heroes.plist"));
    // Balances the retain above; the pool has already given up its own reference.
    pSprite->release();
}

// Game code keeps scratch caches of its own subclass and feeds them dictionaries directly.
class ScratchFrameCache : public CCSpriteFrameCache
{
public:
    // Lists the sheet as loaded by hand, because filling the cache from a dictionary goes past the
    // call that takes a file name. The caller supplies the texture, so the one named by the sheet
    // isn't needed.
    void addSheet(const char* plist, CCTexture2D* pTexture)
    {
        m_pLoadedFileNames->insert(plist);
        CCDictionary* pSheet = CCDictionary::createWithContentsOfFile(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(plist).c_str());
        addSpriteFramesWithDictionary(pSheet, pTexture);
    }
    unsigned int frameCount() { return m_pSpriteFrames->count(); }
};

TEST_F(SpriteFrameCacheTest, SubclassFillsAScratchCacheThroughProtectedMembers)
{
    ScratchFrameCache scratch;
    // A cache made by hand needs init() before its first use, as addSheet() goes straight to the
    // cache's containers.
    scratch.init();
    // The sheet's own texture is never written in this test, so the frames can only get this one.
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(writeTexture("any.png").c_str());
    scratch.addSheet("heroes.plist", pTexture);
    EXPECT_EQ(scratch.frameCount(), 2u);
    EXPECT_TRUE(scratch.isFileLoaded("heroes.plist"));
    scratch.addSpriteFramesWithFile("heroes.plist");  // listed as loaded: nothing happens
    EXPECT_EQ(scratch.spriteFrameByName("hero_a.png")->getTexture(), pTexture);
    // A scratch cache keeps its frames to itself; the shared cache sees none of them.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);

    scratch.removeSpriteFramesFromFile("heroes.plist");
    EXPECT_EQ(scratch.frameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesCopiedFromAScratchCacheLeaveWithTheirFile)
{
    writeTexture("heroes_texture.png");
    writeTexture("icons.png");
    cache()->addSpriteFramesWithFile("icons.plist");  // the shared cache's own "shared.png"
    ScratchFrameCache* pScratch = new ScratchFrameCache();
    pScratch->init();
    pScratch->addSpriteFramesWithFile("heroes.plist");
    // Copies a single frame under its old name. The shared cache has not loaded heroes.plist
    // itself and only receives this frame from it.
    cache()->addSpriteFrame(pScratch->spriteFrameByName("hero_a.png"), "hero_a.png");
    // This ends the scratch cache, which was made with new and holds one reference. The copied
    // frame lives on because the shared cache has its own reference to it.
    pScratch->release();
    ASSERT_NE(cache()->spriteFrameByName("hero_a.png"), nullptr);

    // The sheet was never loaded into this cache, yet removing it takes the copied frame. The name
    // "shared.png" is in that sheet as well, but here it belongs to icons.plist and must stay.
    cache()->removeSpriteFramesFromFile("heroes.plist");
    EXPECT_EQ(cache()->spriteFrameByName("hero_a.png"), nullptr);
    EXPECT_EQ(textureFileOf("shared.png"), "icons.png");
}

// A cache whose frames and aliases can be written out, in the order the cache holds them.
class ListedFrameCache : public ScratchFrameCache
{
public:
    using CCSpriteFrameCache::addSpriteFramesWithDictionary;

    // Writes one line for each frame, then one for each alias, such as "alias t1 -> t". Since the
    // lines follow the cache's own order, two listings are equal only if names, values and order
    // all agree. The texture is printed as a pointer, so it must be the same object and not just
    // an equal image.
    std::string listing()
    {
        std::string text;
        CCDictElement* pElement = NULL;
        CCDICT_FOREACH(m_pSpriteFrames, pElement)
        {
            CCSpriteFrame* pFrame = static_cast<CCSpriteFrame*>(pElement->getObject());
            char line[256];
            const CCRect& rect = pFrame->getRect();
            std::snprintf(line, sizeof line, " {%g,%g,%g,%g}%s offset {%g,%g} size {%g,%g} texture %p\n",
                          rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                          pFrame->isRotated() ? " rotated" : "", pFrame->getOffset().x, pFrame->getOffset().y,
                          pFrame->getOriginalSize().width, pFrame->getOriginalSize().height,
                          static_cast<void*>(pFrame->getTexture()));
            // The name is joined on outside the fixed buffer, so a long one can't cut off the
            // numbers.
            text += std::string(pElement->getStrKey()) + line;
        }
        CCDICT_FOREACH(m_pSpriteFramesAliases, pElement)
        {
            text += std::string("alias ") + pElement->getStrKey() + " -> " +
                    static_cast<CCString*>(pElement->getObject())->getCString() + "\n";
        }
        return text;
    }
};

// A sheet's frames read straight from its list are the frames its dictionary gives, name for name and in
// the same order: every sheet the client ships, the editor's sheets of formats 0 to 3, and hand-written
// sheets with a name written twice, an entry that is no frame, containers where texts belong, aliases and
// turned frames.
TEST_F(SpriteFrameCacheTest, FramesReadFromTheListAreTheFramesItsDictionaryGives)
{
    // Stops inside the frames dictionary; each sheet below adds its entries and closes what is
    // open here.
    const std::string head = "<plist><dict><key>frames</key><dict>";
    // The first sheet is format 2, with "b" written twice, a text where a frame belongs, and
    // containers in place of the offset and size of "c". The second gives its format as a string,
    // "3", and mixes an empty text and a dictionary into the aliases. The third has no metadata
    // and so is format 0.
    const std::string written[] = {
        head +
            "<key>b</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>rotated</key><true/>"
            "<key>offset</key><string>{-1,2.5}</string><key>sourceSize</key><string>{5,6}</string></dict>"
            "<key>a</key><dict><key>frame</key><string>{{9,9},{9,9}}</string></dict>"
            "<key>x</key><string>no frame</string>"
            "<key>b</key><dict><key>frame</key><string>{{7,8},{9,10}}</string><key>rotated</key>"
            "<string>false</string></dict>"
            "<key>c</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>rotated</key>"
            "<string>yes</string><key>offset</key><dict><key>x</key><string>{1,1}</string></dict>"
            "<key>sourceSize</key><array><string>{4,4}</string></array></dict>"
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>",
        head +
            "<key>t</key><dict><key>textureRect</key><string>{{4,5},{6,7}}</string><key>spriteSize</key>"
            "<string>{3,2}</string><key>textureRotated</key><true/><key>spriteOffset</key>"
            "<string>{1,-1}</string><key>spriteSourceSize</key><string>{8,8}</string><key>aliases</key>"
            "<array><string>t1</string><string></string><dict/><string>t2</string></array></dict>"
            "<key>u</key><dict><key>textureRect</key><string>{{1,1},{5,5}}</string><key>aliases</key>"
            "<array><string>t1</string></array></dict>"
            "</dict><key>metadata</key><dict><key>format</key><string>3</string></dict></dict></plist>",
        head +
            "<key>z</key><dict><key>x</key><real>1.5</real><key>y</key><integer>2</integer><key>width</key>"
            "<integer>3</integer><key>height</key><integer>4</integer><key>offsetX</key><real>-0.5</real>"
            "<key>originalWidth</key><integer>-6</integer><key>originalHeight</key><integer>7</integer></"
            "dict>"
            "</dict></dict></plist>",
    };
    std::vector<std::string> sheets;
    // The written sheets go in first and in order, because the checks at the end pick them by
    // index.
    for (std::size_t i = 0; i < sizeof written / sizeof written[0]; ++i) {
        sheets.push_back(m_harness.writablePath() + "written" + std::to_string(i) + ".plist");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is read.
        std::ofstream(sheets.back()) << written[i];
    }
    // Taken before the folders are searched. At most this many written sheets can be compared, so
    // a higher final count proves that at least one sheet from the folders was compared too.
    const std::size_t nWritten = sheets.size();
    std::vector<std::string> folders = {GAME_RESOURCE_ROOT};
    // Iterating over a folder that doesn't exist throws, so the editor's folder joins only when
    // present. The resource root has no such check and must exist.
    if (std::filesystem::is_directory(GAME_EDITOR_FIXTURES)) folders.push_back(GAME_EDITOR_FIXTURES);
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".plist") sheets.push_back(entry.path().string());
        }
    }
    // One texture serves all the sheets, so their real images aren't needed and the pointers in
    // both listings agree.
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(writeTexture("any.png").c_str());
    std::size_t nSheets = 0;
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        CCDictionary* pSheet = CCDictionary::createWithContentsOfFile(sheet.c_str());
        // The folders also hold other kinds of plist. The cast gives null both for a missing
        // "frames" entry and for one that is no dictionary, and such files are passed over.
        if (!dynamic_cast<CCDictionary*>(pSheet->objectForKey("frames"))) continue;
        // Both caches are new for each sheet, so a name used in two sheets can't clash and change
        // the listing.
        ListedFrameCache fromList;
        fromList.init();
        fromList.addSpriteFramesWithFile(sheet.c_str(), pTexture);
        ListedFrameCache fromDictionary;
        fromDictionary.init();
        fromDictionary.addSpriteFramesWithDictionary(pSheet, pTexture);
        EXPECT_EQ(fromList.listing(), fromDictionary.listing());
        ++nSheets;
    }
    EXPECT_GT(nSheets, nWritten);

    // Two listings can agree and still both be wrong, so the first two written sheets are also
    // compared with values spelled out by hand.
    ListedFrameCache written0;
    written0.init();
    written0.addSpriteFramesWithFile(sheets[0].c_str(), pTexture);
    char texture[32];
    // The text of a pointer differs between platforms, so the expected text is made with the same
    // %p as the listing.
    std::snprintf(texture, sizeof texture, "%p", static_cast<void*>(pTexture));
    // The second "b" replaces the first whole: it comes after "a", and the earlier turn and offset
    // are gone. The string "yes" turns "c", while "false" leaves "b" upright. Containers where
    // texts belong count as zero, and "x" gives no line at all.
    EXPECT_EQ(written0.listing(), "a {9,9,9,9} offset {0,0} size {0,0} texture " + std::string(texture) +
                                      "\nb {7,8,9,10} offset {0,0} size {0,0} texture " + texture +
                                      "\nc {0,0,2,2} rotated offset {0,0} size {0,0} texture " + texture +
                                      "\n");
    ListedFrameCache written1;
    written1.init();
    written1.addSpriteFramesWithFile(sheets[1].c_str(), pTexture);
    // Frame "t" takes its position {4,5} from the texture rectangle but its size {3,2} from
    // spriteSize, while "u" has no spriteSize and keeps the rectangle's {5,5}. Both claim the
    // alias t1 and the first one keeps it; the empty text and the dictionary in the list give no
    // alias.
    EXPECT_EQ(written1.listing(), "t {4,5,3,2} rotated offset {1,-1} size {8,8} texture " +
                                      std::string(texture) +
                                      "\nu {1,1,5,5} offset {0,0} size {0,0} texture " + texture +
                                      "\nalias t1 -> t\nalias t2 -> t\n");
}

// Runs against the editor's sprite sheets, with the same helpers as the tests above but another
// search path.
class EditorSheetTest : public SpriteFrameCacheTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it sets the resource root, but also its own search path, which
        // would otherwise replace the one set below.
        SpriteFrameCacheTest::SetUp();
        m_folder = std::string(GAME_EDITOR_FIXTURES) + "/spritesheets/";
        // The sheets are read in place; their textures are named relative to them and resolve into the
        // resource root, where the test writes them.
        std::vector<std::string> paths;
        paths.push_back(m_folder);
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    }

    std::string m_folder;
};

TEST_F(EditorSheetTest, FormatZeroWithoutMetadataUsesThePlistName)
{
    SKIP_WITHOUT_EDITOR_FILE("spritesheets/grossini_blue.plist");
    writeTexture("grossini_blue.png", 256, 128);
    cache()->addSpriteFramesWithFile("grossini_blue.plist");
    EXPECT_TRUE(m_harness.captureLog().contains("Trying to use file grossini_blue.png as texture"));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 4u);
    CCSpriteFrame* pFrame = cache()->spriteFrameByName("grossini_blue_04.png");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->getRect().equals(CCRect(1, 1, 74, 109)));
    // Trimming took 85 - 74 = 11 pixels off the width, an odd number, so the centre moves by a
    // half pixel. The height lost 121 - 109 = 12, which gives a whole number.
    EXPECT_TRUE(pFrame->getOffset().equals(CCPoint(-0.5f, -1)));
    EXPECT_TRUE(pFrame->getOriginalSize().equals(CCSize(85, 121)));
    // The texture's size is the one written into the PNG at the start of the test.
    EXPECT_EQ(pFrame->getTexture()->getContentSize().width, 256);
}

TEST_F(EditorSheetTest, ArmatureSheetWithCjkFrameNames)
{
    SKIP_WITHOUT_EDITOR_FILE("armature/horse0.plist");
    std::vector<std::string> paths;
    paths.push_back(std::string(GAME_EDITOR_FIXTURES) + "/armature/");
    // Replaces the folder from SetUp(), since this sheet lies with the armatures.
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    writeTexture("horse0.png");
    cache()->addSpriteFramesWithFile("horse0.plist");
    EXPECT_GT(cache()->getSpriteFrameCount(), 0u);
    CCDictionary* pSheet = CCDictionary::createWithContentsOfFile(
        (std::string(GAME_EDITOR_FIXTURES) + "/armature/horse0.plist").c_str());
    CCDictionary* pFrames = static_cast<CCDictionary*>(pSheet->objectForKey("frames"));
    ASSERT_NE(pFrames, nullptr);
    // The expected count comes from the sheet itself. No other sheet is loaded, so each frame in
    // the cache must be one of its own.
    EXPECT_EQ(cache()->getSpriteFrameCount(), pFrames->count());
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pFrames, pElement)
    {
        // Equal counts would not show a name that was altered on the way in, so each key is looked
        // up just as the sheet spells it.
        EXPECT_NE(cache()->spriteFrameByName(pElement->getStrKey()), nullptr) << pElement->getStrKey();
    }
}

TEST_F(EditorSheetTest, FormatTwoSingleFrame)
{
    SKIP_WITHOUT_EDITOR_FILE("spritesheets/bug12847_spriteframe.plist");
    // The image leaves a border of 2 pixels around the single frame: 2 + 250 + 2 = 254 wide and 2
    // + 30 + 2 = 34 high.
    writeTexture("bug12847_spriteframe.png", 254, 34);
    cache()->addSpriteFramesWithFile("bug12847_spriteframe.plist");
    CCSpriteFrame* pFrame = cache()->spriteFrameByName("bug12847_sprite2.png");
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->getRect().equals(CCRect(2, 2, 250, 30)));
    EXPECT_FALSE(pFrame->isRotated());
    EXPECT_EQ(textureFileOf("bug12847_sprite2.png"), "bug12847_spriteframe.png");
}

TEST_F(EditorSheetTest, FormatThreeWithRotatedFramesAndSlashedNames)
{
    SKIP_WITHOUT_EDITOR_FILE("spritesheets/issue_17116.plist");
    writeTexture("issue_17116.png", 243, 496);
    cache()->addSpriteFramesWithFile("issue_17116.plist");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 24u);
    // The slashes are part of the frame's name and are not taken as a path.
    CCSpriteFrame* pRotated = cache()->spriteFrameByName("buttons/icons/leaderboard");
    ASSERT_NE(pRotated, nullptr);
    EXPECT_TRUE(pRotated->isRotated());
    // The rectangle holds the upright size, 26 by 23. On the texture the region lies turned, 23
    // wide and 26 high, so it ends at 463 + 26 = 489, inside the height of 496.
    EXPECT_TRUE(pRotated->getRect().equals(CCRect(98, 463, 26, 23)));

    CCSprite* pSprite = CCSprite::createWithSpriteFrameName("buttons/icons/leaderboard");
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->getContentSize().equals(CCSize(26, 23)));
    // The turn is passed on to the sprite, which keeps the upright size while reading a turned
    // region.
    EXPECT_TRUE(pSprite->isTextureRectRotated());
}

TEST_F(EditorSheetTest, FormatThreeCountsFiveRotatedFrames)
{
    SKIP_WITHOUT_EDITOR_FILE("spritesheets/issue_17116.plist");
    // The texture has a name the sheet doesn't know, so the frames can only have it because it was
    // handed in.
    CCTexture2D* pTexture =
        CCTextureCache::sharedTextureCache()->addImage(writeTexture("elsewhere.png", 243, 496).c_str());
    cache()->addSpriteFramesWithFile("issue_17116.plist", pTexture);
    CCSpriteFrameCache* pCache = cache();
    int rotated = 0;
    int total = 0;
    CCDictionary* pSheet = CCDictionary::createWithContentsOfFile((m_folder + "issue_17116.plist").c_str());
    CCDictElement* pElement = NULL;
    // Walks the names in the sheet and not those in the cache, so a frame that failed to load is
    // noticed.
    CCDICT_FOREACH(static_cast<CCDictionary*>(pSheet->objectForKey("frames")), pElement)
    {
        CCSpriteFrame* pFrame = pCache->spriteFrameByName(pElement->getStrKey());
        ASSERT_NE(pFrame, nullptr) << pElement->getStrKey();
        EXPECT_EQ(pFrame->getTexture(), pTexture);
        rotated += pFrame->isRotated() ? 1 : 0;
        ++total;
    }
    // Shows that the loop covered the whole sheet, without which the number of turned frames would
    // mean little.
    EXPECT_EQ(total, 24);
    EXPECT_EQ(rotated, 5);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
