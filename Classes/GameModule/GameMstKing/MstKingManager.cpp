/*
 * Tells whether the king can rise in quality or in stars, and carries both kinds of rise to the
 * server and back. The checks find the table row for the king's present state and weigh its cost
 * against what is held; checkHeroNeedHandle() joins them into the home screen's tip. Each request
 * names its reply handler, which shows the result and, on success, notifies the listeners. The
 * quality handler first stores the new step in the king's record, so listeners already find it
 * there.
 */
#include "GameModule/GameMstKing/MstKingManager.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// The most stars a king can rise to.
const int kTopKingStar = 5;

}  // namespace

// Module 21 pushes nothing the king needs and its replies come back to the callbacks of their requests:
// nothing to join or leave.
void MstKingManager::startRun()
{
}

void MstKingManager::stopRun()
{
}

bool MstKingManager::checkHeroCanUpgrade(int nKingId)
{
    if (!MstKingLookup::getMstKingVoByKingId(nKingId)) return false;
    // The quality step comes from the player's role, not from the king asked about, so the answer
    // is meant for the role's current king.
    MstKingGrowConfigVo* pRow =
        MstKingLookup::findGrowRow(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
    if (!pRow || pRow->getCostItems().empty()) return false;
    const int nCount = pRow->getConStoneNum();
    // A count of zero means no rise; without that test, holding nothing would pass as enough. With
    // 20 stones needed, 20 held are enough and 19 are not.
    return nCount != 0 && CostCheck::getHeldItemCount(pRow->getConStoneId()) >= nCount;
}

bool MstKingManager::checkCostItem(const std::string& strCostItems)
{
    return CostCheck::hasGoods(strCostItems);
}

bool MstKingManager::checkCostMoneys(const std::string& strCostMoneys)
{
    return CostCheck::hasMoneys(strCostMoneys);
}

// Zero means the rise can be offered, which is how checkHeroNeedHandle() reads it. 3 stands for a
// star above the top and 2 for a missing row; otherwise the result of checkCost() is passed on.
int MstKingManager::checkCanUpgradeMst(int nKingId, int nStar)
{
    if (nStar > kTopKingStar) return 3;
    MstKingStarVo* pRow = MstKingLookup::getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) {
        // Nothing to pay is known: no rise is offered.
        cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
        return 2;
    }
    return CostCheck::checkCost(pRow->getCostItems(), pRow->getCostMoneys());
}

bool MstKingManager::checkHeroNeedHandle()
{
    const int nKingId = ownRole()->getIntAttribute(RoleKey::kKingId);
    // Either rise is enough for the tip, and the quality check runs only when the star check
    // fails.
    const bool bState = checkCanUpgradeMst(nKingId, ownRole()->getIntAttribute(RoleKey::kStar)) == 0 ||
                        checkHeroCanUpgrade(nKingId);
    // Written for false as well, so the tip goes out once neither rise is possible.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMstKing, bState);
    return bState;
}

void MstKingManager::reqUpgradeHero()
{
    // The request names no king; the reply's heroId says which one rose.
    HeroProtocol::SendEvolution().send(
        protocol::replyTo(&MstKingManager::respUpgradeHero));
}

void MstKingManager::reqSendRiseStar()
{
    HeroProtocol::SendRiseStar().send(protocol::replyTo(&MstKingManager::respSendRiseStar));
}

void MstKingManager::respUpgradeHero(const HeroProtocol::HeroEvolutionVO& reply)
{
    if (!reply.present) {
        cocos2d::CCLog("Quality rise of the king: the reply holds no record; nothing changes");
        return;
    }
    // Shown before the result is tested, so a refused rise is reported to the player too.
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Hero, reply.result, -1);
    if (reply.result != 0) return;
    // Formations and the home screen build their figures again.
    Singleton<FormationManager>::instance()->setFormationChange(true);
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(reply.heroId);
    if (!pKing) return;
    // Taken before the record gets its new step, because both the cost lookup and the listeners
    // need the old one.
    const int nOldIdentity = ownRole()->getIntAttribute(RoleKey::kKingQuality);
    pKing->setQualityIdentity(reply.qualityIdentity);

    MstKingGrowConfigTable* pGrows = MstKingGrowConfigTable::sharedTable();
    // A rise is paid by the row of the step it starts from: going from step 3 to 4 uses the stones
    // listed at 3. If the row or the item is missing, only the tracking is skipped and the
    // listeners still hear of the rise.
    MstKingGrowConfigVo* pGrow = pGrows ? pGrows->indexRecord(reply.heroId, nOldIdentity) : nullptr;
    ItemVo* pStone = pGrow ? ItemVo::sharedVo(pGrow->getConStoneId()) : nullptr;
    if (pStone)
        Singleton<DataAnalysisManager>::instance()->trackUseItem(pStone->getName(), pGrow->getConStoneNum());

    const int nKingId = reply.heroId;
    const int nNewIdentity = reply.qualityIdentity;
    m_listeners.notifyInterface([nOldIdentity, nNewIdentity, nKingId](IMstKingServerNotify* pListener) {
        pListener->backUpgradeHero(nOldIdentity, nNewIdentity, nKingId);
    });
}

// No king record is changed here, and since other results return early, listeners receive a result
// of 0.
void MstKingManager::respSendRiseStar(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Hero, nResult, -1);
    if (nResult != 0) return;
    m_listeners.notifyInterface(
        [nResult](IMstKingServerNotify* pListener) { pListener->backUpgradeStarHero(nResult); });
}
