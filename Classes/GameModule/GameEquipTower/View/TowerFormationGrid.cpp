/*
 * Fits the shared formation grids to the tower: the cells of both sides get heads with hit points,
 * and their content comes from the two formations held by EquipTowerManager. A unit dropped on a
 * player's cell goes through dropSelectedOn, which places it at once, opens a question that
 * onAlert answers, or cancels. Both ways of placing write through updateTowerFormatSite and then
 * ask the editor to refresh.
 */
#include "GameModule/GameEquipTower/View/TowerFormationGrid.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FormationGridParts;

namespace {
const int kDragHeadZ = 10;

// The helpers and areas below use the result directly, so the tower module must hold the player's
// formation before a grid is filled or edited.
FormationElementVo* towerFormation()
{
    return Singleton<EquipTowerManager>::instance()->getMyFormatElementTower();
}

bool onTowerFormation(long long llTargetId, int nType)
{
    return towerFormation()->isOnFormation(std::to_string(llTargetId), std::to_string(nType));
}

void fillTowerHead(HeadIconData* pData, long long llTargetId, int nType)
{
    Singleton<PetEnlistManager>::instance()->changeTowerPetHeadData(pData, llTargetId, static_cast<UnitType>(nType), 0);
}
}  // namespace

bool TowerFormationSelfComp::init()
{
    FormationSelfComp::init();
    if (!m_pHeadBox) return true;
    // Clears out whatever the base init put in the box, so that the head with hit points is the
    // only one there.
    m_pHeadBox->removeAllNodes();
    m_pHeadComp = HeadCompFormatWithHp::create();
    placeHead(m_pHeadComp, m_pHeadBox);
    return true;
}

void TowerFormationSelfComp::fillHeadData(HeadIconData* pData)
{
    fillTowerHead(pData, m_llTargetId, m_nTargetType);
}

bool TowerFormationSelfComp::isFormationFull() const
{
    // With a maximum of five, a count of 4 still leaves room and a count of 5 is full.
    return towerFormation()->getOnFormationCount() >= EquipTowerManager::kMaxFormatUnits;
}

TowerFormatSelfArea* TowerFormatSelfArea::create(Widget* pGrid, FormationEditorLayer* pEditor)
{
    TowerFormatSelfArea* pArea = createArea<TowerFormatSelfArea>(pGrid);
    // The area reads the selected unit from this editor and reports its changes back to it, so the
    // link is made before the area is handed out.
    pArea->setSiteFormat(pEditor);
    return pArea;
}

FormationSelfComp* TowerFormatSelfArea::makeCell(ImageView* pBackground, int nSite)
{
    return createCell<TowerFormationSelfComp>(pBackground, nSite);
}

DataEntry* TowerFormatSelfArea::shownSites(int)
{
    return towerFormation()->getFormationDetail();
}

FormationElementVo* TowerFormatSelfArea::editedFormation() const
{
    return towerFormation();
}

void TowerFormatSelfArea::initHeadCompFormatDragging()
{
    m_pDragHead = HeadCompFormatWithHp::create();
    m_pDragHead->setAnchorPoint(ccp(0.5f, 0.5f));
    if (m_pTargetWidget) m_pTargetWidget->addNode(m_pDragHead, kDragHeadZ);
    // The dragged head starts hidden.
    showHeadDragging(false, CCPointZero);
}

void TowerFormatSelfArea::setHeadDetail(long long llTargetId, int nType)
{
    if (m_pDragHead) {
        HeadIconData* pData = HeadIconData::create();
        fillTowerHead(pData, llTargetId, nType);
        m_pDragHead->setHeadDetail(pData);
    }
    hideDragPet(llTargetId, nType);
}

void TowerFormatSelfArea::dropSelectedOn(FormationSelfComp* pCell)
{
    const long long llSelectedId = m_pSiteFormat->getTargetId();
    const int nSelectedType = m_pSiteFormat->getTargetType();
    const int nSite = pCell->getSite();
    // A newcomer dropped on a cell that holds a hero would replace that hero, so nothing is placed
    // yet. For example, if hero 7 is not on the formation and site 2 holds hero 4, the question
    // opens for site 2 and onAlert does the placing.
    if (!onTowerFormation(llSelectedId, nSelectedType) && pCell->getTargetType() == kUnitPet && pCell->getTargetId() > 0) {
        m_pSiteFormat->unSelectPetList(llSelectedId, nSelectedType);
        onTriggerAlert(nSite);
        return;
    }
    // Reached when the unit already stands on the formation or the cell holds no hero. If
    // checkCanOnload refuses, the drop ends in the cancel call below and this method leaves the
    // formation as it was.
    if (Singleton<EquipTowerManager>::instance()->checkCanOnload(nSite, llSelectedId, static_cast<UnitType>(nSelectedType))) {
        // Recorded before the refresh is asked for, because the tower editor's refresh plays the
        // enemy area's attack action only for a last position above 0.
        m_pSiteFormat->setLastUpdatePos(nSite);
        Singleton<EquipTowerManager>::instance()->updateTowerFormatSite(nSite, llSelectedId, static_cast<UnitType>(nSelectedType));
        m_pSiteFormat->unSelectPetList(llSelectedId, nSelectedType);
        m_pSiteFormat->onUpdateFormationMainView();
        return;
    }
    onClickCancle();
}

