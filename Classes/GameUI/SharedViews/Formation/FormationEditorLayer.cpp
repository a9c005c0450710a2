/*
 * Keeps the unit the player is holding and passes list events and touches on to the player's grid.
 * selectListHead and handleSelectPetStateFromFormat fill the hold (state, id, type and king id),
 * and resetFormatState clears it. Events from the hero list drive the grid directly, while touches
 * on the layer are turned into points that derived editors judge at begin and end. The grid and
 * the list may be absent, so the code checks them before use.
 */
#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"

#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/ButtonLive.h"

#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/HeadIconData.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FormationEditorLayer::FormationEditorLayer() : m_touchBeganPoint(CCPointZero) {}

FormationEditorLayer::~FormationEditorLayer()
{
    CC_SAFE_RELEASE(m_pFormationSelfArea);
    // Something else may still hold the list after this release, so its pointer back to the editor
    // is cleared first.
    if (m_pFormatPetListComp) m_pFormatPetListComp->setEditor(nullptr);
    CC_SAFE_RELEASE(m_pFormatPetListComp);
    CC_SAFE_RELEASE(m_pSkillTipBoard);
    CC_SAFE_RELEASE(m_pHeadListCache);
    CC_SAFE_RELEASE(m_pFightCapacity);
}

void FormationEditorLayer::setUpPetList(FormatPetListComp* pList, FormatHeadListHelperMgr* pCache, Widget* pBox,
                                        Widget* pPrevious, Widget* pNext)
{
    // Both objects come with the reference their creation gave them. It is kept without another
    // retain and given up in the destructor, so the caller must not release them.
    m_pFormatPetListComp = pList;
    pList->setEditor(this);
    pList->setBoxLayout(pBox);
    pList->init();
    pList->setBtnsCtrl(pPrevious, pNext);
    m_pHeadListCache = pCache;
    pCache->init();
    pList->setFormatHeadListCache(pCache);
}

void FormationEditorLayer::greyKingPagers()
{
    // The king stands show every king at once: the king pagers have no other page to turn to.
    Widget* pRoot = getRootUIWidget();
    for (const char* pszName : {"btn_pre_page_mstking", "btn_next_page_mstking"})
        setButtonLive(findWidget<Widget>(pRoot, pszName), false);
}

void FormationEditorLayer::setTouchEnable(bool bEnable)
{
    // Two methods one letter apart: the first is the widget layer's switch, the second the one for
    // the layer's own touches. The page view is switched separately and may not exist yet.
    CCWidgetLayer::setTouchEnable(bEnable);
    setTouchEnabled(bEnable);
    if (m_pFormatPetListComp && m_pFormatPetListComp->getPageView())
        m_pFormatPetListComp->getPageView()->setTouchEnabled(bEnable);
}

void FormationEditorLayer::updatePetList()
{
    if (!m_pFormatPetListComp) return;
    if (m_pHeadListCache && !m_pHeadListCache->checkHeadListEmpty()) m_pHeadListCache->updatePetHeadList();
    // This is a copy, so orderPetIds can rearrange it in place without disturbing the roster.
    std::vector<long long> petIds = formationSource().ownedPetIds();
    orderPetIds(petIds);
    m_pFormatPetListComp->setPetIdList(petIds);
}

// Expects a non-null head; both callers check it. The fields are set before the list and the grid
// are told, so whatever they ask the editor about the held unit is already the new one.
void FormationEditorLayer::selectListHead(TeamHeadsVo* pHead)
{
    enemyAreaStopAttackAction();
    m_nFormatState = kSiteStateSelected;
    m_llTargetId = pHead->getId();
    m_nTargetType = pHead->getIsRole() ? kUnitRole : kUnitPet;
    // For the role, the head's collect count is taken as the king id. A hero gets 0, which also
    // wipes the king id of an earlier hold.
    m_nMstKingId = pHead->getIsRole() ? pHead->getCollectCount() : 0;
    if (m_pFormatPetListComp) m_pFormatPetListComp->updateSelectState();
    if (m_pFormationSelfArea) m_pFormationSelfArea->playTipsArrowAnimation();
}

