#ifndef GAMEUI_COCOSTUDIOUI_VIEWNAMESPACES_H
#define GAMEUI_COCOSTUDIOUI_VIEWNAMESPACES_H

#include "CCPlatformMacros.h"
#include "cocos-fwd.h"

// The engine's nodes, extensions and layout widgets by their bare names, as the sources of the boards
// and widgets write them. For sources only: a header names them in full.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

#endif
