#ifndef GAMEMODULE_GAMELOGIN_VIEW_LOGINMODEL_H
#define GAMEMODULE_GAMELOGIN_VIEW_LOGINMODEL_H

#include <string>

#include "CCObject.h"

// One server area as the login view shows it and the server list hands it back.
class LoginModel : public cocos2d::CCObject
{
public:
    // Area states as the server list lists them.
    enum AreaState
    {
        kAreaNew = 0,
        kAreaHot = 1,
        kAreaMaintain = 2,
    };

    static LoginModel* create(int nArea, int nAreaState);

    virtual bool init() { return true; }
    virtual int getArea() const { return m_nArea; }
    virtual void setArea(int nArea) { m_nArea = nArea; }
    virtual std::string getAreaName() const { return m_strAreaName; }
    virtual void setAreaName(const std::string& strName) { m_strAreaName = strName; }
    virtual int getAreaState() const { return m_nAreaState; }
    virtual void setAreaState(int nState) { m_nAreaState = nState; }
    virtual std::string getIp() const { return m_strIp; }
    virtual void setIp(const std::string& strIp) { m_strIp = strIp; }

private:
    int m_nArea = 0;
    std::string m_strAreaName;
    int m_nAreaState = 0;
    std::string m_strIp;
};

#endif
