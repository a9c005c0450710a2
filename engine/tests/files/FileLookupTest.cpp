#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

USING_NS_CC;
using cocos2d::testing::writeFile;

namespace {

// Search paths [writable + "update/", resource root], as the game sets them after an update.
class FileLookupTest : public cocos2d::testing::HarnessTest
{
protected:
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

    cocos2d::testing::TempDir m_resources;
    CCFileUtils* m_pUtils = nullptr;
    std::string m_strUpdate;
};

TEST_F(FileLookupTest, UpdateCopyWinsOverTheResourceRoot)
{
    ASSERT_TRUE(writeFile(m_resources.file("data/item.json"), "root"));
    ASSERT_TRUE(writeFile(m_strUpdate + "data/item.json", "update"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/item.json"), m_strUpdate + "data/item.json");
}

TEST_F(FileLookupTest, UnknownNameComesBackUnchanged)
{
    EXPECT_EQ(m_pUtils->fullPathForFilename("data/none.json"), "data/none.json");
    EXPECT_FALSE(m_pUtils->isFileExist("data/none.json"));
}

TEST_F(FileLookupTest, CachedLookupHoldsUntilPathsAreSetOrTheCacheIsPurged)
{
    ASSERT_TRUE(writeFile(m_resources.file("ui/main.json"), "root"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_resources.file("ui/main.json"));

    ASSERT_TRUE(writeFile(m_strUpdate + "ui/main.json", "update"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_resources.file("ui/main.json"));

    m_pUtils->purgeCachedEntries();
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/main.json"), m_strUpdate + "ui/main.json");

    ASSERT_TRUE(writeFile(m_resources.file("ui/other.json"), "root"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/other.json"), m_resources.file("ui/other.json"));
    ASSERT_TRUE(writeFile(m_strUpdate + "ui/other.json", "update"));
    m_pUtils->setSearchPaths(m_pUtils->getSearchPaths());
    EXPECT_EQ(m_pUtils->fullPathForFilename("ui/other.json"), m_strUpdate + "ui/other.json");
}

TEST_F(FileLookupTest, MissingFileDataIsNullWithSizeZeroAndALogLine)
{
    unsigned long size = 99;
    unsigned char* pData = m_pUtils->getFileData("data/missing.json", "rb", &size);
    EXPECT_EQ(pData, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(m_harness.captureLog().contains("Get data from file(data/missing.json) failed!"))
        << m_harness.captureLog().joined();
}

TEST_F(FileLookupTest, FileDataIsTheWholeFile)
{
    const std::string bytes("a\0b\nc", 5);
    ASSERT_TRUE(writeFile(m_resources.file("bin/blob"), bytes));
    unsigned long size = 0;
    unsigned char* pData = m_pUtils->getFileData("bin/blob", "rb", &size);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(pData), size), bytes);
    delete[] pData;
}

TEST_F(FileLookupTest, RelativeSearchPathsResolveAgainstTheRootAndTheRootStaysLast)
{
    std::vector<std::string> paths;
    paths.push_back("skin");
    m_pUtils->setSearchPaths(paths);
    const std::vector<std::string>& stored = m_pUtils->getSearchPaths();
    ASSERT_EQ(stored.size(), 2u);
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
    EXPECT_EQ(m_pUtils->fullPathForFilename("icon.png"), m_resources.file("hd/icon.png"));
}

TEST_F(FileLookupTest, ResolutionFolderSitsBesideTheFileNotAtTheSearchPath)
{
    // Once looked up as <search path>/hd/images/x.png.
    ASSERT_TRUE(writeFile(m_resources.file("hd/images/x.png"), "wrong place"));
    ASSERT_TRUE(writeFile(m_resources.file("images/hd/x.png"), "hd"));
    ASSERT_TRUE(writeFile(m_resources.file("images/y.png"), "sd"));
    m_pUtils->setSearchResolutionsOrder(std::vector<std::string>{"hd", ""});
    EXPECT_EQ(m_pUtils->fullPathForFilename("images/x.png"), m_resources.file("images/hd/x.png"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("images/y.png"), m_resources.file("images/y.png"));
}

TEST_F(FileLookupTest, PathHelpers)
{
    EXPECT_TRUE(m_pUtils->isAbsolutePath("/etc/x"));
    EXPECT_FALSE(m_pUtils->isAbsolutePath("data/x"));
    EXPECT_EQ(m_pUtils->fullPathForFilename("/abs/name.png"), "/abs/name.png");
    EXPECT_STREQ(m_pUtils->fullPathFromRelativeFile("b.png", "ui/sheet.plist"), "ui/b.png");
    EXPECT_STREQ(m_pUtils->fullPathFromRelativeFile("b.png", "sheet.plist"), "b.png");
    EXPECT_EQ(m_pUtils->getWritablePath(), m_harness.writablePath());
}

}  // namespace
