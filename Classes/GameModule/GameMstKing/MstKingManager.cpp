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
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/HomeScreen.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/GrowthAttributes.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// The most stars a king can rise to.
const int kTopKingStar = 5;

// Walks the star rows in file order until the visitor answers true.
template <class Visit>
void forEachStarRow(Visit visit)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    if (!pTable) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable->getDictionary(), pElement)
    {
        MstKingStarVo* pRow = dynamic_cast<MstKingStarVo*>(pElement->getObject());
        if (pRow && visit(pRow)) return;
    }
}
}  // namespace

// Module 21 pushes nothing the king needs and its replies come back to the callbacks of their requests:
// nothing to join or leave.
void MstKingManager::startRun()
{
}

void MstKingManager::stopRun()
{
}

MstKingVo* MstKingManager::getMstKingVoByKingId(int nKingId)
{
    MstKingTable* pTable = MstKingTable::sharedTable();
    // A registry loaded without the table classes holds the kings as a plain table.
    return pTable ? pTable->indexMstKingVoByBaseId(nKingId)
                  : findGameRecord<MstKingVo>(MstKingConfig, nKingId);
}

MstKingStarVo* MstKingManager::getMstStarVoByIdAndStar(int nKingId, int nStar)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    return pTable ? pTable->indexRecord(nKingId, nStar) : nullptr;
}

MstKingStarVo* MstKingManager::getCurrentMstKingStarVo()
{
    const int nKingId = ownRole()->getIntAttribute(RoleKey::kKingId);
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
    return pRow;
}

std::string MstKingManager::getMstKingModelBySkinId(int nSkinId)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    MstKingStarVo* pRow = pTable ? pTable->indexMstKingSkinVoByBaseId(nSkinId) : nullptr;
    return pRow ? pRow->getModel() : std::string();
}

int MstKingManager::getMstKingIconByHeroIdAndStar(int nKingId, int nStar)
{
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) {
        cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
        return 0;
    }
    return Utils::converToInt(pRow->getHeadIcon());
}

void MstKingManager::getMstKingStarListByHeroId(int nKingId, std::vector<MstKingStarVo*>& stars)
{
    stars.clear();
    forEachStarRow([nKingId, &stars](MstKingStarVo* pRow) {
        if (pRow->getHeroId() == nKingId) stars.push_back(pRow);
        return false;
    });
}

int MstKingManager::getMaxStarByHeroId(int nKingId)
{
    int nTopStar = 0;
    forEachStarRow([nKingId, &nTopStar](MstKingStarVo* pRow) {
        if (pRow->getHeroId() != nKingId || !pRow->getCostItems().empty()) return false;
        nTopStar = pRow->getStar();
        return true;
    });
    return nTopStar;
}

bool MstKingManager::checkHeroRiseStarMax()
{
    MstKingStarVo* pRow = getCurrentMstKingStarVo();
    return pRow && pRow->getStar() == getMaxStarByHeroId(pRow->getHeroId());
}

void MstKingManager::getHeroRiseStarStoneNum(int, int& nStoneId, int& nStoneCount)
{
    MstKingStarVo* pRow = getCurrentMstKingStarVo();
    nStoneId = pRow ? pRow->getConStoneId() : 0;
    nStoneCount = pRow ? pRow->getConStoneNum() : 0;
}

void MstKingManager::getTargetHeroCurQuality(int nKingId, int& nQuality, int& nUpgradeCount)
{
    nQuality = 1;
    nUpgradeCount = 0;
    if (!getMstKingVoByKingId(nKingId)) return;
    const int nIdentity = ownRole()->getIntAttribute(RoleKey::kKingQuality);
    QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(nIdentity);
    if (!pQuality) {
        cocos2d::CCLog("Table QualityConfig has no quality identity %d of king %d", nIdentity, nKingId);
        return;
    }
    nQuality = pQuality->getQuality();
    nUpgradeCount = pQuality->getUpgradeCount();
}

void MstKingManager::getMstKingSkillStr(std::string& strSkills, int nKingId, int nQuality)
{
    if (nQuality == 0)
        nQuality = QualityUpgradeClientTable::getQuality(ownRole()->getIntAttribute(RoleKey::kKingQuality));
    strSkills = MstKingSkillClientTable::skillTextOf(nKingId, nQuality);
}

int MstKingManager::getHeroNextQualityIdentity(int nKingId, int nQualityIdentity)
{
    if (checkHeroUpgradeMax(nKingId)) return 0;
    MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
    if (!pTable) return 0;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pTable->getDictionary(), pElement)
    {
        MstKingGrowConfigVo* pRow = dynamic_cast<MstKingGrowConfigVo*>(pElement->getObject());
        if (pRow && pRow->getHeroId() == nKingId && pRow->getQualityIdentity() > nQualityIdentity)
            return pRow->getQualityIdentity();
    }
    return 0;
}

MstKingGrowConfigVo* MstKingManager::findGrowRow(int nKingId, int nQualityIdentity)
{
    MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
    MstKingGrowConfigVo* pRow = pTable ? pTable->indexRecord(nKingId, nQualityIdentity) : nullptr;
    if (!pRow)
        cocos2d::CCLog("Table MstKingGrowConfig has no row of king %d at quality identity %d", nKingId,
                       nQualityIdentity);
    return pRow;
}

