#ifndef GAMEUI_FRAMETIPS_TIPSMANAGER_H
#define GAMEUI_FRAMETIPS_TIPSMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "ccTypes.h"

class TipVo;

// Turns the outcome of an operation into a floating tip: the text of "TipConfig" filed under the
// module and result code, shown through the board controller's tip node. Also the tips the client
// composes itself, the two-colour tip, tips with numbered placeholders and the loading-screen tips.
// Reads the table once, when it is made; the records belong to the table.
class TipsManager
{
public:
    TipsManager();

    // The record of M_C_V (value 0 or more), else of M_C; null when neither exists.
    TipVo* getTipVoByModuleCode(int nModule, int nCode, int nValue);
    // The record filed under the code text, or null.
    TipVo* getTipVoByCode(const std::string& strCode) const;

    // What feature managers call with a reply's result code (value -1 as a rule).
    void showNetOptTip(int nModule, int nResultCode, int nValue);
    // M_C_V, then M_C, then the generic text of the code (module 0); nothing, with a log line,
    // when none has a record.
    void showTipsByModuleAndResultCode(int nModule, int nResultCode, int nValue);
    // M_C alone; each "{a}" of its text takes the next value, in order ("nil" past the last one).
    void showNetOptTipWithRegex(int nModule, int nResultCode, const std::vector<int>& values);
    // A text tip shown for a time that grows with its length.
    void showTipsByContentAndColor(const char* pszText, const cocos2d::ccColor3B& color);
    // For texts the client composes itself.
    void showTipsFromClientByContent(const char* pszText, const cocos2d::ccColor3B& color);
    // Two texts side by side, shown until replaced or hidden.
    void showCombinTipsByContentAndColor(const char* pszText1, const cocos2d::ccColor3B& color1,
                                         const char* pszText2, const cocos2d::ccColor3B& color2);
    void hideTipNode();

    // A loading-screen tip chosen at random; empty, with a log line, when the table has none.
    std::string getRandomTipsContentForLoading();
    const std::vector<TipVo*>& getLoadingTips() const { return m_loadingTips; }

    // Colour of a record's index as the result-code tips show it, and as the placeholder tips do
    // (the two tables differ in index 1). An index out of the table gives the first colour.
    static cocos2d::ccColor3B getResultTipColor(int nIndex);
    static cocos2d::ccColor3B getRegexTipColor(int nIndex);

    // The text with its "{a}" placeholders filled in order by the formula evaluator.
    static std::string fillPlaceholders(const std::string& strText, const std::vector<int>& values);

private:
    void initLoadingTipsList();

    std::map<std::string, TipVo*> m_tipsByCode;
    std::vector<TipVo*> m_loadingTips;
};

#endif
