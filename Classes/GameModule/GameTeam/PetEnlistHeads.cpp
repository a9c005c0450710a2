// The roster's fillers of head-icon and team-head records.
#include <algorithm>
#include <string>
#include <vector>

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/TeamOthers.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/HeadIconData.h"

namespace {
FormationManager* formations()
{
    return Singleton<FormationManager>::instance();
}

ITeamOthers& tower()
{
    return teamOthers();
}

// Share of the stones held; nothing is shown when no count is asked for.
float stoneShare(int nHeld, int nNeeded)
{
    // Also keeps the division below from a 0 divisor. With 20 needed, 15 held gives 0.75 and 30
    // held is capped at 1.0.
    if (nNeeded <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(nHeld) / static_cast<float>(nNeeded));
}

// Share of the hit points left; 0 for a unit the tower gives no maximum.
float hpShare(int nCurHp, int nMaxHp)
{
    return nMaxHp > 0 ? static_cast<float>(nCurHp) / static_cast<float>(nMaxHp) : 0.0f;
}

bool standsOn(FormationElementVo* pFormation, long long llTargetId, UnitType type)
{
    // Without a formation nobody stands on it. Units are matched by id and type together, both
    // written as text.
    return pFormation && pFormation->isOnFormation(std::to_string(llTargetId), std::to_string(type));
}

// The face and quality fields every filler takes from the unit's source. The star-rise marks are the own
// fillers' alone: the others leave them as they were.
void clearGrowth(HeadIconData* pData)
{
    // Runs at the start of a fill, so an early return on missing data leaves an empty face and not
    // the previous unit's.
    pData->setIconId(0);
    pData->setQuality(0);
    pData->setUpgradeCount(0);
    pData->setStarCount(0);
    pData->setGenre(0);
    pData->setIsUpgradeMax(false);
    pData->setCanUpgrade(false);
    pData->setIsOnBattle(false);
}

// What a head of a unit that is not the player's own shows besides its face.
void clearForeignMarks(HeadIconData* pData)
{
    // The hit point share and the dead mark are reset here, so this must run before writeHp.
    // changeViewOtherPetHeadData likewise sets its battle mark only afterwards.
    pData->setHasEquip(false);
    pData->setIsOnBattle(false);
    pData->setIsOnDefence(false);
    pData->setCanUpgrade(false);
    pData->setStonePercent(0);
    pData->setHpLeftPercent(0);
    pData->setIsDead(false);
}

void writeQuality(HeadIconData* pData, int nQualityIdentity)
{
    // An identity without a row gives an upgrade count of 0; the grade is looked up separately and
    // does not depend on pRow.
    QualityUpgradeClientVo* pRow = QualityUpgradeClientTable::indexRecord(nQualityIdentity);
    pData->setQuality(QualityUpgradeClientTable::getQuality(nQualityIdentity));
    pData->setUpgradeCount(pRow ? pRow->getUpgradeCount() : 0);
}

int kingGenre(int nKingId)
{
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nKingId);
    return pKing ? pKing->getGenre() : 0;
}

PetBaseAttrVo* heroRow(int nBaseId, const char* pszHead)
{
    PetBaseAttrVo* pRow = PetBaseAttrTable::indexRecord(nBaseId);
    if (!pRow) cocos2d::CCLog("%s: table PetConfig has no hero id = %d; shown empty", pszHead, nBaseId);
    return pRow;
}

// Hit points of a tower unit.
void writeHp(HeadIconData* pData, int nCurHp, int nMaxHp)
{
    pData->setMaxHp(nMaxHp);
    pData->setCurHp(nCurHp);
    pData->setHpLeftPercent(hpShare(nCurHp, nMaxHp));
    // Only the current value decides, so a unit with 0 of 0 hit points is shown dead.
    pData->setIsDead(nCurHp == 0);
}
}  // namespace

