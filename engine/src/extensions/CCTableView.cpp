/*
 * Shows a list in a scroll view with cells only for the rows in sight, and keeps cells that leave
 * the view for reuse. A table of running row lengths places cells, sizes the container and turns
 * an offset or a touch into a row index. The table is its own scroll delegate: scrollViewDidScroll
 * recycles cells outside the visible range, then asks the data source for the missing ones. Shown
 * cells sit in an array sorted by index, mirrored by a set of indices. When rows change, positions
 * are rebuilt first, then the content size, then cells are placed, since each step reads the one
 * before.
 */
#include "CCTableView.h"

#include "CCPointExtension.h"
#include "CCTouch.h"

#include <algorithm>

NS_CC_EXT_BEGIN

CCTableView::CCTableView()
    : m_pTouchedCell(NULL),
      m_eVordering(kCCTableViewFillBottomUp),
      m_pIndices(NULL),
      m_pCellsUsed(NULL),
      m_pCellsFreed(NULL),
      m_pDataSource(NULL),
      m_pTableViewDelegate(NULL),
      m_eOldDirection(kCCScrollViewDirectionNone),
      m_bLoaded(false)
{
}

// The members may still be NULL here: create() deletes a table whose init failed, possibly before
// they were allocated. The set is a plain heap object, while the arrays are reference counted.
CCTableView::~CCTableView()
{
    delete m_pIndices;
    CC_SAFE_RELEASE(m_pCellsUsed);
    CC_SAFE_RELEASE(m_pCellsFreed);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size)
{
    return create(dataSource, size, NULL);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container)
{
    CCTableView* pTable = new CCTableView();
    if (!pTable->initWithViewSize(size, container)) {
        delete pTable;
        return NULL;
    }
    pTable->autorelease();
    // The data source must be set before the next two calls, which ask it for the row count and
    // sizes; without one the table is laid out as empty.
    pTable->setDataSource(dataSource);
    pTable->_updateCellPositions();
    pTable->_updateContentSize();
    return pTable;
}

bool CCTableView::initWithViewSize(CCSize size, CCNode* container)
{
    if (!CCScrollView::initWithViewSize(size, container)) return false;
    // The NULL checks keep the existing collections if init runs a second time.
    if (!m_pCellsUsed) m_pCellsUsed = new CCArrayForObjectSorting();
    if (!m_pCellsFreed) m_pCellsFreed = new CCArrayForObjectSorting();
    if (!m_pIndices) m_pIndices = new std::set<unsigned int>();
    m_eVordering = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    // The table takes the scroll view's delegate slot itself to hear of offset changes; the user's
    // delegate is kept apart in m_pTableViewDelegate and is called from here.
    CCScrollView::setDelegate(this);
    return true;
}

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order)
{
    if (m_eVordering == order) return;
    m_eVordering = order;
    // The cells trade places: start again from the beginning.
    m_eOldDirection = kCCScrollViewDirectionNone;
    if (m_pCellsUsed->count() > 0) reloadData();
}

// Recycles every shown cell, measures the rows again and fills the view. Cells go to the freed
// list before they leave the container, so the list's reference keeps them alive for
// dequeueCell().
void CCTableView::reloadData()
{
    // The first load starts at the beginning; later ones keep the reader's place.
    if (!m_bLoaded) m_eOldDirection = kCCScrollViewDirectionNone;
    m_bLoaded = true;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pCellsUsed, pObject)
    {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(pObject);
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, pCell);
        m_pCellsFreed->addObject(pCell);
        pCell->reset();
        if (pCell->getParent() == getContainer()) getContainer()->removeChild(pCell, true);
    }
    m_pIndices->clear();
    m_pCellsUsed->removeAllObjects();
    m_pTouchedCell = NULL;

    // Both values are read before the layout calls: _updateContentSize() resizes the container and
    // sets m_eOldDirection to the current direction, after which neither could be recovered.
    const float oldHeight = getContainer()->getContentSize().height * getContainer()->getScaleY();
    const bool startAgain = m_eOldDirection != m_eDirection;
    _updateCellPositions();
    _updateContentSize();
    if (!startAgain) keepOffsetInBounds(oldHeight);
    // Called directly because the offset may not have changed, in which case no scroll notice
    // would fill the emptied view.
    if (m_pDataSource && m_pDataSource->numberOfCellsInTableView(this) > 0) scrollViewDidScroll(this);
}

