/*
 * Builds a grid out of table rows and turns touches on a row into touches on single items. The
 * data source makes a MultItemBox per row, which asks it for the item cells and lays them out;
 * when the row leaves sight, the view hands those items back for reuse. While a finger is down the
 * view holds a reference to the touched row, which a drag, a further finger, a cancel, a reload or
 * the row's recycling lets go. A tap that survives reaches the delegate first as a row, then as an
 * item.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"

#include "Common/Units/RetainInto.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CCTouch.h"
#include "ccCreateHelpers.h"

USING_NS_CC;
USING_NS_CC_EXT;

unsigned int CellViewDataSource::lineCountFor(unsigned int itemCount) const
{
    if (m_nCellNumOfLine <= 0) return 0;
    const unsigned int perLine = static_cast<unsigned int>(m_nCellNumOfLine);
    // Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 rows, and 0 items give 0.
    return (itemCount + perLine - 1) / perLine;
}

CCSize CellViewDataSource::cellSizeForTable(CCTableViewEx* table)
{
    CC_UNUSED_PARAM(table);
    return m_cellSize;
}

CCTableViewCell* CellViewDataSource::tableCellAtIndex(CCTableViewEx* table, unsigned int row)
{
    // Rows only make sense in a grid; any other table gets no cell.
    return MultItemBox::create(static_cast<int>(row), dynamic_cast<CellView*>(table), m_nCellNumOfLine);
}

MultItemBox::MultItemBox() : m_pAlignNode(NULL), m_nCellNumOfLine(0)
{
}

MultItemBox* MultItemBox::create(int row, CellView* view, int perLine)
{
    MultItemBox* pRet = new MultItemBox();
    return ccAutoreleaseOrDelete(pRet, pRet->init(row, view, perLine));
}

bool MultItemBox::init(int row, CellView* view, int perLine)
{
    CellViewDataSource* pSource = view ? view->getCellViewDataSource() : NULL;
    // A row can't be filled without a view whose data source is a CellViewDataSource, so any other
    // case fails here.
    if (!CCTableViewCell::init() || !pSource) return false;
    m_nCellNumOfLine = perLine;
    m_pAlignNode = CCAlignNode::create();
    for (int i = 0; i < perLine; ++i) {
        // Row 2 with 3 per line asks for the indexes 6, 7 and 8. A NULL answer adds no child, so
        // the items after it move up and leave no gap.
        if (Cell* pItem = pSource->cellForIndex(view, row * perLine + i)) m_pAlignNode->addChild(pItem);
    }
    // The layout gives the align node its size, so it has to run before the row copies that size.
    m_pAlignNode->alignItemsHorizontally();
    m_pAlignNode->setAnchorPoint(CCPointZero);
    setContentSize(m_pAlignNode->getContentSize());
    addChild(m_pAlignNode);
    return true;
}

Cell* MultItemBox::hitItemCell(CCPoint worldPoint)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pAlignNode->getChildren(), pObject)
    {
        Cell* pItem = dynamic_cast<Cell*>(pObject);
        if (!pItem) continue;
        const CCSize& size = pItem->getContentSize();
        // The point is converted into each item's own space, so the item's unscaled size is the
        // right one to test against.
        if (CCRect(0, 0, size.width, size.height).containsPoint(pItem->convertToNodeSpace(worldPoint))) return pItem;
    }
    return NULL;
}

CellView::CellView()
{
}

CellView::~CellView()
{
    CC_SAFE_RELEASE(m_pTouchedCell);
}

CellView* CellView::create(CCTableViewDataSourceEx* dataSource, CCSize size)
{
    return create(dataSource, size, NULL);
}

CellView* CellView::create(CCTableViewDataSourceEx* dataSource, CCSize size, CCNode* container)
{
    return createMeasured<CellView>(dataSource, size, container);
}

CellView* CellView::create(CCSize size)
{
    CellView* pView = new CellView();
    return ccAutoreleaseOrDelete(pView, pView->initWithViewSize(size, NULL));
}

CellViewDataSource* CellView::getCellViewDataSource()
{
    return dynamic_cast<CellViewDataSource*>(m_pDataSource);
}

void CellView::onEnter()
{
    CCLayer::onEnter();
    // A touch that began before the grid left the scene never ends here.
    m_pTouches->removeAllObjects();
    m_bTouchMoved = false;
}

void CellView::reloadData(bool resetOffset)
{
    CCTableViewEx::reloadData(resetOffset);
    letGoTouchedRow(false);
}

Cell* CellView::itemCellAt(CCPoint worldPoint)
{
    // Rows can reach past the view's edge, so a point outside the view is refused even if a row
    // lies under it.
    if (!getViewRect().containsPoint(worldPoint)) return NULL;
    const unsigned int index = _indexFromOffset(getContainer()->convertToNodeSpace(worldPoint));
    if (index == CC_INVALID_INDEX) return NULL;
    MultItemBox* pRow = dynamic_cast<MultItemBox*>(cellAtIndex(index));
    return pRow ? pRow->hitItemCell(worldPoint) : NULL;
}

void CellView::holdTouchedRow(CCTableViewCell* row)
{
    retainInto(m_pTouchedCell, row);
}

void CellView::letGoTouchedRow(bool unhighlight)
{
    if (!m_pTouchedCell) return;
    if (unhighlight && m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    CCTableViewCell* pRow = m_pTouchedCell;
    // The member is cleared before the release, which may free the row, so it never points to a
    // dead one.
    m_pTouchedCell = NULL;
    pRow->release();
}

void CellView::_moveCellOutOfSight(CCTableViewCell* cell)
{
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    if (MultItemBox* pRow = dynamic_cast<MultItemBox*>(cell)) {
        // Walks a copy, because removing an item from its parent changes the child list. The copy
        // also keeps the items alive until the loop ends.
        CCArray* pItems = CCArray::createWithArray(pRow->getAlignNode()->getChildren());
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(pItems, pObject)
        {
            CCNode* pItem = static_cast<CCNode*>(pObject);
            recyclCell(pItem);
            pItem->removeFromParentAndCleanup(true);
        }
    }
    // The row is held while touched; the table would only forget the pointer.
    if (cell == m_pTouchedCell) letGoTouchedRow(false);
    dropShownCell(cell);
}

bool CellView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return false;
    const bool claimed = CCScrollViewEx::ccTouchBegan(pTouch, pEvent);
    // Only a lone finger picks a row; with any other count the held row is let go and
    // unhighlighted, so a second finger cancels the tap.
    if (m_pTouches->count() == 1) {
        const unsigned int index = _indexFromOffset(getContainer()->convertTouchToNodeSpace(pTouch));
        if (index == CC_INVALID_INDEX) {
            letGoTouchedRow(false);
        } else {
            holdTouchedRow(cellAtIndex(index));
            if (m_pTouchedCell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
        }
    } else {
        letGoTouchedRow(true);
    }
    return claimed;
}

void CellView::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollViewEx::ccTouchMoved(pTouch, pEvent);
    // Once the touch counts as a drag the row is gone, and ccTouchEnded then finds nothing to
    // report.
    if (isTouchMoved()) letGoTouchedRow(true);
}

void CellView::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isVisible()) return;
    if (m_pTouchedCell && endsInsideView(pTouch) && m_pTableViewDelegate) {
        m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
        m_pTableViewDelegate->tableCellTouched(this, m_pTouchedCell);
        // Read again after the callbacks: if one of them reloaded the grid, m_pTouchedCell is NULL
        // by now, the cast gives NULL and no item is reported.
        MultItemBox* pRow = dynamic_cast<MultItemBox*>(m_pTouchedCell);
        // A delegate that is not a CellViewDelegate gets the row calls only.
        CellViewDelegate* pGridDelegate = dynamic_cast<CellViewDelegate*>(m_pTableViewDelegate);
        Cell* pItem = pRow ? pRow->hitItemCell(pTouch->getLocation()) : NULL;
        if (pItem && pGridDelegate) pGridDelegate->itemCellTouched(this, pItem);
    }
    letGoTouchedRow(false);
    CCScrollViewEx::ccTouchEnded(pTouch, pEvent);
}

void CellView::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    CCScrollViewEx::ccTouchCancelled(pTouch, pEvent);
    letGoTouchedRow(true);
}
