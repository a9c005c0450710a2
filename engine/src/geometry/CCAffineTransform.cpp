/*
 * Builds, combines and inverts 2D affine transforms, and maps points, sizes and rectangles through
 * them. The functions return new values and keep no state, so calls can be nested. Translate,
 * Rotate and Scale put the new step before the given transform, in its own coordinates, while
 * Concat puts its second argument after the first.
 */
#include "CCAffineTransform.h"

#include <algorithm>
#include <cmath>

NS_CC_BEGIN

const CCAffineTransform CCAffineTransformIdentity = {1, 0, 0, 1, 0, 0};

CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    CCAffineTransform t = {a, b, c, d, tx, ty};
    return t;
}

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t)
{
    return CCPoint(t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty);
}

CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t)
{
    // tx and ty are left out because a size has no position. A rotation or a negative scale can
    // make a side negative.
    return CCSize(t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height);
}

CCAffineTransform CCAffineTransformMakeIdentity()
{
    return CCAffineTransformIdentity;
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t)
{
    const CCPoint corners[4] = {
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMaxY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // Rotation or a negative scale can make any corner the outermost, so all four are compared. A
    // quarter turn of (0,0,2,1) spans x from -1 to 0 and y from 0 to 2, which gives (-1,0,1,2).
    for (const CCPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty)
{
    // The shift passes through the linear part of t: under a scale of 2, moving by 3 adds 6 to tx.
    return __CCAffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty,
                                   t.ty + t.b * tx + t.d * ty);
}

CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float anAngle)
{
    // The angle is in radians and turns the x axis towards the y axis.
    const float sine = std::sin(anAngle);
    const float cosine = std::cos(anAngle);
    return __CCAffineTransformMake(t.a * cosine + t.c * sine, t.b * cosine + t.d * sine,
                                   t.c * cosine - t.a * sine, t.d * cosine - t.b * sine, t.tx, t.ty);
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy)
{
    return __CCAffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    // The order matters: a move by 3 and then a scale of 2 gives tx = 6, the reverse gives tx = 3.
    return __CCAffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                                   t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                                   t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    // Exact comparison, so transforms that differ only by rounding are unequal.
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    const float determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0) return t;
    const float inv = 1 / determinant;
    // For a scale of 2 with tx = 6 the determinant is 4, so a becomes 0.5 and tx becomes -12 / 4 =
    // -3, which takes 2x + 6 back to x.
    return __CCAffineTransformMake(inv * t.d, -inv * t.b, -inv * t.c, inv * t.a,
                                   inv * (t.c * t.ty - t.d * t.tx), inv * (t.b * t.tx - t.a * t.ty));
}

NS_CC_END
