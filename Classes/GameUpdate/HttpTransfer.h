#ifndef GAMEUPDATE_HTTPTRANSFER_H
#define GAMEUPDATE_HTTPTRANSFER_H

#include <curl/curl.h>

#include <string>

// libcurl, opened on first use: the client links only its headers, so a run that transfers nothing, or
// not before its first frame is drawn, does not load it and the thirty-odd libraries it pulls in (they
// had been most of the libraries the client loaded at start). Called by these names, e.g.
// curlLib().easySetopt(handle, CURLOPT_URL, url).
struct CurlFunctions
{
    decltype(&::curl_global_init) globalInit;
    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_setopt) easySetopt;
    decltype(&::curl_easy_perform) easyPerform;
    decltype(&::curl_easy_getinfo) easyGetinfo;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_strerror) easyStrerror;
};
const CurlFunctions& curlLib();

// Time limits of one transfer, in milliseconds; 0 leaves a limit off.
struct HttpLimits
{
    long connectMs = 3000;
    // The whole transfer; for long downloads use the stall limit instead.
    long totalMs = 0;
    // Fewer than one byte a second for this long ends the transfer.
    long stallMs = 0;
};

// How a transfer ended: the libcurl code and the HTTP status (0 when no reply came).
struct HttpResult
{
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;

    bool succeeded() const { return code == CURLE_OK && status >= 200 && status < 300; }
};

// One libcurl easy handle with the client's safe defaults: http and https only, peers and host names
// verified, redirects not followed, no signals, and the given time limits. The handle is cleaned up with
// the object. Callers add their own callbacks through handle() before perform().
class HttpTransfer
{
public:
    HttpTransfer(const std::string& strUrl, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // False when libcurl could not start a handle (logged).
    bool isValid() const { return m_pCurl != nullptr; }
    CURL* handle() { return m_pCurl; }
    HttpResult perform();

private:
    CURL* m_pCurl;
};

// GET of a text: every byte of the reply body is appended to strBody.
HttpResult httpGetText(const std::string& strUrl, const HttpLimits& limits, std::string& strBody);

// Header-only request for the size of a resource. dBytes is the announced length, or -1 when the reply
// names none.
HttpResult httpHeadSize(const std::string& strUrl, const HttpLimits& limits, double& dBytes);

// Logs a failed transfer with its libcurl code or its HTTP status.
void logHttpFailure(const char* pszWhat, const HttpResult& result);

#endif