void FormationEditorLayer::onSelectPageGrid(CCObject*, CCObject* pRecord)
{
    // A tap on a head of the list places it as a drop on the first free cell would. A head already in the
    // formation, or one with no free cell left, stays selected with the cells lit: the next cell tapped
    // takes it. During a guide only the drag the guide shows places a unit.
    TeamHeadsVo* pHead = dynamic_cast<TeamHeadsVo*>(pRecord);
    // The cast gives null for a missing record or one of another type, and such a tap leaves the
    // current hold alone.
    if (!pHead) return;
    selectListHead(pHead);
    if (!m_pFormationSelfArea || Singleton<GameGuider>::instance()->getGuideState()) return;
    m_pFormationSelfArea->dropSelectedOnFirstFreeCell();
}

void FormationEditorLayer::onDragPageGridBegan(CCObject*, CCObject* pRecord, CCPoint& point)
{
    TeamHeadsVo* pHead = dynamic_cast<TeamHeadsVo*>(pRecord);
    if (!pHead) return;
    CCLog("Drag PET Began");
    selectListHead(pHead);
    if (!m_pFormationSelfArea) return;
    // Uses the id and type selectListHead has just stored, so the two calls cannot be swapped. The
    // dragged head then follows onDragPageGrid until onDragEndPageGrid drops it.
    m_pFormationSelfArea->setHeadDetail(m_llTargetId, m_nTargetType);
    m_pFormationSelfArea->showHeadDragging(true, point);
}

void FormationEditorLayer::onDragPageGrid(CCObject*, CCObject*, CCPoint& point)
{
    CCLog("Drag PET");
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnAreaMoved(point);
}

void FormationEditorLayer::onDragEndPageGrid(CCObject*, CCObject*, CCPoint& point)
{
    CCLog("Drag PET End");
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
}

void FormationEditorLayer::handleSelectPetStateFromFormat(long long llTargetId, int nType)
{
    // An empty cell does not clear the hold: a unit already held stays held.
    if (llTargetId == 0) return;
    enemyAreaStopAttackAction();
    m_nFormatState = kSiteStateSelected;
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    // Found through a virtual call, so an editor that has kings can supply the id; the base gives
    // 0.
    m_nMstKingId = heldKingId(llTargetId, nType);
    if (m_pFormationSelfArea) m_pFormationSelfArea->playTipsArrowAnimation();
    if (m_pFormatPetListComp) m_pFormatPetListComp->updateSelectState();
}

void FormationEditorLayer::unSelectPetList(long long llTargetId, int nType)
{
    if (m_pFormatPetListComp) m_pFormatPetListComp->unSelectPet(llTargetId, nType);
}

void FormationEditorLayer::resetFormatState()
{
    // Must run before the fields are cleared, as the list needs the held unit's id: with 42 held
    // it is told 42, afterwards it would be told 0.
    unSelectPetList(m_llTargetId, m_nTargetType);
    m_nFormatState = kSiteStateNone;
    m_llTargetId = 0;
    m_nTargetType = 0;
    m_nMstKingId = 0;
    m_touchBeganPoint = CCPointZero;
    // The hold is cleared even without a grid; only the drawing is skipped.
    if (!m_pFormationSelfArea) return;
    m_pFormationSelfArea->stopTipsAnimation();
    m_pFormationSelfArea->redraw();
}

bool FormationEditorLayer::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    // The hit test is passed as a callable, not as a result, so beginPress has control over
    // running it.
    return beginPress([this, pTouch] { return touchBeganAt(pTouch->getLocation()); });
}

void FormationEditorLayer::ccTouchCancelled(CCTouch*, CCEvent*)
{
    // A cancelled touch does not go through touchEndedAt, so no drop is judged at its last point.
    cancelPress();
}

void FormationEditorLayer::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    touchMovedAt(pTouch->getLocation());
}

void FormationEditorLayer::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    touchEndedAt(pTouch->getLocation());
}

void FormationEditorLayer::touchMovedAt(const CCPoint& point)
{
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnAreaMoved(point);
}