void PetEnlistManager::fillOwnHead(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId,
                                   int& nStoneId, int& nStoneCount)
{
    // The stone need goes back to changePetHeadData for its bars. It is zeroed first, so an
    // unknown hero or another unit type yields no need.
    nStoneId = 0;
    nStoneCount = 0;
    clearGrowth(pData);
    // clearGrowth leaves the star-rise marks alone, so this filler clears them itself before any
    // return.
    pData->setCanRiseStarMax(false);
    pData->setCanRiseStar(false);
    if (type == kUnitPet) {
        PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llTargetId);
        if (!pPet) {
            cocos2d::CCLog("Hero head: no owned hero has id %lld; shown empty", llTargetId);
            return;
        }
        int nQuality = 0;
        int nUpgradeCount = 0;
        getPetCurQuality(llTargetId, nQuality, nUpgradeCount);
        pData->setIconId(Utils::converToInt(pPet->pPetClientData->getHeadIcon()));
        pData->setQuality(nQuality);
        pData->setUpgradeCount(nUpgradeCount);
        pData->setStarCount(pPet->pPetServerData->m_nStar);
        pData->setGenre(pPet->pPetClientData->getGenre());
        pData->setIsUpgradeMax(checkPetUpgradeMax(llTargetId));
        pData->setCanUpgrade(checkPetCanUpgrade(llTargetId));
        pData->setCanRiseStarMax(checkPetMaxStarByPetId(llTargetId));
        // Zero from the check is taken as able to rise; the other results are not told apart here.
        pData->setCanRiseStar(checkCanPetUpgradeStar(llTargetId) == 0);
        FormationManager* pFormations = formations();
        // Battle here means the user formation; the defence and tower fillers overwrite the mark
        // with their own formation afterwards.
        pData->setIsOnBattle(standsOn(pFormations->getFormationDetailById(pFormations->getUserFormationId()),
                                      llTargetId, kUnitPet));
        getPetRiseStarStone(llTargetId, nStoneId, nStoneCount);
    } else if (type == kUnitRole) {
        const int nCurrentKing = ownRole()->getIntAttribute(RoleKey::kKingId);
        // King id 0 asks for the current king. Quality, genre and upgrade marks follow the chosen
        // king, while the star is the role's own.
        const int nKing = nKingId != 0 ? nKingId : nCurrentKing;
        const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
        MstKingManager* pKings = Singleton<MstKingManager>::instance();
        // The face is the current king's at its star, whichever king is asked for.
        MstKingStarVo* pFace = MstKingLookup::getCurrentMstKingStarVo();
        int nQuality = 0;
        int nUpgradeCount = 0;
        MstKingLookup::getTargetHeroCurQuality(nKing, nQuality, nUpgradeCount);
        pData->setIconId(pFace ? Utils::converToInt(pFace->getHeadIcon()) : 0);
        pData->setQuality(nQuality);
        pData->setUpgradeCount(nUpgradeCount);
        pData->setStarCount(nStar);
        pData->setGenre(kingGenre(nKing));
        pData->setIsUpgradeMax(MstKingLookup::checkHeroUpgradeMax(nKing));
        pData->setCanUpgrade(pKings->checkHeroCanUpgrade(nKing));
        pData->setCanRiseStarMax(MstKingLookup::checkHeroRiseStarMax());
        pData->setCanRiseStar(pKings->checkCanUpgradeMst(nKing, nStar) == 0);
        // With nKingId 0 this is true by construction; a head drawn for a king other than the
        // current one stays unmarked.
        pData->setIsOnBattle(nKing == nCurrentKing);
        MstKingLookup::getHeroRiseStarStoneNum(nKing, nStoneId, nStoneCount);
    }
}

void PetEnlistManager::changePetHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                         int nKingId)
{
    int nStoneId = 0;
    int nStoneCount = 0;
    // Must come first: it sets the two maximum marks and the stone need that the bars below read.
    fillOwnHead(pData, llTargetId, type, nKingId, nStoneId, nStoneCount);
    pData->setHasEquip(checkPetHasEquip(llTargetId, type));
    pData->setIsOnDefence(formations()->checkPetOnDefenceFormat(llTargetId, type, nKingId));
    // Both bars show the star-rise stones.
    const float fShare = stoneShare(CostCheck::getHeldItemCount(nStoneId), nStoneCount);
    // A unit at its top gets a full bar whatever it holds. With 15 of 20 stones held at top
    // quality but not at top star, this bar reads 1.0 and the next one 0.75.
    pData->setStonePercent(pData->getIsUpgradeMax() ? 1.0f : fShare);
    pData->setRiseStonePercent(pData->getCanRiseStarMax() ? 1.0f : fShare);
    pData->setSpeedCount(formations()->getPetTargetSpeedIndex(llTargetId, type));
    // Own heads outside the tower carry no hit point share; changeTowerPetHeadData fills it in
    // after this call.
    pData->setHpLeftPercent(0);
    pData->setIsDead(false);
}

