/*
 * Decides whether an update is needed, runs it on a worker thread and applies its outcome. update
 * copies the settings into a Job for the worker; handle takes Message values for progress, success
 * and failure, writes the stored versions and calls the delegate. Two stored keys carry the state
 * from one run of the app to the next: the current version, and the version of a package
 * downloaded but not yet installed. A successful update also puts the storage folder on the search
 * path.
 */
#include "GameUpdate/AssetsManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "GameUpdate/HttpTransfer.h"
#include "GameUpdate/UpdateConstants.h"

using cocos2d::CCUserDefault;

namespace {

const char* const kDownloadedVersionKey = "downloaded-version-code";
const char* const kTempPackageName = "cocos2dx-update-temp-package.zip";

}  // namespace

AssetsManager::AssetsManager(const char* pszPackageUrl, const char* pszVersionFileUrl, const char* pszStoragePath)
    : m_strStoragePath(pszStoragePath ? pszStoragePath : ""),
      m_strPackageUrl(pszPackageUrl ? pszPackageUrl : ""),
      m_strVersionFileUrl(pszVersionFileUrl ? pszVersionFileUrl : ""),
      m_pHelper(new Helper(this))
{
    checkStoragePath();
}

AssetsManager::~AssetsManager()
{
    // The worker runs a member function of this object, so it has to be joined before the members
    // go.
    cancel();
    // The scheduler may still hold the pump (and drops it when it goes); it must not reach this object.
    m_pHelper->detach();
    m_pHelper->release();
}

void AssetsManager::setStoragePath(const char* pszPath)
{
    m_strStoragePath = pszPath ? pszPath : "";
    checkStoragePath();
}

void AssetsManager::checkStoragePath()
{
    // The trailing slash is a rule other methods build on: tempPackageIn appends a file name
    // directly, and stagingFolderOf cuts the last character off. An empty path stays empty, and
    // update refuses it.
    if (!m_strStoragePath.empty() && m_strStoragePath.back() != '/') m_strStoragePath += '/';
}

std::string AssetsManager::getVersion()
{
    return CCUserDefault::sharedUserDefault()->getStringForKey(UpdateConstants::kCurrentVersionKey, "");
}

void AssetsManager::deleteVersion()
{
    CCUserDefault::sharedUserDefault()->setStringForKey(UpdateConstants::kCurrentVersionKey, "");
}

std::string AssetsManager::tempPackageIn(const std::string& strStoragePath)
{
    return strStoragePath + kTempPackageName;
}

std::string AssetsManager::stagingFolderOf(const std::string& strStoragePath)
{
    // The last character is taken to be the slash, so "res/" becomes "res-staging/"; an empty path
    // has nothing to cut.
    if (strStoragePath.empty()) return std::string();
    // Beside the storage folder, so a half-unpacked package is never on the search path.
    return strStoragePath.substr(0, strStoragePath.size() - 1) + "-staging/";
}

bool AssetsManager::createDirectory(const char* pszPath)
{
    // A folder that exists already counts as success, so the same path can be asked for again.
    if (mkdir(pszPath, 0755) == 0 || errno == EEXIST) return true;
    return false;
}

bool AssetsManager::makeSureDirectory(const std::string& strPath)
{
    std::string strFolder = strPath;
    while (!strFolder.empty() && (strFolder.back() == '/' || strFolder.back() == '\\')) strFolder.pop_back();
    if (strFolder.empty()) return true;
    const size_t nSeparator = strFolder.find_last_of("/\\");
    // Parents come first: for "a/b/c/" the recursion makes "a", then "a/b", and this call makes
    // "a/b/c". The test for a separator above 0 ends the recursion at a leading slash, so the root
    // is not asked for.
    if (nSeparator != std::string::npos && nSeparator > 0 && !makeSureDirectory(strFolder.substr(0, nSeparator))) {
        return false;
    }
    return createDirectory(strFolder.c_str());
}

bool AssetsManager::setPackageFileSize()
{
    if (m_strPackageUrl.empty()) {
        cocos2d::CCLog("can not get packageCurl!!");
        return false;
    }
    // Cleared before the request, so a failed call leaves 0 and not the size of an earlier
    // package.
    m_dPackageSize = 0;
    HttpLimits limits;
    // The connection timeout is held in seconds and the limit takes milliseconds: 5 becomes 5000.
    // The total limit is in milliseconds already.
    limits.connectMs = static_cast<long>(m_nConnectionTimeout) * 1000;
    limits.totalMs = m_nRequestTimeoutMs;
    // Starts below zero, so an answer without a size can be told from a real size of 0.
    double dBytes = -1;
    const HttpResult result = httpHeadSize(m_strPackageUrl, limits, dBytes);
    if (!result.succeeded()) {
        logHttpFailure("package size", result);
        return false;
    }
    if (dBytes < 0) {
        cocos2d::CCLog("the package %s announces no size", m_strPackageUrl.c_str());
        return false;
    }
    m_dPackageSize = dBytes;
    cocos2d::CCLog("succeed get package size : %lf", m_dPackageSize);
    return true;
}

