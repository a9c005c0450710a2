/*
 * Checks how the file utilities turn a relative name into a path and read the file there. The
 * fixture searches an update folder before the resource root, and most tests put files with
 * different text in the two places to see which one wins. Answers are remembered: a found path
 * stays cached, and a batch also remembers a missing folder, so the order of writing files,
 * looking up and resetting the paths is what many of these tests are about. The last test covers
 * the creation of the writable folder.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

USING_NS_CC;
using cocos2d::testing::writeFile;

namespace {

// Search paths [writable + "update/", resource root], as the game sets them after an update.
class FileLookupTest : public cocos2d::testing::HarnessTest
{
protected:
    // The update folder is only named here, not created, so each test decides whether it exists.
    void SetUp() override
    {
        m_harness.setResourceRoot(m_resources.path());
        m_pUtils = CCFileUtils::sharedFileUtils();
        m_strUpdate = m_harness.writablePath() + "update/";
        std::vector<std::string> paths;
        paths.push_back(m_strUpdate);
        paths.push_back(m_resources.path());
        m_pUtils->setSearchPaths(paths);
    }

    // The text getFileText reads for a relative name, or "(unread)".
    std::string readText(const std::string& name)
    {
        // Built from pointer and size, so the result does not depend on a terminating zero.
        CCFileText text;
        if (!m_pUtils->getFileText(name, text)) return "(unread)";
        return std::string(text.bytes.get(), text.size);
    }

    cocos2d::testing::TempDir m_resources;
    CCFileUtils* m_pUtils = nullptr;
    std::string m_strUpdate;
};

TEST_F(FileLookupTest, UpdateCopyWinsOverTheResourceRoot)
{
    ASSERT_TRUE(writeFile(m_resources.file("data/item.json"), "root"));
    ASSERT_TRUE(writeFile(m_strUpdate + "data/item.json", "update"));
    // Both places hold the file; the earlier search path decides.
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/item.json"), m_strUpdate + "data/item.json");
}

TEST_F(FileLookupTest, UnknownNameComesBackUnchanged)
{
    // The name returned is no proof that the file exists, which is why isFileExist is asked
    // separately.
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/none.json"), "data/none.json");
    EXPECT_FALSE(m_pUtils->isFileExist("data/none.json"));
}

TEST_F(FileLookupTest, CachedLookupHoldsUntilPathsAreSetOrTheCacheIsPurged)
{
    ASSERT_TRUE(writeFile(m_resources.file("ui/main.json"), "root"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_resources.file("ui/main.json"));

    ASSERT_TRUE(writeFile(m_strUpdate + "ui/main.json", "update"));
    // The update copy now exists and ranks first, but the cached answer from the look-up above
    // still stands.
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_resources.file("ui/main.json"));

    m_pUtils->purgeCachedEntries();
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_strUpdate + "ui/main.json");

    ASSERT_TRUE(writeFile(m_resources.file("ui/other.json"), "root"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/other.json"), m_resources.file("ui/other.json"));
    ASSERT_TRUE(writeFile(m_strUpdate + "ui/other.json", "update"));
    // Setting the very same list is enough to drop the cached answers; the paths need not change.
    m_pUtils->setSearchPaths(m_pUtils->getSearchPaths());
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/other.json"), m_strUpdate + "ui/other.json");
}

// Reading opens each place in turn instead of looking first: the same place must win as for a look-up.
TEST_F(FileLookupTest, ReadingTakesTheFileFromTheFirstPlaceThatHasIt)
{
    ASSERT_TRUE(writeFile(m_resources.file("data/both.json"), "root"));
    ASSERT_TRUE(writeFile(m_strUpdate + "data/both.json", "update"));
    ASSERT_TRUE(writeFile(m_resources.file("data/root.json"), "root only"));
    // A folder where the update's file would be is still the first place found, and is no file to read.
    std::filesystem::create_directories(m_strUpdate + "data/folder.json");
    // This readable file in the root must not be used as a fallback: the folder of the same name
    // in the update place ends the search, so the read fails.
    ASSERT_TRUE(writeFile(m_resources.file("data/folder.json"), "root"));

    EXPECT_EQ(readText("data/both.json"), "update");
    EXPECT_EQ(readText("data/root.json"), "root only");
    EXPECT_EQ(readText("data/folder.json"), "(unread)");
    EXPECT_EQ(readText("data/none.json"), "(unread)");
    // Look-ups after the reads must agree with them, including for the folder, whose path is
    // returned although it cannot be read.
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/both.json"), m_strUpdate + "data/both.json");
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/folder.json"), m_strUpdate + "data/folder.json");
}

// The tables load in a batch while the update folder does not exist yet.
TEST_F(FileLookupTest, ABatchSkipsAFolderFoundMissingUntilItEndsOrThePathsAreSet)
{
    for (const char* name : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(writeFile(m_resources.file(std::string("data/") + name + ".json"), std::string("root ") + name));
    }
    {
        CCFileUtils::LookupBatch batch(*m_pUtils);
        // Besides reading a from the root, this is the step at which the batch finds the update
        // folder missing.
        EXPECT_EQ(readText("data/a.json"), "root a");
        for (const char* name : {"b", "c", "d"}) {
            // Writing these brings the update folder into being while the batch is still open.
            ASSERT_TRUE(writeFile(m_strUpdate + "data/" + name + ".json", std::string("update ") + name));
        }
        EXPECT_EQ(readText("data/b.json"), "root b");
        {
            // An inner batch opens and closes at once; its end must not end the outer one, as the
            // look-up of c then shows.
            CCFileUtils::LookupBatch inner(*m_pUtils);
        }
        EXPECT_EQ(m_pUtils->fullPathForFilename("data/c.json"), m_resources.file("data/c.json"))
            << "the outer batch still skips the folder";
    }
    // Uses d, a name not looked up before, so no cached path can hide whether the folder is
    // searched again after the batch.
    EXPECT_EQ(readText("data/d.json"), "update d");

    // Setting the paths, as an update does once its files are in place, looks in every folder again.
    std::filesystem::remove_all(m_strUpdate);
    ASSERT_TRUE(writeFile(m_resources.file("data/e.json"), "root e"));
    CCFileUtils::LookupBatch batch(*m_pUtils);
    // Makes the second batch find the folder missing, as the read of a did in the first.
    EXPECT_EQ(readText("data/e.json"), "root e");
    // Exists only in the update folder, so the read below would give "(unread)" if the folder were
    // still skipped.
    ASSERT_TRUE(writeFile(m_strUpdate + "data/f.json", "update f"));
    m_pUtils->setSearchPaths(m_pUtils->getSearchPaths());
    EXPECT_EQ(readText("data/f.json"), "update f");
}

TEST_F(FileLookupTest, MissingFileDataIsNullWithSizeZeroAndALogLine)
{
    // A non-zero start shows that the failed call sets the size itself.
    unsigned long size = 99;
    unsigned char* pData = m_pUtils->getFileData("data/missing.json", "rb", &size);
    EXPECT_EQ(pData, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(m_harness.captureLog().contains("Get data from file(data/missing.json) failed!"))
        << m_harness.captureLog().joined();
}

TEST_F(FileLookupTest, FileDataIsTheWholeFile)
{
    // The length is given because the text has a zero byte at index 1; without it the string would
    // end after "a".
    const std::string bytes("a\0b\nc", 5);
    ASSERT_TRUE(writeFile(m_resources.file("bin/blob"), bytes));
    unsigned long size = 0;
    unsigned char* pData = m_pUtils->getFileData("bin/blob", "rb", &size);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(pData), size), bytes);
    // The buffer belongs to the caller and is an array, so it needs delete[].
    delete[] pData;
}

TEST_F(FileLookupTest, RelativeSearchPathsResolveAgainstTheRootAndTheRootStaysLast)
{
    std::vector<std::string> paths;
    paths.push_back("skin");
    m_pUtils->setSearchPaths(paths);
    const std::vector<std::string>& stored = m_pUtils->getSearchPaths();
    ASSERT_EQ(stored.size(), 2u);
    // "skin" gains both the root in front and a slash at the end; the root itself was not in the
    // list and is added behind it.
    EXPECT_EQ(stored[0], m_resources.path() + "skin/");
    EXPECT_EQ(stored[1], m_resources.path());
}

TEST_F(FileLookupTest, ResolutionOrderEntriesAreTriedWithinEachSearchPath)
{
    ASSERT_TRUE(writeFile(m_resources.file("hd/icon.png"), "hd"));
    ASSERT_TRUE(writeFile(m_resources.file("icon.png"), "sd"));
    std::vector<std::string> order;
    order.push_back("hd");
    order.push_back("");
    m_pUtils->setSearchResolutionsOrder(order);
    // With a copy in both places, the entry earlier in the resolution order wins.
    EXPECT_EQ(m_pUtils->fullPathForFilename("icon.png"), m_resources.file("hd/icon.png"));
}

TEST_F(FileLookupTest, ResolutionFolderSitsBesideTheFileNotAtTheSearchPath)
{
    // Once looked up as <search path>/hd/images/x.png.
    ASSERT_TRUE(writeFile(m_resources.file("hd/images/x.png"), "wrong place"));
    // The resolution folder goes between the file's own folder and its name: images/x.png with hd
    // becomes images/hd/x.png.
    ASSERT_TRUE(writeFile(m_resources.file("images/hd/x.png"), "hd"));
    ASSERT_TRUE(writeFile(m_resources.file("images/y.png"), "sd"));
    m_pUtils->setSearchResolutionsOrder(std::vector<std::string>{"hd", ""});
    EXPECT_EQ(m_pUtils->fullPathForFilename("images/x.png"), m_resources.file("images/hd/x.png"));
    // No hd copy of y exists, so the next entry in the order finds the plain file.
    EXPECT_EQ(m_pUtils->fullPathForFilename("images/y.png"), m_resources.file("images/y.png"));
}

TEST_F(FileLookupTest, PathHelpers)
{
    EXPECT_TRUE(m_pUtils->isAbsolutePath("/etc/x"));
    EXPECT_FALSE(m_pUtils->isAbsolutePath("data/x"));
    // An absolute name is returned as it is, without a search.
    EXPECT_EQ(m_pUtils->fullPathForFilename("/abs/name.png"), "/abs/name.png");
    // The first name is taken relative to the folder of the second: "ui/" from ui/sheet.plist, and
    // nothing when the second has no folder.
    EXPECT_STREQ(m_pUtils->fullPathFromRelativeFile("b.png", "ui/sheet.plist"), "ui/b.png");
    EXPECT_STREQ(m_pUtils->fullPathFromRelativeFile("b.png", "sheet.plist"), "b.png");
    EXPECT_EQ(m_pUtils->getWritablePath(), m_harness.writablePath());
}

TEST_F(FileLookupTest, TheWritableFolderIsMadeAtTheFirstAskAfterEachSetAndUntilItCouldBe)
{
    const std::string folder = m_resources.file("saves/player");
    m_pUtils->setWritablePath(folder);
    // Set without a closing slash, returned with one, so callers can append a file name directly.
    EXPECT_EQ(m_pUtils->getWritablePath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    std::filesystem::remove_all(m_resources.file("saves"));
    // Setting the same path again makes the next ask create the folder anew, here after it was
    // deleted.
    m_pUtils->setWritablePath(folder);
    m_pUtils->getWritablePath();
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A file stands where the folder's parent should be: made once it is gone.
    ASSERT_TRUE(writeFile(m_resources.file("blocked"), "not a folder"));
    m_pUtils->setWritablePath(m_resources.file("blocked/saves"));
    m_pUtils->getWritablePath();
    // A folder cannot be made below a plain file, so the first attempt fails.
    EXPECT_FALSE(std::filesystem::is_directory(m_resources.file("blocked/saves")));
    std::filesystem::remove(m_resources.file("blocked"));
    // The path is not set again here: a failed attempt is not remembered as done, and asking once
    // more tries again.
    m_pUtils->getWritablePath();
    EXPECT_TRUE(std::filesystem::is_directory(m_resources.file("blocked/saves")));
}

}  // namespace
