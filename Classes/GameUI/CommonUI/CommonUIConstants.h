#ifndef GAMEUI_COMMONUI_COMMONUICONSTANTS_H
#define GAMEUI_COMMONUI_COMMONUICONSTANTS_H

#include "cocos2d.h"

// The values several of the sources of this folder share.
namespace CommonUIConstants {

const cocos2d::GLubyte kVeilOpacity = 120;

}  // namespace CommonUIConstants

#endif
