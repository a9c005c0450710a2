/*
 * Defines small value types for 2D geometry, a rectangle being an origin point plus a size.
 * Operators return new values, and only the setters or direct writes to the public fields change
 * an object. Each type offers a comparison with a tolerance, and points and sizes also have exact
 * operators. Nothing here forces sizes to be positive or keeps a rectangle's corners in order.
 */
#ifndef ENGINE_GEOMETRY_CCGEOMETRY_H
#define ENGINE_GEOMETRY_CCGEOMETRY_H

// Points, sizes and rectangles in points (floats).

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCSize;

class CCPoint
{
public:
    float x;
    float y;

    CCPoint() : x(0), y(0) {}
    CCPoint(float fx, float fy) : x(fx), y(fy) {}
    // Explicit, so a size never turns into a point unnoticed. The body is in the .cpp because
    // CCSize is only forward declared here.
    explicit CCPoint(const CCSize& size);

    void setPoint(float fx, float fy)
    {
        x = fx;
        y = fy;
    }

    CCPoint operator+(const CCPoint& right) const { return CCPoint(x + right.x, y + right.y); }
    CCPoint operator-(const CCPoint& right) const { return CCPoint(x - right.x, y - right.y); }
    CCPoint operator-() const { return CCPoint(-x, -y); }
    CCPoint operator*(float a) const { return CCPoint(x * a, y * a); }
    CCPoint operator/(float a) const;
    // Exact comparison; equals allows a tiny difference.
    bool operator==(const CCPoint& right) const { return x == right.x && y == right.y; }
    bool operator!=(const CCPoint& right) const { return !(*this == right); }

    bool equals(const CCPoint& target) const;
    // Within variance on both axes.
    bool fuzzyEquals(const CCPoint& target, float variance) const;

    float getLength() const;
    // Avoids the square root, which is enough for comparing lengths as long as both sides are
    // squared.
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const CCPoint& other) const { return (*this - other).getLength(); }
    float getDistanceSq(const CCPoint& other) const { return (*this - other).getLengthSq(); }
    float getAngle() const;
    float getAngle(const CCPoint& other) const;
    float dot(const CCPoint& other) const { return x * other.x + y * other.y; }
    // Positive when the other vector lies anticlockwise of this one with y pointing up, zero when
    // they are parallel.
    float cross(const CCPoint& other) const { return x * other.y - y * other.x; }
    // A quarter turn anticlockwise with y up: (1,0) becomes (0,1).
    CCPoint getPerp() const { return CCPoint(-y, x); }
    // Unit vector in the same direction; (1, 0) for the zero vector.
    CCPoint normalize() const;
    // Multiplies the two as complex numbers, so angles add and lengths multiply. The other vector
    // must have unit length to keep this one's length: (2,0) rotated by (0,1) gives (0,2).
    CCPoint rotate(const CCPoint& other) const
    {
        return CCPoint(x * other.x - y * other.y, x * other.y + y * other.x);
    }
    // alpha 0 gives this point and 1 the other; values outside that range extrapolate. From (0,0)
    // to (10,20), 0.25 gives (2.5,5).
    CCPoint lerp(const CCPoint& other, float alpha) const { return *this * (1.f - alpha) + other * alpha; }
};

class CCSize
{
public:
    float width;
    float height;

    CCSize() : width(0), height(0) {}
    CCSize(float w, float h) : width(w), height(h) {}
    explicit CCSize(const CCPoint& point) : width(point.x), height(point.y) {}

    void setSize(float w, float h)
    {
        width = w;
        height = h;
    }

    CCSize operator+(const CCSize& right) const { return CCSize(width + right.width, height + right.height); }
    CCSize operator-(const CCSize& right) const { return CCSize(width - right.width, height - right.height); }
    CCSize operator*(float a) const { return CCSize(width * a, height * a); }
    // Dividing by zero returns the size unchanged, as for points.
    CCSize operator/(float a) const;
    bool operator==(const CCSize& right) const { return width == right.width && height == right.height; }
    bool operator!=(const CCSize& right) const { return !(*this == right); }

    bool equals(const CCSize& target) const;
};

class CCRect
{
public:
    CCPoint origin;
    CCSize size;

    // Both members start at zero through their own default constructors.
    CCRect() {}
    CCRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    void setRect(float x, float y, float width, float height);

    float getMinX() const;
    float getMidX() const;
    float getMaxX() const;
    float getMinY() const;
    float getMidY() const;
    float getMaxY() const;

    bool equals(const CCRect& rect) const;
    // Edges count as inside.
    bool containsPoint(const CCPoint& point) const;
    // Touching edges count as meeting, in line with containsPoint.
    bool intersectsRect(const CCRect& rect) const;
};

// The casts accept integers and doubles without narrowing warnings, and the qualified name lets
// the macros work outside the namespace.
#define CCPointMake(x, y) cocos2d::CCPoint((float)(x), (float)(y))
#define CCSizeMake(width, height) cocos2d::CCSize((float)(width), (float)(height))
#define CCRectMake(x, y, width, height) \
    cocos2d::CCRect((float)(x), (float)(y), (float)(width), (float)(height))

extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

NS_CC_END

#endif
