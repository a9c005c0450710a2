/*
 * Requests the lottery's state and draws from the server, keeps the replies in m_account and
 * answers questions about them. An info reply replaces the stored modules whole, while a draw
 * reply updates only the state of its own type; the listeners are told after storing. The getters
 * join these server states with the type and module tables. Most results go out through reference
 * parameters that stay untouched when nothing is found, so callers set a default first. stopRun
 * empties the account state.
 */
#include "GameModule/GameLuckDraw/LuckDrawManager.h"

#include <string>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

using LotteryProtocol::LotteryInfoVO;
using LotteryProtocol::LotteryModuleVO;
using LotteryProtocol::LotteryResultVO;
using LotteryProtocol::LotteryTypeStateVO;

namespace {

// Every type row in table order.
template <class Fn>
void forEachLotteryType(Fn fn)
{
    forEachGameRecord<LotteryTypeVo>(LotteryTypeConfig, fn);
}

// The first state of the type in the stored order of modules and their types; null when none.
template <class Info>
auto firstStateOf(Info& info, int nTypeId) -> decltype(&info.modules.front().typeStates.front())
{
    // The deduced type follows the argument: a const info gives a const state, so the const
    // getters and the draw reply share this walk. The pointer leads into the stored modules and is
    // good only until they are replaced.
    for (auto& module : info.modules) {
        for (auto& state : module.typeStates) {
            if (state.typeId == nTypeId) return &state;
        }
    }
    return nullptr;
}

}  // namespace

LotteryTypeVo* lotteryTypeOf(int nTypeId)
{
    // The table files its rows under text, so type 12 is looked up as "12".
    LotteryTypeVo* pType = LotteryTypeTable::indexRecordForKey(std::to_string(nTypeId));
    if (!pType) cocos2d::CCLog("LuckDrawManager: %s has no lottery type %d", LotteryTypeConfig, nTypeId);
    return pType;
}

bool isLotteryTypeOfKind(const LotteryTypeVo& type, LuckDrawType kind)
{
    // A count of 0 or less is of neither kind.
    return kind == kLuckDrawSingle ? type.getCount() == 1 : type.getCount() >= 2;
}

LuckDrawManager::~LuckDrawManager()
{
    stopRun();
}

void LuckDrawManager::startRun()
{
    // Every reply comes back to the callback of its request; what comes unasked is left.
    m_bRunning = true;
}

void LuckDrawManager::stopRun()
{
    m_bRunning = false;
    // The draws and their states are the account's; a reply of the old connection never comes.
    m_account = AccountState();
}

void LuckDrawManager::reqSendGetLotteryInfo()
{
    // The bound true becomes bTell, so the listeners hear of this reply; reqGetLotteryInfo calls
    // back its own requester instead.
    LotteryProtocol::SendGetLotteryInfo().send(protocol::replyTo(&LuckDrawManager::onLotteryInfo, true));
}

void LuckDrawManager::reqGetLotteryInfo(const std::function<void()>& onStored)
{
    LotteryProtocol::SendGetLotteryInfo().send(protocol::replyTo(&LuckDrawManager::onLotteryInfoStored, onStored));
}

void LuckDrawManager::onLotteryInfo(bool bTell, const LotteryInfoVO& info)
{
    // The tip manager gets every result, failures too; a failed reply then leaves the stored info
    // as it was.
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Lottery, info.result, -1);
    if (info.result != 0) return;
    // Replaces all modules at once, so pointers from findModule or findTypeState must not be kept
    // across a reply.
    m_account.info = info;
    if (bTell) m_luckDrawEvents.notifyInterface([](ILuckDrawEvent* p) { p->backGetLotteryInfo(); });
}

void LuckDrawManager::onLotteryInfoStored(const std::function<void()>& onStored, const LotteryInfoVO& info)
{
    onLotteryInfo(false, info);
    // Runs after the info is stored, so the callback can already read it. An empty std::function
    // would throw if called, hence the test.
    if (info.result == 0 && onStored) onStored();
}

