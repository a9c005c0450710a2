/*
 * Offers CCPoint arithmetic as free functions. Most of them forward to the matching operator or
 * method, so edge cases such as the zero vector are settled there. The angle, clamp and pivot
 * functions at the end have their bodies in the .cpp.
 */
#ifndef ENGINE_GEOMETRY_CCPOINTEXTENSION_H
#define ENGINE_GEOMETRY_CCPOINTEXTENSION_H

// Free-function point arithmetic.

#include "CCGeometry.h"

NS_CC_BEGIN

#define ccp(__X__, __Y__) cocos2d::CCPoint((float)(__X__), (float)(__Y__))

inline CCPoint ccpNeg(const CCPoint& v)
{
    return -v;
}
inline CCPoint ccpAdd(const CCPoint& v1, const CCPoint& v2)
{
    return v1 + v2;
}
inline CCPoint ccpSub(const CCPoint& v1, const CCPoint& v2)
{
    return v1 - v2;
}
inline CCPoint ccpMult(const CCPoint& v, const float s)
{
    return v * s;
}
inline CCPoint ccpMidpoint(const CCPoint& v1, const CCPoint& v2)
{
    return (v1 + v2) * 0.5f;
}
inline float ccpDot(const CCPoint& v1, const CCPoint& v2)
{
    return v1.dot(v2);
}
inline float ccpCross(const CCPoint& v1, const CCPoint& v2)
{
    return v1.cross(v2);
}
inline CCPoint ccpPerp(const CCPoint& v)
{
    return v.getPerp();
}
inline float ccpLengthSQ(const CCPoint& v)
{
    return v.getLengthSq();
}
inline float ccpLength(const CCPoint& v)
{
    return v.getLength();
}
inline float ccpDistance(const CCPoint& v1, const CCPoint& v2)
{
    return v1.getDistance(v2);
}
// The zero vector gives (1,0), so a caller that needs no direction at all has to test the length
// first.
inline CCPoint ccpNormalize(const CCPoint& v)
{
    return v.normalize();
}
// Radians from the positive x axis, as atan2 gives them.
inline float ccpToAngle(const CCPoint& v)
{
    return v.getAngle();
}
// alpha is not clamped, so values outside 0 to 1 run past the end points.
inline CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha)
{
    return a.lerp(b, alpha);
}
// v2 stands for the angle and scales the result by its length; pass a unit vector, such as one
// from ccpForAngle, for a pure rotation.
inline CCPoint ccpRotate(const CCPoint& v1, const CCPoint& v2)
{
    return v1.rotate(v2);
}
inline bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float variance)
{
    return a.fuzzyEquals(b, variance);
}

// Signed angle in radians from a to b, of the normalised vectors; 0 below 1e-6.
float ccpAngleSigned(const CCPoint& a, const CCPoint& b);
// Unsigned angle between the two, from 0 to pi; swapping the arguments gives the same result.
float ccpAngle(const CCPoint& a, const CCPoint& b);
// Unit vector at the angle, in radians from the positive x axis.
CCPoint ccpForAngle(const float a);
CCPoint ccpClamp(const CCPoint& p, const CCPoint& from, const CCPoint& to);
// Positive angles turn from the x axis towards the y axis.
CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);

NS_CC_END

#endif
