/*
 * Finds the text and colour of a tip by a key made of module, result code and optional value, and
 * passes them to the UI controller for display. The constructor indexes the table's records by
 * code and gathers the loading tips by id range; later lookups use these two containers and not
 * the table. A lookup goes from the most specific key to the more general ones. Texts with
 * placeholders take a detour through the shared Lua evaluator before they are shown.
 */
#include "GameUI/FrameTips/TipsManager.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CCLogDetail.h"
#include "Common/Singleton.h"
#include "Common/Units/RandomSource.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameData/TipVo.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kFirstLoadingTipId = 4000;
// Exclusive: the last id that counts as a loading tip is 4999.
const int kEndLoadingTipId = 5000;
const int kColorCount = 3;
const int kResultTipColors[kColorCount] = {0xEDCDA4, 0xA9FF00, 0xE52E2E};
const int kRegexTipColors[kColorCount] = {0xEDCDA4, 0xA9FC03, 0xE52E2E};

// The formula state has no pattern matching, so the placeholders are found by plain comparison:
// the k-th "{a}" becomes the text of n3.p<k-1>, "nil" past the last value. n4 counts them.
const char* const kFillScript =
    "local s, start, i, n = '', 1, 1, string.len(n1) "
    "while i <= n - 2 do "
    "  if string.sub(n1, i, i + 2) == '{a}' then "
    "    n4 = n4 + 1 "
    "    s = s .. string.sub(n1, start, i - 1) .. tostring(n3['p' .. (n4 - 1)]) "
    "    i = i + 3 "
    "    start = i "
    "  else "
    "    i = i + 1 "
    "  end "
    "end "
    "n1 = s .. string.sub(n1, start)";

// Rows of a table built as another class (not registered) are skipped rather than misread.
template <class Visit>
void forEachTipVo(Visit visit)
{
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(TipConfig);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        if (TipVo* pVo = dynamic_cast<TipVo*>(pElement->getObject())) visit(pVo);
    }
}

// Taking the array by reference with its length means a table of another size does not compile, so
// the bounds check holds for both colour tables.
ccColor3B colorFromTable(const int (&colors)[kColorCount], int nIndex)
{
    if (nIndex < 0 || nIndex >= kColorCount) {
        CCLog("TipConfig colour index %d is out of 0 to %d; the first colour is used", nIndex, kColorCount - 1);
        nIndex = 0;
    }
    return Utils::getCCC3ByColorInt(colors[nIndex]);
}

std::string makeCode(int nModule, int nCode)
{
    // Module 12 and code 3 give "12_3", which has to match the text a record returns from getCode.
    return std::to_string(nModule) + "_" + std::to_string(nCode);
}

void logNoPrompt(int nModule, int nResultCode)
{
    CCLog("Module = %d resultCode = %d no prompt", nModule, nResultCode);
}

}  // namespace

TipsManager::TipsManager()
{
    // The first record of a code stays.
    forEachTipVo([this](TipVo* pVo) { m_tipsByCode.insert(std::make_pair(pVo->getCode(), pVo)); });
    initLoadingTipsList();
}

void TipsManager::initLoadingTipsList()
{
    // Appends without clearing, so a second call would list the tips twice and must not be made.
    forEachTipVo([this](TipVo* pVo) {
        if (pVo->getId() >= kFirstLoadingTipId && pVo->getId() < kEndLoadingTipId) m_loadingTips.push_back(pVo);
    });
}

TipVo* TipsManager::getTipVoByCode(const std::string& strCode) const
{
    auto it = m_tipsByCode.find(strCode);
    return it == m_tipsByCode.end() ? nullptr : it->second;
}

TipVo* TipsManager::getTipVoByModuleCode(int nModule, int nCode, int nValue)
{
    std::string strCode = makeCode(nModule, nCode);
    // A negative value means there is none. Module 12, code 3 and value 7 try "12_3_7" and then
    // "12_3"; with -1 the lookup starts at "12_3".
    if (nValue >= 0) strCode += "_" + std::to_string(nValue);
    TipVo* pVo = getTipVoByCode(strCode);
    if (!pVo) pVo = getTipVoByCode(makeCode(nModule, nCode));
    if (pVo) CCLog("%s", pVo->getTips().c_str());
    return pVo;
}

void TipsManager::showNetOptTip(int nModule, int nResultCode, int nValue)
{
    showTipsByModuleAndResultCode(nModule, nResultCode, nValue);
}

