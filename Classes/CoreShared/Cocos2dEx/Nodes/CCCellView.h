#ifndef CORESHARED_COCOS2DEX_NODES_CCCELLVIEW_H
#define CORESHARED_COCOS2DEX_NODES_CCCELLVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"

// A grid on the table view: every row holds a fixed number of item cells side by side. Rows are made anew
// each time they come into sight; the item cells are what is recycled. The data source answers every slot
// of a row, also those past its last item (placeholders), and reuses item cells through dequeueCell.

class CCAlignNode;
class CellView;

// One item of the grid.
class Cell : public cocos2d::CCNode
{
public:
    Cell() : m_nCellIndex(0) {}
    CREATE_FUNC(Cell);

    int getCellIndex() const { return m_nCellIndex; }
    void setCellIndex(int index) { m_nCellIndex = index; }
    // For the game's cells to show their pressed look.
    virtual void selected() {}
    virtual void unselected() {}

private:
    int m_nCellIndex;
};

class CellViewDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    CellViewDataSource() : m_nCellNumOfLine(1) {}

    void setCellNumOfLine(int count) { m_nCellNumOfLine = count; }
    int getCellNumOfLine() const { return m_nCellNumOfLine; }
    // The size of one row along the scroll axis.
    void setCellSize(cocos2d::CCSize size) { m_cellSize = size; }
    cocos2d::CCSize getCellSize() const { return m_cellSize; }
    // Rows for that many items: a part-filled last row counts.
    unsigned int lineCountFor(unsigned int itemCount) const;

    virtual cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* table) override;
    // A new row every time.
    virtual cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* table,
                                                                 unsigned int row) override;
    // The item cell of an index, a placeholder past the last item.
    virtual Cell* cellForIndex(CellView* view, int index) = 0;

private:
    cocos2d::CCSize m_cellSize;
    int m_nCellNumOfLine;
};

class CellViewDelegate : public cocos2d::extension::CCTableViewDelegateEx
{
public:
    virtual void itemCellTouched(CellView* view, Cell* cell) = 0;
};

// One row of the grid.
class MultItemBox : public cocos2d::extension::CCTableViewCell
{
public:
    MultItemBox();
    static MultItemBox* create(int row, CellView* view, int perLine);
    bool init(int row, CellView* view, int perLine);

    // The first item whose own rectangle holds the world point, or NULL (a gap, a miss).
    Cell* hitItemCell(cocos2d::CCPoint worldPoint);
    CCAlignNode* getAlignNode() { return m_pAlignNode; }

private:
    CCAlignNode* m_pAlignNode;
    int m_nCellNumOfLine;
};

class CellView : public cocos2d::extension::CCTableViewEx
{
public:
    CellView();
    virtual ~CellView();

    static CellView* create(cocos2d::extension::CCTableViewDataSourceEx* dataSource, cocos2d::CCSize size);
    static CellView* create(cocos2d::extension::CCTableViewDataSourceEx* dataSource, cocos2d::CCSize size,
                            cocos2d::CCNode* container);
    // No data source yet: the owner sets it and the delegate, then reloads.
    static CellView* create(cocos2d::CCSize size);

    CellViewDataSource* getCellViewDataSource();
    // The item cell a touch at the world point would reach: in a row in sight, inside the view; or NULL.
    Cell* itemCellAt(cocos2d::CCPoint worldPoint);

    virtual void onEnter() override;
    virtual void reloadData(bool resetOffset) override;

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

protected:
    // The row's item cells go to the free queue, the row itself is dropped.
    virtual void _moveCellOutOfSight(cocos2d::extension::CCTableViewCell* cell) override;

private:
    void holdTouchedRow(cocos2d::extension::CCTableViewCell* row);
    void letGoTouchedRow(bool unhighlight);
};

#endif
