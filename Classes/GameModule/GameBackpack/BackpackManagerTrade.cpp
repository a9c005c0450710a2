/*
 * Handles the server's answers to using and selling goods. A use spans two steps: rememberUse
 * stores the item, the count and the stamina of the use on the wire, and respUseItem reads them
 * back to track the use and show what it gained. A sale takes its figures from the current
 * package, which holds the last sale's gold, crystal, name and count, so these must still be in
 * place when the reply arrives.
 */
#include "GameModule/GameBackpack/BackpackManager.h"

#include "CCConsole.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

const int kSaleGoldFormula = 1036;
const int kBackpackManagerTradeSaleSound = 105;
// The wire kind of a stamina reward.
const int kStaminaRewardKind = 9;

// The gold a sale shows: the designers' formula over the gold, or the gold itself without the formula.
int shownSaleGold(int nGold)
{
    FormulaVo* pFormulaCountVo = FormulaTable::sharedTable()->indexFormulaVoByBaseId(kSaleGoldFormula);
    if (!pFormulaCountVo) {
        cocos2d::CCLog("sale: formula %d is missing; the plain gold %d is shown", kSaleGoldFormula, nGold);
        return nGold;
    }
    LuaExpActuator* pActuator = LuaExpActuator::create();
    pActuator->setFloatParamter(1, static_cast<float>(nGold));
    // The expression is given the gold as parameter 1, and the cast drops the fraction: 12.9 is
    // shown as 12.
    return static_cast<int>(pActuator->execExpressResult(pFormulaCountVo->getExpression().c_str(), true));
}

}  // namespace

void BackpackManager::rememberUse(int nBaseId, int nCount, int nStamina)
{
    setItemIdLastUse(nBaseId);
    setItemUseNum(nCount);
    m_nPendingStamina = nStamina;
}

void BackpackManager::recordUseItemData()
{
    ItemVo* pVo = ItemTable::indexRecordForKey(std::to_string(m_nItemIdLastUse).c_str());
    if (pVo) Singleton<DataAnalysisManager>::instance()->trackUseItem(pVo->getName(), m_nItemUseNum);
}

bool BackpackManager::checkItemSpecialGift(int nBaseId) const
{
    ItemVo* pVo = ItemTable::indexRecordForKey(std::to_string(nBaseId).c_str());
    return pVo && (pVo->getType() == ItemVo::kTypeSpecialGift || pVo->getType() == ItemVo::kTypeGiftBox);
}

void BackpackManager::showGainRewards(const std::vector<CRewardVo>& rewards)
{
    if (rewards.empty()) return;
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    pAct->setRewardInfo(rewards);
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void BackpackManager::respUseItem(const ItemProtocol::UseItemResultVO& result)
{
    // Comes before the id is cleared below, as the tracking and the gift box check both look the
    // item up by it.
    recordUseItemData();
    const bool bGiftBox = checkItemSpecialGift(m_nItemIdLastUse);
    setItemIdLastUse(0);
    // Taken and zeroed at once, so another reply cannot grant the same stamina again.
    const int nStamina = m_nPendingStamina;
    m_nPendingStamina = 0;
    // A refused use gains nothing.
    const bool bAccepted = result.present && result.result == 0;
    RewardManager* pRewards = Singleton<RewardManager>::instance();
    std::vector<CRewardVo> rewards;
    // A remembered 50 becomes one reward entry of 50, applied and shown only when the use was
    // accepted; the chosen count goes back to 1 either way.
    if (nStamina > 0) {
        if (bAccepted) {
            rewards.push_back(CRewardVo(0, kStaminaRewardKind, nStamina, 0));
            pRewards->changeRewardBasedId(rewards);
            showGainRewards(rewards);
        }
        setUseNum(1);
    }
    if (bGiftBox && bAccepted) {
        pRewards->getRewardSet(result, rewards);
        showGainRewards(rewards);
        pRewards->clearRewardSet(rewards);
    }
}

void BackpackManager::respSellGoods(int nResult)
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    pTips->showNetOptTip(4, nResult, -1);
    if (nResult != 0) return;
    GridBackpack* pPackage = getCurrentPackage();
    if (!pPackage) return;
    // Crystal decides which tip follows: 5 shows the amount 5, a negative value shows a tip
    // without an amount, and 0 means the sale is told in gold.
    const int nCrystal = pPackage->getLastSellCrystal();
    if (nCrystal >= 1) {
        pTips->showNetOptTipWithRegex(4, -2400, {nCrystal});
    } else if (nCrystal < 0) {
        pTips->showNetOptTip(4, -10030, -1);
    } else {
        pTips->showNetOptTipWithRegex(4, -2300, {shownSaleGold(pPackage->getLastSellGold())});
    }
    Sound::play(kBackpackManagerTradeSaleSound);
    Singleton<DataAnalysisManager>::instance()->trackUseItem(pPackage->getLastSellName(),
                                                             pPackage->getSelectLastSellNum());
}