void LuckDrawManager::reqSendLottery(int nTypeId)
{
    m_account.nLastSentType = nTypeId;
    LotteryProtocol::SendLottery request;
    request.typeId = nTypeId;
    // The type travels with its request, because nLastSentType may already name a later draw when
    // this reply arrives.
    request.send(protocol::replyTo(&LuckDrawManager::onLotteryResult, nTypeId));
}

void LuckDrawManager::onLotteryResult(int nTypeId, const LotteryResultVO& result)
{
    // Kept for failed draws as well; the states below change only on success.
    m_account.lastResult = result;
    if (result.result == 0) {
        // Updates the state in place, so the free count and free time are current without asking
        // for the whole info again.
        if (LotteryTypeStateVO* pState = findTypeState(nTypeId)) {
            pState->freeCount = result.freeCount;
            pState->freeTime = result.freeTime;
            pState->drawValue = result.drawValue;
        } else {
            cocos2d::CCLog("LuckDrawManager: no module holds lottery type %d of a draw reply", nTypeId);
        }
        reportPaidDraw(nTypeId);
    }
    // The listeners get a local copy that lasts through the whole notification, whatever they do
    // to m_account meanwhile.
    const LotteryResultVO copy = result;
    m_luckDrawEvents.notifyInterface([&copy](ILuckDrawEvent* p) { p->backLotteryResult(copy); });
}

void LuckDrawManager::reportPaidDraw(int nTypeId) const
{
    LotteryTypeVo* pType = lotteryTypeOf(nTypeId);
    // A type that costs nothing is not reported.
    if (!pType || pType->getCrystal() == 0) return;
    LotteryModuleVo* pModule = LotteryModuleTable::indexRecord(pType->getModuleId());
    if (!pModule) {
        cocos2d::CCLog("LuckDrawManager: %s has no module %d of lottery type %d", LotteryModuleConfig, pType->getModuleId(),
              nTypeId);
        return;
    }
    // The point's name joins the module's name and the draw count: a module named "Hero" with a
    // count of 10 gives "Hero10".
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(pModule->getName() + std::to_string(pType->getCount()),
                                                                 1, static_cast<double>(pType->getCrystal()));
}

LotteryTypeStateVO* LuckDrawManager::findTypeState(int nTypeId)
{
    return firstStateOf(m_account.info, nTypeId);
}

const LotteryModuleVO* LuckDrawManager::findModule(int nModuleId) const
{
    for (const LotteryModuleVO& module : m_account.info.modules) {
        if (module.moduleId == nModuleId) return &module;
    }
    return nullptr;
}

void LuckDrawManager::getLotteryTypeStateVoById(int nTypeId, LotteryTypeStateVO& state) const
{
    // Without a stored state the caller's value stays; getLotteryGroupId relies on this.
    if (const LotteryTypeStateVO* pState = firstStateOf(m_account.info, nTypeId)) state = *pState;
}

void LuckDrawManager::getLotteryTypeId(int nModuleId, bool bFree, LuckDrawType kind, int& nTypeId) const
{
    bool bFound = false;
    forEachLotteryType([&](LotteryTypeVo* pType) {
        // The walk cannot be broken off, so the flag makes it pass over every row after the first
        // match.
        if (bFound || pType->getModuleId() != nModuleId || pType->getFree() != bFree) return;
        if (!isLotteryTypeOfKind(*pType, kind)) return;
        // The key-item draw is chosen only by the key check.
        if (kind == kLuckDrawSingle && pType->getResType() == LotteryTypeVo::kCostKeyItem) return;
        nTypeId = pType->getId();
        bFound = true;
    });
}

void LuckDrawManager::getLotteryTypeIdFree(int nModuleId, LuckDrawType kind, bool& bFree) const
{
    const LotteryModuleVO* pModule = findModule(nModuleId);
    if (!pModule) return;
    for (const LotteryTypeStateVO& state : pModule->typeStates) {
        // Only types with a free draw left count. bFree is never set to false here, so the caller
        // must start it at false.
        if (state.freeCount < 1) continue;
        LotteryTypeVo* pType = lotteryTypeOf(state.typeId);
        if (pType && isLotteryTypeOfKind(*pType, kind)) {
            bFree = true;
            return;
        }
    }
}

