#ifndef ENGINE_MISC_NODES_CCDRAWNODE_H
#define ENGINE_MISC_NODES_CCDRAWNODE_H

// Draws polygons, dots and segments; headless it keeps them in order (used as clipping stencils).

#include "CCNode.h"
#include "CCTexture2D.h"

#include <vector>

NS_CC_BEGIN

class CCDrawNode : public CCNode
{
public:
    enum ShapeKind
    {
        kShapePolygon,
        kShapeDot,
        kShapeSegment,
    };

    // [H] One drawn shape: a dot is its centre with the radius as border width; a segment its two ends.
    struct Shape
    {
        ShapeKind kind;
        std::vector<CCPoint> vertices;
        ccColor4F fillColor;
        float borderWidth;
        ccColor4F borderColor;
    };

    CCDrawNode();
    static CCDrawNode* create();
    virtual bool init() override;

    void drawDot(const CCPoint& pos, float radius, const ccColor4F& color);
    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    void drawPolygon(CCPoint* verts, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    void clear();

    ccBlendFunc getBlendFunc() const { return m_sBlendFunc; }
    void setBlendFunc(const ccBlendFunc& blendFunc)
    {
        m_sBlendFunc = blendFunc;
        markDrawnChange();
    }

    // [H] Everything drawn since the last clear, in order; getPolygons() only the polygons.
    const std::vector<Shape>& getShapes() const { return m_shapes; }
    std::vector<Shape> getPolygons() const;

private:
    std::vector<Shape> m_shapes;
    ccBlendFunc m_sBlendFunc;
};

NS_CC_END

#endif