void PetEnlistManager::changePetHeadDataIgnoreUpgradeFlag(HeadIconData* pData, long long llTargetId,
                                                          UnitType type, int nKingId)
{
    changePetHeadData(pData, llTargetId, type, nKingId);
    // Must follow the full fill, which sets the mark anew.
    pData->setCanUpgrade(false);
}

void PetEnlistManager::changePetHeadDataWithoutGenre(HeadIconData* pData, long long llTargetId, UnitType type,
                                                     int nKingId)
{
    changePetHeadData(pData, llTargetId, type, nKingId);
    pData->setGenre(0);
}

void PetEnlistManager::changeDefencePetHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                                int nKingId)
{
    changePetHeadData(pData, llTargetId, type, nKingId);
    // Replaces the mark taken from the user formation, so the head shows who stands on the defence
    // formation.
    pData->setIsOnBattle(standsOn(formations()->getDefenseFormationVo(), llTargetId, type));
}

void PetEnlistManager::changeTowerPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                              int nKingId)
{
    changePetHeadData(pData, llTargetId, type, nKingId);
    pData->setCanUpgrade(false);
    // From here on, values of changePetHeadData are replaced: the battle mark, the hit points and
    // the speed index are those of the tower.
    pData->setIsOnBattle(standsOn(tower().towerOwnFormation(), llTargetId, type));
    if (type == kUnitPet) {
        int nMaxHp = 0;
        int nCurHp = 0;
        // The last argument is true for the player's own units, as here, and false for the enemy's
        // in changeTowerEnemyHeadData.
        tower().towerUnitHp(llTargetId, kUnitPet, nMaxHp, nCurHp, true);
        writeHp(pData, nCurHp, nMaxHp);
    } else if (type == kUnitRole) {
        // The role always enters a floor whole.
        const int nHpMax = ownRole()->getIntAttribute(RoleKey::kHpMax);
        pData->setMaxHp(nHpMax);
        pData->setCurHp(nHpMax);
        pData->setHpLeftPercent(1.0f);
        pData->setIsDead(false);
    } else {
        // Any other type gets 0 of 0 without writeHp, which would mark it dead.
        pData->setMaxHp(0);
        pData->setCurHp(0);
        pData->setHpLeftPercent(0);
        pData->setIsDead(false);
    }
    pData->setSpeedCount(formations()->getTowerSelfTargetSpeedIndex(llTargetId, type));
}

void PetEnlistManager::changeTowerPetHeadDataIgnoreUpgradeFlag(HeadIconData* pData, long long llTargetId,
                                                               UnitType type, int nKingId)
{
    changeTowerPetHeadData(pData, llTargetId, type, nKingId);
    pData->setCanUpgrade(false);
}

void PetEnlistManager::fillHeadFromFormation(HeadIconData* pData, FormationElementVo* pFormation,
                                             long long llTargetId, UnitType type, int nKingId,
                                             bool bKingByModel)
{
    clearGrowth(pData);
    // Heroes and kings are the only units drawn here; for other types the head stays cleared.
    if (type != kUnitPet && type != kUnitRole) return;
    if (!pFormation) {
        cocos2d::CCLog("Head of unit %lld of type %d: its formation is not loaded; shown empty", llTargetId,
                       static_cast<int>(type));
        return;
    }
    // The unit's site is found once by id and type; what the formation tells about the unit is
    // then read through that site.
    const std::string strSite =
        pFormation->getSiteByTargetId(std::to_string(llTargetId), std::to_string(type));
    const int nIdentity = pFormation->getQualityIdBySite(strSite);
    pData->setIconId(pFormation->getTargetIconBySite(strSite));
    pData->setStarCount(pFormation->getStarCountBySite(strSite));
    writeQuality(pData, nIdentity);
    if (type == kUnitPet) {
        const int nBaseId = pFormation->getTargetBaseIdBySite(strSite);
        PetBaseAttrVo* pRow = heroRow(nBaseId, "Formation head");
        pData->setGenre(pRow ? pRow->getGenre() : 0);
        // Judged by the hero's base id and the quality on this formation, so the player's own hero
        // of the same base id plays no part.
        pData->setIsUpgradeMax(isTopQuality(nBaseId, nIdentity));
        return;
    }
    int nKing = nKingId;
    // A king id passed in wins. With 0 the formation tells the king: by the site's model when
    // bKingByModel is set, as for tower enemies, otherwise by the site's base id.
    if (nKing == 0)
        nKing = bKingByModel ? Utils::converToInt(pFormation->getTargetModelBySite(strSite))
                             : pFormation->getTargetBaseIdBySite(strSite);
    pData->setGenre(kingGenre(nKing));
    pData->setIsUpgradeMax(MstKingLookup::checkHeroUpgradeMaxBaseId(nKing, nIdentity));
}

