#ifndef GAMEUI_GOODSINFO_GOODSINFOSTYLE_H
#define GAMEUI_GOODSINFO_GOODSINFOSTYLE_H

#include "ccTypes.h"

// The look shared by the parts of a goods card.
namespace GoodsInfoStyle {

const int kFontSize = 20;
// Block and text titles.
const cocos2d::ccColor3B kTitleColour = {89, 178, 178};
// The width of a card's stack of head, body and tail.
const float kCardWidth = 320.0f;

}  // namespace GoodsInfoStyle

#endif
