/*
 * Records dots, segments and polygons as a list of shapes in drawing order. Each draw call appends
 * one entry and marks the node as changed, and the list grows until clear() or init() empties it.
 */
#include "CCDrawNode.h"

#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCDrawNode::CCDrawNode()
{
    // This pair suits colours already multiplied by their alpha.
    m_sBlendFunc.src = 1;       // GL_ONE
    m_sBlendFunc.dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
}

CCDrawNode* CCDrawNode::create()
{
    CCDrawNode* pNode = new CCDrawNode();
    return ccAutoreleaseOrDelete(pNode, pNode->init());
}

bool CCDrawNode::init()
{
    m_shapes.clear();
    return CCNode::init();
}

void CCDrawNode::drawDot(const CCPoint& pos, float radius, const ccColor4F& color)
{
    markDrawnChange();
    // The colour fills both colour fields, so a reader gets the same one from either.
    m_shapes.push_back(Shape{kShapeDot, {pos}, color, radius, color});
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color)
{
    markDrawnChange();
    m_shapes.push_back(Shape{kShapeSegment, {from, to}, color, radius, color});
}

void CCDrawNode::drawPolygon(CCPoint* verts, unsigned int count, const ccColor4F& fillColor,
                             float borderWidth, const ccColor4F& borderColor)
{
    markDrawnChange();
    // NULL with a count of 0 passes and records a polygon without vertices.
    if (!verts && count > 0) {
        CCLOG("cocos2d: CCDrawNode: drawPolygon without vertices");
        return;
    }
    // The vertices are copied, so the caller may reuse or free its array afterwards.
    m_shapes.push_back(Shape{kShapePolygon, std::vector<CCPoint>(verts, verts + count), fillColor,
                             borderWidth, borderColor});
}

void CCDrawNode::clear()
{
    markDrawnChange();
    m_shapes.clear();
}

std::vector<CCDrawNode::Shape> CCDrawNode::getPolygons() const
{
    // The result holds copies, so changing it does not affect the node.
    std::vector<Shape> polygons;
    for (const Shape& shape : m_shapes) {
        if (shape.kind == kShapePolygon) polygons.push_back(shape);
    }
    return polygons;
}

NS_CC_END
