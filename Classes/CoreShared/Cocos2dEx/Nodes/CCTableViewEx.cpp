/*
 * Shows rows from a data source in a scroll view and keeps cells just for the rows in sight.
 * reloadData measures the rows into running positions, sizes the container and sets the offset.
 * The table is its own scroll delegate, so each offset change reaches scrollViewDidScroll, which
 * drops cells that left the view and asks for the missing ones. m_pCellsUsed holds the shown cells
 * sorted by index, m_indices mirrors their indices, and m_pCellsFreed keeps dropped cells for
 * dequeueCell. A touch that ends without becoming a drag is reported as a touch on its row.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"

#include "CCPointExtension.h"
#include "CCTouch.h"

NS_CC_EXT_BEGIN

namespace {

unsigned long s_nUnheardRowTouches = 0;

}  // namespace

unsigned long unheardRowTouches()
{
    return s_nUnheardRowTouches;
}

// The default handler counts touches on rows whose delegate does not override it;
// unheardRowTouches reads the total.
void CCTableViewDelegateEx::tableCellTouched(CCTableViewEx* table, CCTableViewCell* cell)
{
    CC_UNUSED_PARAM(table);
    CC_UNUSED_PARAM(cell);
    ++s_nUnheardRowTouches;
}

CCTableViewEx::CCTableViewEx()
    : m_bRecycling(false),
      m_pTouchedCell(NULL),
      m_eVordering(kCCTableViewFillBottomUp),
      m_pCellsUsed(NULL),
      m_pCellsFreed(NULL),
      m_pDataSource(NULL),
      m_pTableViewDelegate(NULL),
      m_eOldDirection(kCCScrollViewDirectionExNone)
{
}

CCTableViewEx::~CCTableViewEx()
{
    CC_SAFE_RELEASE(m_pCellsUsed);
    CC_SAFE_RELEASE(m_pCellsFreed);
}

CCTableViewEx* CCTableViewEx::create(CCTableViewDataSourceEx* dataSource, CCSize size)
{
    return create(dataSource, size, NULL);
}

CCTableViewEx* CCTableViewEx::create(CCTableViewDataSourceEx* dataSource, CCSize size, CCNode* container)
{
    return createMeasured<CCTableViewEx>(dataSource, size, container);
}

bool CCTableViewEx::initWithViewSize(CCSize size, CCNode* container)
{
    if (!CCScrollViewEx::initWithViewSize(size, container)) return false;
    if (!m_pCellsUsed) m_pCellsUsed = new CCArrayForObjectSorting();
    if (!m_pCellsFreed) m_pCellsFreed = new CCArrayForObjectSorting();
    m_eVordering = kCCTableViewFillBottomUp;
    // The base class has just set both directions and cleared the delegate, so these two calls
    // must follow it. The cell lists must also exist before the table can hear of scrolling.
    setDirection(kCCScrollViewDirectionExVertical);
    CCScrollViewEx::setDelegate(this);
    return true;
}

unsigned int CCTableViewEx::cellCount()
{
    // Without a data source the table counts as empty, so code that has seen a count above 0 uses
    // m_pDataSource without a test.
    return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
}

void CCTableViewEx::reloadData(bool resetOffset)
{
    // Makes resetContentOffset act even if the direction is the same as at the last reload.
    m_eOldDirection = kCCScrollViewDirectionExNone;
    // Over a copy: moving a cell out of sight takes it out of the used cells.
    CCArray* pShown = CCArray::createWithArray(m_pCellsUsed);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pShown, pObject)
    {
        _moveCellOutOfSight(static_cast<CCTableViewCell*>(pObject));
    }
    m_indices.clear();
    m_pCellsUsed->release();
    m_pCellsUsed = new CCArrayForObjectSorting();

    // The order matters: the content size is read from the last position, and the offset is
    // computed from the content size.
    _updateCellPositions();
    _updateContentSize();
    if (resetOffset) resetContentOffset();
    // Setting the offset again tells this table it scrolled, which fills the cells in sight.
    relocateContainer(false);
}

void CCTableViewEx::resetContentOffset()
{
    // The offset is reset once per direction; scrolling is otherwise left where the user put it.
    if (m_eDirection == m_eOldDirection) return;
    if (m_eDirection == kCCScrollViewDirectionExHorizontal) {
        setContentOffset(CCPointZero);
    } else {
        // The minimum offset shows the top of the content: for 500 in a view of 200 it is -300.
        setContentOffset(ccp(0.0f, minContainerOffset().y));
    }
    m_eOldDirection = m_eDirection;
}

void CCTableViewEx::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    if (m_eVordering == order) return;
    m_eVordering = order;
    if (m_pCellsUsed->count() > 0) reloadData(true);
}

CCTableViewCell* CCTableViewEx::cellAtIndex(unsigned int idx)
{
    // A row that is not shown is answered from the index set, without a search through the cells.
    if (!m_indices.count(idx)) return NULL;
    return dynamic_cast<CCTableViewCell*>(m_pCellsUsed->objectWithObjectID(idx));
}

void CCTableViewEx::updateCellAtIndex(unsigned int idx)
{
    if (idx == CC_INVALID_INDEX) return;
    const unsigned int count = cellCount();
    // The zero test comes first because count is unsigned and count - 1 would wrap round.
    if (count == 0 || idx > count - 1) return;
    CCTableViewCell* pCell = cellAtIndex(idx);
    // The old cell is dropped before a new one is asked for, so the data source can get that same
    // cell back from dequeueCell.
    if (pCell) _moveCellOutOfSight(pCell);
    pCell = m_pDataSource->tableCellAtIndex(this, idx);
    if (!pCell) return;
    // The index must be set before the cell is added, since the sorted list and m_indices both go
    // by it.
    _setIndexForCell(idx, pCell);
    _addCellIfNecessary(pCell);
}

CCNode* CCTableViewEx::dequeueCell()
{
    // Dropped cells are kept for reuse once the data source has asked for one; until then
    // recyclCell does nothing.
    m_bRecycling = true;
    if (m_pCellsFreed->count() == 0) return NULL;
    CCNode* pCell = static_cast<CCNode*>(m_pCellsFreed->objectAtIndex(0));
    // Taking the cell out of the array releases it, so it is retained first and then left to the
    // autorelease pool, which gives the caller time to add it.
    pCell->retain();
    m_pCellsFreed->removeObjectAtIndex(0);
    pCell->autorelease();
    return pCell;
}

void CCTableViewEx::recyclCell(CCNode* cell)
{
    if (m_bRecycling && cell) m_pCellsFreed->addObject(cell);
}

void CCTableViewEx::_moveCellOutOfSight(CCTableViewCell* cell)
{
    // The delegate is told while the cell is still in place. The cell then enters the free list
    // before it leaves the used list and its parent, so that list can keep it alive.
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    recyclCell(cell);
    dropShownCell(cell);
}

void CCTableViewEx::dropShownCell(CCTableViewCell* cell)
{
    // A dropped cell may be freed: the touch must not end on it.
    if (cell == m_pTouchedCell) m_pTouchedCell = NULL;
    // Both the sorted removal and the erase need the cell's index, so they come before reset().
    m_pCellsUsed->removeSortedObject(cell);
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void CCTableViewEx::_updateCellPositions()
{
    const unsigned int count = cellCount();
    // One entry more than there are rows: heights 40, 60 and 50 give 0, 40, 100, 150. Row i lies
    // between entries i and i + 1, and the last entry is the total length.
    m_vCellsPositions.assign(count + 1, 0.0f);
    float position = 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        m_vCellsPositions[i] = position;
        const CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        position += m_eDirection == kCCScrollViewDirectionExHorizontal ? size.width : size.height;
    }
    m_vCellsPositions[count] = position;
}

void CCTableViewEx::_updateContentSize()
{
    CCSize size = CCSizeZero;
    const unsigned int count = cellCount();
    // If the row count has changed since the positions were measured, they no longer fit and the
    // size stays zero.
    if (count > 0 && m_vCellsPositions.size() == count + 1) {
        const float length = m_vCellsPositions[count];
        size = m_eDirection == kCCScrollViewDirectionExHorizontal ? CCSizeMake(length, m_tViewSize.height)
                                                                 : CCSizeMake(m_tViewSize.width, length);
    }
    setContentSize(size);
}

CCPoint CCTableViewEx::_offsetFromIndex(unsigned int index)
{
    const float position = index < m_vCellsPositions.size() ? m_vCellsPositions[index] : 0.0f;
    CCPoint offset = m_eDirection == kCCScrollViewDirectionExHorizontal ? ccp(position, 0.0f) : ccp(0.0f, position);
    if (m_eVordering == kCCTableViewFillTopDown) {
        const CCSize cellSize = m_pDataSource->tableCellSizeForIndex(this, index);
        // Turns a distance from the top into one from the bottom. With heights 40, 60 and 50 the
        // content is 150 high, so row 0 sits at 110 and row 1 at 150 - 40 - 60 = 50.
        offset.y = getContainer()->getContentSize().height - offset.y - cellSize.height;
    }
    return offset;
}

unsigned int CCTableViewEx::__indexFromOffset(CCPoint offset)
{
    const unsigned int count = m_vCellsPositions.empty() ? 0 : m_vCellsPositions.size() - 1;
    if (count == 0) return CC_INVALID_INDEX;
    const float search = m_eDirection == kCCScrollViewDirectionExHorizontal ? offset.x : offset.y;
    // Signed, because high reaches -1 for an offset before the first row. With positions 0, 40,
    // 100, 150, an offset of 120 tries row 1, moves low to 2 and finds row 2; 160 ends with low at
    // 3 and gives no row.
    int low = 0;
    int high = static_cast<int>(count) - 1;
    while (high >= low) {
        const int index = low + (high - low) / 2;
        if (search >= m_vCellsPositions[index] && search <= m_vCellsPositions[index + 1]) {
            return static_cast<unsigned int>(index);
        }
        if (search < m_vCellsPositions[index]) {
            high = index - 1;
        } else {
            low = index + 1;
        }
    }
    // Before the first cell counts as the first; past the last as none.
    return low <= 0 ? 0 : CC_INVALID_INDEX;
}

unsigned int CCTableViewEx::_indexFromOffset(CCPoint offset)
{
    const unsigned int count = cellCount();
    if (count == 0) return CC_INVALID_INDEX;
    // Positions count from the first row, which is at the top here. In content 150 high, y 120
    // becomes 30, which is in row 0 if that row is 40 high.
    if (m_eVordering == kCCTableViewFillTopDown) offset.y = getContainer()->getContentSize().height - offset.y;
    const unsigned int index = __indexFromOffset(offset);
    // The data source may report fewer rows now than when the positions were measured.
    return index != CC_INVALID_INDEX && index > count - 1 ? CC_INVALID_INDEX : index;
}

void CCTableViewEx::_setIndexForCell(unsigned int index, CCTableViewCell* cell)
{
    cell->setAnchorPoint(CCPointZero);
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void CCTableViewEx::_addCellIfNecessary(CCTableViewCell* cell)
{
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    m_pCellsUsed->insertSortedObject(cell);
    m_indices.insert(cell->getIdx());
}

void CCTableViewEx::scrollViewDidScroll(CCScrollViewEx* view)
{
    CC_UNUSED_PARAM(view);
    const unsigned int count = cellCount();
    if (count == 0) return;
    if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDidScroll(this);

    // The container's offset negated is the view's lower left corner as seen from the container.
    const CCPoint p = ccpNeg(getContentOffset());
    const float h = m_tViewSize.height / getContainer()->getScaleY();
    const float w = m_tViewSize.width / getContainer()->getScaleX();
    const bool topDown = m_eVordering == kCCTableViewFillTopDown;
    // Top-down rows start at the view's upper edge, bottom-up rows at its lower one. With ten rows
    // of 50 in a view of 200 at offset -300, the edges are 500 and 300, which flip to 0 and 200
    // and give rows 0 to 4.
    unsigned int startIdx = _indexFromOffset(topDown ? ccp(p.x, p.y + h) : p);
    unsigned int endIdx = _indexFromOffset(topDown ? ccp(p.x + w, p.y) : ccp(p.x + w, p.y + h));
    // An edge past the last row, as during a bounce, counts as the last row.
    if (startIdx == CC_INVALID_INDEX) startIdx = count - 1;
    if (endIdx == CC_INVALID_INDEX) endIdx = count - 1;

    // The used cells are sorted by index, so those out of sight are at the two ends and each loop
    // can stop at the first cell it keeps.
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(0));
        if (pCell->getIdx() >= startIdx) break;
        _moveCellOutOfSight(pCell);
    }
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(m_pCellsUsed->lastObject());
        if (pCell->getIdx() <= endIdx || pCell->getIdx() > count - 1) break;
        _moveCellOutOfSight(pCell);
    }
    for (unsigned int i = startIdx; i <= endIdx; ++i) {
        // Rows already shown are left alone. A row for which the data source gave no cell is not
        // in m_indices, so it is asked for again at the next scroll.
        if (!m_indices.count(i)) updateCellAtIndex(i);
    }
}

bool CCTableViewEx::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return false;
    const bool claimed = CCScrollViewEx::ccTouchBegan(pTouch, pEvent);
    if (m_pTouches->count() == 1) {
        // Container space already includes the scroll offset and the zoom, so the point can be
        // looked up directly.
        const unsigned int index = _indexFromOffset(getContainer()->convertTouchToNodeSpace(pTouch));
        m_pTouchedCell = index == CC_INVALID_INDEX ? NULL : cellAtIndex(index);
        if (m_pTouchedCell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
    } else if (m_pTouchedCell) {
        // A second finger makes this a pinch, so the row gives up its highlight and will not be
        // reported as touched.
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = NULL;
    }
    return claimed;
}

void CCTableViewEx::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollViewEx::ccTouchMoved(pTouch, pEvent);
    // The base class runs first and sets the moved flag once the drag threshold is passed. Smaller
    // movements leave the row pressed, so a slightly unsteady tap still counts.
    if (m_pTouchedCell && isTouchMoved()) {
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = NULL;
    }
}

bool CCTableViewEx::endsInsideView(CCTouch* pTouch)
{
    CCRect box = boundingBox();
    // The bounding box is in the parent's space and the touch location in world space, so the
    // origin is converted before the two are compared.
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box.containsPoint(pTouch->getLocation());
}

void CCTableViewEx::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return;
    // A cell still held here means the touch neither became a drag nor gained a second finger, and
    // its cell was not dropped in between.
    if (m_pTouchedCell) {
        if (endsInsideView(pTouch) && m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
            m_pTableViewDelegate->tableCellTouched(this, m_pTouchedCell);
        }
        m_pTouchedCell = NULL;
    }
    CCScrollViewEx::ccTouchEnded(pTouch, pEvent);
}

void CCTableViewEx::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollViewEx::ccTouchCancelled(pTouch, pEvent);
    if (m_pTouchedCell) {
        // A cancelled touch takes the highlight away without reporting the row as touched.
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTouchedCell = NULL;
    }
}

NS_CC_EXT_END
