/*
 * Draws the guard formation as a grid and turns clicks on its cells into changes of it. The first
 * click on a cell hands its unit to the editor as the held one; the next click tries to place that
 * unit by moving, swapping, replacing or adding. An accepted drop writes the site entries, keeps
 * the formation's ids in step, reports the units to the head lists, marks the editor changed and
 * refreshes it. A refused drop leaves the formation untouched and ends the hold.
 */
#include "GameModule/GameArena/View/DefenseFormationSelfArea.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/KeyValue.h"
#include "GameModule/GameArena/View/DefenseFormatComponent.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameArena/ArenaShared.h"

namespace {

// Stands beside id 0 on an empty site, so that it matches neither the role nor a pet.
const int kEmptyType = -1;

// Builds the key of a site's unit type: site "4" keeps its id under "4" and its type under
// "targetType4".
std::string typeKey(const std::string& strSite)
{
    return "targetType" + strSite;
}

}  // namespace

void DefenseFormationSelfArea::writeSite(DataEntry* pSites, const std::string& strSite, long long llId, int nType)
{
    // The cell form replaces what the site held; ids keep all 64 bits.
    pSites->addKeyValue(KeyValue(strSite, std::to_string(llId)));
    // Id and type are separate entries and are written together, because readers of a site need
    // both.
    pSites->addKeyValue(KeyValue(typeKey(strSite), std::to_string(nType)));
}

namespace {

// Tells the head lists that the unit's marks changed; nothing for an empty site.
void reportChange(long long llId, int nType)
{
    // Skipping id 0 lets the swaps below report both sides without checking whether the cell was
    // empty.
    if (llId != 0) Singleton<PetEnlistManager>::instance()->insertPetListChanged(llId, static_cast<UnitType>(nType));
}

}  // namespace

ArenaFormationSelfComp* ArenaFormationSelfComp::create(ImageView* pBackground, int nSite)
{
    return FormationGridParts::createCell<ArenaFormationSelfComp>(pBackground, nSite);
}

bool ArenaFormationSelfComp::isFormationFull() const
{
    FormationElementVo* pGuard = ArenaShared::guard();
    // At five units the formation is full; without a guard formation it counts as not full.
    return pGuard && pGuard->getOnFormationCount() >= DefenseFormationSelfArea::kGuardUnitLimit;
}

DefenseFormationSelfArea* DefenseFormationSelfArea::create(Widget* pGrid)
{
    return FormationGridParts::createArea<DefenseFormationSelfArea>(pGrid);
}

// onClickFormat casts cells to ArenaFormationSelfComp, which holds because the grid's cells are
// made here.
FormationSelfComp* DefenseFormationSelfArea::makeCell(ImageView* pBackground, int nSite)
{
    return ArenaFormationSelfComp::create(pBackground, nSite);
}

DataEntry* DefenseFormationSelfArea::shownSites(int)
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (!pGuard) return &m_noSites;
    DataEntry* pSites = pGuard->getFormationDetail();
    for (const char* pszSite : kFormationSites) {
        const std::string strSite = pszSite;
        // A site is whole only with both entries; otherwise it is repaired in the formation
        // itself, not just for drawing.
        if (pSites->valueForKey(strSite) && pSites->valueForKey(typeKey(strSite))) continue;
        CCLog("Guard formation lacks site %s or its type; the site reads as empty", pszSite);
        // If only the type is missing, the site still names a unit. Its id is taken out of the
        // formation before the site is emptied, so it does not go on as placed without a site.
        const long long llId = pSites->valueForKeyRF(strSite).longlongValue(0);
        if (llId != 0) pGuard->removeTargetId(llId);
        writeSite(pSites, strSite, 0, kEmptyType);
    }
    return pSites;
}

void DefenseFormationSelfArea::onClickFormat(FormationSelfComp* pCell)
{
    DefenseFormatComponent* pEditor = m_pDefenseFormat;
    if (!pEditor || !pCell) return;
    // Nothing held means this click picks up the cell's unit, and the formation does not change
    // yet.
    if (pEditor->getFormatState() == DefenseFormatComponent::kStateNone) {
        pEditor->handleSelectPetStateFromFormat(pCell->getTargetId(), pCell->getTargetType());
        return;
    }
    if (!placeHeldUnit(static_cast<ArenaFormationSelfComp*>(pCell))) {
        onClickCancle();
        return;
    }
    // Must come before onUpdatePositionView, which resets the hold and with it the unit named
    // here.
    pEditor->unSelectPetList(pEditor->getTargetId(), pEditor->getTargetType());
    pEditor->setDefenseChange(true);
    stopTipsAnimation();
    pEditor->onUpdatePositionView();
}

