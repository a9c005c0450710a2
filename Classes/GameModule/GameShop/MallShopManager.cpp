/*
 * Keeps the mystical shops' offers in one map per shop type and drives purchases and refreshes by
 * request and reply. The shop requests bind their shop type to the reply handler, which shows
 * tips, updates m_offers or m_account and tells listeners through m_shopEvents. startRun prepares
 * the counts and refresh hours; stopRun releases the offers and resets the account state. The
 * details reported to analytics are read from m_account when a reply arrives, so they must be set
 * before then. The dark shop's timing is worked out from m_refreshHours and the last renewal time.
 */
#include "GameModule/GameShop/MallShopManager.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/FormulaNumber.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos2d.h"
#include "GameModule/GameShop/ShopConstants.h"

namespace {

const int kBoughtTipCode = 1;
const int kSpaceRefreshFormula = 10002;
const int kDarkRefreshFormula = 10006;
const int kRefreshHoursFormula = 10013;
const long long kDaySeconds = 24 * 3600;

void showTip(int nModule, int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(nModule, nCode, -1);
}

}  // namespace

MallShopManager::~MallShopManager()
{
    stopRun();
    for (Offers& offers : m_offers) clearOffers(offers);
}

void MallShopManager::startRun()
{
    m_bRunning = true;
    m_account.refreshCounts.clear();
    for (int nType = 0; nType < kShopSlots; ++nType) m_account.refreshCounts[nType] = 0;
    initRefreshTimeList();
}

void MallShopManager::stopRun()
{
    m_bRunning = false;
    // The shelves and their refreshes are the account's: the next login lists its own.
    for (Offers& offers : m_offers) clearOffers(offers);
    // Assigning a fresh state also sets bMallDataDirty back to true and empties refreshCounts,
    // which startRun fills again. m_refreshHours lies outside it and stays until the hours are
    // next read.
    m_account = AccountState();
}

void MallShopManager::clearOffers(Offers& offers)
{
    // Each stored offer carries the reference taken by retain in respShopMstByType. It has to be
    // given back before the map forgets the pointer, or the offer would leak.
    for (auto& entry : offers) entry.second->release();
    offers.clear();
}

void MallShopManager::notifyShop(int nShopType)
{
    m_shopEvents.notifyInterface([nShopType](IMallShopUpdateUIEvent* pListener) { pListener->onShopMstOpen(nShopType); });
}

void MallShopManager::reqShopMstByType(int nShopType)
{
    ShopProtocol::SendShowShopGoods request;
    request.shopType = nShopType;
    request.send(protocol::replyTo(&MallShopManager::respShopMstByType, nShopType));
}

void MallShopManager::reqBuyShopMst(int nShopType, signed char cGoodsIdServer)
{
    ShopProtocol::SendBuy request;
    request.goodsIdServer = cGoodsIdServer;
    request.shopType = nShopType;
    request.send(protocol::replyTo(&MallShopManager::respBuyShopMst, nShopType, static_cast<int>(cGoodsIdServer)));
}

void MallShopManager::reqRefreshShopMst(int nShopType)
{
    ShopProtocol::SendRefreshShop request;
    request.shopType = nShopType;
    request.send(protocol::replyTo(&MallShopManager::respRefreshShopMst, nShopType));
}

void MallShopManager::respShopMstByType(int nShopType, const ShopProtocol::MysticalShopShowVO& show)
{
    // An absent record is a refusal.
    const int nCode = show.present ? show.result : -1;
    // The goods shown are the answer to a list asked for: only a refusal has a tip ("Done." on every opening
    // of the shop tells nothing).
    if (nCode != 0) {
        showTip(Module_Shop, nCode);
        return;
    }
    // The type indexes m_offers below, so it must lie in 0 to 4.
    if (!hasSlot(nShopType)) {
        cocos2d::CCLog("MallShopManager: shop %d has no place; its goods are dropped", nShopType);
        return;
    }
    Offers& offers = m_offers[nShopType];
    // The new list replaces the old one whole. A pointer got earlier from
    // getShopMstEleVoByTypeAndId outlives this only if its holder retained it.
    clearOffers(offers);
    for (const ShopProtocol::MysticalShopGoodsVO& goods : show.goods) {
        // The first usable record of an id wins. Storing a second one would overwrite the pointer
        // and lose its reference.
        if (offers.count(goods.goodsIdServer)) continue;
        ShopMstGoodsElementVo* pOffer = new ShopMstGoodsElementVo();
        pOffer->autorelease();
        // A goods record whose rows are missing is logged by the parse and left out.
        if (!pOffer->init() || !pOffer->parseMallGoodsElementVoByMst(goods)) continue;
        pOffer->setShopType(nShopType);
        // This reference keeps the offer alive once the autorelease pool drains. Records skipped
        // above have none and go with the pool.
        pOffer->retain();
        offers[goods.goodsIdServer] = pOffer;
    }
    m_account.refreshCounts[nShopType] = show.refreshCount;
    // Fresh dark shop goods count as a renewal, so checkDarkShopRefresh does not report a refresh
    // hour that had already passed by now.
    if (nShopType == kDarkShop)
        m_account.llLaseRefreshTime = Singleton<Clock>::instance()->getServerUtcTimeNow();
    notifyShop(nShopType);
}

