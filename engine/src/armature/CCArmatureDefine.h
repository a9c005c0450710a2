#ifndef ENGINE_ARMATURE_CCARMATUREDEFINE_H
#define ENGINE_ARMATURE_CCARMATUREDEFINE_H

// Event kinds and callback selectors of armature animations.

#include "CCObject.h"

NS_CC_EXT_BEGIN

class CCArmature;
class CCBone;

enum MovementEventType
{
    START,
    COMPLETE,
    LOOP_COMPLETE,
};

enum DisplayType
{
    CS_DISPLAY_SPRITE,
    CS_DISPLAY_ARMATURE,
    CS_DISPLAY_PARTICLE,
    CS_DISPLAY_MAX,
};

// (armature, event type, movement name)
typedef void (CCObject::*SEL_MovementEventCallFunc)(CCArmature*, MovementEventType, const char*);
// (bone, event name, key frame index, current frame index)
typedef void (CCObject::*SEL_FrameEventCallFunc)(CCBone*, const char*, int, int);

#define movementEvent_selector(_SELECTOR) (cocos2d::extension::SEL_MovementEventCallFunc)(&_SELECTOR)
#define frameEvent_selector(_SELECTOR) (cocos2d::extension::SEL_FrameEventCallFunc)(&_SELECTOR)

NS_CC_EXT_END

#endif
