#include "GameModule/GameEquip/EquipManager.h"

#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameUI/CommonUI/TipsManager.h"

void EquipManager::checkForge()
{
    // No goods are held before the items feature keeps them, so nothing can be forged.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, false);
}

void EquipManager::reqSellEquip(const std::vector<Goods*>& pieces)
{
    EquipProtocol::SendSellEquips request;
    for (Goods* pPiece : pieces) request.equipIds.push_back(pPiece->getId());
    request.send([](const int& nResult) { Singleton<TipsManager>::instance()->showNetOptTip(13, nResult, -1); });
}
