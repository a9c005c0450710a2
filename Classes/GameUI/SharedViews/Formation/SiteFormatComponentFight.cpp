/*
 * Fills the editor for a map stage, leads the tutorial through it and turns touches and buttons
 * into formation changes or a fight. setPositionEleVo stores the stage's id, which onBtnFightClick
 * later sends as the challenge; before that, onUIButton may show the tip board instead when the
 * formation still has room. touchBeganAt records where a touch starts, and touchEndedAt weighs
 * both ends to tell a tap on a grid from a drag. The tutorial code shares m_pGuideCell, the one
 * cell that the markers, the drag source and the cleanup on exit all depend on.
 */
#include "Common/Singleton.h"
#include "CCLogDetail.h"
#include "Common/Units/Utils.h"
#include "GameGuider/FingerPlace.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/SharedViews/Formation/FormatPetPage.h"
#include "GameUI/SharedViews/Formation/FormationEditorSource.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/SharedViews/Formation/FormationEditorShared.h"

namespace {

// Up to this guide task the editor takes no touch while a guide runs.
const int kLastTouchlessGuideTask = 6014;
const int kLevelTooLowCode = -22;

// The layout's fields are declared as plain widgets, so the kind of label is found at run time. A
// null widget, or one of another kind, is left alone.
void setWidgetText(Widget* pWidget, const std::string& strText)
{
    if (Label* pLabel = dynamic_cast<Label*>(pWidget))
        pLabel->setText(strText);
    else if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget))
        pAtlas->setStringValue(strText);
}

// The cell of the own grid a guide task points at, by the job of the king; null when the task wants none.
const char* guideCellName(int nJob, int nTaskId)
{
    struct GuideCell
    {
        int job;  // 0: any job
        int task;
        const char* cell;
    };
    static const GuideCell kCells[] = {
        {1, 6004, "img_pos_32"}, {1, 6011, "img_pos_22"}, {3, 6004, "img_pos_12"},
        {3, 6011, "img_pos_32"}, {0, 6015, "img_pos_33"},
    };
    // The first matching row wins: task 6004 gives img_pos_32 for job 1 and img_pos_12 for job 3,
    // but nothing for job 2, while task 6015 gives img_pos_33 for every job.
    for (const GuideCell& cell : kCells)
        if ((cell.job == 0 || cell.job == nJob) && cell.task == nTaskId) return cell.cell;
    return nullptr;
}

int kingJob()
{
    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    MstKingVo* pKing = MstKingTable::sharedTable()->indexMstKingVoByBaseId(nKingId);
    // A king missing from the table counts as job 0, which in guideCellName matches only the row
    // for any job.
    return pKing ? pKing->getJob() : 0;
}

// The fight button's picture, the guide's anchor; null when the layout lacks the button.
CCNode* rendererOf(Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}

}  // namespace

void SiteFormatComponent::setPositionEleVo(PositionElementVo* pElement)
{
    IFormationEditorSource& source = formationEditorSource();
    PositionVo* pStage = source.stageOf(pElement);
    // An element without a stage changes nothing: the previous stage's id, enemies and labels all
    // stay.
    if (!pStage) return;
    m_llPositionId = pStage->getId();
    // The speeds are refreshed before the formation is handed to the enemy area and the stage's
    // total power is read.
    source.refreshMonsterSpeeds(pStage);
    if (m_pFormationEnemyArea) m_pFormationEnemyArea->setFormationEnemyDetail(pStage->getMonsterFormation());
    setWidgetText(m_pLbPowerEnemy, Utils::convertToString(pStage->calcTotalFightCapacity()));
    if (m_pFormationSelfArea) m_pFormationSelfArea->redraw();
    setWidgetText(m_pLbTiliCost, Utils::convertToString(pStage->getExpendConsValue()));
}

void SiteFormatComponent::setEnemyPowerText(const std::string& strPower)
{
    setWidgetText(m_pLbPowerEnemy, strPower);
}

void SiteFormatComponent::setStaminaCostText(const std::string& strCost)
{
    setWidgetText(m_pLbTiliCost, strCost);
}

void SiteFormatComponent::updateSiteFormatComp()
{
    updateMyPower();
    cocos2d::CCLogDetail("UPDATE PETLIST");
    enemyAreaPlayAttackAction();
    resetFormatState();
    updatePetList();
}

void SiteFormatComponent::updateMyPower()
{
    // A damaged layout leaves the editor without its fight value; the rest still shows.
    IFormationEditorSource& source = formationEditorSource();
    if (m_pFightCapacity) m_pFightCapacity->setFightCapacityValue(source.userFormationPower());
    IFormationEditorSource::Fill fill;
    // Without a fill to show, the label keeps its last text. A count of 4 with a limit of 6 reads
    // 4/6.
    if (!source.userFormationFill(fill)) return;
    setWidgetText(m_pLbFormatNum, Utils::convertToString(fill.nCount) + "/" + Utils::convertToString(fill.nLimit));
}

