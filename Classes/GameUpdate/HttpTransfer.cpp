#include "GameUpdate/HttpTransfer.h"

#include <mutex>

#include "CCConsole.h"

namespace {

void initCurlOnce()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendToString(char* pData, size_t nSize, size_t nCount, void* pTarget)
{
    static_cast<std::string*>(pTarget)->append(pData, nSize * nCount);
    return nSize * nCount;
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& strUrl, const HttpLimits& limits)
{
    initCurlOnce();
    m_pCurl = curl_easy_init();
    if (!m_pCurl) {
        cocos2d::CCLog("can not init curl");
        return;
    }
    curl_easy_setopt(m_pCurl, CURLOPT_URL, strUrl.c_str());
    // Addresses come from a downloaded document: nothing but web transfers, each peer checked.
    curl_easy_setopt(m_pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_pCurl, CURLOPT_FOLLOWLOCATION, 0L);
    // Time-outs run on worker threads too, where a signal would hit the wrong thread.
    curl_easy_setopt(m_pCurl, CURLOPT_NOSIGNAL, 1L);
    if (limits.connectMs > 0) curl_easy_setopt(m_pCurl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
    if (limits.totalMs > 0) curl_easy_setopt(m_pCurl, CURLOPT_TIMEOUT_MS, limits.totalMs);
    if (limits.stallMs > 0) {
        curl_easy_setopt(m_pCurl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_pCurl, CURLOPT_LOW_SPEED_TIME, (limits.stallMs + 999) / 1000);
    }
}

HttpTransfer::~HttpTransfer()
{
    if (m_pCurl) curl_easy_cleanup(m_pCurl);
}

HttpResult HttpTransfer::perform()
{
    HttpResult result;
    if (!m_pCurl) return result;
    result.code = curl_easy_perform(m_pCurl);
    curl_easy_getinfo(m_pCurl, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

HttpResult httpGetText(const std::string& strUrl, const HttpLimits& limits, std::string& strBody)
{
    HttpTransfer transfer(strUrl, limits);
    if (!transfer.isValid()) return HttpResult();
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEFUNCTION, appendToString);
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEDATA, &strBody);
    return transfer.perform();
}

HttpResult httpHeadSize(const std::string& strUrl, const HttpLimits& limits, double& dBytes)
{
    dBytes = -1;
    HttpTransfer transfer(strUrl, limits);
    if (!transfer.isValid()) return HttpResult();
    curl_easy_setopt(transfer.handle(), CURLOPT_NOBODY, 1L);
    HttpResult result = transfer.perform();
    curl_off_t nLength = -1;
    if (result.code == CURLE_OK &&
        curl_easy_getinfo(transfer.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &nLength) == CURLE_OK &&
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
                       curl_easy_strerror(result.code));
    }
}
