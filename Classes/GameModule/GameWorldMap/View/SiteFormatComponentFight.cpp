/*
 * Shows a stage in the editor, starts its fight and sorts the raw touches. setPositionEleVo fills
 * the enemy side and stores the stage id that the fight button later sends. A touch is judged by
 * the box it falls in, with its starting point remembered until the end, and goes to the own area,
 * to the enemy area, or to taking a selected pet off the formation. Placing limits and unit counts
 * are read afresh from the user's current formation on each use.
 */
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/UnitType.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/FormationEnemyArea.h"
#include "GameModule/GameWorldMap/View/FormationSelfArea.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const int kTapSoundId = 107;
// Up to this guide task the editor takes no touch while a guide runs.
const int kLastTouchlessGuideTask = 6014;
const int kLevelTooLowCode = -22;

FormationManager* formations()
{
    return Singleton<FormationManager>::instance();
}

FormationElementVo* userFormation()
{
    return formations()->getFormationDetailById(formations()->getUserFormationId());
}

// Without an upgrade record the limit is 0: the count then reads like "3/0" and
// checkFormatCanFight finds no room.
int formationLimit(FormationElementVo* pFormation)
{
    FormationUpgradeVo* pLevel = pFormation->getFormationUpgradeVo();
    return pLevel ? pLevel->getLimit() : 0;
}

// The widget may be a plain label or an atlas label. Null or another type is left alone.
void setWidgetText(Widget* pWidget, const std::string& strText)
{
    if (Label* pLabel = dynamic_cast<Label*>(pWidget))
        pLabel->setText(strText);
    else if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget))
        pAtlas->setStringValue(strText);
}

bool isIn(Widget* pWidget, const CCPoint& point)
{
    return pWidget && Utils::isHitUIWidgetTarget(pWidget, point);
}

}  // namespace

void SiteFormatComponent::setPositionEleVo(PositionElementVo* pElement)
{
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    // Without a chosen stage nothing changes, so the editor keeps the stage and the id it had.
    if (!pStage) return;
    m_llPositionId = pStage->getId();
    formations()->refreshMstSpeedHelper(pStage);
    if (m_pFormationEnemyArea) m_pFormationEnemyArea->setFormationEnemyDetail(pStage->getMonsterFormation());
    setWidgetText(m_pLbPowerEnemy, Utils::convertToString(pStage->calcTotalFightCapacity()));
    if (m_pFormationSelfArea) m_pFormationSelfArea->setFormationId(formations()->getUserFormationId());
    setWidgetText(m_pLbTiliCost, Utils::convertToString(pStage->getExpendConsValue()));
}

// A refresh through here also drops the selection, so a pick in progress ends when such an update
// arrives.
void SiteFormatComponent::updateSiteFormatComp()
{
    updateMyPower();
    CCLog("UPDATE PETLIST");
    enemyAreaPlayAttackAction();
    resetFormatState();
    updatePetList();
}

void SiteFormatComponent::updateMyPower()
{
    FormationElementVo* pFormation = userFormation();
    setWidgetText(m_pLbFormatNum, Utils::convertToString(pFormation->getOnFormationCount()) + "/" +
                                      Utils::convertToString(formationLimit(pFormation)));
}

// True means that more pets could still be placed, not that the fight may start. With 4 of 6
// places taken and 3 listed pets unplaced, m_nFormatCanUpNum becomes min(3, 2) = 2. On false the
// number keeps its earlier value, so it is only meaningful after true.
bool SiteFormatComponent::checkFormatCanFight()
{
    FormationElementVo* pFormation = userFormation();
    const int nCount = pFormation->getOnFormationCount();
    const int nLimit = formationLimit(pFormation);
    std::vector<long long> petIds;
    Singleton<PetEnlistManager>::instance()->getPetListByTabIndex(0, petIds);
    if (petIds.empty()) return false;
    int nOff = 0;
    for (long long llPetId : petIds)
        if (!pFormation->isOnFormation(std::to_string(llPetId), "2")) ++nOff;
    if (nCount >= nLimit || nOff == 0) return false;
    m_nFormatCanUpNum = std::min(nOff, nLimit - nCount);
    return true;
}