bool SiteFormatComponent::checkFormatCanFight()
{
    IFormationSource& formations = formationSource();
    FormationElementVo* pFormation = formations.userFormation();
    IFormationEditorSource::Fill fill;
    // When something needed for the count is missing the answer is false, which sends onUIButton
    // on to the fight instead of the tip board.
    if (!pFormation || !m_pFormatTipsBoard || !formationEditorSource().userFormationFill(fill)) return false;
    const int nCount = fill.nCount;
    const int nLimit = fill.nLimit;
    const std::vector<long long> petIds = formations.ownedPetIds();
    if (petIds.empty()) return false;
    int nOff = 0;
    for (long long llPetId : petIds)
        if (!formations.formationHolds(pFormation, llPetId, kUnitPet)) ++nOff;
    if (nCount >= nLimit || nOff == 0) return false;
    // The check above leaves both numbers at 1 or more. With 4 of 6 places taken and 5 pets off
    // the formation the board is told 2; with a single pet off it is told 1.
    m_pFormatTipsBoard->setFormatCanUpNum(std::min(nOff, nLimit - nCount));
    return true;
}

void SiteFormatComponent::openFormatTipsBoard()
{
    if (m_pFormatTipsBoard) m_pFormatTipsBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void SiteFormatComponent::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_fight") {
        // As the left operand, the check runs even with the tip switched off, so it also refreshes
        // the tip board's number; the flag decides only whether the board opens.
        const bool bTip = checkFormatCanFight() && m_bOpenFormatTips;
        Sound::playClick();
        if (bTip)
            openFormatTipsBoard();
        else
            onBtnFightClick();
    } else if (strName == "btn_pre_page" || strName == "btn_next_page") {
        Sound::playClick();
        if (m_pFormatPetListComp) m_pFormatPetListComp->btnTurnPage(strName == "btn_pre_page" ? -1 : 1);
    }
}

void SiteFormatComponent::onGameGuideOnEnter()
{
    CCNode* pFight = rendererOf(m_pBtnFight);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onEnter_ChallengeUIButton, pFight, nullptr);
    Widget* pRoot = getRootUIWidget();
    Widget* pGuideMax = nullptr;
    ::bindWidgets(pRoot, {{"Image_guide_max", pGuideMax}});
    CCNode* pGuideMaxRenderer = nullptr;
    if (pGuideMax) {
        // The picture itself is hidden; its renderer serves as the anchor for the posts below and
        // as a marker that stands for the guided cell.
        pGuideMax->setVisible(false);
        pGuideMaxRenderer = pGuideMax->getVirtualRenderer();
        markGuidePlace(pGuideMaxRenderer);
    }
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onEnter_Image_Guide, pGuideMaxRenderer,
                                 nullptr);
    // On entry both events carry the same marker. onUpdatePositionView posts this second one again
    // with the renderer of Image_Guide_2.
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onEnter_Image_Guide_2, pGuideMaxRenderer,
                                 nullptr);
    Widget* pGuidePos = nullptr;
    ::bindWidgets(pRoot, {{"ImageGuider_pos", pGuidePos}});
    if (pGuidePos) {
        pGuidePos->setVisible(false);
        markGuidePlace(pGuidePos->getVirtualRenderer());
    }
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onEnter_ImageGuider_pos,
                                 pGuidePos ? pGuidePos->getVirtualRenderer() : nullptr, nullptr);

    const char* pszCell = guideCellName(kingJob(), Singleton<GameGuider>::instance()->getGuiderCurrentTaskId());
    // A task that wants no cell stops here, before a special object or a drag source is set, so
    // onExit has nothing of the guide's to take back.
    if (!pszCell) return;
    Widget* pCell = nullptr;
    ::bindWidgets(pRoot, {{pszCell, pCell}});
    if (!pCell) return;
    // Remembered so that onExit and onUpdatePositionView can tell whether the guide still points
    // at this cell or has moved on.
    m_pGuideCell = pCell;
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    pGuider->setSpecialObject(pCell);
    // The guide's drag moves the page's last head, the one head a guide lets be dragged.
    setFingerDragSource([this]() -> CCNode* {
        // The page is looked up at each call, because turning pages changes which head is last. No
        // current page, or one without heads, gives null.
        FormatPetPage* pPage = m_pFormatPetListComp ? m_pFormatPetListComp->getCurPetPage() : nullptr;
        return pPage && !pPage->getHeads().empty() ? pPage->getHeads().back() : nullptr;
    });
    // The place the guide's words call marked shows it while a guide runs.
    if (m_pFormationSelfArea && pGuider->getGuideState()) m_pFormationSelfArea->markGuideCell(pCell);
}

// The lambda reads m_pGuideCell when it is called, not when the marker is linked. That lets
// onGameGuideOnEnter link its markers before it has chosen a cell, and a marker yields null while
// no cell is set.
void SiteFormatComponent::markGuidePlace(CCNode* pMarker)
{
    // The guide's markers stand over the places: what the step asks for lands on the place the guide marks
    // for the king's job and the progress, which none may be.
    GuideMark::standFor(pMarker, [this]() -> CCNode* { return m_pGuideCell; });
}

