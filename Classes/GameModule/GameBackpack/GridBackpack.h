#ifndef GAMEMODULE_GAMEBACKPACK_GRIDBACKPACK_H
#define GAMEMODULE_GAMEBACKPACK_GRIDBACKPACK_H

#include <vector>

#include "CCObject.h"

class Goods;
class GoodsGrid;

// One package of the player: a row of grids, each holding one goods or none.
class GridBackpack : public cocos2d::CCObject
{
public:
    explicit GridBackpack(int nPackageType);
    ~GridBackpack() override;
    GridBackpack(const GridBackpack&) = delete;
    GridBackpack& operator=(const GridBackpack&) = delete;

    int getPackageType() const { return m_nPackageType; }
    // Grows or shrinks the package to that many grids; the grids kept keep their goods.
    void setGridCount(int nCount);
    int getGridCount() const { return static_cast<int>(m_grids.size()); }
    // Null, logged, for an index outside the package.
    GoodsGrid* getGridByIndex(int nIndex) const;
    // The goods on the grid, or null (also for an index outside the package).
    Goods* getGoodsByGridIndex(int nIndex) const;
    // Puts the goods (or none) on the grid and tells the goods where it lies; false outside the package.
    bool putGoods(int nIndex, Goods* pGoods);
    // How many of that goods the package holds, stacks added up.
    int getGoodsNumBaseId(int nGoodsType, int nBaseId) const;

private:
    int m_nPackageType;
    std::vector<GoodsGrid*> m_grids;
};

#endif
