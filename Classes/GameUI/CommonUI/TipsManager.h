#ifndef GAMEUI_COMMONUI_TIPSMANAGER_H
#define GAMEUI_COMMONUI_TIPSMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "GameData/TipVo.h"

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

#endif
