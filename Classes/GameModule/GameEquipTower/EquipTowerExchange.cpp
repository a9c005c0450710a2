// The exchange shops' rows and exchanges, which the tower module serves to the shop screens.

#include <algorithm>
#include <climits>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
const int kExchangedCode = 101;
const int kLevelTooLowCode = -22;
// The tip code for a missing item is this base minus the item's id, so item 7 gives -307.
const int kItemLackBase = -300;

// Kinds 1 to 5 by themselves; any other kind is filed under 4.
int shopIndex(int nKind)
{
    // Gives an index from 0 to 4: kind 1 becomes 0 and kind 5 becomes 4, while 0 or 9 falls to 3,
    // the place of kind 4.
    return nKind >= 1 && nKind <= 5 ? nKind - 1 : 3;
}

// What a cost comes to for a count: a table's price times a count may pass the range of an int.
long long costFor(const ExChangeCostStruct& cost, int nCount)
{
    // The cast comes before the multiplication, so the product is formed in 64 bits: 100000 times
    // 30000 is 3000000000, beyond the 2147483647 an int holds.
    return static_cast<long long>(cost.nCount) * nCount;
}

ExchangeVo* exchangeRow(int nExchangeId)
{
    return findGameRecord<ExchangeVo>(ExchangeConfig, nExchangeId);
}

// The tip of a resource the player lacks; false when the cost is of a kind that is never checked.
bool resourceLack(int nResourceType, long long llNeed, int& nModule, int& nCode)
{
    struct Check
    {
        int type;
        int key;
        int module;
        int code;
    };
    // Each entry ties a cost type to the role attribute that pays for it and to the module and
    // code of its tip. A resource type not listed here counts as not lacking.
    static const Check kChecks[] = {{kExchangeCostHonour, RoleKey::kHonour, 0, -57},
                                    {kExchangeCostSoul, RoleKey::kSoulPoint, 2, -69},
                                    {kExchangeCostGold, RoleKey::kGold, 0, -17}};
    for (const Check& check : kChecks) {
        if (check.type != nResourceType) continue;
        // Having exactly the needed amount is enough. nModule and nCode are written only when the
        // result is true, so callers must not read them otherwise.
        if (Singleton<RoleManager>::instance()->getAttribute(check.key) >= llNeed) return false;
        nModule = check.module;
        nCode = check.code;
        return true;
    }
    return false;
}
}  // namespace

EquipTowerManager::ExchangeRows& EquipTowerManager::exchangeRowsOfKind(int nKind)
{
    return m_exchangeRows[shopIndex(nKind)];
}

const EquipTowerManager::ExchangeRows& EquipTowerManager::exchangeRowsOfKind(int nKind) const
{
    return m_exchangeRows[shopIndex(nKind)];
}

// Clears first, so it can be run again to rebuild the maps without keeping old rows or their
// references.
void EquipTowerManager::initExchangeShopMap()
{
    clearExchangeShopData();
    forEachGameRecord<ExchangeVo>(ExchangeConfig, [this](ExchangeVo* pRow) {
        // emplace reports true only when the id was new, so a duplicate id takes no second
        // reference. Each stored row thus holds exactly one, which clearExchangeShopData gives
        // back.
        if (exchangeRowsOfKind(pRow->getChangeTab()).emplace(pRow->getId(), pRow).second) pRow->retain();
    });
}

void EquipTowerManager::clearExchangeShopData()
{
    for (ExchangeRows& rows : m_exchangeRows) {
        // The rows are released while the map still holds their pointers; clearing the map alone
        // would leave the references behind.
        for (auto& entry : rows) entry.second->release();
        rows.clear();
    }
}

// Replaces the list with the ids of one tab that suit the player's vocation and level, where
// vocation 0 suits everyone. At level 10, rows with minimum levels 5, 20, 15 and 30 in id order
// set the threshold to 20, so the first three pass and the last is held back.
void EquipTowerManager::getExchageShopDataSourceByTypeTab(int nKind, int nTab, std::vector<int>& exchangeIds) const
{
    exchangeIds.clear();
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    const int nVocation = Singleton<RoleManager>::instance()->getAttribute(RoleKey::kJob);
    // The first locked row met in id order sets the tier that is shown ahead of its level.
    int nThreshold = 0;
    for (const auto& entry : exchangeRowsOfKind(nKind)) {
        const ExchangeVo* pRow = entry.second;
        // Taken before the tab and vocation tests, so a locked row of another tab or vocation of
        // this kind can set the threshold too.
        if (nThreshold == 0 && pRow->getMinLevel() > nLevel) nThreshold = pRow->getMinLevel();
        const bool bTab = pRow->getShopTab() == nTab;
        const bool bVocation = pRow->getVocation() == 0 || pRow->getVocation() == nVocation;
        const bool bLevel = pRow->getMinLevel() <= nLevel || pRow->getMinLevel() <= nThreshold;
        if (bTab && bVocation && bLevel) exchangeIds.push_back(static_cast<int>(entry.first));
    }
}