void LuckDrawManager::getLotterModuleHasFree(int nModuleId, LuckDrawType kind, bool& bHasFree) const
{
    forEachLotteryType([&](LotteryTypeVo* pType) {
        // Asks the table, not the server's states: true means the module has a free type of this
        // kind, even when no free draw is left now. getLotteryTypeIdFree answers the latter.
        if (pType->getModuleId() == nModuleId && pType->getFree() && isLotteryTypeOfKind(*pType, kind)) bHasFree = true;
    });
}

void LuckDrawManager::getLotteryTypeFreeTime(int nModuleId, LuckDrawType kind, long long& llTime) const
{
    const LotteryModuleVO* pModule = findModule(nModuleId);
    if (!pModule) return;
    for (const LotteryTypeStateVO& state : pModule->typeStates) {
        // A time of 0 or less is passed over, so llTime is set from the first state of the kind
        // with a positive one.
        if (state.freeTime <= 0) continue;
        LotteryTypeVo* pType = lotteryTypeOf(state.typeId);
        if (pType && isLotteryTypeOfKind(*pType, kind)) {
            llTime = state.freeTime;
            return;
        }
    }
}

void LuckDrawManager::getLotteryTypeByKey(bool& bEnough, int& nKeyItemId, int& nTypeId, int& nCost)
{
    LotteryTypeVo* pKeyType = nullptr;
    forEachLotteryType([&pKeyType](LotteryTypeVo* pType) {
        // Takes the first key-item type of the whole table, whichever module it belongs to.
        if (!pKeyType && pType->getResType() == LotteryTypeVo::kCostKeyItem) pKeyType = pType;
    });
    // Without a key-item type neither the four results nor the stored flag change.
    if (!pKeyType) return;
    nKeyItemId = pKeyType->getResSubType();
    nTypeId = pKeyType->getId();
    nCost = pKeyType->getCrystal();
    GridBackpack* pItems = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // A missing package counts as no keys held.
    const int nHeld = pItems ? pItems->getGoodsNumBaseId(kGoodsTypeItem, nKeyItemId) : 0;
    // Holding exactly the cost is enough: 1 key for a cost of 1 passes, 0 does not.
    bEnough = nHeld >= nCost;
    // Kept for checkCanLotter, which reads this flag rather than counting the keys again.
    m_account.bEnoughKeys = bEnough;
}

void LuckDrawManager::getLotteryGroupId(int nModuleId, int& nGroup) const
{
    LotteryModuleVo* pModule = LotteryModuleTable::indexRecord(nModuleId);
    if (!pModule) {
        cocos2d::CCLog("LuckDrawManager: %s has no module %d", LotteryModuleConfig, nModuleId);
        return;
    }
    LotteryTypeVo* pPoolType = nullptr;
    forEachLotteryType([&](LotteryTypeVo* pType) {
        // Module and pool must both match, as a module may have types of other pools.
        if (!pPoolType && pType->getModuleId() == nModuleId && pType->getPoolId() == pModule->getPoolId()) pPoolType = pType;
    });
    if (!pPoolType) return;
    LotteryTypeStateVO state;
    // Preset with the caller's group: if no state of the type is stored, the lookup leaves it
    // alone and nGroup comes out unchanged.
    state.stateValue = nGroup;
    getLotteryTypeStateVoById(pPoolType->getId(), state);
    nGroup = state.stateValue;
}

bool LuckDrawManager::checkCanLotter() const
{
    // Enough keys at the last key check or one free draw in any module will do.
    if (m_account.bEnoughKeys) return true;
    for (const LotteryModuleVO& module : m_account.info.modules) {
        for (const LotteryTypeStateVO& state : module.typeStates) {
            if (state.freeCount > 0) return true;
        }
    }
    return false;
}

void LuckDrawManager::checkLuckDrawNeedHandle()
{
    // Sends false as well as true, so the hint also goes out once nothing can be drawn.
    Singleton<MainUITipManager>::instance()->changeTipValue(kLotteryHint, checkCanLotter());
}

void LuckDrawManager::reportHomeDots(MainUITipManager&)
{
    // The hint is set through the singleton, so the manager passed in is not needed.
    checkLuckDrawNeedHandle();
}
