/*
 * Holds what the version document says: a header record with error code, version and package
 * address, and one record per game-server area. Both are reference-counted cocos2d objects, so the
 * reference from new has to be given up by release or autorelease. The header record retains the
 * dictionary of areas, and an area lives as long as that dictionary or another holder retains it.
 * The setters only store; they check nothing.
 */
#ifndef GAMEUPDATE_UPDATEMODEL_H
#define GAMEUPDATE_UPDATEMODEL_H

#include <string>

#include "CCDictionary.h"
#include "CCObject.h"

// The number the update server sends for an area; the client keeps it and gives it no meaning.
enum ServerListState
{
    kServerListStateNone = 0
};

// One game-server area of the server list.
class ServerAreaInfoVo : public cocos2d::CCObject
{
public:
    ServerAreaInfoVo() = default;

    virtual int getDomain() const { return m_nDomain; }
    // The domain is also this area's key in the dictionary; changing it later does not move the
    // entry.
    virtual void setDomain(int nDomain) { m_nDomain = nDomain; }
    virtual std::string getIp() const { return m_strIp; }
    virtual void setIp(std::string strIp) { m_strIp = strIp; }
    virtual int getPort() const { return m_nPort; }
    virtual void setPort(int nPort) { m_nPort = nPort; }
    virtual void setServerName(std::string strName) { m_strServerName = strName; }
    virtual ServerListState getState() const { return m_eState; }
    virtual void setState(ServerListState eState) { m_eState = eState; }
    virtual void setPlatformIdentity(std::string strIdentity) { m_strPlatformIdentity = strIdentity; }

private:
    int m_nDomain = 0;
    std::string m_strIp;
    int m_nPort = 0;
    std::string m_strServerName;
    ServerListState m_eState = kServerListStateNone;
    std::string m_strPlatformIdentity;
};

// The version and server-list document: its header fields and its areas keyed by domain.
class ServerInfoVo : public cocos2d::CCObject
{
public:
    ServerInfoVo();
    ~ServerInfoVo();
    // A copy would share the dictionary pointer without its own retain, and the two destructors
    // would release it twice.
    ServerInfoVo(const ServerInfoVo&) = delete;
    ServerInfoVo& operator=(const ServerInfoVo&) = delete;

    virtual int getErrorCode() const { return m_nErrorCode; }
    virtual void setErrorCode(int nCode) { m_nErrorCode = nCode; }
    virtual std::string getMessage() const { return m_strMessage; }
    virtual void setMessage(std::string strMessage) { m_strMessage = strMessage; }
    virtual std::string getServerVersion() const { return m_strServerVersion; }
    virtual void setServerVersion(std::string strVersion) { m_strServerVersion = strVersion; }
    virtual ServerListState getState() const { return m_eState; }
    virtual void setState(ServerListState eState) { m_eState = eState; }
    virtual std::string getPackageUrl() const { return m_strPackageUrl; }
    virtual void setPackageUrl(std::string strUrl) { m_strPackageUrl = strUrl; }
    virtual void setPlatform(std::string strPlatform) { m_strPlatform = strPlatform; }

    // Areas by their integer domain; the dictionary retains them.
    cocos2d::CCDictionary* getAreaInfoVo() { return m_pAreaInfo; }

private:
    // Stays 0 when the document has no "error" member, which the version check takes as success.
    int m_nErrorCode = 0;
    std::string m_strMessage;
    // Empty until the document names a version; the check refuses an empty one.
    std::string m_strServerVersion;
    ServerListState m_eState = kServerListStateNone;
    std::string m_strPackageUrl;
    std::string m_strPlatform;
    cocos2d::CCDictionary* m_pAreaInfo;
};

#endif