// Returns NULL for a row that is not currently shown, even if the data source has it. The set
// answers that without searching the array.
CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx)
{
    if (!m_pIndices->count(idx)) return NULL;
    return dynamic_cast<CCTableViewCell*>(m_pCellsUsed->objectWithObjectID(idx));
}

void CCTableView::updateCellAtIndex(unsigned int idx)
{
    if (idx == CC_INVALID_INDEX || !m_pDataSource) return;
    const unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
    // Zero is tested first because count - 1 is unsigned and would wrap to the largest value,
    // letting any index through.
    if (count == 0 || idx > count - 1) return;
    CCTableViewCell* pCell = cellAtIndex(idx);
    // The old cell is recycled before the data source is asked, so a dequeueCell() call made there
    // can get this same cell back.
    if (pCell) _moveCellOutOfSight(pCell);
    pCell = m_pDataSource->tableCellAtIndex(this, idx);
    if (!pCell) return;
    _setIndexForCell(idx, pCell);
    _addCellIfNecessary(pCell);
}

// The data source must already include the new row when this is called: idx is checked against the
// new count, and the positions are rebuilt from it. With cells 3, 4 and 5 shown, inserting at 4
// renumbers them 3, 5 and 6 and leaves 4 free for the new cell.
void CCTableView::insertCellAtIndex(unsigned int idx)
{
    if (idx == CC_INVALID_INDEX || !m_pDataSource) return;
    const unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
    if (count == 0 || idx > count - 1) return;
    _updateCellPositions();
    _updateContentSize();
    // Shown cells from the index on move one place down the list.
    relayoutShownCells(idx, 1);
    CCTableViewCell* pCell = m_pDataSource->tableCellAtIndex(this, idx);
    if (pCell) {
        _setIndexForCell(idx, pCell);
        _addCellIfNecessary(pCell);
    }
}

void CCTableView::removeCellAtIndex(unsigned int idx)
{
    if (idx == CC_INVALID_INDEX || !m_pDataSource) return;
    const unsigned int count = m_pDataSource->numberOfCellsInTableView(this);
    // The count is taken after the row has gone from the data source, so idx may equal it:
    // removing the last of 5 rows passes idx 4 with count 4.
    if (idx > count) return;
    CCTableViewCell* pCell = cellAtIndex(idx);
    if (pCell) _moveCellOutOfSight(pCell);
    _updateCellPositions();
    _updateContentSize();
    // The removed cell has already left the array, so moving the later ones down by one creates no
    // duplicate index.
    relayoutShownCells(idx + 1, -1);
}

void CCTableView::relayoutShownCells(unsigned int fromIdx, int shift)
{
    // Every shown cell is placed again: in a top-down table the container height moves them all.
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pCellsUsed, pObject)
    {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(pObject);
        // Adding -1 to an unsigned index wraps round to the right result, so 5 becomes 4. All
        // cells from fromIdx on shift equally, so the array stays sorted without being rebuilt.
        const unsigned int cellIdx = pCell->getIdx() >= fromIdx ? pCell->getIdx() + shift : pCell->getIdx();
        _setIndexForCell(cellIdx, pCell);
    }
    rebuildIndices();
}

// Hands out the oldest recycled cell, or NULL if there is none, in which case the data source has
// to make one. The retain keeps the cell alive when the array drops its reference; the autorelease
// balances it, so the caller must add or retain the cell before the pool drains.
CCTableViewCell* CCTableView::dequeueCell()
{
    if (m_pCellsFreed->count() == 0) return NULL;
    CCTableViewCell* pCell = static_cast<CCTableViewCell*>(m_pCellsFreed->objectAtIndex(0));
    pCell->retain();
    m_pCellsFreed->removeObjectAtIndex(0);
    pCell->autorelease();
    return pCell;
}