// Each refusal returns before the first write, so a false result means an unchanged formation.
bool DefenseFormationSelfArea::placeHeldUnit(ArenaFormationSelfComp* pCell)
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (!pGuard) return false;
    DataEntry* pSites = pGuard->getFormationDetail();
    const std::string strSite = Utils::convertToString(pCell->getSite());
    const long long llCellId = pSites->valueForKeyRF(strSite).longlongValue(0);
    // The cell's id and type are read before any write, since the swaps below overwrite the cell
    // first and still need them.
    const int nCellType = llCellId == 0 ? kEmptyType : Utils::converToInt(pGuard->getTargetTypeBySite(strSite));
    const long long llHeldId = m_pDefenseFormat->getTargetId();
    if (m_pDefenseFormat->getTargetType() == kUnitRole) {
        // The role moves; whatever stood on the target takes the role's place.
        const std::string strRoleSite = pGuard->getSiteByTargetId(pGuard->getCurrentPlayerId(), "0");
        if (strRoleSite.empty()) {
            CCLog("Guard formation holds no role; the role's drop is refused");
            return false;
        }
        // With the role on site A and pet 31 on site B, a drop on B writes the role to B and pet
        // 31 to A. An empty B leaves A empty, and a drop on the role's own site writes the role
        // back.
        writeSite(pSites, strSite, llHeldId, kUnitRole);
        reportChange(llHeldId, kUnitRole);
        writeSite(pSites, strRoleSite, llCellId, nCellType);
        reportChange(llCellId, nCellType);
        return true;
    }
    const bool bHeldPlaced = pGuard->isOnFormation(std::to_string(llHeldId), "2");
    const bool bCellPet = nCellType == kUnitPet;
    // A sixth unit is refused, but a new pet dropped on a placed pet passes, since that exchange
    // keeps five at five.
    if (!bHeldPlaced && !bCellPet && pGuard->getOnFormationCount() >= kGuardUnitLimit) return false;
    if (!bHeldPlaced && bCellPet) {
        // A new pet replaces the one on the cell; the count stays.
        writeSite(pSites, strSite, 0, kEmptyType);
        pGuard->removeTargetId(llCellId);
        reportChange(llHeldId, kUnitPet);
        writeSite(pSites, strSite, llHeldId, kUnitPet);
        pGuard->addTargetId(llHeldId);
        reportChange(llCellId, kUnitPet);
        return true;
    }
    // A new pet may not push the role out, even when there is room.
    if (!bHeldPlaced && nCellType == kUnitRole) return false;
    const std::string strHeldSite = pGuard->getSiteByTargetId(std::to_string(llHeldId), "2");
    if (!strHeldSite.empty()) {
        // A pet on the grid swaps with the cell's unit, itself included.
        writeSite(pSites, strSite, llHeldId, kUnitPet);
        reportChange(llHeldId, kUnitPet);
        writeSite(pSites, strHeldSite, llCellId, nCellType);
        reportChange(llCellId, nCellType);
        return true;
    }
    // Here a new pet takes an empty cell with room left, so the count grows, for example from 3 to
    // 4.
    pSites->removeByKey(strSite.c_str());
    pSites->removeByKey(typeKey(strSite).c_str());
    writeSite(pSites, strSite, llHeldId, kUnitPet);
    pGuard->addTargetId(llHeldId);
    reportChange(llHeldId, kUnitPet);
    return true;
}

void DefenseFormationSelfArea::onClickCancle()
{
    // Redraws from the formation, which puts the dragged unit back where it stood.
    redraw();
    if (m_pDefenseFormat) m_pDefenseFormat->resetFormatState();
}

void DefenseFormationSelfArea::playTipsArrowAnimation()
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (!m_pDefenseFormat || !pGuard) return;
    const int nType = m_pDefenseFormat->getTargetType();
    const bool bRole = nType == kUnitRole;
    // Both facts concern the held unit and are the same for all cells; each cell combines them
    // with its own state to choose its hint.
    const bool bPlaced =
        pGuard->isOnFormation(std::to_string(m_pDefenseFormat->getTargetId()), std::to_string(nType));
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject) static_cast<FormationSelfComp*>(pObject)->playTipsAction(bRole, bPlaced);
}

void DefenseFormationSelfArea::onAlert(AlertBoard* pBoard, bool)
{
    if (pBoard) pBoard->setDelegate(nullptr);
}
