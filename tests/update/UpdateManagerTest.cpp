/*
 * Checks how UpdateManager decides whether an update is due. checkUpdate fetches a JSON document,
 * compares its version with the installed one in CCUserDefault, asks for the package's size and
 * returns 1 or 0. The fixture points the settings at a local server, and the tests vary the
 * document route, the package route or the stored version. The last two tests cover the server
 * list carried by the same document and the rule for storing a package size.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "CCUserDefault.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/UpdateManager.h"
#include "GameUpdate/UpdateModel.h"
#include "UpdateTestSupport.h"
#include "support/ClosedPort.h"
#include "support/LocalHttpServer.h"
#include "testing/Harness.h"

using testsupport::LocalHttpServer;

namespace {

// The address setting stops at "ch=", and the manager adds the final "ch" itself.
const char* const kList = "/list?ch=ch";
// The manager builds this name from the offered and the installed version, and the document
// supplies only the folder. A test that changes either version needs a route of a different name.
const char* const kUpdatePackage = "/pkg/update-1.0.5-from-1.0.2.zip";

// The version goes into the JSON unescaped, so it must contain no quotes or backslashes. "URL"
// holds the place of the server's address, which this free function cannot reach.
std::string document(const std::string& strVersion)
{
    return "{\"error\":0,\"message\":\"ok\",\"version\":\"" + strVersion + "\",\"url\":\"" +
           std::string("URL") + "\",\"serverList\":[]}";
}

class UpdateManagerTest : public ::testing::Test
{
protected:
    UpdateManagerTest() : m_pUpdate(Singleton<UpdateManager>::instance())
    {
        setSetting("OuterServerListUrl", m_server.url("/list?ch="));
        // Differs from the stored 1.0.2 on purpose, so a test can tell which of the two sources a
        // version was read from.
        setSetting("version", "1.0.0");
        setSetting("UpdateConnectTimeout", "2");
        setSetting("UpdateTransferTimeout", "2");
        defaults()->setStringForKey("current-version-code", "1.0.2");
        m_server.setRoute(kUpdatePackage, 200, std::string(3072, 'z'));
    }

    static cocos2d::CCUserDefault* defaults() { return cocos2d::CCUserDefault::sharedUserDefault(); }

    void serveDocument(const std::string& strVersion, int nStatus = 200)
    {
        std::string strDocument = document(strVersion);
        // The search is case-sensitive and passes over the key "url". A version text containing
        // "URL" would be hit first, as it stands earlier in the document.
        strDocument.replace(strDocument.find("URL"), 3, m_server.url("/pkg/"));
        m_server.setRoute(kList, nStatus, strDocument);
    }

    cocos2d::testing::Harness m_harness;
    LocalHttpServer m_server;
    UpdateManager* m_pUpdate;
};

TEST_F(UpdateManagerTest, EqualVersionsNeedNoUpdateAndNoSizeRequest)
{
    serveDocument("1.0.2");

    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);

    EXPECT_EQ(m_server.countRequests("GET", kList), 1);
    // Counting all requests, not only those to the list, rules out a size request for the package.
    EXPECT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_pUpdate->getCurrentVersion(), "1.0.2");
}

TEST_F(UpdateManagerTest, AnotherVersionIsDueWithItsPackageAddressAndSize)
{
    serveDocument("1.0.5");

    EXPECT_EQ(m_pUpdate->checkUpdate(), 1);

    EXPECT_EQ(m_server.countRequests("HEAD", kUpdatePackage), 1);
    // 3072 bytes / 1024 = 3.0: the size is kept in units of 1024 bytes.
    EXPECT_FLOAT_EQ(m_pUpdate->getPackSize(), 3.0f);
    EXPECT_EQ(m_pUpdate->getServerVersion(), "1.0.5");
    // The check also prepares the shared AssetsManager, so address and storage folder are set
    // before anyone starts the download.
    AssetsManager* pAssets = Singleton<AssetsManager>::instance();
    EXPECT_EQ(std::string(pAssets->getPackageUrl()), m_server.url(kUpdatePackage));
    EXPECT_EQ(std::string(pAssets->getStoragePath()), m_harness.writablePath() + "update/");
}

TEST_F(UpdateManagerTest, AnOlderOfferedVersionCountsAsAnUpdateToo)
{
    // Versions are compared for being different, not for order: 1.0.5 offered to an installed
    // 1.0.6 still returns 1.
    defaults()->setStringForKey("current-version-code", "1.0.6");
    serveDocument("1.0.5");
    m_server.setRoute("/pkg/update-1.0.5-from-1.0.6.zip", 200, "zip");
    EXPECT_EQ(m_pUpdate->checkUpdate(), 1);
}

TEST_F(UpdateManagerTest, UnusableAnswersMeanNoUpdate)
{
    struct Case
    {
        const char* what;
        int status;
        std::string body;
    };
    // The first case is accepted, which shows that each refusal below comes from the one thing
    // changed in it and not from a fault common to all the bodies.
    const Case cases[] = {
        {"control: a good document", 200, "{\"error\":0,\"version\":\"1.0.5\",\"url\":\"PKG\"}"},
        {"not JSON", 200, "<html>maintenance</html>"},
        {"empty body", 200, ""},
        {"a JSON array", 200, "[1,2]"},
        {"error status", 404, "{\"error\":0,\"version\":\"1.0.5\",\"url\":\"PKG\"}"},
        {"server error", 500, "{\"error\":0,\"version\":\"1.0.5\",\"url\":\"PKG\"}"},
        {"error 1", 200, "{\"error\":1,\"version\":\"1.0.5\",\"url\":\"PKG\"}"},
        {"no version", 200, "{\"error\":0,\"url\":\"PKG\"}"},
        {"empty version", 200, "{\"error\":0,\"version\":\"\",\"url\":\"PKG\"}"},
        {"version not a string", 200, "{\"error\":0,\"version\":105,\"url\":\"PKG\"}"},
        {"no package address", 200, "{\"error\":0,\"version\":\"1.0.5\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string strBody = c.body;
        const size_t nPkg = strBody.find("PKG");
        // Some bodies have no "PKG", and replace would throw if given npos as its position.
        if (nPkg != std::string::npos) strBody.replace(nPkg, 3, m_server.url("/pkg/"));
        m_server.setRoute(kList, c.status, strBody);
        // Only the control expects 1. The comparison of addresses works because c is a reference
        // into the array; a copy would never match.
        EXPECT_EQ(m_pUpdate->checkUpdate(), &c == &cases[0] ? 1 : 0);
    }
}

TEST_F(UpdateManagerTest, APackageWithoutASizeOpensNoUpdate)
{
    serveDocument("1.0.5");
    m_server.setRoute(kUpdatePackage, 404, "");
    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);

    // The request now succeeds but reports 0 bytes, which closes the update just as the 404 does.
    m_server.setRoute(kUpdatePackage, 200, "");
    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("The update package's size is wrong"));
}

TEST_F(UpdateManagerTest, AnUnreachableOrSilentServerMeansNoUpdateWithinTheTimeOut)
{
    testsupport::ClosedPort closed;
    setSetting("OuterServerListUrl", "http://127.0.0.1:" + std::to_string(closed.port()) + "/list?ch=");
    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("Version check failed"));

    // The address is read from the settings at each check, so the same manager object follows the
    // change.
    setSetting("OuterServerListUrl", m_server.url("/list?ch="));
    setSetting("UpdateTransferTimeout", "0.3");
    testsupport::HttpRoute silent;
    silent.stall = true;
    m_server.setRoute(kList, silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);
    // A generous bound: without a transfer time-out the check would wait for ever.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(UpdateManagerTest, AnEmptyInstalledVersionIsTakenFromTheSettingsEvenWhenTheCheckFails)
{
    defaults()->setStringForKey("current-version-code", "");
    m_server.setRoute(kList, 404, "");
    EXPECT_EQ(m_pUpdate->checkUpdate(), 0);
    // The fallback is written back to CCUserDefault, not merely used for this check, and the 404
    // does not prevent it.
    EXPECT_EQ(defaults()->getStringForKey("current-version-code"), "1.0.0");
}

TEST_F(UpdateManagerTest, ServerListWalkStopsAtNullAndKeepsTheLaterOfTwoDomains)
{
    // The second entry replaces the first outright: its missing port reads as 0 instead of keeping
    // 9003. The entry whose domain is the number 7 is passed over without ending the walk, while
    // the null at index 3 ends it, so domain "5" is never stored.
    m_server.setRoute(kList, 200,
                      "{\"error\":0,\"version\":\"1.0.2\",\"serverList\":["
                      "{\"domain\":\"3\",\"ip\":\"10.0.0.3\",\"port\":9003,\"serverName\":\"Three\",\"state\":2,"
                      "\"platformIdentity\":\"pp\"},"
                      "{\"domain\":\"3\",\"ip\":\"10.0.0.33\"},"
                      "{\"domain\":7},"
                      "null,"
                      "{\"domain\":\"5\"}]}");

    // Returns 1 although offered and installed versions are equal, so here the result does not
    // mean that an update is due.
    ASSERT_EQ(m_pUpdate->connetTOServer(), 1);

    cocos2d::CCDictionary* pAreas = m_pUpdate->getServerInfo()->getAreaInfoVo();
    ASSERT_EQ(pAreas->count(), 1u);
    ServerAreaInfoVo* pArea = static_cast<ServerAreaInfoVo*>(pAreas->objectForKey(3));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->getIp(), "10.0.0.33");
    EXPECT_EQ(pArea->getPort(), 0);
    EXPECT_EQ(pArea->getDomain(), 3);
    EXPECT_TRUE(m_harness.captureLog().contains("server list entry 3 is null; the list ends there"));
}

TEST_F(UpdateManagerTest, PackSizeKeepsTheLastPositiveSize)
{
    EXPECT_TRUE(m_pUpdate->setPackSize(2048));
    EXPECT_FLOAT_EQ(m_pUpdate->getPackSize(), 2.0f);
    // A refused size leaves the earlier one in place, so the getter alone cannot show that the
    // last attempt failed; the return value does.
    EXPECT_FALSE(m_pUpdate->setPackSize(0));
    EXPECT_FALSE(m_pUpdate->setPackSize(-5));
    EXPECT_FLOAT_EQ(m_pUpdate->getPackSize(), 2.0f);
}

}  // namespace