void CCTableView::rebuildIndices()
{
    m_pIndices->clear();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pCellsUsed, pObject)
    {
        m_pIndices->insert(static_cast<CCTableViewCell*>(pObject)->getIdx());
    }
}

// Stores where each row starts, plus one extra entry for the total length. Rows of 40, 60 and 50
// give 0, 40, 100, 150, so row i spans entries i to i + 1. An empty table still has the single
// entry 0.
void CCTableView::_updateCellPositions()
{
    const unsigned int count = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    m_vCellsPositions.assign(count + 1, 0.0f);
    float position = 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        m_vCellsPositions[i] = position;
        const CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        position += getDirection() == kCCScrollViewDirectionHorizontal ? size.width : size.height;
    }
    m_vCellsPositions[count] = position;
}

void CCTableView::_updateContentSize()
{
    CCSize size = CCSizeZero;
    const unsigned int count = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    // The size check guards against a position table built for another row count; the content is
    // then sized as empty.
    if (count > 0 && m_vCellsPositions.size() == count + 1) {
        const float length = m_vCellsPositions[count];
        if (getDirection() == kCCScrollViewDirectionHorizontal) {
            size = CCSizeMake(length, m_tViewSize.height);
        } else {
            size = CCSizeMake(m_tViewSize.width, length);
        }
    }
    setContentSize(size);

    // The offset jumps to the start only when the direction differs from the one last laid out.
    // kCCScrollViewDirectionNone in m_eOldDirection therefore forces a fresh start.
    if (m_eOldDirection != m_eDirection) {
        setContentOffset(startOffset());
        m_eOldDirection = m_eDirection;
    }
}

// A vertical list starts with the container's top edge at the view's top, in either fill order. At
// scale 1, a 200 high view over 500 of content gives y = -300.
CCPoint CCTableView::startOffset()
{
    if (m_eDirection == kCCScrollViewDirectionHorizontal) return ccp(0.0f, 0.0f);
    return ccp(0.0f, minContainerOffset().y);
}

// Expects the new content size to be set already; oldHeight is the scaled height before the
// change. At a top-down list's top, a 200 view over 500 has offset -300; growth to 600 makes it
// -400, which is again the top.
void CCTableView::keepOffsetInBounds(float oldHeight)
{
    const CCSize& content = getContainer()->getContentSize();
    const bool horizontal = m_eDirection == kCCScrollViewDirectionHorizontal;
    const float length = horizontal ? content.width * getContainer()->getScaleX()
                                    : content.height * getContainer()->getScaleY();
    const float window = horizontal ? m_tViewSize.width : m_tViewSize.height;
    CCPoint offset = getContentOffset();
    // Top-down rows hang from the container's top: keep the distance from there.
    if (!horizontal && m_eVordering == kCCTableViewFillTopDown) offset.y -= length - oldHeight;
    // Content that fits in the view rests at its start; longer content stays in place, within bounds.
    const CCPoint wanted = length <= window ? startOffset() : clampedToBounds(offset);
    if (!wanted.equals(getContentOffset())) setContentOffset(wanted);
}

CCPoint CCTableView::__offsetFromIndex(unsigned int index)
{
    const float position = index < m_vCellsPositions.size() ? m_vCellsPositions[index] : 0.0f;
    if (getDirection() == kCCScrollViewDirectionHorizontal) return ccp(position, 0.0f);
    return ccp(0.0f, position);
}

// Rows are measured from the list's start, but node coordinates grow upwards, so top-down order
// flips y. In content 150 high, a 60 high cell starting at 40 gets y = 150 - 40 - 60 = 50. The
// container's height must be current, or cells land in the wrong place.
CCPoint CCTableView::_offsetFromIndex(unsigned int index)
{
    CCPoint offset = __offsetFromIndex(index);
    if (m_eVordering == kCCTableViewFillTopDown) {
        const CCSize cellSize = m_pDataSource->tableCellSizeForIndex(this, index);
        offset.y = getContainer()->getContentSize().height - offset.y - cellSize.height;
    }
    return offset;
}