void TipsManager::showTipsByModuleAndResultCode(int nModule, int nResultCode, int nValue)
{
    TipVo* pVo = getTipVoByModuleCode(nModule, nResultCode, nValue);
    // The common module is asked without the value, so module 12, code 3, value 7 ends at the
    // common text for code 3.
    if (!pVo) pVo = getTipVoByModuleCode(Module_Common, nResultCode, -1);
    if (!pVo) {
        logNoPrompt(nModule, nResultCode);
        return;
    }
    showTipsByContentAndColor(pVo->getTips().c_str(), getResultTipColor(pVo->getColor()));
}

void TipsManager::showNetOptTipWithRegex(int nModule, int nResultCode, const std::vector<int>& values)
{
    // The values fill the text and do not choose the record, hence -1. Unlike the plain result
    // tip, this one does not fall back to the common module.
    TipVo* pVo = getTipVoByModuleCode(nModule, nResultCode, -1);
    if (!pVo) {
        logNoPrompt(nModule, nResultCode);
        return;
    }
    CCLogDetail("showNetOptTipWithRegex = %d", 1);
    CCLogDetail("support regex?");
    const std::string strText = fillPlaceholders(pVo->getTips(), values);
    showTipsByContentAndColor(strText.c_str(), getRegexTipColor(pVo->getColor()));
}

std::string TipsManager::fillPlaceholders(const std::string& strText, const std::vector<int>& values)
{
    // Without values the text comes back unchanged, with any "{a}" still in it, and the evaluator
    // is not touched.
    if (values.empty()) return strText;
    LuaExpActuator* pLua = LuaExpActuator::getInstance();
    pLua->setStringParamter(1, strText.c_str());
    // The evaluator is shared and these are globals, so they are reset for this call; a value left
    // from a longer list would otherwise show up where "nil" belongs.
    pLua->execExpress("n3 = {} n4 = 0", false);
    for (size_t i = 0; i < values.size(); ++i) {
        // The values go over one at a time: parameter 2 is n2 in the script, and the next line
        // copies it into n3 as p0, p1 and so on before the next value overwrites it.
        pLua->setIntParamter(2, values[i]);
        pLua->execExpress(("n3.p" + std::to_string(i) + " = n2").c_str(), false);
    }
    // With 5 and 9, "Got {a} of {a}" becomes "Got 5 of 9"; with 5 alone it becomes "Got 5 of nil".
    // The script leaves its result in n1, where the input was.
    pLua->execExpress(kFillScript, false);
    // Copied out before cleanParamter clears the parameters.
    std::string strFilled = pLua->toString(1);
    pLua->cleanParamter();
    return strFilled;
}

void TipsManager::showTipsByContentAndColor(const char* pszText, const ccColor3B& color)
{
    Singleton<UIController>::instance()->showTextTip(pszText, color);
}

void TipsManager::showTipsFromClientByContent(const char* pszText, const ccColor3B& color)
{
    showTipsByContentAndColor(pszText, color);
}

void TipsManager::showCombinTipsByContentAndColor(const char* pszText1, const ccColor3B& color1,
                                                  const char* pszText2, const ccColor3B& color2)
{
    Singleton<UIController>::instance()->showCombinTextTip(pszText1, color1, pszText2, color2);
}

void TipsManager::hideTipNode()
{
    Singleton<UIController>::instance()->hideTipText();
}

std::string TipsManager::getRandomTipsContentForLoading()
{
    if (m_loadingTips.empty()) {
        CCLog("TipConfig has no loading tip (ids %d to %d)", kFirstLoadingTipId, kEndLoadingTipId - 1);
        return "";
    }
    size_t nIndex = static_cast<size_t>(RandomSource::get()->nextUnit() * m_loadingTips.size());
    // Guards the upper edge: with five tips a draw of 0.5 gives index 2, while a draw of exactly 1
    // would give 5 and is pulled back to 4.
    if (nIndex >= m_loadingTips.size()) nIndex = m_loadingTips.size() - 1;
    TipVo* pRanTip = m_loadingTips[nIndex];
    CCAssert(pRanTip, "pRanTip");
    return pRanTip ? pRanTip->getTips() : "";
}

ccColor3B TipsManager::getResultTipColor(int nIndex)
{
    return colorFromTable(kResultTipColors, nIndex);
}

ccColor3B TipsManager::getRegexTipColor(int nIndex)
{
    return colorFromTable(kRegexTipColors, nIndex);
}