void PetEnlistManager::changeOtherPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                              int nKingId)
{
    fillHeadFromFormation(pData, formations()->getOtherFormatEle(), llTargetId, type, nKingId, false);
    // The fill leaves the equipment, defence and hit point marks untouched, so they are reset here
    // in case the record was used before.
    clearForeignMarks(pData);
    pData->setSpeedCount(formations()->getOtherTargetSpeedIndex(llTargetId, type));
}

void PetEnlistManager::fillViewedPetHead(HeadIconData* pData, long long llTargetId)
{
    clearGrowth(pData);
    PetElementVo* pPet = teamOthers().viewedHero(llTargetId);
    // A missing hero shows up as an entry without a table row, so viewedHero must not return null.
    if (!pPet->pPetClientData) {
        cocos2d::CCLog("Viewed hero head: the viewed player has no hero %lld; shown empty", llTargetId);
        return;
    }
    const int nIdentity = pPet->pPetServerData->m_nQualityIdentity;
    pData->setIconId(Utils::converToInt(pPet->pPetClientData->getHeadIcon()));
    pData->setGenre(pPet->pPetClientData->getGenre());
    pData->setStarCount(pPet->pPetServerData->m_nStar);
    writeQuality(pData, nIdentity);
    pData->setIsUpgradeMax(isTopQuality(pPet->pPetClientData->getId(), nIdentity));
}

void PetEnlistManager::changeViewOtherPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                                  int nKingId)
{
    FormationElementVo* pViewed = teamOthers().viewedFormation();
    // Heroes are read from the viewed player's hero entries, so one off the formation still gets a
    // face; the king's face is found only through the formation.
    if (type == kUnitPet)
        fillViewedPetHead(pData, llTargetId);
    else
        fillHeadFromFormation(pData, pViewed, llTargetId, type, nKingId, false);
    clearForeignMarks(pData);
    // Set after clearForeignMarks, which would otherwise wipe it. The king's head never gets the
    // mark.
    pData->setIsOnBattle(type == kUnitPet && standsOn(pViewed, llTargetId, kUnitPet));
    pData->setSpeedCount(0);
}

void PetEnlistManager::changeTowerEnemyHeadData(HeadIconData* pData, long long llTargetId, UnitType type,
                                                int nKingId)
{
    // The final true makes the king come from the site's model when nKingId is 0.
    fillHeadFromFormation(pData, tower().towerEnemyFormation(), llTargetId, type, nKingId, true);
    clearForeignMarks(pData);
    int nMaxHp = 0;
    int nCurHp = 0;
    tower().towerUnitHp(llTargetId, type, nMaxHp, nCurHp, false);
    writeHp(pData, nCurHp, nMaxHp);
    pData->setSpeedCount(formations()->getTowerEnemyTargetSpeedIndex(llTargetId, type));
}

void PetEnlistManager::changeMstHeadData(HeadIconData* pData, int nMonsterId)
{
    clearGrowth(pData);
    clearForeignMarks(pData);
    // An unknown monster id leaves the cleared face; the speed index is still asked for below.
    if (MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, nMonsterId)) {
        pData->setIconId(Utils::converToInt(pMonster->getHeadIcon()));
        pData->setQuality(pMonster->getQuality());
        pData->setStarCount(pMonster->getStarCount());
        pData->setGenre(pMonster->getGenre());
    }
    pData->setSpeedCount(formations()->getMstTargetSpeedIndex(nMonsterId, kUnitMonster));
}

