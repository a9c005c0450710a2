#ifndef GAMEUI_INPUTUI_TEXTPREVIEW_H
#define GAMEUI_INPUTUI_TEXTPREVIEW_H

#include <string>

#include "cocos2d.h"
#include "cocos-fwd.h"

// Shows typed text in a box in place of the node shown before: laid out in lines no wider than the box,
// its top-left corner at the box's. Null, with nothing shown, for an empty text.
cocos2d::CCNode* showTextPreview(cocos2d::ui::Widget* pBox, cocos2d::CCNode* pShown, const std::string& strText);

#endif
