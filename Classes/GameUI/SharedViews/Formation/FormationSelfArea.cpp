/*
 * Draws the player's own formation grid and turns touches on its cells into requests to place or
 * move units. A press enters through isHitOnAreaBegan, which raises the drag head, and the point
 * where the unit is put down goes through isHitOnArea. Both end in onClickFormat, which either
 * hands the cell's unit to the editor as the selection or drops the held selection on the cell.
 * The editor owns that selection, so clicks do nothing until setSiteFormat has run. The cells are
 * built by initPositionArea and filled by setFormationId; a placement sends a request and leaves
 * the drawing to a later call of setFormationId.
 */
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"

#include <optional>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "CoreData/DataStore.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FormationGridParts;

namespace {

const float kMarkSize = 86;
const float kTipFadeSeconds = 1.0f;
const char* const kGuideMarkFrame = "guide_frame.png";
const float kGuideMarkFadeSeconds = 0.5f;
const int kDragHeadZ = 10;
// How long the forbid mark stays on a cell that refused a drop.
const float kRefusedMarkSeconds = 1.0f;
// The tip of a drop the cell cannot take.
const char* const kRefusedDropTip = "2_formationCellRefused";

// Gives null when the frame yields no sprite, which is why the users of the marks test them before
// each use. The mark starts hidden and hangs on the cell's background, one step above the head
// box, so that the unit's head does not cover it.
CCScale9Sprite* addCellMark(ImageView* pCell, Widget* pHeadBox, const char* pszFrame)
{
    CCScale9Sprite* pMark = ComponentFactory::createImage(pszFrame, kMarkSize, kMarkSize);
    if (!pMark) return nullptr;
    pMark->setAnchorPoint(ccp(0.5f, 0.5f));
    pMark->setVisible(false);
    pCell->addNode(pMark, zAboveBox(pHeadBox, 1));
    return pMark;
}

void fillOwnHead(HeadIconData* pData, long long llTargetId, int nType)
{
    formationSource().fillUnitHead(pData, llTargetId, static_cast<UnitType>(nType));
}

}  // namespace

FormationSelfComp::FormationSelfComp()
    : m_nFormationId(0), m_pHeadComp(nullptr), m_pHeadBox(nullptr), m_pLight(nullptr), m_pForbid(nullptr)
{
}

FormationSelfComp* FormationSelfComp::create(ImageView* pBackground, int nSite)
{
    return createCell<FormationSelfComp>(pBackground, nSite);
}

// Reads m_pImgPositionBg and m_nSite, so both must be set before it runs. The head box is looked
// up first because the marks take their z order from it and the head is placed in it. One head is
// made per cell and refilled by setPositionDetail on later draws.
bool FormationSelfComp::init()
{
    m_pHeadBox = findHeadBox(m_pImgPositionBg, "box_head_self_", m_nSite);
    m_pLight = addCellMark(m_pImgPositionBg, m_pHeadBox, "bg_light_yellow.png");
    m_pForbid = addCellMark(m_pImgPositionBg, m_pHeadBox, "grid_forbid.png");
    m_pHeadComp = HeadCompFormat::create();
    placeHead(m_pHeadComp, m_pHeadBox);
    return true;
}

void FormationSelfComp::loadBackground(const char* pszFrame)
{
    m_strBackground = pszFrame;
    loadCellFrame(m_pImgPositionBg, pszFrame);
}

void FormationSelfComp::setPositionDetail(long long llTargetId, int nType)
{
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    // Hidden before the early return below, so that a cell whose unit has left does not keep
    // showing the old head.
    m_pHeadComp->setVisible(false);
    loadBackground(nType == kUnitRole ? kKingCellFrame : kCellFrame);
    // A unit on the grid is picked up by a press on its cell, and put down where the finger comes up: a
    // tap puts it back on its own site, which the server is asked to do. While the guide leads, the editor
    // takes only the touches the guide points at: no cell is a control of its own then.
    markAsControl(m_pImgPositionBg, llTargetId != 0 && !Singleton<GameGuider>::instance()->getGuideState());
    if (llTargetId == 0) return;
    HeadIconData* pData = HeadIconData::create();
    fillHeadData(pData);
    // The head is shown again after it has been filled, which also brings back one that
    // hideDragPet had hidden for a drag.
    m_pHeadComp->setHeadDetail(pData);
    m_pHeadComp->setVisible(true);
}

