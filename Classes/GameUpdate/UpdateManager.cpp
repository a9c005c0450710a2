/*
 * Fetches the version document from the update server, compares its version with the stored one,
 * and prepares the downloader for the package that leads from one to the other. checkUpdate drives
 * the steps in order: seed the stored version, fetch and parse the reply, compare, then set up
 * AssetsManager and learn the size. The parsing methods write into the record that connetTOServer
 * creates, so they need that call first. A failed fetch, parse or size query is logged and ends
 * the check with 0.
 */
#include "GameUpdate/UpdateManager.h"
#include "CCLogDetail.h"

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/HttpTransfer.h"
#include "GameUpdate/UpdateConstants.h"
#include "GameUpdate/UpdateModel.h"

using cocos2d::CCLog;
using cocos2d::CCLogDetail;

namespace {

const char* const kChannelTag = "ch";

// A setting in seconds as milliseconds; absent or not above 0 gives the default.
long settingMilliseconds(const char* pszKey, double dDefaultSeconds)
{
    const double dSeconds = (*Singleton<SystemConfig>::instance())[pszKey].doubleValue(dDefaultSeconds);
    // The test is negated so that NaN, which fails every comparison, also takes the default; so
    // does 3600 or more. With a default of 3, a setting of 2.5 gives 2500 and 0 gives 3000.
    if (!(dSeconds > 0 && dSeconds < 3600)) {
        if ((*Singleton<SystemConfig>::instance())[pszKey].getValue().size() > 0) {
            CCLog("setting %s is not a number of seconds above 0; using %g", pszKey, dDefaultSeconds);
        }
        return static_cast<long>(dDefaultSeconds * 1000);
    }
    return static_cast<long>(dSeconds * 1000);
}

HttpLimits updateServerLimits()
{
    HttpLimits limits;
    limits.connectMs = settingMilliseconds("UpdateConnectTimeout", 3);
    limits.totalMs = settingMilliseconds("UpdateTransferTimeout", 10);
    return limits;
}

// An optional member of a server-list entry, logged between its start and end lines; another type is
// skipped.
template <class Setter>
void readAreaText(const rapidjson::Value& entry, const char* pszKey, const char* pszLogName, Setter set)
{
    // RapidJSON asserts on reading a missing member or a wrong type, so both tests come before the
    // access.
    if (!entry.HasMember(pszKey) || !entry[pszKey].IsString()) return;
    CCLogDetail("version document: %s %s", pszLogName, entry[pszKey].GetString());
    set(entry[pszKey].GetString());
}

template <class Setter>
void readAreaNumber(const rapidjson::Value& entry, const char* pszKey, const char* pszLogName, Setter set)
{
    if (!entry.HasMember(pszKey) || !entry[pszKey].IsInt()) return;
    CCLogDetail("version document: %s %d", pszLogName, entry[pszKey].GetInt());
    set(entry[pszKey].GetInt());
}

std::string storedVersion()
{
    return cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey(UpdateConstants::kCurrentVersionKey,
                                                                        "");
}

}  // namespace

int UpdateManager::checkUpdate()
{
    // On a first run the configured version is stored, so that the comparison and the "-from-"
    // part of the package name have an installed version.
    if (storedVersion().empty()) {
        cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey(
            UpdateConstants::kCurrentVersionKey, Singleton<SystemConfig>::instance()->getVersion());
    }
    if (connetTOServer() != 1) return 0;
    // Versions are compared as text for equality, not order: with "1.3" installed, an offered
    // "1.2" counts as an update too.
    if (m_strServerVersion == m_strCurrentVersion) return 0;
    // Without a package size there is nothing the player could be asked to download.
    if (!initAssetManager(m_pServerInfo->getPackageUrl(), m_strServerVersion)) {
        CCLog("Getting the update package failed");
        return 0;
    }
    return 1;
}

int UpdateManager::connetTOServer()
{
    // A fresh record per check keeps fields of an earlier reply from showing through where the new
    // document omits them. autorelease gives up the reference from new, so code that keeps the
    // record longer must retain it.
    m_pServerInfo = new ServerInfoVo();
    m_pServerInfo->autorelease();

    const std::string strUrl = Singleton<SystemConfig>::instance()->getServerListUrl() + kChannelTag;
    // One reply per check: an answer appended to an earlier one would no longer be a document.
    m_strResponse.clear();
    if (!getUrlContent(strUrl.c_str(), m_strResponse)) {
        CCLog("Version check failed: no version information");
        return 0;
    }
    if (!createJson(m_strResponse)) {
        CCLog("Version check failed: the reply is not a version document");
        return 0;
    }
    CCLogDetail("Version information received: %s", m_strResponse.c_str());
    if (m_pServerInfo->getErrorCode() != 0) {
        CCLog("The update server reports error %d", m_pServerInfo->getErrorCode());
        return 0;
    }
    if (m_pServerInfo->getServerVersion().empty()) {
        CCLog("The version document names no version");
        return 0;
    }
    // Both versions are set only after the tests above have passed; a failed fetch or parse leaves
    // the values of the last good one.
    m_strCurrentVersion = storedVersion();
    m_strServerVersion = m_pServerInfo->getServerVersion();
    return 1;
}

int UpdateManager::getUrlContent(const char* pszUrl, std::string& strContent)
{
    if (!pszUrl) return 0;
    const HttpResult result = httpGetText(pszUrl, updateServerLimits(), strContent);
    if (!result.succeeded()) {
        logHttpFailure("version document", result);
        return 0;
    }
    return 1;
}

