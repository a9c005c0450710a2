#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMVIEWCONSTANTS_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMVIEWCONSTANTS_H

#include "cocos2d.h"

// The values several of the views of this folder share.
namespace TeamViewConstants {

const float kBarHeight = 16.0f;
const float kBlinkSeconds = 0.7f;
const float kCostPadding = 5.0f;
const cocos2d::GLubyte kDimmerOpacity = 120;
const cocos2d::CCPoint kFlyOffset(-50.0f, -50.0f);
const float kFlyScale = 0.6f;
const char* const kGoldImage = "android/goods/item/golden.png";
const float kRowDelay = 0.1f;

}  // namespace TeamViewConstants

#endif