// The king's head needs one more step than a hero's: its genre is looked up by the king id of the
// player's role. When the source knows no genre for that id, the data stays as fillOwnHead left
// it.
void FormationSelfComp::fillHeadData(HeadIconData* pData)
{
    fillOwnHead(pData, m_llTargetId, m_nTargetType);
    if (m_nTargetType != kUnitRole) return;
    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    if (std::optional<int> genre = formationSource().kingGenre(nKingId)) pData->setGenre(*genre);
}

bool FormationSelfComp::isHitOnPosition(const CCPoint& worldPoint)
{
    return Utils::isHitUIWidgetTarget(m_pImgPositionBg, worldPoint);
}

bool FormationSelfComp::isFormationFull() const
{
    return formationSource().userFormationFull();
}

// Moving a placed unit adds none to the formation, so the full check is passed over for it. For a
// new hero and a full formation, a cell holding hero 1001 gives true, while an empty cell and the
// king's cell give false. With room left, the empty cell gives true as well and the occupied
// king's cell still gives false.
bool FormationSelfComp::checkCanUnload(bool bSelectedIsKing, bool bSelectedIsPlaced)
{
    if (bSelectedIsKing || bSelectedIsPlaced) return true;
    // A full formation takes a new unit only in place of a hero.
    if (isFormationFull()) return m_nTargetType == kUnitPet && m_llTargetId > 0;
    // The king's cell never takes a new unit; a site never filled reads as type 0 with no id.
    return m_nTargetType != kUnitRole || m_llTargetId < 1;
}

// Shows one of the two marks according to checkCanUnload. The light blinks in a cycle of two
// seconds, one fading in and one fading out, until stopTipsAction or showRefused ends it.
void FormationSelfComp::playTipsAction(bool bSelectedIsKing, bool bSelectedIsPlaced)
{
    const bool bCan = checkCanUnload(bSelectedIsKing, bSelectedIsPlaced);
    if (m_pForbid) m_pForbid->setVisible(!bCan);
    if (!m_pLight) return;
    // Ends the blink of an earlier call; two endless fades on one sprite would both write its
    // opacity.
    m_pLight->stopAllActions();
    m_pLight->setVisible(bCan);
    if (!bCan) return;
    m_pLight->runAction(CCRepeatForever::create(
        CCSequence::create(CCFadeIn::create(kTipFadeSeconds), CCFadeOut::create(kTipFadeSeconds), nullptr)));
}

void FormationSelfComp::showRefused()
{
    if (m_pLight) {
        m_pLight->stopAllActions();
        m_pLight->setVisible(false);
    }
    if (!m_pForbid) return;
    // Drops the pending hide of an earlier refusal, so each refusal gets its full time: with a
    // second one 0.6 seconds after the first, the mark goes at 1.6 seconds and not at 1.0.
    m_pForbid->stopAllActions();
    m_pForbid->setVisible(true);
    m_pForbid->runAction(
        CCSequence::create(CCDelayTime::create(kRefusedMarkSeconds), CCHide::create(), nullptr));
}

// The mark is made at the first request to show it, so cells the guide never points at carry no
// extra sprite. Marking a cell that is already marked starts its blink afresh.
void FormationSelfComp::setGuideMarked(bool bMarked)
{
    if (!m_pGuideMark && bMarked) m_pGuideMark = addCellMark(m_pImgPositionBg, m_pHeadBox, kGuideMarkFrame);
    if (!m_pGuideMark) return;
    m_pGuideMark->stopAllActions();
    m_pGuideMark->setVisible(bMarked);
    if (!bMarked) return;
    // The stopped blink may have left the sprite half faded. Each cycle then starts from full
    // opacity, sinks to 96 in half a second and climbs back to 255 in another half.
    m_pGuideMark->setOpacity(255);
    m_pGuideMark->runAction(CCRepeatForever::create(CCSequence::create(
        CCFadeTo::create(kGuideMarkFadeSeconds, 96), CCFadeTo::create(kGuideMarkFadeSeconds, 255), nullptr)));
}

bool FormationSelfComp::isGuideMarked() const
{
    return m_pGuideMark && m_pGuideMark->isVisible();
}

void FormationSelfComp::stopTipsAction()
{
    if (m_pLight) {
        m_pLight->stopAllActions();
        m_pLight->setVisible(false);
    }
    if (m_pForbid) {
        m_pForbid->stopAllActions();
        m_pForbid->setVisible(false);
    }
}

