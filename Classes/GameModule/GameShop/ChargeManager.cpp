/*
 * Keeps the recharge packages built from the charge table, answers questions about VIP levels, and
 * buys the VIP gift. Starting builds the package map, and stopping releases it and resets the
 * account's state. Gift requests are answered in callbacks that update the buy count and then
 * notify the listeners.
 */
#include "GameModule/GameShop/ChargeManager.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/VipProtocol.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ChargeModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos2d.h"

// Calling stopRun again after an earlier stop is harmless: the map is empty by then, so no package
// is released twice.
ChargeManager::~ChargeManager()
{
    stopRun();
}

void ChargeManager::startRun()
{
    // The gift's answers come back to the callbacks of their requests. The recharge module's pushes are
    // not heard: recharges are the platform's, so the client changes nothing on them.
    m_bRunning = true;
    initChargeMap();
    // Zero marks the top level as not yet known, so the next getMaxVipLevel walks the table again.
    m_nMaxVipLevel = 0;
}

void ChargeManager::stopRun()
{
    m_bRunning = false;
    releasePackages();
    // What the account bought and its VIP level go with it.
    m_account = AccountState();
}

// Gives back the one reference initChargeMap took for each package. Clearing the map afterwards
// keeps released pointers from being found.
void ChargeManager::releasePackages()
{
    for (auto& entry : m_packages) entry.second->release();
    m_packages.clear();
}

void ChargeManager::initChargeMap()
{
    releasePackages();
    forEachGameRecord<ChargeConfigVo>(ChargeDataConfig, [this](ChargeConfigVo* pRow) {
        // The first row with an id wins. Overwriting the entry instead would lose the pointer to a
        // package that is still retained.
        if (m_packages.count(pRow->getId())) return;
        ChargeTypeElementVo* pElement = ChargeTypeElementVo::create();
        pElement->setChargeBaseVo(pRow);
        pElement->setChargeTimes(0);
        pElement->setChargeTypeId(pRow->getId());
        // The map holds plain pointers, so it needs a reference of its own to keep each package
        // alive.
        pElement->retain();
        m_packages[pRow->getId()] = pElement;
    });
}

// The caller borrows the package: the map's reference ends at stopRun or at the next
// initChargeMap.
ChargeTypeElementVo* ChargeManager::getChargeTypeElementVoById(int nId) const
{
    auto found = m_packages.find(nId);
    return found == m_packages.end() ? nullptr : found->second;
}

void ChargeManager::getChargeIdList(std::vector<int>& ids) const
{
    ids.clear();
    for (const auto& entry : m_packages) ids.push_back(entry.first);
}

// Levels 1, 2 and 3 give 3, and later calls return it without a walk. While the result is 0, as
// with an empty table, every call walks again.
int ChargeManager::getMaxVipLevel()
{
    if (m_nMaxVipLevel == 0) {
        ++m_nMaxVipWalks;
        forEachGameRecord<VipConfigVo>(VipConfig,
                                       [this](VipConfigVo* pRow) { m_nMaxVipLevel = std::max(m_nMaxVipLevel, pRow->getVipLevel()); });
    }
    return m_nMaxVipLevel;
}

bool ChargeManager::CheckShopDarkOpen() const
{
    // The level comes from RoleManager, not from the nPlayerVip kept in the account state.
    const int nVip = Singleton<RoleManager>::instance()->getVipLevel();
    VipConfigVo* pVipVo = findVipConfig(nVip);
    if (!pVipVo) {
        cocos2d::CCLog("ChargeManager: VipConfig has no level %d; the dark shop stays closed", nVip);
        return false;
    }
    return pVipVo->getBlankShopOpen();
}

void ChargeManager::getVipRightsDataSource(int nLevel, std::deque<std::string>& lines) const
{
    // Emptied before the lookup, so a level without a row leaves no lines from an earlier call.
    lines.clear();
    VipConfigVo* pVipConfig = findVipConfig(nLevel);
    if (!pVipConfig) {
        cocos2d::CCLog("ChargeManager: VipConfig has no level %d; it shows no rights", nLevel);
        return;
    }
    // A description "a|b" becomes the lines "a" and "b".
    Utils::split(pVipConfig->getvipRightsDesc(), "|", lines, true);
}

void ChargeManager::reqBuyBargain(int nItemId, int nCount)
{
    // The answer brings only a result code, so the item and count are kept here for the tracking
    // in onBuyBargain.
    m_account.nLastGiftItem = nItemId;
    m_account.nLastGiftCount = nCount;
    VipProtocol::SendBuyBargain request;
    request.bargainId = nItemId;
    request.bargainCount = nCount;
    request.send(protocol::replyTo(&ChargeManager::onBuyBargain));
}

void ChargeManager::onBuyBargain(int nCode)
{
    // The tip is requested for success and refusal alike; only code 0 goes on to change the count.
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Vip, nCode, -1);
    if (nCode != 0) return;
    m_account.nBuyBargainCount = 1;
    notifyBuyCount();
    // The VIP level and gift price used here are whatever setPlayerVip and setVipGiftPrice last
    // stored, so they must be set before the purchase; otherwise both are 0.
    const std::string strName = Singleton<LocalString>::instance()->replaceString(
        "0_vipGift", m_account.nPlayerVip, m_account.nLastGiftItem);
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(
        strName, m_account.nLastGiftCount, static_cast<double>(m_account.nVipGiftPrice));
}

void ChargeManager::reqBuyBargainState()
{
    VipProtocol::SendGetBuyBarginCount().send(protocol::replyTo(&ChargeManager::onBuyBargainState));
}

void ChargeManager::onBuyBargainState(const VipProtocol::BuyBarginCountVO& count)
{
    // An absent record is a refusal, as a non-zero result is.
    if (count.present == 0 || count.result != 0) return;
    m_account.nBuyBargainCount = count.buyCount;
    notifyBuyCount();
}

// Listeners get no value with the call, so the count must be stored before this runs for
// getBuyBargainCount to return the new one.
void ChargeManager::notifyBuyCount()
{
    m_chargeEvents.notifyInterface([](IGameChargeUpdateUIEvent* pListener) { pListener->updateVipRightMainView(); });
}
