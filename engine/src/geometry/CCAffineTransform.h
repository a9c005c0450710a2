/*
 * Declares a 2D affine transform as six plain floats, with free functions that take it by
 * reference and return a new one. Points use the whole transform and sizes only its linear part.
 * Transforms are built from the identity or from six values, then extended step by step or joined
 * with Concat.
 */
#ifndef ENGINE_GEOMETRY_CCAFFINETRANSFORM_H
#define ENGINE_GEOMETRY_CCAFFINETRANSFORM_H

#include "CCGeometry.h"

NS_CC_BEGIN

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct CCAffineTransform
{
    // The linear part: (a, b) is where the unit x vector lands, (c, d) where the unit y vector
    // lands.
    float a, b, c, d;
    float tx, ty;
};

CCAffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
#define CCAffineTransformMake __CCAffineTransformMake

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
#define CCPointApplyAffineTransform __CCPointApplyAffineTransform

CCSize __CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t);
#define CCSizeApplyAffineTransform __CCSizeApplyAffineTransform

CCAffineTransform CCAffineTransformMakeIdentity();
// Bounding box of the four transformed corners.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& anAffineTransform);

// This step and the two below act before t, so the step added last reaches a point first.
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& aTransform, float anAngle);
CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
// t1 applied first, then t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
// True only when all six values are exactly equal.
bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2);
// A singular transform inverts to itself.
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

extern const CCAffineTransform CCAffineTransformIdentity;

NS_CC_END

#endif