void PetEnlistManager::changePetHeadDataByBase(HeadIconData* pData, int nBaseId)
{
    clearGrowth(pData);
    clearForeignMarks(pData);
    // Neither helper above touches the speed count or the two hit point values, and a head drawn
    // from the table alone has none.
    pData->setSpeedCount(0);
    pData->setMaxHp(0);
    pData->setCurHp(0);
    PetBaseAttrVo* pRow = heroRow(nBaseId, "Hero head by base id");
    if (!pRow) return;
    // Only icon, quality and star are filled from the row; the genre keeps the 0 from clearGrowth.
    pData->setIconId(Utils::converToInt(pRow->getHeadIcon()));
    writeQuality(pData, pRow->getIdentity());
    pData->setStarCount(pRow->getStarCount());
}

bool PetEnlistManager::checkPetHasEquip(long long llTargetId, UnitType type)
{
    GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    if (!pWorn) return false;
    std::vector<EquipMo*> pieces;
    // The wearer is identified by type and id together, with the type narrowed to a signed char
    // for the call.
    pWorn->getEquipMoForId(static_cast<signed char>(type), llTargetId, pieces);
    return !pieces.empty();
}

void PetEnlistManager::getPetRiseStarStone(long long llServerId, int& nStoneId, int& nStoneCount)
{
    // Zeroed up front, so an unknown hero or a star without a row gives count 0, which stoneShare
    // turns into an empty bar.
    nStoneId = 0;
    nStoneCount = 0;
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    PetStarConfigVo* pRow =
        pPet ? getPetStarVoByPetIdAndStar(pPet->pPetClientData->getId(), pPet->pPetServerData->m_nStar)
             : nullptr;
    if (!pRow) return;
    nStoneId = pRow->getConStoneId();
    nStoneCount = pRow->getConStoneNum();
}

void PetEnlistManager::changeTeamHeadVoByBaseId(int nBaseId, TeamHeadsVo* pVo)
{
    auto found = m_roster.find(nBaseId);
    // A base id outside the roster leaves pVo as it was.
    if (found == m_roster.end()) return;
    PetElementVo* pPet = found->second;
    pVo->setBaseId(nBaseId);
    pVo->setQuality(pPet->pPetServerData->m_nQuality);
    pVo->setIsBattle(false);
    // The genre field takes the hero's job here, unlike the head icons, which take getGenre().
    pVo->setGenre(pPet->pPetClientData->getJob());
    pVo->setIsRole(false);
    // For a hero never given a server id this is 0, so the team heads of such heroes share that
    // id.
    pVo->setId(pPet->pPetServerData->m_llServerId);
}

void PetEnlistManager::changeTeamHeadVoByServerId(long long llServerId, TeamHeadsVo* pVo)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    if (!pPet) {
        cocos2d::CCLog("Team head: no owned hero has id %lld; left as it was", llServerId);
        return;
    }
    // The roster is keyed by the hero's table id, so the server id is first turned into one.
    changeTeamHeadVoByBaseId(pPet->pPetClientData->getId(), pVo);
}

void PetEnlistManager::changeTeamHeadVoByMstKingId(int nKingId, TeamHeadsVo* pVo)
{
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nKingId);
    int nQuality = 0;
    int nUpgradeCount = 0;
    MstKingLookup::getTargetHeroCurQuality(nKingId, nQuality, nUpgradeCount);
    pVo->setBaseId(pKing ? pKing->getDefaultModel() : 0);
    pVo->setGenre(1);
    pVo->setIsRole(true);
    // The king's id travels in the collect count, because the base id already holds the default
    // model and the id field holds the player's id.
    pVo->setCollectCount(nKingId);
    pVo->setIsBattle(nKingId == ownRole()->getIntAttribute(RoleKey::kKingId));
    pVo->setId(ownRole()->getLongAttribute(RoleKey::kPlayerId));
    pVo->setQuality(nQuality);
}
