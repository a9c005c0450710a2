#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSICON_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSICON_H

#include <string>
#include "cocos-fwd.h"

class Goods;
class GoodsIcon;

// The goods pictures and names the shops' cells and boards show.
namespace ShopGoodsIcon {

// A display goods of the base id, equipment or an item; null when the id has no row.
Goods* makeDisplayGoods(bool bEquip, int nBaseId);

// Replaces the icon in the holder by one of the goods with that count, anchored at its corner. The goods
// shown, or null (no icon left) when the id has no row.
Goods* replace(cocos2d::ui::Widget* pHolder, GoodsIcon*& pIcon, bool bEquip, int nBaseId, int nCount);

// The goods' name, with the count ("6_itemDropNameLabel") from two on.
std::string countedName(Goods* pGoods, int nCount);

// Writes the text on the label in the goods' quality colour.
void showName(cocos2d::ui::Label* pLabel, Goods* pGoods, const std::string& strText);

// Shows how many of the goods the main backpack holds, in red when none.
void showBagCount(cocos2d::ui::Label* pLabel, int nGoodsType, int nBaseId);

// Opens the goods card without buttons: the equipment card or the item card.
void openCard(bool bEquip, int nBaseId);

}  // namespace ShopGoodsIcon

#endif
