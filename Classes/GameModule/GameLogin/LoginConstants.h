#ifndef GAMEMODULE_GAMELOGIN_LOGINCONSTANTS_H
#define GAMEMODULE_GAMELOGIN_LOGINCONSTANTS_H

#include "cocos2d.h"

// The values several of the sources of this folder share.
namespace LoginConstants {

const cocos2d::GLubyte kVeilOpacity = 120;

}  // namespace LoginConstants

#endif
