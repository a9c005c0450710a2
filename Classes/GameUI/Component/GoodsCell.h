#ifndef GAMEUI_COMPONENT_GOODSCELL_H
#define GAMEUI_COMPONENT_GOODSCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"

class GoodsIcon;

// A cell of a goods grid: a container centred in the cell for what it shows.
class GoodsGridCell : public Cell
{
public:
    GoodsGridCell() : m_pContainer(nullptr), m_nCellIndex(-1) {}

    virtual bool initCell();
    virtual void setCellIndex(int nIndex) { m_nCellIndex = nIndex; }
    virtual void setIsSelected(bool bSelected);
    int getCellIndex() const { return m_nCellIndex; }
    cocos2d::CCNode* getContainer() const { return m_pContainer; }

protected:
    cocos2d::CCNode* m_pContainer;
    int m_nCellIndex;
};

// The backpack's cell: the icon of the goods on one grid of the package the backpack shows.
class GoodsCell : public GoodsGridCell
{
public:
    GoodsCell() : m_pGoodsIcon(nullptr) {}
    static GoodsCell* create();

    // Rebuilt on every call: empty for a negative index or an empty grid.
    void setCellIndex(int nIndex) override;
    GoodsIcon* getGoodsIcon() const { return m_pGoodsIcon; }

private:
    GoodsIcon* m_pGoodsIcon;
};

#endif