bool MstKingManager::checkHeroUpgradeMaxBaseId(int nKingId, int nQualityIdentity)
{
    MstKingGrowConfigVo* pRow = findGrowRow(nKingId, nQualityIdentity);
    return pRow && pRow->getCostItems().empty();
}

bool MstKingManager::checkHeroUpgradeMax(int nKingId)
{
    if (!getMstKingVoByKingId(nKingId)) return false;
    return checkHeroUpgradeMaxBaseId(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
}

bool MstKingManager::checkHeroCanUpgrade(int nKingId)
{
    if (!getMstKingVoByKingId(nKingId)) return false;
    MstKingGrowConfigVo* pRow = findGrowRow(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
    if (!pRow || pRow->getCostItems().empty()) return false;
    const int nCount = pRow->getConStoneNum();
    return nCount != 0 && CostCheck::getHeldItemCount(pRow->getConStoneId()) >= nCount;
}

std::string MstKingManager::getHeroUpgradeCostItems(int nKingId)
{
    MstKingGrowConfigVo* pRow = findGrowRow(nKingId, ownRole()->getIntAttribute(RoleKey::kKingQuality));
    return pRow ? pRow->getCostItems() : std::string();
}

bool MstKingManager::checkCostItem(const std::string& strCostItems)
{
    return CostCheck::hasGoods(strCostItems);
}

bool MstKingManager::checkCostMoneys(const std::string& strCostMoneys)
{
    return CostCheck::hasMoneys(strCostMoneys);
}

int MstKingManager::checkCanUpgradeMst(int nKingId, int nStar)
{
    if (nStar > kTopKingStar) return 3;
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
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
    const bool bState = checkCanUpgradeMst(nKingId, ownRole()->getIntAttribute(RoleKey::kStar)) == 0 ||
                        checkHeroCanUpgrade(nKingId);
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMstKing, bState);
    return bState;
}

void MstKingManager::reqUpgradeHero()
{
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
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Hero, reply.result, -1);
    if (reply.result != 0) return;
    // Formations and the home screen build their figures again.
    Singleton<FormationManager>::instance()->setFormationChange(true);
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
    MstKingVo* pKing = getMstKingVoByKingId(reply.heroId);
    if (!pKing) return;
    const int nOldIdentity = ownRole()->getIntAttribute(RoleKey::kKingQuality);
    pKing->setQualityIdentity(reply.qualityIdentity);

    MstKingGrowConfigTable* pGrows = MstKingGrowConfigTable::sharedTable();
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

void MstKingManager::respSendRiseStar(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Hero, nResult, -1);
    if (nResult != 0) return;
    m_listeners.notifyInterface(
        [nResult](IMstKingServerNotify* pListener) { pListener->backUpgradeStarHero(nResult); });
}

void MstKingManager::getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nKingId,
                                    int nLevel, int nQualityIdentity, int nStar)
{
    MstKingVo* pKing = getMstKingVoByKingId(nKingId);
    MstKingGrowConfigVo* pGrow = findGrowRow(nKingId, nQualityIdentity);
    MstKingStarVo* pStar = getMstStarVoByIdAndStar(nKingId, nStar);
    MstKingSkillClientTable* pSkills = MstKingSkillClientTable::sharedTable();
    MstKingSkillClientVo* pSkill =
        pSkills ? pSkills->indexRecord(nKingId, QualityUpgradeClientTable::getQuality(nQualityIdentity))
                : nullptr;
    if (!pKing || !pGrow || !pStar || !pSkill) {
        cocos2d::CCLog("King %d has no rows at quality identity %d and star %d; its values read 0", nKingId,
                       nQualityIdentity, nStar);
        values.assign(keys.size(), 0);
        return;
    }
    GrowthAttributes attributes;
    attributes.setGrown(2001, pKing->getHpMax(), pGrow->getHpMax(), nLevel);
    attributes.setGrown(3000, pKing->getHit(), pGrow->getHit(), nLevel);
    attributes.setGrown(3001, pKing->getDodge(), pGrow->getDodge(), nLevel);
    attributes.setGrown(3002, pKing->getPhysiAttack(), pGrow->getPhysiAttack(), nLevel);
    attributes.setGrown(3004, pKing->getPhysiDefense(), pGrow->getPhysiDefense(), nLevel);
    attributes.setGrown(3006, pKing->getCritical(), pGrow->getCritical(), nLevel);
    attributes.setGrown(3007, pKing->getCriticalResist(), pGrow->getCriticalResist(), nLevel);
    attributes.setGrown(3008, pKing->getSpeed(), pGrow->getSpeed(), nLevel);
    attributes.setGrown(3012, pKing->getBlock(), pGrow->getBlock(), nLevel);
    attributes.setGrown(3013, pKing->getFocus(), pGrow->getFocus(), nLevel);
    attributes.setStarBonus(pStar->getAddAttribute());
    attributes.addSkillBonus(pSkill->getAttributeOfSkill());
    attributes.getValues(keys, values);
}

bool RewardTables::kingJob(int nKingId, int& nJob)
{
    MstKingVo* pKing = Singleton<MstKingManager>::instance()->getMstKingVoByKingId(nKingId);
    if (!pKing) return false;
    nJob = pKing->getJob();
    return true;
}
