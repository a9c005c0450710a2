#ifndef CORESHARED_COCOS2DEX_NODES_CCTABLEVIEWEX_H
#define CORESHARED_COCOS2DEX_NODES_CCTABLEVIEWEX_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "cocos-ext.h"

#include <set>
#include <vector>

// The list view of the boards: only the cells in sight exist. Cells that leave the view are kept for reuse
// only once the data source has asked for a free cell (dequeueCell); a data source that never asks has them
// dropped. A new table shows nothing until the owner calls reloadData(true).

NS_CC_EXT_BEGIN

class CCTableViewEx;

class CCTableViewDataSourceEx
{
public:
    virtual ~CCTableViewDataSourceEx() {}
    virtual CCSize tableCellSizeForIndex(CCTableViewEx* table, unsigned int idx)
    {
        CC_UNUSED_PARAM(idx);
        return cellSizeForTable(table);
    }
    virtual CCSize cellSizeForTable(CCTableViewEx* table)
    {
        CC_UNUSED_PARAM(table);
        return CCSizeZero;
    }
    virtual CCTableViewCell* tableCellAtIndex(CCTableViewEx* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableViewEx* table) = 0;
};

// The touches of rows that went to a delegate that does not hear them, since the start.
unsigned long unheardRowTouches();

class CCTableViewDelegateEx : public CCScrollViewDelegateEx
{
public:
    // A table whose cells take their own touches leaves this as it is: the touch is counted as one no
    // one heard (unheardRowTouches), so a tool pressing every row tells a plate from a row that acts.
    virtual void tableCellTouched(CCTableViewEx* table, CCTableViewCell* cell);
    virtual void tableCellHighlight(CCTableViewEx* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
    virtual void tableCellUnhighlight(CCTableViewEx* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
    virtual void tableCellWillRecycle(CCTableViewEx* table, CCTableViewCell* cell)
    {
        CC_UNUSED_PARAM(table);
        CC_UNUSED_PARAM(cell);
    }
};

class CCTableViewEx : public CCScrollViewEx, public CCScrollViewDelegateEx
{
public:
    CCTableViewEx();
    virtual ~CCTableViewEx();

    // Cell positions and content size are computed; no cell is made and the offset stays.
    static CCTableViewEx* create(CCTableViewDataSourceEx* dataSource, CCSize size);
    static CCTableViewEx* create(CCTableViewDataSourceEx* dataSource, CCSize size, CCNode* container);
    bool initWithViewSize(CCSize size, CCNode* container = NULL);

    // Drops the shown cells and shows them again; with resetOffset the list starts over at its beginning,
    // without it the offset stays, pulled back into bounds.
    virtual void reloadData(bool resetOffset);
    // Moves to the start of the list (the top of a vertical one) unless already done for this direction.
    void resetContentOffset();
    // Changing the order on a shown table reloads it from the start.
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() { return m_eVordering; }

    CCTableViewCell* cellAtIndex(unsigned int idx);
    void updateCellAtIndex(unsigned int idx);
    // A free cell for reuse, or NULL; the first call turns recycling on for good.
    CCNode* dequeueCell();
    // Queues the cell for reuse once recycling is on; otherwise it goes with its parent.
    virtual void recyclCell(CCNode* cell);
    unsigned int getFreeCellCount() { return m_pCellsFreed->count(); }

    CCTableViewDataSourceEx* getDataSource() { return m_pDataSource; }
    // Not retained.
    void setDataSource(CCTableViewDataSourceEx* source) { m_pDataSource = source; }
    CCTableViewDelegateEx* getDelegate() { return m_pTableViewDelegate; }
    // Not retained.
    void setDelegate(CCTableViewDelegateEx* pDelegate) { m_pTableViewDelegate = pDelegate; }

    virtual void scrollViewDidScroll(CCScrollViewEx* view) override;
    virtual void scrollViewDidZoom(CCScrollViewEx* view) override { CC_UNUSED_PARAM(view); }

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

protected:
    // A new view of the class, autoreleased, with the data source set and its cells measured; NULL on
    // failure.
    template <typename View>
    static View* createMeasured(CCTableViewDataSourceEx* dataSource, CCSize size, CCNode* container)
    {
        View* pView = new View();
        if (!pView->initWithViewSize(size, container)) {
            delete pView;
            return NULL;
        }
        pView->autorelease();
        pView->setDataSource(dataSource);
        pView->_updateCellPositions();
        pView->_updateContentSize();
        return pView;
    }

    virtual void _moveCellOutOfSight(CCTableViewCell* cell);
    // What every way out of sight shares after the cell's contents are dealt with.
    void dropShownCell(CCTableViewCell* cell);
    unsigned int cellCount();
    unsigned int _indexFromOffset(CCPoint offset);
    unsigned int __indexFromOffset(CCPoint offset);
    CCPoint _offsetFromIndex(unsigned int index);
    void _setIndexForCell(unsigned int index, CCTableViewCell* cell);
    void _addCellIfNecessary(CCTableViewCell* cell);
    void _updateCellPositions();
    void _updateContentSize();
    // Whether the touch ended inside the view's box.
    bool endsInsideView(CCTouch* pTouch);

    bool m_bRecycling;
    CCTableViewCell* m_pTouchedCell;
    CCTableViewVerticalFillOrder m_eVordering;
    std::set<unsigned int> m_indices;
    std::vector<float> m_vCellsPositions;
    CCArrayForObjectSorting* m_pCellsUsed;
    CCArrayForObjectSorting* m_pCellsFreed;
    CCTableViewDataSourceEx* m_pDataSource;
    CCTableViewDelegateEx* m_pTableViewDelegate;
    CCScrollViewDirectionEx m_eOldDirection;
};

NS_CC_EXT_END

#endif
