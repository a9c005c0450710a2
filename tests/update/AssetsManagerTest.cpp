/*
 * Runs AssetsManager through updates against a local HTTP server and checks the reported events,
 * the files on disk and the version codes kept in CCUserDefault. The fixture records 1.0.2 as
 * installed, offers 1.0.5 and attaches a recording delegate. A typical test sets the package
 * route, calls updateToEnd and then reads the event list and the storage folder. Some tests leave
 * the download out: they put a package in place beforehand, ask for its size alone, or post
 * messages straight to a Helper. The last test checks the rule for zip entry names by itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/PackageUnzip.h"
#include "UpdateTestSupport.h"
#include "support/LocalHttpServer.h"
#include "support/ZipFixture.h"
#include "testing/Harness.h"

using testsupport::LocalHttpServer;
using testsupport::ZipEntries;

namespace {

// The address has to end as a zip file: the test that offers update.tar instead sees update()
// refuse to start.
const char* const kPackage = "/pkg/update-1.0.5-from-1.0.2.zip";

// A missing key reads as an empty string, so an expected "" holds for a key never written as well
// as for one that was cleared.
std::string userDefault(const char* pszKey)
{
    return cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey(pszKey, "");
}

class AssetsManagerTest : public ::testing::Test
{
protected:
    AssetsManagerTest()
    {
        cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("current-version-code", "1.0.2");
        // Keeps its closing slash because the tests append relative names such as "top.txt"
        // directly to it.
        m_strStorage = m_harness.writablePath() + "update/";
        AssetsManager::createDirectory(m_strStorage.c_str());
        m_manager.setStoragePath(m_strStorage.c_str());
        m_manager.setPackageUrl(m_server.url(kPackage).c_str());
        m_manager.setVersion("1.0.5");
        m_manager.setDelegate(&m_events);
    }

    void serveZip(const ZipEntries& entries) { m_server.setRoute(kPackage, 200, testsupport::zipBytes(entries)); }

    // True means only that the update ended, and an error ends it too. Callers must look at the
    // last event to tell success from failure.
    bool updateToEnd()
    {
        m_manager.update();
        return runUntilFinished(m_harness, m_events);
    }

    // Declared before m_manager and therefore destroyed after it, so the delegate pointer given to
    // the manager stays valid for the manager's whole life.
    RecordingAssetsDelegate m_events;
    cocos2d::testing::Harness m_harness;
    LocalHttpServer m_server;
    std::string m_strStorage;
    AssetsManager m_manager;
};

TEST_F(AssetsManagerTest, NestedPackageUnpacksIntoTheUpdateFolderWhichThenComesFirst)
{
    std::string strBig(200000, 'x');
    // 7919 % 26 is 15, so the letters run a, p, e, t and repeat only after 26 bytes. A block lost,
    // doubled or moved during unpacking changes the text unless the shift is a multiple of 26,
    // which a run of equal letters would hide.
    for (size_t i = 0; i < strBig.size(); ++i) strBig[i] = static_cast<char>('a' + (i * 7919) % 26);
    // "ui/" has an entry of its own, but "data/deep/er/" has none, so the unpacker must also
    // create folders known only from a file's path.
    serveZip({{"ui/", ""}, {"ui/login/board.json", "{\"w\":1}"}, {"data/deep/er/table.json", strBig},
              {"top.txt", "top"}});

    ASSERT_TRUE(updateToEnd()) << ::testing::PrintToString(m_events.m_events);

    EXPECT_EQ(m_events.m_events.front(), "start");
    EXPECT_EQ(m_events.m_events.back(), "success");
    EXPECT_EQ(testsupport::readFile(m_strStorage + "ui/login/board.json"), "{\"w\":1}");
    EXPECT_EQ(testsupport::readFile(m_strStorage + "data/deep/er/table.json"), strBig);
    EXPECT_EQ(testsupport::readFile(m_strStorage + "top.txt"), "top");

    const std::vector<int> download = m_events.downloadPercents();
    ASSERT_FALSE(download.empty());
    // is_sorted accepts equal neighbours: a percent may be reported twice but may not go back.
    EXPECT_TRUE(std::is_sorted(download.begin(), download.end()));
    EXPECT_EQ(download.back(), 100);
    const std::vector<int> unpack = m_events.unpackPercents();
    ASSERT_FALSE(unpack.empty());
    EXPECT_TRUE(std::is_sorted(unpack.begin(), unpack.end()));
    EXPECT_EQ(unpack.back(), 100);

    // Success moves the installed version forward and leaves no download mark, so a later run does
    // not take the package for one still waiting to be unpacked.
    EXPECT_EQ(userDefault("current-version-code"), "1.0.5");
    EXPECT_EQ(userDefault("downloaded-version-code"), "");
    // First place matters because search paths are tried in order: an updated file has to win over
    // one of the same name further down.
    EXPECT_EQ(cocos2d::CCFileUtils::sharedFileUtils()->getSearchPaths().front(), m_strStorage);
    EXPECT_FALSE(std::filesystem::exists(m_manager.tempPackagePath()));
    EXPECT_FALSE(std::filesystem::exists(m_manager.stagingPath()));

    struct stat info;
    ASSERT_EQ(stat((m_strStorage + "data/deep").c_str(), &info), 0);
    // 0022 masks the write bits of group and others: mode 0755 gives 0, while 0775 leaves 0020 and
    // fails.
    EXPECT_EQ(info.st_mode & 0022, 0u) << "folders are not writable by others";
}

TEST_F(AssetsManagerTest, AnUnsafeEntryFailsTheWholePackageAndWritesNothing)
{
    // The acceptable entry comes first in each package, so an unpacker that wrote files while
    // still checking names would leave good.txt behind. "ui/../../x" goes down one folder and up
    // two, ending at the same place as "../x", just outside the update folder; the last case does
    // so with backslashes.
    const ZipEntries cases[] = {
        {{"good.txt", "ok"}, {"../x", "escaped"}},
        {{"good.txt", "ok"}, {"/abs", "escaped"}},
        {{"good.txt", "ok"}, {"ui/../../x", "escaped"}},
        {{"good.txt", "ok"}, {"ui\\..\\..\\x", "escaped"}},
    };
    for (const ZipEntries& entries : cases) {
        SCOPED_TRACE(entries[1].first);
        // Without this the "error 3" of the previous round would still be in the list, and
        // updateToEnd would return before the new package was handled.
        m_events.m_events.clear();
        serveZip(entries);
        ASSERT_TRUE(updateToEnd());
        EXPECT_EQ(m_events.m_events.back(), "error 3");
        EXPECT_FALSE(std::filesystem::exists(m_strStorage + "good.txt"));
        EXPECT_FALSE(std::filesystem::exists(m_harness.writablePath() + "x"));
        EXPECT_FALSE(std::filesystem::exists("/abs"));
        EXPECT_EQ(userDefault("current-version-code"), "1.0.2");
        EXPECT_EQ(userDefault("downloaded-version-code"), "");
    }
}

TEST_F(AssetsManagerTest, AnErrorStatusIsANetworkErrorAndRecordsNoDownload)
{
    m_server.setRoute(kPackage, 404, "no such package");

    ASSERT_TRUE(updateToEnd());

    // Comparing the whole list also shows that the body of the 404 answer produces no progress
    // event.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"start", "error 1"}));
    EXPECT_EQ(userDefault("downloaded-version-code"), "");
    EXPECT_EQ(userDefault("current-version-code"), "1.0.2");
    EXPECT_FALSE(std::filesystem::exists(m_manager.tempPackagePath()));
}

TEST_F(AssetsManagerTest, ACorruptPackageFailsAndTheNextAttemptDownloadsAgain)
{
    std::string strBroken = testsupport::zipBytes({{"a.txt", std::string(4000, 'a')}});
    // Forty bytes are overwritten a third of the way in while the server still answers 200. The
    // download therefore succeeds and the failure belongs to unpacking, error 3 rather than the
    // network's error 1.
    strBroken.replace(strBroken.size() / 3, 40, std::string(40, '\x5a'));
    m_server.setRoute(kPackage, 200, strBroken);

    ASSERT_TRUE(updateToEnd());
    EXPECT_EQ(m_events.m_events.back(), "error 3");
    // The empty mark is what lets the second attempt fetch the package again; the two GET requests
    // counted below depend on it.
    EXPECT_EQ(userDefault("downloaded-version-code"), "");
    EXPECT_FALSE(std::filesystem::exists(m_strStorage + "a.txt"));

    m_events.m_events.clear();
    serveZip({{"a.txt", "fixed"}});
    ASSERT_TRUE(updateToEnd());
    EXPECT_EQ(m_events.m_events.back(), "success");
    EXPECT_EQ(m_server.countRequests("GET", kPackage), 2);
    EXPECT_EQ(testsupport::readFile(m_strStorage + "a.txt"), "fixed");
}

TEST_F(AssetsManagerTest, APackageDownloadedEarlierIsUnpackedWithoutDownloading)
{
    // Skipping the download takes both halves of this setup: the mark naming the offered version
    // and the package at the temporary path.
    cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("downloaded-version-code", "1.0.5");
    ASSERT_TRUE(testsupport::writeZip(m_manager.tempPackagePath(), {{"kept.txt", "kept"}}));

    ASSERT_TRUE(updateToEnd());

    // The list begins with "uncompress" because "start" belongs to the download. The single entry
    // takes the unpacking to 100 in one step.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"uncompress", "unpacked 100", "success"}));
    EXPECT_EQ(m_server.countRequests("GET", kPackage), 0);
    EXPECT_EQ(testsupport::readFile(m_strStorage + "kept.txt"), "kept");
}

TEST_F(AssetsManagerTest, AnUnknownTotalStillEndsTheDownloadAt100)
{
    testsupport::HttpRoute route;
    route.body = testsupport::zipBytes({{"a.txt", "a"}});
    // With no length sent there is no total to work out a share from, so the one percent reported
    // is the final 100.
    route.sendLength = false;
    m_server.setRoute(kPackage, route);

    ASSERT_TRUE(updateToEnd());

    EXPECT_EQ(m_events.downloadPercents(), std::vector<int>{100});
    EXPECT_EQ(m_events.m_events.back(), "success");
}

TEST_F(AssetsManagerTest, UpdateStartsNothingWithoutANewVersionOrAZipAddress)
{
    // Each half blocks one condition only: here the address is good but the version equals the
    // installed one, below the version is new but the address is no zip.
    m_manager.setVersion("1.0.2");
    m_manager.update();
    EXPECT_FALSE(m_manager.isUpdating());

    m_manager.setVersion("1.0.5");
    m_manager.setPackageUrl(m_server.url("/pkg/update.tar").c_str());
    m_manager.update();
    EXPECT_FALSE(m_manager.isUpdating());
    EXPECT_TRUE(m_harness.captureLog().contains("no version file url, or no package url"));
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(AssetsManagerTest, PackageSizeComesFromAHeaderOnlyRequest)
{
    serveZip({{"a.txt", std::string(3000, 'a')}});
    ASSERT_TRUE(m_manager.setPackageFileSize());
    // The expected size comes from zipping the same entries again, so zipBytes must give the same
    // length for the same input.
    EXPECT_EQ(m_manager.getPackageFileSize(), static_cast<double>(testsupport::zipBytes({{"a.txt", std::string(3000, 'a')}}).size()));
    EXPECT_EQ(m_server.countRequests("HEAD", kPackage), 1);

    m_manager.setPackageUrl(m_server.url("/pkg/missing.zip").c_str());
    EXPECT_FALSE(m_manager.setPackageFileSize());
    // A failed request resets the size to 0 instead of leaving the one from the earlier package.
    EXPECT_EQ(m_manager.getPackageFileSize(), 0);

    m_manager.setPackageUrl("");
    EXPECT_FALSE(m_manager.setPackageFileSize());
}

TEST_F(AssetsManagerTest, StoragePathGetsItsClosingSlash)
{
    m_manager.setStoragePath("/tmp/somewhere");
    EXPECT_STREQ(m_manager.getStoragePath(), "/tmp/somewhere/");
    // An empty path stays empty; with a slash added it would become "/", the root of the file
    // system.
    m_manager.setStoragePath("");
    EXPECT_STREQ(m_manager.getStoragePath(), "");
}

TEST_F(AssetsManagerTest, QueuedProgressOfOneStepReachesTheDelegateAsTheNewest)
{
    // The queue is driven by hand, with no worker thread, so the test decides exactly what is
    // waiting when update runs.
    AssetsManager::Helper* pPump = new AssetsManager::Helper(&m_manager);
    AssetsManager::Message message;
    message.kind = AssetsManager::Message::kProgress;
    message.step = AssetsManager::Message::kDownloadProgress;
    for (int nPercent : {10, 20, 30}) {
        message.percent = nPercent;
        message.bytesSoFar = nPercent * 10;
        message.totalBytes = 1000;
        pPump->post(message);
    }
    message.step = AssetsManager::Message::kUncompressStart;
    pPump->post(message);

    pPump->update(0);
    pPump->update(0);
    pPump->update(0);
    // The three waiting progress messages shrink to the newest, 30 percent with 30 * 10 = 300
    // bytes of 1000, and the change of step still arrives after it. Three updates for two events
    // also show that nothing is delivered twice.
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"progress 30 300/1000", "uncompress"}));
    pPump->detach();
    pPump->release();
}

TEST(ZipEntryNameTest, OnlyNamesInsideTheFolderAreSafe)
{
    struct Case
    {
        const char* name;
        bool safe;
    };
    // Only a part that is exactly ".." counts, so "..a/b" and "a..b" pass. "a/../b" is refused
    // although it would end up inside the folder. Backslashes separate parts just as slashes do,
    // and a drive prefix is refused like a leading slash.
    const Case cases[] = {
        {"a.txt", true},      {"ui/login/b.json", true}, {"ui/", true},           {"..a/b", true},
        {"a..b", true},       {"", false},               {"/abs", false},         {"\\abs", false},
        {"C:/x", false},      {"..", false},             {"../x", false},         {"a/../b", false},
        {"a/..", false},      {"a\\..\\b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSafeZipEntryName(c.name), c.safe) << c.name;
}

}  // namespace
