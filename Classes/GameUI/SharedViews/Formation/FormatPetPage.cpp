/*
 * Lays out one row of heads for a set of team records and turns touch points into calls on the
 * delegate. The row node holds the heads as children, while m_heads keeps plain pointers to them
 * in record order for hit tests and for finding a unit. m_pSelectHead names the head selected
 * last, and its light is changed as the player touches heads or as the list passes in the editor's
 * held unit. The head cache has to be set before setPetList if heads are to be reused.
 */
#include "GameUI/SharedViews/Formation/FormatPetPage.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameGuider/GameGuider.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FormatPetPage::FormatPetPage() : m_pSelectHead(nullptr), m_pHeadCache(nullptr) {}

bool FormatPetPage::init()
{
    CCNode::init();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAlignMode(kNodeAlignBottom);
    pRow->setAnchorPoint(ccp(0, 0));
    addChild(pRow);
    // The base class holds the row as a general node, and setPetList casts it back to CCAlignNode,
    // so nothing else may be stored here.
    m_pGridNode = pRow;
    return true;
}

FormatPetHead* FormatPetPage::createFormateHead()
{
    // The cache makes the heads of the list's class.
    FormatPetHead* pHead = m_pHeadCache ? m_pHeadCache->createHead() : FormatPetHead::create();
    m_pGridNode->addChild(pHead);
    return pHead;
}

void FormatPetPage::clearPetList()
{
    // Passing false leaves a head's actions and scheduled callbacks in place, as a cached head may
    // be shown again on another page.
    for (FormatPetHead* pHead : m_heads) pHead->removeFromParentAndCleanup(false);
    m_heads.clear();
    m_pSelectHead = nullptr;
}

void FormatPetPage::setPetList(const std::vector<TeamHeadsVo*>& records)
{
    clearPetList();
    for (TeamHeadsVo* pRecord : records) {
        const long long llId = pRecord->getId();
        const int nType = pRecord->getIsRole() ? kUnitRole : kUnitPet;
        FormatPetHead* pHead = m_pHeadCache ? m_pHeadCache->getFormatPetHead(llId, nType) : nullptr;
        if (pHead) {
            // Leaving the old parent drops that parent's reference, so the head is held until the
            // new row has taken it. A cached head keeps its own record and drawing; the record
            // passed in only names the unit.
            pHead->retain();
            pHead->removeFromParentAndCleanup(false);
            m_pGridNode->addChild(pHead);
            pHead->release();
        } else {
            pHead = createFormateHead();
            pHead->setPetData(pRecord);
            pHead->updatePetDetail();
        }
        if (m_pHeadCache) m_pHeadCache->addFormatPetHead(llId, nType, pHead);
        m_heads.push_back(pHead);
    }
    static_cast<CCAlignNode*>(m_pGridNode)->alignItemsHorizontallyWithPadding(0, true);
}

// Heads are tried in record order and the first one hit wins.
FormatPetHead* FormatPetPage::headHit(const CCPoint& point) const
{
    for (FormatPetHead* pHead : m_heads)
        if (pHead->isHitOnHead(point)) return pHead;
    return nullptr;
}

void FormatPetPage::selectHead(FormatPetHead* pHead)
{
    // Tapping the selected head again skips this step and leaves it lit.
    if (m_pSelectHead && m_pSelectHead != pHead) m_pSelectHead->setSelect(false);
    m_pSelectHead = pHead;
    pHead->setSelect(true);
}

bool FormatPetPage::isOnHitPetHeadClick(const CCPoint& point)
{
    FormatPetHead* pHead = headHit(point);
    if (!pHead) return false;
    selectHead(pHead);
    // The delegate is told last, so that any change it makes to the selection in answer is the one
    // that stays.
    if (m_pDelegate) m_pDelegate->onSelectPageGrid(pHead, pHead->getPetData());
    return true;
}

// A hold reports the head without moving the selection.
bool FormatPetPage::isOnHitPetHeadHold(const CCPoint& point)
{
    FormatPetHead* pHead = headHit(point);
    if (!pHead) return false;
    if (m_pDelegate) m_pDelegate->onHoldPageGrid(pHead, pHead->getPetData());
    return true;
}

void FormatPetPage::isOnHitPetHeadDragBegan(const CCPoint& point, CCPoint& point2)
{
    FormatPetHead* pHead = nullptr;
    // A guide lets only the page's last head be dragged.
    if (Singleton<GameGuider>::instance()->getGuideState()) {
        if (!m_heads.empty() && m_heads.back()->isHitOnHead(point)) pHead = m_heads.back();
    } else {
        pHead = headHit(point);
    }
    if (!pHead) return;
    selectHead(pHead);
    if (m_pDelegate) m_pDelegate->onDragPageGridBegan(pHead, pHead->getPetData(), point2);
}

void FormatPetPage::isOnHitPetHeadDrag(const CCPoint& point, CCPoint& point2)
{
    // The list passes the point where the drag began, not the finger's current place, so the same
    // head is found throughout the drag. The current place travels in point2.
    FormatPetHead* pHead = headHit(point);
    if (!pHead) return;
    selectHead(pHead);
    if (m_pDelegate) m_pDelegate->onDragPageGrid(pHead, pHead->getPetData(), point2);
}

void FormatPetPage::isOnHitPetHeadDragEnd(const CCPoint&, CCPoint& point2)
{
    // The end is reported without a head or record, even when the drag began on none, so the
    // delegate has to work from the unit it holds and the end point.
    if (m_pDelegate) m_pDelegate->onDragEndPageGrid(nullptr, nullptr, point2);
}

FormatPetHead* FormatPetPage::headOfUnit(long long llTargetId, int nType) const
{
    for (FormatPetHead* pHead : m_heads) {
        TeamHeadsVo* pRecord = pHead->getPetData();
        if (!pRecord) continue;
        // The king is matched by the role flag alone and its id is ignored, whereas a hero needs
        // the same id. Heads without a record are passed over.
        if (nType == kUnitRole && pRecord->getIsRole()) return pHead;
        if (nType == kUnitPet && !pRecord->getIsRole() && pRecord->getId() == llTargetId) return pHead;
    }
    return nullptr;
}

void FormatPetPage::updateSelectPet(long long llTargetId, int nType, int)
{
    if (m_pSelectHead) m_pSelectHead->setSelect(false);
    if (llTargetId == 0) {
        m_pSelectHead = nullptr;
        return;
    }
    // A unit that stands on another page lights nothing here, and the head selected before stays
    // dark.
    if (FormatPetHead* pHead = headOfUnit(llTargetId, nType)) selectHead(pHead);
}

void FormatPetPage::unSelectPet(long long llTargetId, int nType)
{
    if (llTargetId == 0) {
        m_pSelectHead = nullptr;
        return;
    }
    if (FormatPetHead* pHead = headOfUnit(llTargetId, nType)) m_pSelectHead = pHead;
    if (m_pSelectHead) m_pSelectHead->setSelect(false);
}

// Only the lights go off; m_pSelectHead is kept, and a later updateSelectPet lights the right head
// again.
void FormatPetPage::unSelectAllPet()
{
    for (FormatPetHead* pHead : m_heads) pHead->setSelect(false);
}
