#ifndef GAMEUPDATE_UPDATEMANAGER_H
#define GAMEUPDATE_UPDATEMANAGER_H

#include <string>

#include <rapidjson/document.h>

#include "Common/CommonImp.h"

class ServerInfoVo;

// Asks the update server, before login, which resource version is current and where its package lies;
// keeps the installed and the offered version and the package size, and prepares the package
// downloader for the update board.
class UpdateManager : public IModule
{
public:
    UpdateManager() = default;

    void startRun() override {}
    void stopRun() override {}

    // 1 when another resource version is offered and its package size is known, else 0. Every failure
    // (no answer within the time-outs, an error status, an unreadable document, an "error" other than 0,
    // no version) answers 0, so the game goes on to the login.
    int checkUpdate();
    // 1 when a usable document was fetched and read.
    int connetTOServer();
    // One blocking GET; 1 when the server answered with a success status.
    int getUrlContent(const char* pszUrl, std::string& strContent);
    // Reads the document into the current record; false when it is not a JSON object or a member has
    // another type than the document's.
    bool createJson(std::string& strText);
    void setInfoDetia(const rapidjson::Value& value, const std::string& strName);

    // The package address prefix + "update-<offered>-from-<installed>.zip", its size, the downloader's
    // target version and folder. True when the size is known.
    bool initAssetManager(const std::string& strPackageUrl, const std::string& strVersion);

    // The record of the last check; autoreleased, so valid only until the end of that frame.
    ServerInfoVo* getServerInfo() const { return m_pServerInfo; }
    std::string getCurrentVersion() const { return m_strCurrentVersion; }
    std::string getServerVersion() const { return m_strServerVersion; }
    // Kilobytes.
    float getPackSize() const { return m_fPackSize; }
    // A positive size in bytes is kept in kilobytes; anything else is logged and leaves the size.
    bool setPackSize(double dBytes);

private:
    std::string m_strResponse;
    ServerInfoVo* m_pServerInfo = nullptr;
    std::string m_strCurrentVersion;
    std::string m_strServerVersion;
    float m_fPackSize = 0;
};

#endif