void FormationSelfComp::showHeadComp(bool bShow)
{
    m_pHeadComp->setVisible(bShow);
}

FormationSelfArea::FormationSelfArea()
    : m_pCells(CCArray::create()), m_pTargetWidget(nullptr), m_pSiteFormat(nullptr), m_pDragHead(nullptr)
{
    // CCArray::create returns an autoreleased array, so this reference keeps it alive until the
    // destructor gives it back.
    m_pCells->retain();
}

FormationSelfArea::~FormationSelfArea()
{
    // An open question must not answer to a grid that is gone.
    if (AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance())
        if (pAlert->getDelegate() == this) pAlert->setDelegate(nullptr);
    // A running light would keep its cell alive in the action manager.
    stopTipsAnimation();
    // Comes last because stopTipsAnimation still walks the array, and the release may free the
    // cells with it.
    m_pCells->release();
}

FormationSelfArea* FormationSelfArea::create(Widget* pGrid)
{
    return createArea<FormationSelfArea>(pGrid);
}

// Emptying the array first keeps a second call from listing a site twice. A site without a
// background in the layout yields no cell and is left out, so the array can be shorter than
// kSites.
void FormationSelfArea::initPositionArea()
{
    m_pCells->removeAllObjects();
    for (int nSite : kSites) {
        if (FormationSelfComp* pCell = makeCell(findCell(m_pTargetWidget, "img_pos_", nSite), nSite))
            m_pCells->addObject(pCell);
    }
    initHeadCompFormatDragging();
}

FormationSelfComp* FormationSelfArea::makeCell(ImageView* pBackground, int nSite)
{
    return FormationSelfComp::create(pBackground, nSite);
}

DataEntry* FormationSelfArea::shownSites(int nFormationId)
{
    return formationSource().formationSites(nFormationId);
}

FormationElementVo* FormationSelfArea::editedFormation() const
{
    return formationSource().userFormation();
}

void FormationSelfArea::initHeadCompFormatDragging()
{
    m_pDragHead = HeadCompFormat::create();
    m_pDragHead->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pDragHead->setVisible(false);
    // The head is a child of the grid widget, so its position is in the grid's own space and
    // showHeadDragging has to convert the finger's point.
    if (m_pTargetWidget) m_pTargetWidget->addNode(m_pDragHead, kDragHeadZ);
}

// Each cell reads two keys of the entry: a cell of site 2 takes its unit id from "2" and its type
// from "targetType2". Without an entry the method returns at once, leaving the cells and the drag
// head as they were.
void FormationSelfArea::setFormationId(int nFormationId)
{
    DataEntry* pSites = shownSites(nFormationId);
    if (!pSites) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        const std::string strSite = Utils::convertToString(pCell->getSite());
        pCell->setFormationId(nFormationId);
        // A site the entry lacks is empty: no unit, no type.
        pCell->setPositionDetail(pSites->valueForKeyRF(strSite).longlongValue(0),
                                 pSites->valueForKeyRF("targetType" + strSite).intValue(-1));
    }
    if (m_pDragHead) m_pDragHead->setVisible(false);
}

void FormationSelfArea::redraw()
{
    setFormationId(formationSource().userFormationId());
}

// For an unscaled grid whose origin lies at (100, 50) in the world, a finger at (130, 90) puts the
// head at (30, 40). The point is not used when hiding.
void FormationSelfArea::showHeadDragging(bool bShow, const CCPoint& worldPoint)
{
    if (!m_pDragHead) return;
    m_pDragHead->setVisible(bShow);
    if (bShow && m_pTargetWidget) m_pDragHead->setPosition(m_pTargetWidget->convertToNodeSpace(worldPoint));
}

bool FormationSelfArea::isHitOnAreaBegan(const CCPoint& worldPoint)
{
    if (!m_pTargetWidget || !Utils::isHitUIWidgetTarget(m_pTargetWidget, worldPoint)) return false;
    const bool bGuide = Singleton<GameGuider>::instance()->getGuideState();
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        // An empty cell has nothing to pick up, so the press is passed over. While the guide
        // leads, it goes on to onClickFormat, though no drag head is raised for it.
        if (pCell->getTargetId() == 0 && !bGuide) continue;
        if (!pCell->isHitOnPosition(worldPoint)) continue;
        if (pCell->getTargetId() != 0) {
            // Has to come before showHeadDragging, since setHeadDetail does nothing once the drag
            // head is visible.
            setHeadDetail(pCell->getTargetId(), pCell->getTargetType());
            showHeadDragging(true, worldPoint);
        }
        onClickFormat(pCell);
        return true;
    }
    return false;
}