void SiteFormatComponent::delayTimeGudie()
{
    CCNode* pFight = rendererOf(m_pBtnFight);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_delayTimeGudie_ArenaChallenge, pFight,
                                 nullptr);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_delayTimeGudie_MstChallenge, pFight,
                                 nullptr);
}

void SiteFormatComponent::onBtnFightClick()
{
    IFormationEditorSource& source = formationEditorSource();
    PositionVo* pStage = source.selectedStage();
    // With no stage selected the level counts as 0, so the check below does not hold the player
    // back.
    const int nStageLevel = pStage ? pStage->getLevel() : 0;
    const int nLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
    // A stage of level 30 stops a role of level 29 with a tip and sends no challenge; a role of
    // level 30 passes.
    if (nStageLevel > nLevel) {
        Singleton<TipsManager>::instance()->showNetOptTipWithRegex(0, kLevelTooLowCode, {nStageLevel});
        return;
    }
    Sound::playClick();
    // The stage is named by the stored m_llPositionId, while the level checked above came from the
    // source's selected stage. The battle does not start here but in onChallenge, once a result
    // arrives.
    source.challengeStage(m_llPositionId);
    CCNode* pRenderer = rendererOf(m_pBtnFight);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onBtnFightClick_ChallengeUIButton, pRenderer,
                                 nullptr);
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onBtnFightClick_onChallenge, pRenderer,
                                 nullptr);
}

void SiteFormatComponent::onTouchMoveHandleUnloadFormat()
{
    // touchEndedAt calls this when its other cases are ruled out. Only a targeted pet that stands
    // on the user formation is taken off; for one that does not, no removal is requested.
    if (m_nTargetType != kUnitPet) return;
    IFormationSource& formations = formationSource();
    if (formations.formationHolds(formations.userFormation(), m_llTargetId, kUnitPet))
        handleUnloadFormat(m_llTargetId, kUnitPet);
}

void SiteFormatComponent::handleUnloadFormat(long long llTargetId, int nType)
{
    if (nType == kUnitRole) return;
    formationEditorSource().removeFromUserFormation(llTargetId, nType);
}

bool SiteFormatComponent::touchBeganAt(const CCPoint& point)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // During a guide, tasks 6004 and 6011 refuse the touch here, while 6015 lets it through.
    if (pGuider->getGuideState() && pGuider->getGuiderCurrentTaskId() <= kLastTouchlessGuideTask) return false;
    // Stored before the hit tests, so that even a touch refused below leaves its start behind:
    // touchEndedAt needs it to recognise a drag that began on the pet list.
    m_touchBeganPoint = point;
    if (!FormationEditorShared::isIn(getRootUIWidget(), point)) return false;
    if (FormationEditorShared::isIn(m_pBoxFormationSelf, point)) {
        // In the none state, or under a guide, the own area decides whether the point hits
        // something. In any other state the whole box takes the touch, so a pending selection can
        // be finished there.
        if (m_nFormatState == kSiteStateNone || pGuider->getGuideState())
            return m_pFormationSelfArea && m_pFormationSelfArea->isHitOnAreaBegan(point);
        return true;
    }
    if (FormationEditorShared::isIn(m_pBoxFormationEnemy, point)) return true;
    // The list's page view has the touches that begin on it.
    if (FormationEditorShared::isIn(m_pBoxPetTouch, point)) return false;
    // Elsewhere on the panel a touch matters only while a state is active, since releasing it
    // there can unload the target or reset the state.
    return m_nFormatState != kSiteStateNone;
}

void SiteFormatComponent::touchEndedAt(const CCPoint& point)
{
    if (!FormationEditorShared::isIn(getRootUIWidget(), point)) {
        resetFormatState();
        return;
    }
    // An end on the own grid is handled first, wherever the touch began, so taps and drags from
    // the list share this path.
    if (FormationEditorShared::isIn(m_pBoxFormationSelf, point)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    // Both ends must lie on the enemy grid, which makes it a tap. A drag that merely ends there
    // falls through to the cases below.
    if (FormationEditorShared::isIn(m_pBoxFormationEnemy, point) && FormationEditorShared::isIn(m_pBoxFormationEnemy, m_touchBeganPoint)) {
        // With a unit selected, the tap only cancels the selection; the enemy area gets the hit
        // when the state is none.
        if (m_nFormatState == kSiteStateSelected)
            resetFormatState();
        else if (m_nFormatState == kSiteStateNone && m_pFormationEnemyArea)
            m_pFormationEnemyArea->isHitOnArea(point);
        return;
    }
    // A drag from the list that missed the own grid still goes to the own area, with a point
    // outside its box, so isHitOnArea must cope with such points.
    if (FormationEditorShared::isIn(m_pBoxPetTouch, m_touchBeganPoint)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    onTouchMoveHandleUnloadFormat();
    // handleUnloadFormat refuses the king, so for him the release only resets the state.
    if (m_nTargetType == kUnitRole) resetFormatState();
}
