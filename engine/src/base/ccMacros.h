/*
 * Gathers the platform, console and assertion headers under one include and adds shared sentinel
 * values and angle factors.
 */
#ifndef ENGINE_BASE_CCMACROS_H
#define ENGINE_BASE_CCMACROS_H

// Engine-wide constants, angle conversion, logging and assertion macros.

#include "CCPlatformMacros.h"
#include "CCConsole.h"
#include "CCAssertion.h"

// CCArray::indexOfObject returns this for a missing object, so test for it before using an index.
#define CC_INVALID_INDEX 0xffffffffu

#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__)*0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__)*57.29577951f)

NS_CC_BEGIN

const unsigned int kCCRepeatForever = UINT_MAX - 1;
const int kCCNodeTagInvalid = -1;
const int kCCActionTagInvalid = -1;

NS_CC_END

#endif
