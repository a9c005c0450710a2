/*
 * Implements the angle, clamping and rotation helpers that need more than one call to a CCPoint
 * method. Angles are in radians.
 */
#include "CCPointExtension.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

float ccpAngleSigned(const CCPoint& a, const CCPoint& b)
{
    const CCPoint a2 = ccpNormalize(a);
    const CCPoint b2 = ccpNormalize(b);
    const float angle = std::atan2(a2.x * b2.y - a2.y * b2.x, ccpDot(a2, b2));
    return std::fabs(angle) < 1e-6f ? 0.f : angle;
}

float ccpAngle(const CCPoint& a, const CCPoint& b)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosine = std::max(-1.f, std::min(1.f, ccpDot(ccpNormalize(a), ccpNormalize(b))));
    const float angle = std::acos(cosine);
    return std::fabs(angle) < 1e-6f ? 0.f : angle;
}

CCPoint ccpForAngle(const float a)
{
    return CCPoint(std::cos(a), std::sin(a));
}

CCPoint ccpClamp(const CCPoint& p, const CCPoint& from, const CCPoint& to)
{
    // Needs from <= to on each axis; otherwise the outer max wins and the result is from.
    return CCPoint(std::max(from.x, std::min(p.x, to.x)), std::max(from.y, std::min(p.y, to.y)));
}

CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle)
{
    // Rotates around the origin and shifts back: (2,1) about (1,1) by pi/2 becomes (1,0), then
    // (0,1), then (1,2).
    const CCPoint r = v - pivot;
    const float cosa = std::cos(angle);
    const float sina = std::sin(angle);
    return CCPoint(r.x * cosa - r.y * sina, r.x * sina + r.y * cosa) + pivot;
}

NS_CC_END
