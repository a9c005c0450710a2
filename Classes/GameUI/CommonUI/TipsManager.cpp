/*
 * Walks the tip table twice at construction and answers from two indexes afterwards. The first
 * walk files each record by its code, the second collects the records whose id lies in the loading
 * range, and the random pick draws from that list. Both indexes hold plain pointers to the table's
 * records, so they are good only as long as the table keeps its rows.
 */
#include "GameUI/CommonUI/TipsManager.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "Common/Units/RandomSource.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

USING_NS_CC;

namespace {

const int kFirstLoadingTipId = 4000;
// Exclusive: id 4999 is a loading tip, 5000 is not.
const int kEndLoadingTipId = 5000;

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

}  // namespace

TipsManager::TipsManager()
{
    // The first record of a code stays.
    forEachTipVo([this](TipVo* pVo) { m_tipsByCode.insert(std::make_pair(pVo->getCode(), pVo)); });
    initLoadingTipsList();
}

void TipsManager::initLoadingTipsList()
{
    forEachTipVo([this](TipVo* pVo) {
        if (pVo->getId() >= kFirstLoadingTipId && pVo->getId() < kEndLoadingTipId) m_loadingTips.push_back(pVo);
    });
}

TipVo* TipsManager::getTipVoByCode(const std::string& strCode) const
{
    auto it = m_tipsByCode.find(strCode);
    return it == m_tipsByCode.end() ? nullptr : it->second;
}

std::string TipsManager::getRandomTipsContentForLoading()
{
    if (m_loadingTips.empty()) {
        CCLog("TipConfig has no loading tip (ids %d to %d)", kFirstLoadingTipId, kEndLoadingTipId - 1);
        return "";
    }
    size_t nIndex = static_cast<size_t>(RandomSource::get()->nextUnit() * m_loadingTips.size());
    // With 8 tips a draw of 0.5 gives index 4; a product that reaches 8 would point past the end,
    // so it falls back to 7.
    if (nIndex >= m_loadingTips.size()) nIndex = m_loadingTips.size() - 1;
    TipVo* pRanTip = m_loadingTips[nIndex];
    CCAssert(pRanTip, "pRanTip");
    return pRanTip ? pRanTip->getTips() : "";
}
