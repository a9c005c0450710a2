// Position, anchor, scale, rotation and skew of a node, and conversions between node and world space.

#include "CCNode.h"

#include "CCTouch.h"

#include <cmath>

// Stores a node's placement and builds its affine transforms from it on demand. Setters change
// fields and mark the node as changed; nothing is cached except the anchor in points, which
// depends on both anchor and content size. nodeToParentTransform does the real work: the world
// transforms chain it up through the parents, the inverses undo it, and the point conversions and
// bounding box apply the results.
NS_CC_BEGIN

void CCNode::setPosition(const CCPoint& position)
{
    // Set again where it stands (an action, a layout every frame), nothing is drawn otherwise.
    if (position.x == m_obPosition.x && position.y == m_obPosition.y) return;
    m_obPosition = position;
    markDrawnChange();
}

void CCNode::setPosition(float x, float y)
{
    // All position setters end in the CCPoint overload, so its check for an unchanged position
    // covers them too.
    setPosition(CCPoint(x, y));
}

void CCNode::getPosition(float* x, float* y)
{
    *x = m_obPosition.x;
    *y = m_obPosition.y;
}

void CCNode::setPositionX(float x)
{
    setPosition(CCPoint(x, m_obPosition.y));
}

void CCNode::setPositionY(float y)
{
    setPosition(CCPoint(m_obPosition.x, y));
}

void CCNode::setAnchorPoint(const CCPoint& anchorPoint)
{
    m_obAnchorPoint = anchorPoint;
    // The anchor is a fraction of the content size: (0.5, 0.5) on 200 x 100 gives (100, 50).
    // setContentSize repeats this, as either value changing makes the product stale.
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * anchorPoint.x, m_obContentSize.height * anchorPoint.y);
    markDrawnChange();
}

void CCNode::setContentSize(const CCSize& contentSize)
{
    m_obContentSize = contentSize;
    m_obAnchorPointInPoints =
        CCPoint(contentSize.width * m_obAnchorPoint.x, contentSize.height * m_obAnchorPoint.y);
    markDrawnChange();
}

void CCNode::setScale(float scale)
{
    m_fScaleX = m_fScaleY = scale;
    markDrawnChange();
}

void CCNode::setScale(float scaleX, float scaleY)
{
    m_fScaleX = scaleX;
    m_fScaleY = scaleY;
    markDrawnChange();
}

float CCNode::getScale()
{
    CCAssert(m_fScaleX == m_fScaleY, "CCNode#scale. ScaleX != ScaleY. Don't know which one to return");
    return m_fScaleX;
}

void CCNode::setRotation(float rotation)
{
    m_fRotationX = m_fRotationY = rotation;
    markDrawnChange();
}

float CCNode::getRotation()
{
    CCAssert(m_fRotationX == m_fRotationY,
             "CCNode#rotation. RotationX != RotationY. Don't know which one to return");
    return m_fRotationX;
}

CCAffineTransform CCNode::nodeToParentTransform()
{
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    // Adding the anchor here cancels its subtraction below at scale 1 without rotation, so the
    // node's corner lands on the position while scaling and rotation still turn about the anchor.
    if (m_bIgnoreAnchorPointForPosition) {
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }
    // Positions count from where the parent places its children (a GUI widget: its anchor).
    if (m_pParent) {
        const CCPoint origin = m_pParent->getChildPositionOrigin(this);
        x += origin.x;
        y += origin.y;
    }

    // Clockwise degrees; rotation X turns the y axis, rotation Y the x axis.
    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0 || m_fRotationY != 0) {
        // Negated because cosf and sinf count counterclockwise: a rotation of 90 sends the x axis
        // (1, 0) to (0, -1).
        const float radiansX = -CC_DEGREES_TO_RADIANS(m_fRotationX);
        const float radiansY = -CC_DEGREES_TO_RADIANS(m_fRotationY);
        cx = cosf(radiansX);
        sx = sinf(radiansX);
        cy = cosf(radiansY);
        sy = sinf(radiansY);
    }

    const bool needsSkew = m_fSkewX != 0 || m_fSkewY != 0;
    const CCPoint& anchor = m_obAnchorPointInPoints;
    const bool hasAnchor = !anchor.equals(CCPointZero);

    // Without skew the anchor translation folds into the translation part directly.
    if (!needsSkew && hasAnchor) {
        // Moves the node back by its scaled and rotated anchor, so that the anchor point lands on
        // the position. Anchor (100, 50) at scale 2 without rotation subtracts 200 from x and 100
        // from y.
        x += cy * -anchor.x * m_fScaleX + -sx * -anchor.y * m_fScaleY;
        y += sy * -anchor.x * m_fScaleX + cx * -anchor.y * m_fScaleY;
    }

    CCAffineTransform transform =
        CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);

    if (needsSkew) {
        const CCAffineTransform skew = CCAffineTransformMake(
            1.0f, tanf(CC_DEGREES_TO_RADIANS(m_fSkewY)), tanf(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1.0f, 0, 0);
        // The skew comes first in the concatenation, so points are skewed before they are scaled,
        // rotated and moved. The anchor shift must come before the skew as well, hence the
        // separate translation here instead of the folded one above.
        transform = CCAffineTransformConcat(skew, transform);
        if (hasAnchor) transform = CCAffineTransformTranslate(transform, -anchor.x, -anchor.y);
    }
    return transform;
}

CCAffineTransform CCNode::parentToNodeTransform()
{
    return CCAffineTransformInvert(nodeToParentTransform());
}

CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = m_pParent; p != NULL; p = p->getParent()) {
        // Order matters: each parent's transform applies after everything below it.
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform()
{
    // Inverts the whole chain, which is rebuilt on each call; converting many points is cheaper
    // with one transform kept by the caller.
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCRect CCNode::boundingBox()
{
    const CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    // The result is in the parent's space and is the upright rectangle around the transformed
    // content: 200 x 100 turned by 90 degrees gives 100 x 200. Children do not count.
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint)
{
    // Counts from the anchor instead of the corner: with anchor (100, 50) in points, the node's
    // corner comes out as (-100, -50).
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint)
{
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch)
{
    return convertToNodeSpace(touch->getLocation());
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch)
{
    return convertToNodeSpaceAR(touch->getLocation());
}

NS_CC_END
