#include "GameModule/GameEquip/EquipManager.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ExchangeModel.h"
#include "GameUI/CommonUI/TipsManager.h"

namespace {

const int kForgeSound = 112;
const int kLevelTooLow = -22;

}  // namespace

int EquipManager::checkSynthesis(ExchangeVo* pRecipe)
{
    if (!pRecipe || pRecipe->getChangeTab() < kSynthesisTab) return 0;
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    for (const ExChangeCostStruct& cost : pRecipe->getCostList()) {
        if (cost.nResourceType == ExchangeVo::kResourceGold) {
            if (Singleton<RoleManager>::instance()->getGoldNum() < cost.nCount) return 0;
        } else if (cost.nResourceType == 0) {
            if (pMain->getGoodsNumBaseId(kGoodsTypeItem, cost.nItemId) < cost.nCount) return 0;
            if (pRole->getIntAttribute(RoleKey::kLevel) < pRecipe->getMinLevel()) return 0;
        }
    }
    return 1;
}

bool EquipManager::checkForge()
{
    bool bCanForge = false;
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes()) {
        if (checkSynthesis(pRecipe) == 1) {
            bCanForge = true;
            break;
        }
    }
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, bCanForge);
    return bCanForge;
}

void EquipManager::reqSellEquip(const std::vector<Goods*>& pieces)
{
    EquipProtocol::SendSellEquips request;
    for (Goods* pPiece : pieces) request.equipIds.push_back(pPiece->getId());
    request.send([](const int& nResult) { Singleton<TipsManager>::instance()->showNetOptTip(13, nResult, -1); });
}

void EquipManager::reqSendForge(int nRecipeId)
{
    ItemProtocol::SendExchange request;
    request.exchangeId = nRecipeId;
    request.count = 1;
    request.send([nRecipeId](const int& nResult) {
        TipsManager* pTips = Singleton<TipsManager>::instance();
        if (nResult == kLevelTooLow) {
            // The level the recipe asked for, of the recipe that was sent.
            int nMinLevel = 0;
            for (ExchangeVo* pRecipe : ExchangeVo::allRecipes())
                if (pRecipe->getId() == nRecipeId) nMinLevel = pRecipe->getMinLevel();
            pTips->showNetOptTipWithRegex(0, kLevelTooLow, {nMinLevel});
            return;
        }
        pTips->showNetOptTip(13, nResult, -1);
        if (nResult != 0) return;
        Singleton<SoundManager>::instance()->playAudio(kForgeSound, false);
        Singleton<EquipManager>::instance()->m_equipEvents.notifyInterface(
            [](IUpdateEquipData* pListener) { pListener->backForge(); });
    });
}