// Binary search over the row spans, both edges included, so an offset on a shared edge goes to
// whichever row is probed first. With positions 0, 40, 100, 150, searching 100 probes row 1 first
// and returns it, while 160 runs past the end and gives CC_INVALID_INDEX.
unsigned int CCTableView::__indexFromOffset(CCPoint offset)
{
    const unsigned int count = m_vCellsPositions.empty() ? 0 : m_vCellsPositions.size() - 1;
    if (count == 0) return CC_INVALID_INDEX;
    const float search = getDirection() == kCCScrollViewDirectionHorizontal ? offset.x : offset.y;
    int low = 0;
    int high = static_cast<int>(count) - 1;
    while (high >= low) {
        const int index = low + (high - low) / 2;
        const float cellStart = m_vCellsPositions[index];
        const float cellEnd = m_vCellsPositions[index + 1];
        if (search >= cellStart && search <= cellEnd) return static_cast<unsigned int>(index);
        if (search < cellStart) {
            high = index - 1;
        } else {
            low = index + 1;
        }
    }
    // Before the first cell counts as the first one.
    if (low <= 0) return 0;
    return CC_INVALID_INDEX;
}

unsigned int CCTableView::_indexFromOffset(CCPoint offset)
{
    const unsigned int count = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    if (count == 0) return CC_INVALID_INDEX;
    if (m_eVordering == kCCTableViewFillTopDown)
        offset.y = getContainer()->getContentSize().height - offset.y;
    unsigned int index = __indexFromOffset(offset);
    // The positions may have been built for more rows than the data source now reports, so the
    // result is capped at the last existing row.
    if (index != CC_INVALID_INDEX && index > count - 1) index = count - 1;
    return index;
}

// The index must still be the one the cell was stored under, because it is used to erase the entry
// from the set; that is why reset() comes after both removals. The freed list takes its reference
// first, so the cell outlives them.
void CCTableView::_moveCellOutOfSight(CCTableViewCell* cell)
{
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    if (cell == m_pTouchedCell) m_pTouchedCell = NULL;
    m_pCellsFreed->addObject(cell);
    m_pCellsUsed->removeSortedObject(cell);
    m_pIndices->erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void CCTableView::_setIndexForCell(unsigned int index, CCTableViewCell* cell)
{
    cell->setAnchorPoint(ccp(0.0f, 0.0f));
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

// Call _setIndexForCell() first: the sorted insert and the index set both rely on the cell's
// index.
void CCTableView::_addCellIfNecessary(CCTableViewCell* cell)
{
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    m_pCellsUsed->insertSortedObject(cell);
    m_pIndices->insert(cell->getIdx());
}

// Needs count above 0 and a position table of count + 1 entries. Dividing by the scale turns view
// lengths into container lengths. Bottom-up with positions 0, 40, 100, 150, a 60 high view at
// offset -40 sees 40 to 100, which is row 1 alone.
void CCTableView::visibleCellRange(unsigned int count, unsigned int* pFirst, unsigned int* pLast)
{
    // The visible stretch [from, to) in list coordinates: the distance from the first cell's edge.
    const CCPoint offset = getContentOffset();
    float from = 0.0f;
    float to = 0.0f;
    if (getDirection() == kCCScrollViewDirectionHorizontal) {
        const float scale = getContainer()->getScaleX();
        from = -offset.x / scale;
        to = from + m_tViewSize.width / scale;
    } else {
        const float scale = getContainer()->getScaleY();
        const float bottom = -offset.y / scale;
        const float top = bottom + m_tViewSize.height / scale;
        if (m_eVordering == kCCTableViewFillTopDown) {
            const float height = getContainer()->getContentSize().height;
            from = height - top;
            to = height - bottom;
        } else {
            from = bottom;
            to = top;
        }
    }
    // First cell ending after `from`, last cell starting before `to`: a cell that only touches an edge of
    // the view is not in sight.
    const std::vector<float>::const_iterator begin = m_vCellsPositions.begin();
    // The search runs over row ends, hence begin + 1. Scrolled past the end, no row end lies
    // beyond from, and the result is capped at the last row. Before the start, last can be -1 and
    // is raised to first, so the range always holds at least one row.
    unsigned int first =
        static_cast<unsigned int>(std::upper_bound(begin + 1, begin + count + 1, from) - (begin + 1));
    const long last = static_cast<long>(std::lower_bound(begin, begin + count, to) - begin) - 1;
    if (first > count - 1) first = count - 1;
    *pFirst = first;
    *pLast = last < static_cast<long>(first) ? first : static_cast<unsigned int>(last);
}

void CCTableView::scrollViewDidScroll(CCScrollView* view)
{
    CC_UNUSED_PARAM(view);
    if (!m_pDataSource || m_pDataSource->numberOfCellsInTableView(this) == 0) return;
    if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDidScroll(this);
    // The delegate may have changed the rows and reloaded: count them after it.
    const unsigned int count = m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
    if (count == 0) return;
    if (m_vCellsPositions.size() != count + 1) _updateCellPositions();

    unsigned int startIdx = 0;
    unsigned int endIdx = 0;
    visibleCellRange(count, &startIdx, &endIdx);

    // Cells before the start and after the end leave sight.
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(0));
        if (pCell->getIdx() >= startIdx) break;
        _moveCellOutOfSight(pCell);
    }
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* pCell = static_cast<CCTableViewCell*>(m_pCellsUsed->lastObject());
        if (pCell->getIdx() <= endIdx && pCell->getIdx() < count) break;
        _moveCellOutOfSight(pCell);
    }
    // Filling comes after recycling, so cells that just left can be reused for the rows coming in.
    // Rows already shown are skipped, which keeps their cells untouched while scrolling.
    for (unsigned int i = startIdx; i <= endIdx && i < count; ++i) {
        if (m_pIndices->count(i)) continue;
        updateCellAtIndex(i);
    }
}

