/*
 * Implements the arithmetic, comparisons and edge tests of points, sizes and rectangles that are
 * not inline in the header. Division and normalize handle zero themselves, so they give finite
 * results there. Rectangle tests go through the min and max getters, which take the size as it
 * stands.
 */
#include "CCGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

NS_CC_BEGIN

const CCPoint CCPointZero(0, 0);
const CCSize CCSizeZero(0, 0);
const CCRect CCRectZero(0, 0, 0, 0);

CCPoint::CCPoint(const CCSize& size) : x(size.width), y(size.height) {}

CCPoint CCPoint::operator/(float a) const
{
    // A zero divisor leaves the point unchanged instead of giving infinities.
    return a == 0 ? CCPoint(x, y) : CCPoint(x / a, y / a);
}

bool CCPoint::equals(const CCPoint& target) const
{
    // The tolerance is absolute. From 2 upwards neighbouring floats lie further apart than
    // FLT_EPSILON, so there only identical values match.
    return std::fabs(x - target.x) < FLT_EPSILON && std::fabs(y - target.y) < FLT_EPSILON;
}

bool CCPoint::fuzzyEquals(const CCPoint& target, float variance) const
{
    return x - variance <= target.x && target.x <= x + variance && y - variance <= target.y &&
           target.y <= y + variance;
}

float CCPoint::getLength() const
{
    return std::sqrt(x * x + y * y);
}

float CCPoint::getAngle() const
{
    return std::atan2(y, x);
}

float CCPoint::getAngle(const CCPoint& other) const
{
    const CCPoint a = normalize();
    const CCPoint b = other.normalize();
    // Signed angle in radians from this vector to the other: (1,0) to (0,1) has cross 1 and dot 0,
    // giving pi/2. A zero vector counts as (1,0), as normalize returns that.
    const float angle = std::atan2(a.cross(b), a.dot(b));
    return std::fabs(angle) < FLT_EPSILON ? 0.f : angle;
}

CCPoint CCPoint::normalize() const
{
    const float length = getLength();
    // Without this case the division would hand back the zero vector, which is not of unit length.
    if (length == 0) return CCPoint(1.f, 0.f);
    return *this / length;
}

CCSize CCSize::operator/(float a) const
{
    return a == 0 ? CCSize(width, height) : CCSize(width / a, height / a);
}

bool CCSize::equals(const CCSize& target) const
{
    return std::fabs(width - target.width) < FLT_EPSILON && std::fabs(height - target.height) < FLT_EPSILON;
}

void CCRect::setRect(float x, float y, float width, float height)
{
    origin.setPoint(x, y);
    size.setSize(width, height);
}

float CCRect::getMinX() const
{
    return origin.x;
}

float CCRect::getMidX() const
{
    return origin.x + size.width / 2.f;
}

float CCRect::getMaxX() const
{
    // With a negative width this lies below getMinX, and containsPoint then finds no point inside.
    return origin.x + size.width;
}

float CCRect::getMinY() const
{
    return origin.y;
}

float CCRect::getMidY() const
{
    return origin.y + size.height / 2.f;
}

float CCRect::getMaxY() const
{
    return origin.y + size.height;
}

bool CCRect::equals(const CCRect& rect) const
{
    return origin.equals(rect.origin) && size.equals(rect.size);
}

bool CCRect::containsPoint(const CCPoint& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& rect) const
{
    // Two rectangles meet unless one lies wholly beside, above or below the other. The comparisons
    // are strict, so touching edges count: (0,0,10,10) meets (10,0,5,5).
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

NS_CC_END
