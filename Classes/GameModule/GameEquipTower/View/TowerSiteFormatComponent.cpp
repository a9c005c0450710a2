/*
 * Runs the editor before a tower fight. Edits, changes of worn equipment and error notices all end
 * in requestRefresh, which redraws through updateSiteFormatComp and then starts a pause; requests
 * made during the pause are merged into one refresh at its end. A redraw reads both formations
 * from EquipTowerManager and passes them to the enemy grid, the power figures and the hero list.
 * The grids, the list and the head cache come from overridden creation methods, so that the shared
 * editor works with the tower's own classes.
 */
#include "GameModule/GameEquipTower/View/TowerSiteFormatComponent.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/View/TowerFormatPetList.h"
#include "GameModule/GameEquipTower/View/TowerFormationGrid.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const float TowerSiteFormatComponent::kRefreshPause = 0.5f;

namespace {
// "count/5": the tower formation always holds five at most.
void showUnitCount(Widget* pWidget, FormationElementVo* pFormation)
{
    // The cast also gives null for a null widget, so an unbound or differently typed one is
    // skipped and no text is set.
    Label* pLabel = dynamic_cast<Label*>(pWidget);
    if (!pLabel || !pFormation) return;
    pLabel->setText(Utils::convertToString(pFormation->getOnFormationCount()) + "/" +
                    Utils::convertToString(EquipTowerManager::kMaxFormatUnits));
}
}  // namespace

TowerSiteFormatComponent::TowerSiteFormatComponent() = default;

bool TowerSiteFormatComponent::init()
{
    if (!FormatVsCompArena::init()) return false;
    // The label for the enemy count is required: if it cannot be bound, the whole init fails.
    if (!::bindWidgets(getRootUIWidget(), {{"lb_enemy_format_num", m_pLabelEnemyNum}})) return false;
    initSkillTipBoard();
    return true;
}

void TowerSiteFormatComponent::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_fight", "btn_pre_page", "btn_next_page"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(TowerSiteFormatComponent::onUIButton));
}

void TowerSiteFormatComponent::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_fight")
        onBtnFightClick();
    else if ((strName == "btn_pre_page" || strName == "btn_next_page") && m_pFormatPetListComp)
        m_pFormatPetListComp->btnTurnPage(strName == "btn_pre_page" ? -1 : 1);
}

void TowerSiteFormatComponent::onEnter()
{
    SiteFormatComponent::onEnter();
}

void TowerSiteFormatComponent::onExit()
{
    // Steps over the direct base class just as onEnter does. The two must stay at the same level,
    // or what one registers would not match what the other removes.
    SiteFormatComponent::onExit();
}

void TowerSiteFormatComponent::initFormatSelfArea()
{
    m_pFormationSelfArea = TowerFormatSelfArea::create(m_pBoxFormationSelf, this);
    m_pFormationSelfArea->retain();
}

void TowerSiteFormatComponent::initFormatEnemyArea()
{
    m_pPlayerEnemyArea = TowerFormatPlayerEnemyArea::create(m_pBoxFormationEnemy);
    m_pPlayerEnemyArea->retain();
}

FormatPetListComp* TowerSiteFormatComponent::newPetListComp()
{
    // Made with plain new and not autoreleased, so the caller takes over the first reference.
    return new TowerFormatPetListComp();
}

FormatHeadListHelperMgr* TowerSiteFormatComponent::newHeadListCache()
{
    return new TowerFormatHeadListHelperMgr();
}

TowerFormatSelfArea* TowerSiteFormatComponent::getTowerSelfArea() const
{
    // The cast holds because initFormatSelfArea stores a TowerFormatSelfArea; an override that
    // stores another type would break it.
    return static_cast<TowerFormatSelfArea*>(m_pFormationSelfArea);
}

void TowerSiteFormatComponent::requestRefresh()
{
    // Requests at 0, 0.1 and 0.3 s give two refreshes: one at 0 s, and one at about 0.5 s for the
    // two that only set the flag. The second refresh starts a pause of its own.
    if (m_bFormatUpdating) {
        m_bDelayUpdatePetList = true;
        CCLog("------------------TowerUpdate Delay!");
        return;
    }
    // Raised before the redraw, so that a request made from within it is put off and does not
    // recurse.
    m_bFormatUpdating = true;
    updateSiteFormatComp();
    runAction(CCSequence::create(CCDelayTime::create(kRefreshPause),
                                 CCCallFunc::create(this, callfunc_selector(TowerSiteFormatComponent::endRefreshPause)),
                                 nullptr));
}

