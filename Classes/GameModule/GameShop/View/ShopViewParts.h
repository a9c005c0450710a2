#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPVIEWPARTS_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPVIEWPARTS_H

#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class GameResBar;
class PanelNpcView;

// The pieces the shop screens share around their goods.
namespace ShopViewParts {

// The shop keeper of that "PanelNpcConfig" id, in the middle of the holder; null without its row.
PanelNpcView* mountKeeper(cocos2d::ui::Widget* pHolder, int nPanelId);
// The gold and crystal boxes at the holder's corner.
GameResBar* mountResBar(cocos2d::ui::Widget* pHolder);
// The shop's question mark "btn_que_shopmst" is not drawn: no rules stand behind it, and a bright button
// that shows nothing is no button.
void hideQuestionMark(cocos2d::ui::Widget* pRoot);
// A retained switch of the two countdown boxes "box_space_cd" and "box_dark_cd", both hidden.
CCWidgetBoxSwitch* makeCountdownSwitch(cocos2d::ui::Widget* pRoot);

}  // namespace ShopViewParts

#endif
