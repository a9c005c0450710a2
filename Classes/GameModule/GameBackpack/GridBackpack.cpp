#include "GameModule/GameBackpack/GridBackpack.h"

#include "CCConsole.h"
#include "GameModule/GameBackpack/BackpackModel.h"

GridBackpack::GridBackpack(int nPackageType) : m_nPackageType(nPackageType)
{
}

GridBackpack::~GridBackpack()
{
    setGridCount(0);
}

void GridBackpack::setGridCount(int nCount)
{
    if (nCount < 0) nCount = 0;
    while (getGridCount() > nCount) {
        m_grids.back()->release();
        m_grids.pop_back();
    }
    while (getGridCount() < nCount) {
        GoodsGrid* pGrid = new GoodsGrid();
        pGrid->setIndex(getGridCount());
        m_grids.push_back(pGrid);
    }
}

GoodsGrid* GridBackpack::getGridByIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= getGridCount()) {
        CCLOG("package %d has no grid %d (%d grids)", m_nPackageType, nIndex, getGridCount());
        return nullptr;
    }
    return m_grids[nIndex];
}

Goods* GridBackpack::getGoodsByGridIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= getGridCount()) return nullptr;
    return m_grids[nIndex]->getGoods();
}

bool GridBackpack::putGoods(int nIndex, Goods* pGoods)
{
    GoodsGrid* pGrid = getGridByIndex(nIndex);
    if (!pGrid) return false;
    if (pGoods) {
        pGoods->setGoodsGrid(pGrid);
        pGoods->setGridIndex(nIndex);
        pGoods->setBackpack(m_nPackageType);
    }
    pGrid->setGoods(pGoods);
    return true;
}

int GridBackpack::getGoodsNumBaseId(int nGoodsType, int nBaseId) const
{
    int nCount = 0;
    for (GoodsGrid* pGrid : m_grids) {
        Goods* pGoods = pGrid->getGoods();
        GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
        if (pVo && pVo->getGoodsType() == nGoodsType && pVo->getBaseId() == nBaseId) nCount += pGoods->getCount();
    }
    return nCount;
}
