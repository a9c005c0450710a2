// The worker thread of AssetsManager: it only reads its job and posts messages for the main thread.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "CCConsole.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/HttpTransfer.h"
#include "GameUpdate/PackageUnzip.h"
#include "GameUpdate/UpdateShared.h"

namespace {

// A download that receives nothing for this long fails.
const long kDownloadStallMs = 30000;

// Handed to both libcurl callbacks as a raw pointer. It lives on downloadPackage's stack and owns
// neither the handle nor the file, so it is valid only while perform() runs.
struct DownloadContext
{
    AssetsManager* manager;
    CURL* curl;
    FILE* file;

    // The body of an error reply is no part of a package.
    bool isSuccessReply() const
    {
        long nStatus = 0;
        curlLib().easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &nStatus);
        // Redirects are not followed, so a 302 counts as a refusal too, as does 0, the value
        // before a reply came.
        return nStatus >= 200 && nStatus < 300;
    }
};

size_t writeToFile(char* pData, size_t nSize, size_t nCount, void* pContext)
{
    const DownloadContext* pDownload = static_cast<DownloadContext*>(pContext);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, which
    // happens here for a refused status and below when fwrite falls short.
    if (!pDownload->isSuccessReply()) return 0;
    return fwrite(pData, nSize, nCount, pDownload->file) * nSize;
}

int reportProgress(void* pContext, curl_off_t nTotal, curl_off_t nNow, curl_off_t, curl_off_t)
{
    const DownloadContext* pDownload = static_cast<DownloadContext*>(pContext);
    // The body of an error reply must not move the bar; writeToFile ends that transfer. While nNow
    // is 0 the call still goes through, so a cancel is noticed during connecting.
    if (nNow > 0 && !pDownload->isSuccessReply()) return 0;
    return pDownload->manager->onDownloadProgress(static_cast<double>(nNow), static_cast<double>(nTotal));
}

}  // namespace

void AssetsManager::run(Job job)
{
    // A matching downloadedVersion skips the transfer: the package kept from an earlier download
    // is unpacked again.
    if (job.downloadedVersion != job.version) {
        postProgress(Message::kDownloadStart, 0, 0, 0);
        // downloadPackage has posted its own error by now, so run only clears m_bWorking. Each way
        // out must do so, or isUpdating() stays true.
        if (!downloadPackage(job)) {
            m_bWorking = false;
            return;
        }
        Message downloaded;
        downloaded.kind = Message::kDownloaded;
        downloaded.version = job.version;
        post(downloaded);
    }

    postProgress(Message::kUncompressStart, 0, 0, 0);
    if (unpackPackage(job)) {
        Message succeeded;
        succeeded.kind = Message::kSucceeded;
        succeeded.version = job.version;
        post(succeeded);
    } else {
        postError(UNCOMPRESS, job.version);
    }
    m_bWorking = false;
}

bool AssetsManager::downloadPackage(const Job& job)
{
    const std::string strTempPackage = tempPackageIn(job.storagePath);
    std::unique_ptr<FILE, UpdateShared::FileCloser> pFile(fopen(strTempPackage.c_str(), "wb+"));
    if (!pFile) {
        postError(CREATE_FILE, job.version);
        cocos2d::CCLog("can not create file %s", strTempPackage.c_str());
        return false;
    }

    HttpLimits limits;
    limits.connectMs = job.connectMs;
    limits.stallMs = kDownloadStallMs;
    HttpTransfer transfer(job.packageUrl, limits);
    // Starting below 0 lets 0% through and lets a second download report from the beginning.
    m_nLastDownloadPercent = -1;
    m_dDownloaded = 0;
    DownloadContext context = {this, transfer.handle(), pFile.get()};
    if (transfer.isValid()) {
        curlLib().easySetopt(transfer.handle(), CURLOPT_WRITEFUNCTION, writeToFile);
        curlLib().easySetopt(transfer.handle(), CURLOPT_WRITEDATA, &context);
        curlLib().easySetopt(transfer.handle(), CURLOPT_NOPROGRESS, 0L);
        curlLib().easySetopt(transfer.handle(), CURLOPT_XFERINFOFUNCTION, reportProgress);
        curlLib().easySetopt(transfer.handle(), CURLOPT_XFERINFODATA, &context);
    }
    // Without a handle perform() returns CURLE_FAILED_INIT, so that case takes the error path
    // below.
    const HttpResult result = transfer.perform();
    // fclose writes out what is still buffered, so a full disk may show only here. release() gives
    // up ownership first, or the deleter would close the file a second time.
    const bool bClosed = fclose(pFile.release()) == 0;
    // An error page is not a package: only a success status with every byte written counts.
    if (!result.succeeded() || !bClosed) {
        postError(NETWORK, job.version);
        logHttpFailure("error when download package", result);
        return false;
    }
    const double dReceived = m_dDownloaded;
    if (m_nLastDownloadPercent < 100) postProgress(Message::kDownloadProgress, 100, dReceived, dReceived);
    cocos2d::CCLog("succeed downloading package %s", job.packageUrl.c_str());
    return true;
}

int AssetsManager::onDownloadProgress(double dNow, double dTotal)
{
    // A non-zero return makes libcurl abort, and downloadPackage then treats the cancel like a
    // failed transfer.
    if (m_bCancel) return 1;
    m_dDownloaded = dNow;
    // Without a known total there is no percent to give; the end of the download reports 100.
    if (dTotal <= 0) return 0;
    // Cut down to whole percents: 1500 of 4000 bytes gives 37. Only a higher value is posted, so
    // one download queues at most 101 of these however often libcurl calls.
    const int nPercent = static_cast<int>(dNow / dTotal * 100);
    if (nPercent > m_nLastDownloadPercent && nPercent <= 100) {
        m_nLastDownloadPercent = nPercent;
        postProgress(Message::kDownloadProgress, nPercent, dNow, dTotal);
        cocos2d::CCLog("downloading... %d%%", nPercent);
    }
    return 0;
}

bool AssetsManager::unpackPackage(const Job& job)
{
    const std::string strStaging = stagingFolderOf(job.storagePath);
    std::error_code error;
    // Files left by an interrupted run would otherwise be moved into the storage folder along with
    // the new package.
    std::filesystem::remove_all(strStaging, error);
    if (!makeSureDirectory(strStaging)) {
        cocos2d::CCLog("cannot create the folder %s", strStaging.c_str());
        return false;
    }
    const bool bUnpacked = unpackZip(
        tempPackageIn(job.storagePath), strStaging,
        [this](int nPercent) { postProgress(Message::kUncompressProgress, nPercent, 0, 0); }, m_bCancel);
    // Nothing reaches the update folder unless the whole archive unpacked.
    if (!bUnpacked || !moveFolderContents(strStaging, job.storagePath)) {
        std::filesystem::remove_all(strStaging, error);
        return false;
    }
    return true;
}

void AssetsManager::postProgress(Message::Step eStep, int nPercent, double dNow, double dTotal)
{
    Message message;
    message.kind = Message::kProgress;
    message.step = eStep;
    message.percent = nPercent;
    message.bytesSoFar = dNow;
    message.totalBytes = dTotal;
    post(message);
}

void AssetsManager::postError(ErrorCode eCode, const std::string& strVersion)
{
    Message message;
    message.kind = Message::kError;
    message.error = eCode;
    message.version = strVersion;
    post(message);
}