bool UpdateManager::createJson(std::string& strText)
{
    rapidjson::Document document;
    document.Parse(strText.data(), strText.size());
    if (document.HasParseError() || !document.IsObject()) return false;

    // The members are read in turn and each is optional; an absent one keeps the record's default.
    // A wrong type stops the reading at once, so {"error":0,"version":5} gives false with the
    // error code already set.
    if (document.HasMember("error")) {
        const rapidjson::Value& error = document["error"];
        if (!error.IsInt()) return false;
        CCLogDetail("version document: error %d", error.GetInt());
        m_pServerInfo->setErrorCode(error.GetInt());
    }
    if (document.HasMember("version")) {
        const rapidjson::Value& version = document["version"];
        if (!version.IsString()) return false;
        CCLogDetail("version document: version %s", version.GetString());
        m_pServerInfo->setServerVersion(std::string(version.GetString(), version.GetStringLength()));
    }
    if (document.HasMember("url")) {
        const rapidjson::Value& url = document["url"];
        if (!url.IsString()) return false;
        CCLogDetail("version document: package address %s", url.GetString());
        m_pServerInfo->setPackageUrl(std::string(url.GetString(), url.GetStringLength()));
    }
    if (document.HasMember("serverList")) setInfoDetia(document["serverList"], "test");
    return true;
}

void UpdateManager::setInfoDetia(const rapidjson::Value& value, const std::string& /*strName*/)
{
    if (value.IsString()) {
        CCLog("version document: the server list is the text \"%s\", not a list", value.GetString());
        return;
    }
    if (!value.IsArray()) return;

    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
        const rapidjson::Value& entry = value[i];
        // A null entry ends the list, while another malformed entry drops only itself: of valid,
        // number, valid, null, valid, the first and third are kept.
        if (entry.IsNull()) {
            CCLog("version document: server list entry %u is null; the list ends there", static_cast<unsigned>(i));
            return;
        }
        if (!entry.IsObject() || !entry.HasMember("domain") || !entry["domain"].IsString()) {
            CCLog("server list entry %u has no domain text; skipped", static_cast<unsigned>(i));
            continue;
        }
        ServerAreaInfoVo* pArea = new ServerAreaInfoVo();
        // The dictionary's retain keeps the area alive once the autorelease pool lets go of the
        // reference from new.
        pArea->autorelease();
        const char* pszDomain = entry["domain"].GetString();
        const int nDomain = Utils::converToInt(pszDomain);
        // The integer is both key and field. Domains that convert to the same number share a key,
        // so the later entry replaces the earlier.
        m_pServerInfo->getAreaInfoVo()->setObject(pArea, nDomain);
        pArea->setDomain(nDomain);
        CCLogDetail("version document: domain %s", pszDomain);

        readAreaText(entry, "ip", "ip", [pArea](const char* psz) { pArea->setIp(psz); });
        readAreaText(entry, "platformIdentity", "platform identity",
                     [pArea](const char* psz) { pArea->setPlatformIdentity(psz); });
        readAreaNumber(entry, "port", "port", [pArea](int n) { pArea->setPort(n); });
        readAreaText(entry, "serverName", "server name", [pArea](const char* psz) { pArea->setServerName(psz); });
        readAreaNumber(entry, "state", "state",
                       [pArea](int n) { pArea->setState(static_cast<ServerListState>(n)); });
    }
}

bool UpdateManager::initAssetManager(const std::string& strPackageUrl, const std::string& strVersion)
{
    const std::string strDownloadDir = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "update";
    if (!AssetsManager::createDirectory(strDownloadDir.c_str())) {
        CCLog("cannot create the folder %s", strDownloadDir.c_str());
    }
    if (strPackageUrl.empty()) {
        CCLog("The version document names no package address");
        return false;
    }
    // The prefix is joined without a separator, so it must carry its own trailing slash. Offered
    // "1.3" over installed "1.2" ends in update-1.3-from-1.2.zip.
    const std::string strPackage = strPackageUrl + "update-" + strVersion + "-from-" + storedVersion() + ".zip";
    const HttpLimits limits = updateServerLimits();

    AssetsManager* pAssets = Singleton<AssetsManager>::instance();
    // Whole seconds are rounded up, so a short limit does not shrink to 0: 2500 ms gives 3, 400 ms
    // gives 1, 3000 ms stays 3.
    pAssets->setConnectionTimeout(static_cast<unsigned int>((limits.connectMs + 999) / 1000));
    pAssets->setRequestTimeoutMs(limits.totalMs);
    pAssets->setPackageUrl(strPackage.c_str());
    const bool bSized = pAssets->setPackageFileSize();
    pAssets->setVersion(strVersion);
    pAssets->setStoragePath(strDownloadDir.c_str());
    // setPackSize stands first so that it runs, and stores or logs the size, even when bSized is
    // false.
    return setPackSize(pAssets->getPackageFileSize()) && bSized;
}

bool UpdateManager::setPackSize(double dBytes)
{
    // Zero, negative and NaN sizes fail this test. 1536 bytes are kept as 1.5.
    if (dBytes > 0) {
        m_fPackSize = static_cast<float>(dBytes * (1.0 / 1024));
        return true;
    }
    CCLog("The update package's size is wrong");
    return false;
}