void TowerSiteFormatComponent::endRefreshPause()
{
    // The pause ends every action of the editor, a refresh's call queued meanwhile too: the refresh asked
    // for during the pause follows here.
    stopAllActions();
    // Both flags must be down before requestRefresh runs again: with the updating flag still up it
    // would only postpone itself, and a delay flag left set would cause another refresh after the
    // next pause.
    m_bFormatUpdating = false;
    if (!m_bDelayUpdatePetList) return;
    m_bDelayUpdatePetList = false;
    requestRefresh();
}

void TowerSiteFormatComponent::onUpdateFormationMainView()
{
    // Only this path asks for the animation of the power figure; position and error refreshes go
    // straight to requestRefresh.
    if (m_pFightCapacity) m_pFightCapacity->setNeedPlayAnimation(true);
    requestRefresh();
}

void TowerSiteFormatComponent::onUpdatePositionView()
{
    requestRefresh();
}

void TowerSiteFormatComponent::onUpdateFormationError()
{
    requestRefresh();
}

void TowerSiteFormatComponent::delayTimeCallback()
{
    // Queued as an action, so the refresh comes with a later action step and not inside the
    // caller.
    runAction(CCCallFunc::create(this, callfunc_selector(TowerSiteFormatComponent::onUpdatePositionView)));
}

void TowerSiteFormatComponent::updateSiteFormatComp()
{
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    if (pTower->getEquipTowerReset()) {
        // After a reset the cached heads are dropped before updatePetList below runs, so the list
        // is not built from heads of the earlier run. Clearing the mark makes this happen once for
        // each reset.
        if (m_pHeadListCache) m_pHeadListCache->clearFormatHeadMap();
        pTower->setEquipTowerReset(false);
    }
    if (m_pPlayerEnemyArea) m_pPlayerEnemyArea->setFormationEnemyDetail(pTower->getEnemyFormatTower());
    // Plays only after a site was recorded, as the player's grid does when it places a unit.
    if (m_nLastUpdatePos > 0) enemyAreaPlayAttackAction();
    updateMyPower();
    updateEnemyPower();
    resetFormatState();
    updatePetList();
}

void TowerSiteFormatComponent::updateMyPower()
{
    FormationElementVo* pMine = Singleton<EquipTowerManager>::instance()->getMyFormatElementTower();
    if (m_pFightCapacity) m_pFightCapacity->setFightCapacityValue(pMine->calcTotalFightCapacity());
    showUnitCount(m_pLbFormatNum, pMine);
}

void TowerSiteFormatComponent::updateEnemyPower()
{
    FormationElementVo* pEnemy = Singleton<EquipTowerManager>::instance()->getEnemyFormatTower();
    setEnemyPowerText(Utils::convertToString(pEnemy->calcTotalFightCapacity()));
    showUnitCount(m_pLabelEnemyNum, pEnemy);
}

void TowerSiteFormatComponent::onGoodsUpdate(GridBackpack* pPackage)
{
    // The package is compared by pointer, so a change in another package or a null one causes no
    // refresh.
    if (pPackage && pPackage == Singleton<BackpackManager>::instance()->getPackage(kPackageDressed))
        onUpdateFormationMainView();
}

void TowerSiteFormatComponent::onTouchMoveHandleUnloadFormat()
{
    if (m_nTargetType != kUnitPet) return;
    // A hero dragged from the list without standing on the formation has nothing to take off.
    if (Singleton<EquipTowerManager>::instance()->getMyFormatElementTower()->isOnFormation(std::to_string(m_llTargetId), "2"))
        handleUnloadFormat(m_llTargetId, kUnitPet);
}

void TowerSiteFormatComponent::handleUnloadFormat(long long llTargetId, int nType)
{
    // An unload asked for during the pause is dropped for good, unlike a refresh, which is made up
    // for later.
    if (m_bFormatUpdating || nType == kUnitRole) return;
    if (m_pFormatPetListComp) m_pFormatPetListComp->unSelectPet(llTargetId, nType);
    // The unit leaves the formation before the refresh is requested, because the redraw reads the
    // counts and power from that formation.
    Singleton<EquipTowerManager>::instance()->removeTowerFormatSite(llTargetId, static_cast<UnitType>(nType));
    onUpdateFormationMainView();
}

void TowerSiteFormatComponent::onBtnFightClick()
{
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    // The formation is turned into text at the click, so the challenge carries the edits made up
    // to that moment.
    const std::string strState = pTower->getMyFormatElementTower()->assembleFormat();
    pTower->reqEquipTowerChallenge(pTower->getTowerNextLayerIndex(), strState);
}

void TowerSiteFormatComponent::orderPetIds(std::vector<long long>& petIds)
{
    // The tower module works on the caller's vector itself, so the order it sets is the one the
    // list shows.
    Singleton<EquipTowerManager>::instance()->getPetListForTower(petIds);
}
