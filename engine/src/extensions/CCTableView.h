#ifndef ENGINE_EXTENSIONS_CCTABLEVIEW_H
#define ENGINE_EXTENSIONS_CCTABLEVIEW_H

// A scroll view of cells from a data source, one direction. Only the cells in sight exist; a cell leaving
// sight is reset and queued for reuse (dequeueCell). A tap that did not turn into a drag reports the cell
// under it to the delegate.

#include "CCArrayForObjectSorting.h"
#include "CCScrollView.h"
#include "CCTableViewCell.h"

#include <set>
#include <vector>

NS_CC_EXT_BEGIN

class CCTableView;

enum CCTableViewVerticalFillOrder
{
    kCCTableViewFillTopDown,
    kCCTableViewFillBottomUp,
};

class CCTableViewDelegate : public CCScrollViewDelegate
{
public:
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellHighlight(CCTableView* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
    virtual void tableCellUnhighlight(CCTableView* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
    virtual void tableCellWillRecycle(CCTableView* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
    virtual void scrollViewDidScroll(CCScrollView* view) override { CC_UNUSED_PARAM(view); }
    virtual void scrollViewDidZoom(CCScrollView* view) override { CC_UNUSED_PARAM(view); }
};

class CCTableViewDataSource
{
public:
    virtual ~CCTableViewDataSource() {}
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx)
    {
        CC_UNUSED_PARAM(idx);
        return cellSizeForTable(table);
    }
    virtual CCSize cellSizeForTable(CCTableView* table)
    {
        CC_UNUSED_PARAM(table);
        return CCSizeZero;
    }
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

class CCTableView : public CCScrollView, public CCScrollViewDelegate
{
public:
    CCTableView();
    virtual ~CCTableView();

    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size);
    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container);

    bool initWithViewSize(CCSize size, CCNode* container = NULL);

    // Neither is retained.
    CCTableViewDataSource* getDataSource() { return m_pDataSource; }
    void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
    CCTableViewDelegate* getDelegate() { return m_pTableViewDelegate; }
    void setDelegate(CCTableViewDelegate* pDelegate) { m_pTableViewDelegate = pDelegate; }

    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() { return m_eVordering; }

    // Asks the data source again for everything. The first load (and one after a change of direction)
    // scrolls to the start; later loads keep the offset, moved back into bounds when the content shrank.
    void reloadData();
    // A cell waiting for reuse, or NULL.
    CCTableViewCell* dequeueCell();
    // The shown cell of the index, or NULL.
    CCTableViewCell* cellAtIndex(unsigned int idx);
    // Asks the data source again for the cell of the index.
    void updateCellAtIndex(unsigned int idx);
    // After the data source gained an entry at the index.
    void insertCellAtIndex(unsigned int idx);
    // After the data source dropped the entry at the index.
    void removeCellAtIndex(unsigned int idx);

    virtual void scrollViewDidScroll(CCScrollView* view) override;
    virtual void scrollViewDidZoom(CCScrollView* view) override { CC_UNUSED_PARAM(view); }

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

protected:
    // The index at an offset in the container (CC_INVALID_INDEX past the end).
    unsigned int _indexFromOffset(CCPoint offset);
    unsigned int __indexFromOffset(CCPoint offset);
    // The position of a cell in the container.
    CCPoint _offsetFromIndex(unsigned int index);
    CCPoint __offsetFromIndex(unsigned int index);
    void _moveCellOutOfSight(CCTableViewCell* cell);
    void _setIndexForCell(unsigned int index, CCTableViewCell* cell);
    void _addCellIfNecessary(CCTableViewCell* cell);
    void _updateCellPositions();
    void _updateContentSize();
    void rebuildIndices();
    CCPoint startOffset();
    // After a reload that keeps the place; oldHeight: the scaled content height before it.
    void keepOffsetInBounds(float oldHeight);
    // Shifts the indices of shown cells from fromIdx on by shift and places every shown cell again.
    void relayoutShownCells(unsigned int fromIdx, int shift);
    void visibleCellRange(unsigned int count, unsigned int* pFirst, unsigned int* pLast);
    void unhighlightTouchedCell();

    CCTableViewCell* m_pTouchedCell;
    CCTableViewVerticalFillOrder m_eVordering;
    std::set<unsigned int>* m_pIndices;
    // Start of each cell along the direction, and the end of the last one.
    std::vector<float> m_vCellsPositions;
    CCArrayForObjectSorting* m_pCellsUsed;
    CCArrayForObjectSorting* m_pCellsFreed;
    CCTableViewDataSource* m_pDataSource;
    CCTableViewDelegate* m_pTableViewDelegate;
    CCScrollViewDirection m_eOldDirection;
    bool m_bLoaded;
};

NS_CC_EXT_END

#endif