void CCTableView::unhighlightTouchedCell()
{
    if (m_pTouchedCell && m_pTableViewDelegate)
        m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    m_pTouchedCell = NULL;
}

bool CCTableView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return false;
    const bool claimed = CCScrollView::ccTouchBegan(pTouch, pEvent);
    // Only a single finger can pick a cell. A second one, or a touch the scroll view did not
    // claim, drops the highlight so that no tap follows.
    if (claimed && m_pTouches->count() == 1) {
        const unsigned int index = _indexFromOffset(getContainer()->convertTouchToNodeSpace(pTouch));
        m_pTouchedCell = index == CC_INVALID_INDEX ? NULL : cellAtIndex(index);
        if (m_pTouchedCell && m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
        }
    } else if (m_pTouchedCell) {
        unhighlightTouchedCell();
    }
    return claimed;
}

void CCTableView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollView::ccTouchMoved(pTouch, pEvent);
    // Once the touch counts as a drag, the cell is forgotten, so lifting the finger later does not
    // report a tap.
    if (m_pTouchedCell && isTouchMoved()) unhighlightTouchedCell();
}

void CCTableView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return;
    if (m_pTouchedCell) {
        // The cell under the touch's start is the one tapped, whatever its own size (cells often set
        // none) and wherever the finger lifts inside the view: a slip onto the next row still taps it.
        CCTableViewCell* pCell = m_pTouchedCell;
        // Cleared before the callbacks run, so a delegate that reloads or recycles cells from them
        // finds no touch still pending.
        m_pTouchedCell = NULL;
        const bool inside = getViewRect().containsPoint(pTouch->getLocation());
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, pCell);
            if (inside) m_pTableViewDelegate->tableCellTouched(this, pCell);
        }
    }
    CCScrollView::ccTouchEnded(pTouch, pEvent);
}

void CCTableView::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollView::ccTouchCancelled(pTouch, pEvent);
    // A cancelled touch only removes the highlight; tableCellTouched() is not called.
    if (m_pTouchedCell) unhighlightTouchedCell();
}

NS_CC_EXT_END