// Searches only the shop kind held in m_nShopExchangeType; pRow becomes null when that kind has no
// such id, so nothing stale is left in it.
void EquipTowerManager::getExchangeShopItemVo(int, long long llExchangeId, ExchangeVo*& pRow) const
{
    const ExchangeRows& rows = exchangeRowsOfKind(m_nShopExchangeType);
    auto found = rows.find(llExchangeId);
    pRow = found == rows.end() ? nullptr : found->second;
}

// Checks the level first and then the costs in their listed order, stopping at the first failure
// so that at most one tip is shown. An unknown id fails without a tip. Nothing is spent or
// reserved here.
bool EquipTowerManager::checkCanExchangeItem(int nExchangeId, int nCount) const
{
    ExchangeVo* pRow = exchangeRow(nExchangeId);
    if (!pRow) return false;
    TipsManager* pTips = Singleton<TipsManager>::instance();
    if (Singleton<RoleManager>::instance()->getLevel() < pRow->getMinLevel()) {
        pTips->showNetOptTipWithRegex(0, kLevelTooLowCode, {pRow->getMinLevel()});
        return false;
    }
    std::vector<ExChangeCostStruct> costs;
    pRow->parseExchangeCostList(costs);
    for (const ExChangeCostStruct& cost : costs) {
        const long long llNeed = costFor(cost, nCount);
        if (cost.nResourceType == kExchangeCostItem) {
            GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
            // Without a main package the player counts as owning none, so any positive item cost
            // then fails.
            const int nOwned = pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, cost.nItemId) : 0;
            if (nOwned < llNeed) {
                pTips->showNetOptTip(Module_EquipTower, kItemLackBase - cost.nItemId, -1);
                return false;
            }
            continue;
        }
        int nModule = 0;
        int nCode = 0;
        if (resourceLack(cost.nResourceType, llNeed, nModule, nCode)) {
            pTips->showNetOptTip(nModule, nCode, -1);
            return false;
        }
    }
    return true;
}

// Notes what item the exchange will use up, and how many, for respExchangeShop to report. Both
// fields are reset first, so a row without an item cost leaves 0 and an empty name.
void EquipTowerManager::calcuJadeLastCostCount(int nExchangeId, int nCount)
{
    m_account.nJadeLastCostCount = 0;
    m_account.strJadeName.clear();
    ExchangeVo* pRow = exchangeRow(nExchangeId);
    if (!pRow) return;
    std::vector<ExChangeCostStruct> costs;
    pRow->parseExchangeCostList(costs);
    for (const ExChangeCostStruct& cost : costs) {
        if (cost.nResourceType != kExchangeCostItem) continue;
        const long long llCost = costFor(cost, nCount);
        // The 64-bit cost is clamped before narrowing to int: 3000000000 is stored as 2147483647
        // instead of wrapping to a negative number. With several item costs the last one is what
        // stays.
        m_account.nJadeLastCostCount =
            static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, llCost)));
        ItemVo* pItem = ItemVo::sharedVo(cost.nItemId);
        m_account.strJadeName = pItem ? pItem->getName() : "";
    }
}

void EquipTowerManager::reqExchangeShop(int nExchangeId, int nCount)
{
    if (!checkCanExchangeItem(nExchangeId, nCount)) return;
    // Worked out before sending because the reply handler receives only a code and cannot tell
    // which row or count it answers.
    calcuJadeLastCostCount(nExchangeId, nCount);
    ItemProtocol::SendExchange request;
    request.exchangeId = nExchangeId;
    request.count = nCount;
    request.send(protocol::replyTo(&EquipTowerManager::respExchangeShop));
}

void EquipTowerManager::respExchangeShop(int nCode)
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    // Any code but 0 is a failure: its tip is shown, nothing is tracked, and the listeners are not
    // told to close the buy page.
    if (nCode != 0) {
        pTips->showNetOptTip(Module_EquipTower, nCode, -1);
        return;
    }
    // Exchanges paid without items left the count at 0 and are not reported as item use.
    if (m_account.nJadeLastCostCount >= 1)
        Singleton<DataAnalysisManager>::instance()->trackUseItem(m_account.strJadeName,
                                                                 m_account.nJadeLastCostCount);
    pTips->showNetOptTip(Module_EquipTower, kExchangedCode, -1);
    notify([](IGameEquipTowerEvent* pListener) { pListener->onCloseExchangeShopBuyPage(); });
}