void SiteFormatComponent::onBtnFightClick()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionElementVo* pElement = pMap->getSelectPositonElement();
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    const int nStageLevel = pStage ? pStage->getLevel() : 0;
    const int nLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
    // A hero of exactly the stage's level passes. The level comes from the map's current
    // selection, while the request below sends the id stored by setPositionEleVo, so both must
    // stand for the same stage.
    if (nStageLevel > nLevel) {
        Singleton<TipsManager>::instance()->showNetOptTipWithRegex(0, kLevelTooLowCode, {nStageLevel});
        return;
    }
    Singleton<SoundManager>::instance()->playEffectById(kTapSoundId, false);
    pMap->reqSendChallenge(m_llPositionId);
    Widget* pFight = getChildUIWidgetByName("btn_fight");
    CCNode* pRenderer = pFight ? pFight->getVirtualRenderer() : nullptr;
    GameNotify::postNotification("SiteFormatComponent::onBtnFightClick-ChallengeUIButton", pRenderer, nullptr);
    GameNotify::postNotification("SiteFormatComponent::onBtnFightClick-onChallenge", pRenderer, nullptr);
}

// Runs when a touch ends away from the boxes: a selected pet standing on the formation is taken
// off. A role is left alone.
void SiteFormatComponent::onTouchMoveHandleUnloadFormat()
{
    if (m_nTargetType != kUnitPet) return;
    if (userFormation()->isOnFormation(std::to_string(m_llTargetId), "2")) handleUnloadFormat(m_llTargetId, kUnitPet);
}

void SiteFormatComponent::handleUnloadFormat(long long llTargetId, int nType)
{
    if (nType == kUnitRole) return;
    const std::string strSite =
        userFormation()->getSiteByTargetId(std::to_string(llTargetId), Utils::convertToString(nType));
    if (strSite.empty()) return;
    // Only a request goes out here; the selection and the areas stay as they are.
    formations()->reqRemoveFormationSite(Utils::converToInt(strSite), formations()->getUserFormationId());
}

bool SiteFormatComponent::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    return touchBeganAt(pTouch->getLocation());
}

void SiteFormatComponent::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    touchMovedAt(pTouch->getLocation());
}

void SiteFormatComponent::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    touchEndedAt(pTouch->getLocation());
}

// Returning true claims the touch, and only then do its moves and its end arrive.
bool SiteFormatComponent::touchBeganAt(const CCPoint& point)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    if (pGuider->getGuideState() && pGuider->getGuiderCurrentTaskId() <= kLastTouchlessGuideTask) return false;
    m_touchBeganPoint = point;
    if (!isIn(getRootUIWidget(), point)) return false;
    if (isIn(m_pBoxFormationSelf, point)) {
        // With nothing selected, or while a guide runs, the own area decides whether the touch
        // counts. With a selection the touch is claimed wherever it falls in the box, so that its
        // end reaches the own area.
        if (m_nFormatState == kSiteStateNone || pGuider->getGuideState())
            return m_pFormationSelfArea && m_pFormationSelfArea->isHitOnAreaBegan(point);
        return true;
    }
    if (isIn(m_pBoxFormationEnemy, point)) return true;
    // The list's page view has the touches that begin on it.
    if (isIn(m_pBoxPetTouch, point)) return false;
    // Away from the boxes a touch matters only while something is selected, because its end may
    // then unload the pet or reset the role.
    return m_nFormatState != kSiteStateNone;
}

void SiteFormatComponent::touchMovedAt(const CCPoint& point)
{
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnAreaMoved(point);
}

void SiteFormatComponent::touchEndedAt(const CCPoint& point)
{
    // Letting go off the panel cancels the selection.
    if (!isIn(getRootUIWidget(), point)) {
        resetFormatState();
        return;
    }
    if (isIn(m_pBoxFormationSelf, point)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    // Both ends must lie in the enemy box. A pet dragged from the own side and dropped over the
    // enemy therefore falls through to the unloading below.
    if (isIn(m_pBoxFormationEnemy, point) && isIn(m_pBoxFormationEnemy, m_touchBeganPoint)) {
        // The first tap on the enemy only cancels a selection; the next one, with nothing
        // selected, reaches the enemy area.
        if (m_nFormatState == kSiteStateSelected)
            resetFormatState();
        else if (m_nFormatState == kSiteStateNone && m_pFormationEnemyArea)
            m_pFormationEnemyArea->isHitOnArea(point);
        return;
    }
    if (isIn(m_pBoxPetTouch, m_touchBeganPoint)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    onTouchMoveHandleUnloadFormat();
    // Only a role's selection is cleared here. A pet's stays after the unload request.
    if (m_nTargetType == kUnitRole) resetFormatState();
}