// Follows the finger only while the head is up, so a move that no pick-up preceded does not bring
// it onto the screen.
void FormationSelfArea::isHitOnAreaMoved(const CCPoint& worldPoint)
{
    if (m_pDragHead && m_pDragHead->isVisible()) showHeadDragging(true, worldPoint);
}

// A visible drag head means a drag is under way, and its unit must not change halfway. The unit's
// head on its own cell is hidden at the same time, so that the unit is not seen twice; the next
// setFormationId that finds an entry shows it again.
void FormationSelfArea::setHeadDetail(long long llTargetId, int nType)
{
    if (!m_pDragHead || m_pDragHead->isVisible()) return;
    HeadIconData* pData = HeadIconData::create();
    fillOwnHead(pData, llTargetId, nType);
    m_pDragHead->setHeadDetail(pData);
    hideDragPet(llTargetId, nType);
}

// Id and type must both match for a cell to count as the unit's own. Empty cells are skipped
// first, so an id of 0 matches none of them. The search ends at the first match.
void FormationSelfArea::hideDragPet(long long llTargetId, int nType)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        if (pCell->getTargetId() == 0 || pCell->getTargetId() != llTargetId || pCell->getTargetType() != nType)
            continue;
        pCell->showHeadComp(false);
        return;
    }
}

// A point that no accepted cell takes cancels the selection, and a guide that points elsewhere has
// the same effect. The result is true when a cell took the click, even if the drop was then
// refused.
bool FormationSelfArea::isHitOnArea(const CCPoint& worldPoint)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // During a guide only the cell the guide points at counts; with nothing pointed at, none does.
    CCNode* pSpecial = pGuider->getGuideState() ? dynamic_cast<CCNode*>(pGuider->getSpecialObject()) : nullptr;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        if (!pCell->isHitOnPosition(worldPoint)) continue;
        if (pGuider->getGuideState() && !(pSpecial && Utils::isHitUIWidgetTarget(pSpecial, worldPoint))) continue;
        onClickFormat(pCell);
        return true;
    }
    onClickCancle();
    return false;
}

void FormationSelfArea::onClickCancle()
{
    // Puts back the head that a drag had hidden, since the formation itself has not changed. This
    // part works without an editor too.
    redraw();
    if (m_pSiteFormat) m_pSiteFormat->resetFormatState();
}

// Needs m_pSiteFormat to be set; the callers check it beforehand. The unit is read from the editor
// at this moment, so after a question it is the one held when the answer comes.
void FormationSelfArea::sendSelectedTo(int nSite, bool bFlag)
{
    formationSource().placeOnUserFormation(nSite, m_pSiteFormat->getTargetId(), m_pSiteFormat->getTargetType(), bFlag);
    m_pSiteFormat->setLastUpdatePos(nSite);
}

void FormationSelfArea::onClickFormat(FormationSelfComp* pCell)
{
    if (!m_pSiteFormat || !pCell) return;
    if (m_pSiteFormat->getFormatState() == FormationEditorLayer::kSiteStateNone) {
        m_pSiteFormat->handleSelectPetStateFromFormat(pCell->getTargetId(), pCell->getTargetType());
        return;
    }
    dropSelectedOn(pCell);
}

// The cases are tried in order and the first that fits decides. A placed unit is sent without a
// question, even to an occupied site. A new unit dropped on the king cancels; one the cell cannot
// take is refused; one for a taken site waits for the alert; any other is sent at once.
void FormationSelfArea::dropSelectedOn(FormationSelfComp* pCell)
{
    // Id and type are copied here so that unSelectPetList names the unit that was dropped,
    // whatever the branches between do to the editor's selection.
    const long long llSelectedId = m_pSiteFormat->getTargetId();
    const int nSelectedType = m_pSiteFormat->getTargetType();
    IFormationSource& source = formationSource();
    FormationElementVo* pFormation = source.userFormation();
    const bool bPlaced = source.formationHolds(pFormation, llSelectedId, nSelectedType);
    if (bPlaced) {
        sendSelectedTo(pCell->getSite(), false);
    } else if (pCell->getTargetType() == kUnitRole && pCell->getTargetId() != 0) {
        onClickCancle();
    } else if (!pCell->checkCanUnload(nSelectedType == kUnitRole, bPlaced)) {
        // The cell the drag marks as forbidden (a full formation's empty site): nothing is sent.
        refuseDrop(pCell);
        return;
    } else if (source.formationSiteTaken(pFormation, pCell->getSite())) {
        // Nothing is sent yet: onAlert does that once the player has answered.
        onTriggerAlert(pCell->getSite());
    } else {
        sendSelectedTo(pCell->getSite(), false);
    }
    m_pSiteFormat->unSelectPetList(llSelectedId, nSelectedType);
}

