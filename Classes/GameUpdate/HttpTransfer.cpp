/*
 * Loads libcurl at run time and wraps one request per HttpTransfer object. The constructor makes
 * sure curl_global_init has run, creates the handle and sets protocols, verification and time
 * limits; callers then check isValid(), add their callbacks and call perform(). The text and size
 * requests below are built this way. An object without a handle still answers perform(), with
 * CURLE_FAILED_INIT and status 0.
 */
#include "GameUpdate/HttpTransfer.h"

#include <mutex>

#include "CCConsole.h"
#include "CCSharedLibrary.h"

namespace {

const char* const kCurl = "libcurl.so.4";
const char* const kCurlPurpose = "make web transfers";

CurlFunctions openCurl()
{
    void* handle = cocos2d::ccOpenLibrary(kCurl, kCurlPurpose);
    CurlFunctions functions;
    cocos2d::ccFindFunction(handle, kCurl, "curl_global_init", kCurlPurpose, functions.globalInit);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_init", kCurlPurpose, functions.easyInit);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_setopt", kCurlPurpose, functions.easySetopt);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_perform", kCurlPurpose, functions.easyPerform);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_getinfo", kCurlPurpose, functions.easyGetinfo);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_cleanup", kCurlPurpose, functions.easyCleanup);
    cocos2d::ccFindFunction(handle, kCurl, "curl_easy_strerror", kCurlPurpose, functions.easyStrerror);
    return functions;
}

void initCurlOnce()
{
    // curl_global_init must finish before an easy handle is made; call_once makes a second thread
    // wait until the first has completed it.
    static std::once_flag s_once;
    std::call_once(s_once, [] { curlLib().globalInit(CURL_GLOBAL_DEFAULT); });
}

size_t appendToString(char* pData, size_t nSize, size_t nCount, void* pTarget)
{
    static_cast<std::string*>(pTarget)->append(pData, nSize * nCount);
    return nSize * nCount;
}

}  // namespace

const CurlFunctions& curlLib()
{
    // A function-local static is initialised once even when the main thread and a worker arrive
    // together.
    static const CurlFunctions s_functions = openCurl();
    return s_functions;
}

HttpTransfer::HttpTransfer(const std::string& strUrl, const HttpLimits& limits)
{
    initCurlOnce();
    m_pCurl = curlLib().easyInit();
    if (!m_pCurl) {
        cocos2d::CCLog("can not init curl");
        return;
    }
    // libcurl copies this string, so strUrl need not outlive the constructor. Options go through a
    // variadic function, so numbers must be passed as long, hence the L suffixes.
    curlLib().easySetopt(m_pCurl, CURLOPT_URL, strUrl.c_str());
    // Addresses come from a downloaded document: nothing but web transfers, each peer checked.
    curlLib().easySetopt(m_pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curlLib().easySetopt(m_pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    curlLib().easySetopt(m_pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    curlLib().easySetopt(m_pCurl, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs run on worker threads too, where a signal would hit the wrong thread.
    curlLib().easySetopt(m_pCurl, CURLOPT_NOSIGNAL, 1L);
    if (limits.connectMs > 0) curlLib().easySetopt(m_pCurl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    if (limits.totalMs > 0) curlLib().easySetopt(m_pCurl, CURLOPT_TIMEOUT_MS, limits.totalMs);
    if (limits.stallMs > 0) {
        curlLib().easySetopt(m_pCurl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The option takes whole seconds and 0 would turn the limit off, so the value is rounded
        // up: 500 ms gives 1, 1500 gives 2, 30000 gives 30.
        curlLib().easySetopt(m_pCurl, CURLOPT_LOW_SPEED_TIME, (limits.stallMs + 999) / 1000);
    }
}

HttpTransfer::~HttpTransfer()
{
    if (m_pCurl) curlLib().easyCleanup(m_pCurl);
}

HttpResult HttpTransfer::perform()
{
    HttpResult result;
    if (!m_pCurl) return result;
    result.code = curlLib().easyPerform(m_pCurl);
    // Read even after a failure: a write callback that refuses a 404 ends in a libcurl error, yet
    // the status tells why.
    curlLib().easyGetinfo(m_pCurl, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

HttpResult httpGetText(const std::string& strUrl, const HttpLimits& limits, std::string& strBody)
{
    HttpTransfer transfer(strUrl, limits);
    if (!transfer.isValid()) return HttpResult();
    curlLib().easySetopt(transfer.handle(), CURLOPT_WRITEFUNCTION, appendToString);
    // strBody is not cleared first, and a failed or refused transfer may leave part of a reply in
    // it.
    curlLib().easySetopt(transfer.handle(), CURLOPT_WRITEDATA, &strBody);
    return transfer.perform();
}

HttpResult httpHeadSize(const std::string& strUrl, const HttpLimits& limits, double& dBytes)
{
    dBytes = -1;
    HttpTransfer transfer(strUrl, limits);
    if (!transfer.isValid()) return HttpResult();
    curlLib().easySetopt(transfer.handle(), CURLOPT_NOBODY, 1L);
    HttpResult result = transfer.perform();
    curl_off_t nLength = -1;
    // The status is not checked here: a 404 that names a length still fills dBytes, so callers
    // must look at succeeded() as well.
    if (result.code == CURLE_OK &&
        curlLib().easyGetinfo(transfer.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &nLength) == CURLE_OK &&
        nLength >= 0) {
        dBytes = static_cast<double>(nLength);
    }
    return result;
}

void logHttpFailure(const char* pszWhat, const HttpResult& result)
{
    // A refused status also ends the transfer early, so it says more than the libcurl code.
    if (result.status != 0 && (result.status < 200 || result.status >= 300)) {
        cocos2d::CCLog("%s: the server answered with HTTP status %ld", pszWhat, result.status);
    } else {
        cocos2d::CCLog("%s: can not get  file content, error code is %d (%s)", pszWhat, static_cast<int>(result.code),
                       curlLib().easyStrerror(result.code));
    }
}