bool AssetsManager::checkUpdate()
{
    if (m_strVersionFileUrl.empty()) return false;
    HttpLimits limits;
    limits.connectMs = static_cast<long>(m_nConnectionTimeout) * 1000;
    limits.totalMs = m_nRequestTimeoutMs;
    std::string strVersion;
    const HttpResult result = httpGetText(m_strVersionFileUrl, limits, strVersion);
    if (!result.succeeded()) {
        // Scheduled before the error is posted, since this check can run before update has
        // scheduled the helper.
        m_pHelper->schedule();
        postError(NETWORK, m_strVersion);
        logHttpFailure("can not get version file content", result);
        return false;
    }
    // Only equality counts, so a lower version is reported as new too. The fetched text is
    // compared and logged but not kept; update works from m_strVersion.
    if (strVersion == getVersion()) return false;
    cocos2d::CCLog("there is a new version: %s", strVersion.c_str());
    return true;
}

void AssetsManager::update()
{
    if (m_bWorking) return;
    // A worker that has ended stays joinable until joined, and assigning a new thread over a
    // joinable one would terminate the program.
    if (m_worker.joinable()) m_worker.join();

    if (getVersion() == m_strVersion) {
        cocos2d::CCLog("there is not a new version: %s", m_strVersion.c_str());
        return;
    }
    cocos2d::CCLog("there is a new version: %s", m_strVersion.c_str());
    // These refusals, like the equal version above, are only logged: no worker starts and the
    // delegate is not called.
    if (m_strVersion.empty() || m_strPackageUrl.empty() || m_strPackageUrl.find(".zip") == std::string::npos ||
        m_strStoragePath.empty()) {
        cocos2d::CCLog("no version file url, or no package url, or the package is not a zip file");
        return;
    }
    m_strDownloadedVersion = CCUserDefault::sharedUserDefault()->getStringForKey(kDownloadedVersionKey, "");

    // The job holds its own copies, so a path or version changed on this object later does not
    // affect the running update.
    Job job;
    job.packageUrl = m_strPackageUrl;
    job.version = m_strVersion;
    job.storagePath = m_strStoragePath;
    job.downloadedVersion = m_strDownloadedVersion;
    job.connectMs = static_cast<long>(m_nConnectionTimeout) * 1000;

    m_pHelper->schedule();
    // Both flags are set before the thread starts: an earlier cancel must not stop the new run,
    // and a worker that ends at once must not have its state overwritten here.
    m_bCancel = false;
    m_bWorking = true;
    m_worker = std::thread(&AssetsManager::run, this, job);
}

void AssetsManager::cancel()
{
    // The flag asks the worker to stop and the join waits until it has, so this call can block.
    m_bCancel = true;
    if (m_worker.joinable()) m_worker.join();
    m_bWorking = false;
}

void AssetsManager::setSearchPath()
{
    cocos2d::CCFileUtils* pFiles = cocos2d::CCFileUtils::sharedFileUtils();
    std::vector<std::string> searchPaths = pFiles->getSearchPaths();
    // Updating twice in one run must not list the folder twice.
    searchPaths.erase(std::remove(searchPaths.begin(), searchPaths.end(), m_strStoragePath), searchPaths.end());
    // Folders are searched from the front, so an updated file is found before one of the same name
    // elsewhere.
    searchPaths.insert(searchPaths.begin(), m_strStoragePath);
    pFiles->setSearchPaths(searchPaths);
}

void AssetsManager::removeTempPackage()
{
    const std::string strPath = tempPackagePath();
    // A missing file is no failure: an error can arrive before anything was downloaded.
    if (std::remove(strPath.c_str()) != 0 && errno != ENOENT) {
        cocos2d::CCLog("can not remove downloaded zip file %s", strPath.c_str());
    }
}

void AssetsManager::handle(const Message& message)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    switch (message.kind) {
    case Message::kSucceeded:
        handleUpdateSucceed(message);
        break;
    case Message::kDownloaded:
        // Written out at once, so the record of the finished download survives the app ending
        // before the install is done.
        pDefaults->setStringForKey(kDownloadedVersionKey, message.version);
        pDefaults->flush();
        break;
    case Message::kProgress:
        // Progress matters to the delegate alone; the other kinds do their bookkeeping with or
        // without one.
        if (!m_pDelegate) break;
        switch (message.step) {
        case Message::kDownloadStart: m_pDelegate->onNetDownloadStart(); break;
        case Message::kUncompressStart: m_pDelegate->onUncompressStart(); break;
        case Message::kDownloadProgress:
            m_pDelegate->onNetDownloadProgress(message.percent, message.bytesSoFar, message.totalBytes);
            break;
        case Message::kUncompressProgress: m_pDelegate->onUncompressProgress(message.percent); break;
        }
        break;
    case Message::kError:
        // Whatever was downloaded is suspect after a failure: the next try fetches the package again.
        pDefaults->setStringForKey(kDownloadedVersionKey, "");
        pDefaults->flush();
        // Removed after the record is flushed, so an app ended between the two steps does not keep
        // a record of a package that is gone.
        removeTempPackage();
        if (m_pDelegate) m_pDelegate->onError(message.error);
        break;
    }
}

void AssetsManager::handleUpdateSucceed(const Message& message)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    // The version comes from the message and not from m_strVersion, which may have changed while
    // the update ran.
    pDefaults->setStringForKey(UpdateConstants::kCurrentVersionKey, message.version);
    pDefaults->setStringForKey(kDownloadedVersionKey, "");
    pDefaults->flush();
    setSearchPath();
    removeTempPackage();
    // Called last, when the version is stored and the search path set, so the delegate can load
    // the new files right away.
    if (m_pDelegate) m_pDelegate->onSuccess();
}
