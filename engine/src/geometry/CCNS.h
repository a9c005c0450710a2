#ifndef ENGINE_GEOMETRY_CCNS_H
#define ENGINE_GEOMETRY_CCNS_H

// Geometry from the text forms used in property lists. Malformed text gives zeros.

#include "CCGeometry.h"

NS_CC_BEGIN

// "{{x,y},{w,h}}"
CCRect CCRectFromString(const char* pszContent);
// "{x,y}"
CCPoint CCPointFromString(const char* pszContent);
// "{w,h}"
CCSize CCSizeFromString(const char* pszContent);

NS_CC_END

#endif