void MallShopManager::respBuyShopMst(int nShopType, int nGoodsId, int nCode)
{
    // This code is not 0, so the method asks for the current list, shows the refusal's tip and
    // returns below without marking anything bought.
    if (nCode == ShopConstants::kListChangedCode) reqShopMstByType(nShopType);
    showTip(Module_Shop, nCode);
    if (nCode != 0) return;
    // The offer is marked in place instead of asking for the list again. It may be gone if a newer
    // list came in before this reply.
    ShopMstGoodsElementVo* pMstEleVo = getShopMstEleVoByTypeAndId(nShopType, nGoodsId);
    if (pMstEleVo)
        pMstEleVo->setIsBought(true);
    else
        cocos2d::CCLog("MallShopManager: the bought offer %d of shop %d is no longer listed", nGoodsId, nShopType);
    notifyShop(nShopType);
    if (m_account.bIsCrystal) markItemInfo();
    showTip(Module_Shop, kBoughtTipCode);
}

void MallShopManager::respRefreshShopMst(int nShopType, int nCode)
{
    if (nCode == ShopConstants::kListChangedCode) reqShopMstByType(nShopType);
    showTip(Module_Shop, nCode);
    if (nCode != 0) return;
    // The refresh count and cost are the values held when the reply arrives, not values bound to
    // the request.
    const std::string strName =
        Singleton<LocalString>::instance()->replaceString("0_refreshShop", m_account.nRefreshTimes);
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(strName, 1,
                                                                 static_cast<double>(m_account.nRefreshCost));
    // The success reply brings only a code; the new goods and the new refresh count arrive with
    // this list.
    reqShopMstByType(nShopType);
}

void MallShopManager::reqRefreshStarBuyCount()
{
    UserProtocol::SendGetBuyStarItemCount().send(protocol::replyTo(&MallShopManager::respStarBuyCount));
}

void MallShopManager::respStarBuyCount(const std::vector<int>& counts)
{
    m_shopEvents.notifyInterface([&counts](IMallShopUpdateUIEvent* pListener) { pListener->onShopStarOpen(counts); });
}

void MallShopManager::reqBuyStarGoods(int nCostType, int nBuyCount)
{
    UserProtocol::SendBuyStarItem request;
    request.costType = nCostType;
    request.buyCount = nBuyCount;
    request.send(protocol::replyTo(&MallShopManager::respBuyStarGoods));
}

void MallShopManager::respBuyStarGoods(int nCode)
{
    showTip(Module_User, nCode);
    // Listeners hear of the purchase through the new counts, which respStarBuyCount passes on.
    if (nCode == 0) reqRefreshStarBuyCount();
}

void MallShopManager::getShopMstGoodsIdList(int nShopType, std::vector<int>& ids) const
{
    ids.clear();
    if (!hasSlot(nShopType)) return;
    for (const auto& entry : m_offers[nShopType]) ids.push_back(entry.first);
}

ShopMstGoodsElementVo* MallShopManager::getShopMstEleVoByTypeAndId(int nShopType, int nGoodsId) const
{
    if (!hasSlot(nShopType)) return nullptr;
    auto found = m_offers[nShopType].find(nGoodsId);
    return found == m_offers[nShopType].end() ? nullptr : found->second;
}

int MallShopManager::getRefreshCountByType(int nShopType) const
{
    auto found = m_account.refreshCounts.find(nShopType);
    return found == m_account.refreshCounts.end() ? 0 : found->second;
}