void TowerFormatSelfArea::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Cut first, so that the board no longer points to this area whichever way the method returns.
    pBoard->setDelegate(nullptr);
    if (!m_pSiteFormat) return;
    // The board's tag carries the site the question was asked about.
    const int nSite = pBoard->getTag();
    const long long llSelectedId = m_pSiteFormat->getTargetId();
    const int nSelectedType = m_pSiteFormat->getTargetType();
    long long llPrevious = 0;
    int nPreviousType = -1;
    DataEntry* pSites = towerFormation()->getFormationDetail();
    const std::string strSite = std::to_string(nSite);
    // The old unit must be read before updateTowerFormatSite overwrites the site. For site 3 its
    // id lies under "3" and its type under "targetType3"; 0 and -1 are the fallbacks when there is
    // nothing to read.
    llPrevious = pSites->valueForKeyRF(strSite).longlongValue(0);
    nPreviousType = pSites->valueForKeyRF("targetType" + strSite).intValue(-1);
    // The site may have changed hands while the question was open.
    if (nPreviousType != kUnitPet && nSelectedType != kUnitPet) {
        // Only the case without a hero on either side is dropped: a selected hero still goes onto
        // a site that was emptied meanwhile.
        CCLog("TowerFormatSelfArea: site %d holds no hero any more and the selection is none; the change is dropped",
              nSite);
        return;
    }
    // The answer decides only about the equipment; the placing below does not depend on it.
    if (bOk) Singleton<BackpackManager>::instance()->reqExchagePetEquip(llSelectedId, llPrevious);
    m_pSiteFormat->setLastUpdatePos(nSite);
    Singleton<EquipTowerManager>::instance()->updateTowerFormatSite(nSite, llSelectedId, static_cast<UnitType>(nSelectedType));
    m_pSiteFormat->onUpdateFormationMainView();
}

bool TowerFormatPlayerEnemyComp::init()
{
    // The base init is not called, so the head box, the head and the attack mark are all set up
    // here. The head stays hidden until setPlayerEnemyDetail has a unit to show.
    m_pHeadBox = findHeadBox(m_pImgPositionBg, "box_head_enemy_", m_nSite);
    m_pEnemyHead = HeadCompFormatEnemyWithHp::create();
    m_pEnemyHead->setVisible(false);
    placeHead(m_pEnemyHead, m_pHeadBox);
    if (m_pImgPositionBg) m_pAttackMark = addAttackMark(m_pImgPositionBg, m_pHeadBox);
    return true;
}

void TowerFormatPlayerEnemyComp::setPlayerEnemyDetail(long long llTargetId, int nType, const std::string&, int nBaseId)
{
    m_pEnemyHead->setVisible(false);
    // Id and type are stored before the early return, so a cell given id 0 also records that it is
    // empty, with its head already hidden.
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    if (llTargetId == 0) return;
    FormationElementVo* pEnemy = Singleton<EquipTowerManager>::instance()->getEnemyFormatTower();
    // Quality is looked up by site, so the unit's id and type are first turned into the key of its
    // site.
    const std::string strSite = pEnemy->getSiteByTargetId(std::to_string(llTargetId), std::to_string(nType));
    m_nQualityId = pEnemy->getQualityIdBySite(strSite);
    m_nEnemyHeroId = nBaseId;
    HeadIconData* pData = HeadIconData::create();
    Singleton<PetEnlistManager>::instance()->changeTowerEnemyHeadData(pData, llTargetId, static_cast<UnitType>(nType),
                                                                     nBaseId);
    m_pEnemyHead->setHeadDetail(pData);
    m_pEnemyHead->setVisible(true);
    loadBackgroundByType(nType);
}

void TowerFormatPlayerEnemyComp::setPositionDetail(long long llTargetId, int)
{
    // This method only empties a cell; a cell with a unit is filled by setPlayerEnemyDetail.
    if (llTargetId != 0) return;
    m_llTargetId = 0;
    // The remembered frame name and the loaded picture change together, so that the name keeps
    // telling what is on screen.
    m_strBackground = kCellFrame;
    loadCellFrame(m_pImgPositionBg, kCellFrame);
    m_pEnemyHead->setVisible(false);
}

TowerFormatPlayerEnemyArea* TowerFormatPlayerEnemyArea::create(Widget* pGrid)
{
    return createArea<TowerFormatPlayerEnemyArea>(pGrid);
}

FormatPlayerEnemyComp* TowerFormatPlayerEnemyArea::createEnemyCell(ImageView* pBackground, int nSite)
{
    return createCell<TowerFormatPlayerEnemyComp>(pBackground, nSite);
}
