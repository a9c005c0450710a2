#ifndef GAMEUI_GOODSINFO_GOODSCARDASK_H
#define GAMEUI_GOODSINFO_GOODSCARDASK_H

#include <string>

#include "GameUI/GoodsInfo/GoodsCardLinks.h"
#include "cocos-fwd.h"

// How the card parts reach their hosts and their templates. A host that is not set is logged with what
// the card wanted of it; the caller then shows the neutral answer.
namespace GoodsCardAsk {

IGoodsInfoBoard* board(const char* pszWhat);
IBackpackCalls* backpack(const char* pszWhat);
IEquipCalls* equip(const char* pszWhat);
IPetEnlistCalls* petEnlist(const char* pszWhat);

// A fresh tree of the goods pop-up's component template, or null, logged, when no loaded layout has it.
cocos2d::ui::Widget* createTemplate(const char* pszName);

// The text of a key.
std::string text(const char* pszKey);

}  // namespace GoodsCardAsk

#endif
