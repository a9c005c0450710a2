#ifndef GAMEUI_COMPONENT_GOODSPACKAGES_H
#define GAMEUI_COMPONENT_GOODSPACKAGES_H

#include "SharedModule/GameBackpack/BackpackModel.h"

// The player's packages as the goods icons, cells and cards read them; the backpack feeds it.
class IGoodsPackages
{
public:
    virtual ~IGoodsPackages() = default;

    // The package the backpack shows now (a PackageType).
    virtual int currentPackageType() const = 0;
    // The grids of the current package; an index outside them has no grid (null).
    virtual int currentGridCount() const = 0;
    virtual GoodsGrid* currentGrid(int nGridIndex) const = 0;
    virtual Goods* currentGoods(int nGridIndex) const = 0;
    // How many of the goods the main package holds.
    virtual int mainPackageCount(int nGoodsType, int nBaseId) const = 0;
    // Whether the main package holds a piece of the equipment type that the job (0: any) wears at the level.
    virtual bool mainPackageHoldsEquipment(int nEquipType, int nJob, int nLevel) const = 0;
};

// Defined by the composition root, which knows the feature behind it.
IGoodsPackages& goodsPackages();

#endif
