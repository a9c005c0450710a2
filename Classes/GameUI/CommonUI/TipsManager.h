#ifndef GAMEUI_COMMONUI_TIPSMANAGER_H
#define GAMEUI_COMMONUI_TIPSMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "CCObject.h"
#include "CSJsonValue.h"

// A row of "TipConfig": a text keyed by module and result code ("M_C" or "M_C_V"); ids 4000 to
// 4999 are the tips of the loading screen.
class TipVo : public cocos2d::CCObject
{
public:
    explicit TipVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getCode() const { return m_strCode; }
    virtual int getType() const { return m_nType; }
    virtual std::string getTips() const { return m_strTips; }
    virtual int getColor() const { return m_nColor; }

private:
    int m_nId;
    std::string m_strCode;
    int m_nType;
    std::string m_strTips;
    int m_nColor;
};

// The tips of "TipConfig" by code, and the loading-screen tips. The records belong to the table.
class TipsManager
{
public:
    TipsManager();

    // A loading-screen tip chosen at random; empty, with a log line, when the table has none.
    std::string getRandomTipsContentForLoading();

    const std::vector<TipVo*>& getLoadingTips() const { return m_loadingTips; }
    // The record filed under the code, or null.
    TipVo* getTipVoByCode(const std::string& strCode) const;

private:
    void initLoadingTipsList();

    std::map<std::string, TipVo*> m_tipsByCode;
    std::vector<TipVo*> m_loadingTips;
};

// Registers the record classes of the tips with the record factory.
void registerTipsRecordClasses();

#endif
