#ifndef GAMEMODULE_GAMEEQUIP_VIEW_RULEREMARKSCROLL_H
#define GAMEMODULE_GAMEEQUIP_VIEW_RULEREMARKSCROLL_H

#include "cocos-fwd.h"

class CCScrollViewDelegateEx;
class CCScrollViewEx;

// The rules pop-ups' text: a "RuleRemarkConfig" row's title and its rich text scrolled in a box.
namespace RuleRemarkScroll {

// A vertical, bouncing scroll view the size of the box, added to it.
CCScrollViewEx* createIn(cocos2d::ui::Widget* pBox, CCScrollViewDelegateEx* pDelegate);

// Lays the row's text out at the box's width less a margin, its first line at the top of the view, and
// puts the title in the label. A missing row is logged with the table and id, and shows an empty text.
void show(int nRuleId, CCScrollViewEx* pView, cocos2d::ui::Widget* pBox, cocos2d::ui::Label* pTitle);

}  // namespace RuleRemarkScroll

#endif