bool FormationSelfArea::dropSelectedOnFirstFreeCell()
{
    if (!m_pSiteFormat) return false;
    FormationElementVo* pFormation = editedFormation();
    if (!pFormation) return false;
    IFormationSource& source = formationSource();
    const long long llSelectedId = m_pSiteFormat->getTargetId();
    const int nSelectedType = m_pSiteFormat->getTargetType();
    if (source.formationHolds(pFormation, llSelectedId, nSelectedType)) return false;
    FormationSelfComp* pFree = nullptr;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        // Keeps the lowest site whatever the order of the array: with free cells 5, 2 and 4, cell
        // 5 is taken first, 2 replaces it and 4 is skipped.
        if (pFree && pFree->getSite() < pCell->getSite()) continue;
        if (source.formationSiteTaken(pFormation, pCell->getSite())) continue;
        // For a hero and a full formation the empty cells fail here, so the search ends with no
        // cell and the method returns false.
        if (!pCell->checkCanUnload(nSelectedType == kUnitRole, false)) continue;
        pFree = pCell;
    }
    if (!pFree) return false;
    dropSelectedOn(pFree);
    return true;
}

void FormationSelfArea::refuseDrop(FormationSelfComp* pCell)
{
    CCLog("FormationSelfArea: site %d cannot take unit %lld of type %d, nothing is sent", pCell->getSite(),
          m_pSiteFormat->getTargetId(), m_pSiteFormat->getTargetType());
    // The selection goes and the grid is drawn again from the formation, which has not changed.
    m_pSiteFormat->resetFormatState();
    // Raised after the reset, because a stopTipsAction run during it would hide the mark again.
    pCell->showRefused();
    Singleton<TipsManager>::instance()->showTipsByContentAndColor(
        Singleton<LocalString>::instance()->getStringByKey(kRefusedDropTip), gRedColor);
}

void FormationSelfArea::onTriggerAlert(int nSite)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("0_AlertCancel"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("0_AlertConfirm"));
    pAlert->setContentText(pTexts->getStringByKey("2_petEquipSwitchContent"));
    pAlert->setDelegate(this);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    // The tag carries the site through the question; onAlert reads it back as the target of the
    // placement.
    pAlert->setTag(nSite);
}

// Both answers place the unit: the button decides only the flag passed on, true for confirm and
// false for cancel. The delegate is cleared first, so the board keeps no pointer to this grid
// after the answer.
void FormationSelfArea::onAlert(AlertBoard* pBoard, bool bOk)
{
    pBoard->setDelegate(nullptr);
    if (!m_pSiteFormat) return;
    sendSelectedTo(pBoard->getTag(), bOk);
}

// Whether the selection is the king or already placed is the same for the whole grid, so it is
// worked out once and each cell adds its own state. Without an editor or a formation the marks
// stay as they are.
void FormationSelfArea::playTipsArrowAnimation()
{
    if (!m_pSiteFormat) return;
    FormationElementVo* pFormation = editedFormation();
    if (!pFormation) return;
    const bool bKing = m_pSiteFormat->getTargetType() == kUnitRole;
    const bool bPlaced =
        formationSource().formationHolds(pFormation, m_pSiteFormat->getTargetId(), m_pSiteFormat->getTargetType());
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject) static_cast<FormationSelfComp*>(pObject)->playTipsAction(bKing, bPlaced);
}

void FormationSelfArea::stopTipsAnimation()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject) static_cast<FormationSelfComp*>(pObject)->stopTipsAction();
}

// Each cell is told yes or no, so moving the mark needs no separate call to clear the old one.
void FormationSelfArea::markGuideCell(Widget* pBackground)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
        pCell->setGuideMarked(pBackground && pCell->getImgPositionBg() == pBackground);
    }
}
