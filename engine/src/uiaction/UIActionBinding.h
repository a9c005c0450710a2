#ifndef ENGINE_UIACTION_UIACTIONBINDING_H
#define ENGINE_UIACTION_UIACTIONBINDING_H

#include "CCPlatformMacros.h"

NS_CC_BEGIN
class CCNode;
class CCObject;
NS_CC_END

NS_CC_EXT_BEGIN

// The widget of the tree under root (a ui::Widget) that carries the action tag; NULL when none.
cocos2d::CCNode* findActionWidget(cocos2d::CCObject* pRoot, int actionTag);

NS_CC_EXT_END

#endif
