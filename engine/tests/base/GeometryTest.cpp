/*
 * Checks the value types that need no running engine: rectangles, points, sizes, affine
 * transforms, colours and the parsers that read geometry from text. Inputs are mostly small
 * numbers whose results can be worked out by hand. Exact comparison is used where the arithmetic
 * allows it, and a small tolerance where rotation, inversion or a rounded constant brings in
 * error.
 */
#include "cocos2d.h"

#include <gtest/gtest.h>

#include <cmath>

USING_NS_CC;

namespace {

TEST(GeometryTest, RectContainsPointWithInclusiveEdges)
{
    // The rectangle spans x from 10 to 40 and y from 20 to 60. Both the origin corner and the far
    // corner count as inside.
    const CCRect rect = CCRectMake(10, 20, 30, 40);
    struct Case
    {
        CCPoint point;
        bool inside;
    };
    const Case cases[] = {
        {ccp(10, 20), true},     {ccp(40, 60), true},      {ccp(25, 40), true},
        {ccp(9.99f, 20), false}, {ccp(40.01f, 60), false}, {ccp(25, 60.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_FLOAT_EQ(rect.getMidX(), 25.f);
    EXPECT_FLOAT_EQ(rect.getMaxY(), 60.f);
}

TEST(GeometryTest, RectIntersection)
{
    const CCRect rect = CCRectMake(0, 0, 10, 10);
    EXPECT_TRUE(rect.intersectsRect(CCRectMake(10, 10, 5, 5)));  // touching corners
    EXPECT_TRUE(rect.intersectsRect(CCRectMake(2, 2, 1, 1)));
    // The first rectangle ends at x = 10 and this one starts at 10.5, so a gap remains. Sharing
    // just an edge or corner would count as intersecting.
    EXPECT_FALSE(rect.intersectsRect(CCRectMake(10.5f, 0, 5, 5)));
}

TEST(GeometryTest, FromStringParsesAndMalformedGivesZeros)
{
    EXPECT_TRUE(CCPointFromString("{3,-4.5}").equals(ccp(3, -4.5f)));
    EXPECT_TRUE(CCSizeFromString("{ 64 , 32 }").equals(CCSizeMake(64, 32)));
    EXPECT_TRUE(CCRectFromString("{{1,2},{30,40}}").equals(CCRectMake(1, 2, 30, 40)));

    // Whole numbers, and what only strtof reads: fractions, exponents, signs, other whitespace, long digits.
    struct Case
    {
        const char* text;
        CCPoint point;
    };
    // Text outside the braces is ignored, as in " x{5,6}y ", and so is whitespace around the
    // numbers. Hexadecimal works as well: 0x10 reads as 16.
    const Case cases[] = {{"{0,-0}", ccp(0, 0)},
                          {"{1234567,-7654321}", ccp(1234567, -7654321)},
                          {"{12345678,0.5}", ccp(12345678, 0.5f)},
                          {"{\t-2 ,\n+3\t}", ccp(-2, 3)},
                          {"{1e2,-1.5e-1}", ccp(100, -0.15f)},
                          {"{0x10,.25}", ccp(16, 0.25f)},
                          {" x{5,6}y ", ccp(5, 6)}};
    for (const Case& c : cases) {
        EXPECT_TRUE(CCPointFromString(c.text).equals(c.point)) << c.text;
        EXPECT_TRUE(CCSizeFromString(c.text).equals(CCSize(c.point.x, c.point.y))) << c.text;
    }
    EXPECT_TRUE(CCRectFromString("{ {-1, 2.5} , {1e1,40}}").equals(CCRectMake(-1, 2.5f, 10, 40)));

    // Each text must fail as a point and as a rectangle alike. Failure is total: "{1,}" gives a
    // zero point and does not keep the 1 that could be read.
    const char* malformed[] = {"",       "{}",           "{1}",           "{1,2,3}", "{a,b}",
                               "1,2",    "{{1,2}{3,4}}", "{{1,2},{3}}",   "{1 2,3}", "{-,1}",
                               "{1,2}}", "{1,}",         "{12345678x,1}", "}1,2{"};
    for (const char* text : malformed) {
        EXPECT_TRUE(CCPointFromString(text).equals(CCPointZero)) << text;
        EXPECT_TRUE(CCRectFromString(text).equals(CCRectZero)) << text;
    }
    EXPECT_TRUE(CCPointFromString(NULL).equals(CCPointZero));
}

TEST(GeometryTest, PointArithmeticAndSignedAngle)
{
    const CCPoint a = ccp(3, 4);
    EXPECT_FLOAT_EQ(ccpLength(a), 5.f);
    EXPECT_FLOAT_EQ(ccpDistance(a, ccp(0, 0)), 5.f);
    // The midpoint is ((3 + 1) / 2, (4 + 0) / 2) = (2, 2).
    EXPECT_TRUE(ccpMidpoint(a, ccp(1, 0)).equals(ccp(2, 2)));
    EXPECT_TRUE(ccpNormalize(a).equals(ccp(0.6f, 0.8f)));
    EXPECT_TRUE((-a).equals(ccpNeg(a)));
    // The sign gives the direction of the turn from the first vector to the second: from +x to +y
    // is positive, and swapping the arguments negates it.
    EXPECT_FLOAT_EQ(ccpAngleSigned(ccp(1, 0), ccp(0, 1)), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(ccpAngleSigned(ccp(0, 1), ccp(1, 0)), static_cast<float>(-M_PI / 2));
    // Parallel vectors of different lengths must give exactly zero, with no rounding residue.
    EXPECT_EQ(ccpAngleSigned(ccp(2, 0), ccp(5, 0)), 0.f);
}

TEST(GeometryTest, AffineTransforms)
{
    CCAffineTransform t = CCAffineTransformTranslate(CCAffineTransformIdentity, 10, 5);
    // The transform added last acts on the point first: (1, 1) is scaled to (2, 3) and then moved
    // by (10, 5) to (12, 8).
    t = CCAffineTransformScale(t, 2, 3);
    const CCPoint p = CCPointApplyAffineTransform(ccp(1, 1), t);
    EXPECT_TRUE(p.equals(ccp(12, 8)));
    const CCPoint back = CCPointApplyAffineTransform(p, CCAffineTransformInvert(t));
    // Inversion divides by the determinant, so the round trip is compared with a tolerance.
    EXPECT_TRUE(back.fuzzyEquals(ccp(1, 1), 1e-5f));

    const CCAffineTransform rotate =
        CCAffineTransformRotate(CCAffineTransformIdentity, static_cast<float>(M_PI / 2));
    // A quarter turn sends (x, y) to (-y, x). The 4 by 2 box therefore covers x from -2 to 0 and y
    // from 0 to 4, and its width and height change places.
    const CCRect box = CCRectApplyAffineTransform(CCRectMake(0, 0, 4, 2), rotate);
    EXPECT_NEAR(box.getMinX(), -2.f, 1e-5f);
    EXPECT_NEAR(box.size.width, 2.f, 1e-5f);
    EXPECT_NEAR(box.size.height, 4.f, 1e-5f);

    // Concat applies its first argument first: (1, 1) doubles to (2, 2) and then moves to (7, 2).
    // The opposite order would give (12, 2).
    const CCAffineTransform both = CCAffineTransformConcat(CCAffineTransformMake(2, 0, 0, 2, 0, 0),
                                                           CCAffineTransformMake(1, 0, 0, 1, 5, 0));
    EXPECT_TRUE(CCPointApplyAffineTransform(ccp(1, 1), both).equals(ccp(7, 2)));
}

TEST(GeometryTest, ColoursAndAngles)
{
    // Byte channels are scaled to the range 0 to 1, so 255 becomes 1. The three-byte colour has no
    // alpha, and the conversion fills in full opacity.
    const ccColor4F white = ccc4FFromccc3B(ccWHITE);
    EXPECT_FLOAT_EQ(white.r, 1.f);
    EXPECT_FLOAT_EQ(white.a, 1.f);
    EXPECT_TRUE(ccc3BEqual(ccc3(166, 166, 166), ccGRAY));
    EXPECT_NEAR(CC_DEGREES_TO_RADIANS(180.f), M_PI, 1e-5);
    EXPECT_NEAR(CC_RADIANS_TO_DEGREES(M_PI), 180.0, 1e-4);
}

}  // namespace
