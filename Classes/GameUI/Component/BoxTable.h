#ifndef GAMEUI_COMPONENT_BOXTABLE_H
#define GAMEUI_COMPONENT_BOXTABLE_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "UIWidget.h"

// The list a board shows in a box of its layout: a table of the box's size anchored at the box's lower-left
// corner, its first row on top, the delegate told of its taps. The box holds it; it shows nothing until it
// is reloaded.
cocos2d::extension::CCTableViewEx* addBoxTable(cocos2d::ui::Widget* pBox,
                                               cocos2d::extension::CCTableViewDataSourceEx* pSource,
                                               cocos2d::extension::CCTableViewDelegateEx* pDelegate);

#endif
