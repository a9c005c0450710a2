#ifndef GAMEUI_GOODSINFO_GOODSINFOSHARED_H
#define GAMEUI_GOODSINFO_GOODSINFOSHARED_H

#include "SharedModule/GameBackpack/BackpackModel.h"

// What several of the sources of this folder share.
namespace GoodsInfoShared {

// Whether an item is a hero's or a king's soul stone.
inline bool isSoulStone(ItemVo* pVo)
{
    return pVo && (pVo->getType() == ItemVo::kTypeHeroSoulStone || pVo->getType() == ItemVo::kTypeKingSoulStone);
}

}  // namespace GoodsInfoShared

#endif
