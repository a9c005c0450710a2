#ifndef GAMEUI_COMPONENT_LISTTABLESOURCE_H
#define GAMEUI_COMPONENT_LISTTABLESOURCE_H

#include <functional>
#include <utility>
#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"

// The rows of a table that shows one kind of cell, one row of one size per item of a list: the owner fills
// the list and says how a cell shows its item. Cells are reused; a new one comes from Cell::create()
// unless the owner gives another way. A cell that cannot be made (its layout is damaged) leaves its row
// an empty cell, so the list keeps its length.
template <class Cell, class Item>
class ListTableSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    // The cell, the item of its row and the row's index.
    using Fill = std::function<void(Cell*, const Item&, unsigned int)>;
    using Make = std::function<Cell*()>;

    // To be called before the table first asks for a row.
    void setup(const cocos2d::CCSize& cellSize, Fill fill)
    {
        setup(cellSize, std::move(fill), [] { return Cell::create(); });
    }
    void setup(const cocos2d::CCSize& cellSize, Fill fill, Make make)
    {
        m_cellSize = cellSize;
        m_fill = std::move(fill);
        m_make = std::move(make);
    }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx*) override { return m_cellSize; }
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx*) override
    {
        return static_cast<unsigned int>(m_items.size());
    }
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override
    {
        Cell* pCell = dynamic_cast<Cell*>(pTable->dequeueCell());
        if (!pCell && m_make) pCell = m_make();
        if (!pCell) return cocos2d::extension::CCTableViewCell::create();
        if (nIndex < m_items.size() && m_fill) m_fill(pCell, m_items[nIndex], nIndex);
        return pCell;
    }

    std::vector<Item>& getItems() { return m_items; }
    const std::vector<Item>& getItems() const { return m_items; }

private:
    std::vector<Item> m_items;
    cocos2d::CCSize m_cellSize;
    Fill m_fill;
    Make m_make;
};

#endif