int MallShopManager::getCrystalCostByRefresh(int nRefreshCount, int nShopType) const
{
    int nCost = 0;
    const int nFormula = nShopType == kSpaceShop ? kSpaceRefreshFormula : kDarkRefreshFormula;
    if (!FormulaNumber::evalIntWith(nFormula, static_cast<float>(nRefreshCount), nCost)) return 0;
    return nCost;
}

void MallShopManager::initRefreshTimeList()
{
    // Zero marks that no renewal has been seen, so reading the hours again also resets
    // checkDarkShopRefresh.
    m_account.llLaseRefreshTime = 0;
    m_refreshHours.clear();
    int nValue = 0;
    if (!FormulaNumber::evalInt(kRefreshHoursFormula, nValue) || nValue < 1) return;
    // Takes two digits at a time from the low end and inserts each at the front, which restores
    // the written order: 9121821 gives 21, 18, 12, 9 and so the list 9, 12, 18, 21. The timing
    // methods rely on ascending hours, as they use front and back as the day's first and last.
    for (; nValue > 0; nValue /= 100) m_refreshHours.insert(m_refreshHours.begin(), nValue % 100);
}

int MallShopManager::getShopDarkNextRefreshTime() const
{
    if (m_refreshHours.empty()) return 0;
    const struct tm* pDate = Singleton<Clock>::instance()->getServerZoneDateNow();
    const int nHour = pDate->tm_hour;
    int nNext = m_refreshHours.back();
    for (int nRefreshHour : m_refreshHours) {
        if (nHour < nRefreshHour) {
            nNext = nRefreshHour;
            break;
        }
    }
    // With hours 9, 12, 18 and 21, 10:30:00 picks 12 and gives 7200 - 1800 = 5400 seconds.
    const int nLeft = 3600 * (nNext - nHour) - 60 * pDate->tm_min - pDate->tm_sec;
    if (nLeft > 0) return nLeft;
    // The day's last hour has been reached, so the wait runs over midnight to the first hour. At
    // 22:15:00 nLeft is -3600 - 900 = -4500; adding 10800 up to midnight and 32400 up to 9:00
    // gives 38700 seconds.
    return nLeft + 3600 * (24 - m_refreshHours.back()) + 3600 * m_refreshHours.front();
}

bool MallShopManager::checkDarkShopRefresh(long long llNow)
{
    if (m_refreshHours.empty()) {
        initRefreshTimeList();
        return true;
    }
    // With no renewal seen yet, the current time becomes the starting point and the answer is
    // true.
    if (m_account.llLaseRefreshTime == 0) {
        m_account.llLaseRefreshTime = llNow;
        return true;
    }
    if (m_account.llLaseRefreshTime > llNow) return false;
    // The latest refresh instant at or before now, on the server zone's calendar, in UTC seconds.
    const long long llOffset = Singleton<Clock>::instance()->getServerZoneOffset();
    const long long llZoneNow = llNow + llOffset;
    // Adding a day before the second remainder keeps the result within 0 to 86399 even for a
    // negative time, since % takes the sign of its left operand.
    const long long llDayStart = llZoneNow - ((llZoneNow % kDaySeconds) + kDaySeconds) % kDaySeconds;
    // Starting from yesterday's last hour covers the time before today's first one. With hours 9
    // to 21, at 08:00 the latest is yesterday 21:00: a renewal seen at 20:00 yesterday gives true,
    // one seen at 22:00 gives false.
    long long llLatest = llDayStart - kDaySeconds + 3600LL * m_refreshHours.back();
    for (int nRefreshHour : m_refreshHours) {
        const long long llAt = llDayStart + 3600LL * nRefreshHour;
        if (llAt <= llZoneNow) llLatest = std::max(llLatest, llAt);
    }
    // The instant is turned back into UTC to match the stored time. Storing llNow, which is at or
    // past that instant, makes later calls answer false until the next refresh hour.
    if (llLatest - llOffset <= m_account.llLaseRefreshTime) return false;
    m_account.llLaseRefreshTime = llNow;
    return true;
}

void MallShopManager::markItemInfo()
{
    bool bFound = false;
    forEachGameRecord<GoodsVo>(ItemConfig, [this, &bFound](GoodsVo* pGoods) {
        // The callback returns nothing and so cannot end the walk; bFound makes it ignore rows
        // after the first match. Without a match nothing is reported.
        if (bFound || pGoods->getBaseId() != m_account.nItemBasdId) return;
        bFound = true;
        Singleton<DataAnalysisManager>::instance()->trackPointCharge(
            pGoods->getName(), m_account.nItemCount, static_cast<double>(m_account.nItemCost));
    });
}
