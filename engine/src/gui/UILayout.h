#ifndef ENGINE_GUI_UILAYOUT_H
#define ENGINE_GUI_UILAYOUT_H

// A container widget (absolute layout only): background colour or gradient, background image and
// clipping. It draws itself; its anchor is (0, 0). Unlike other widgets it places its children from its
// bottom-left corner whatever its anchor, as plain nodes do.

#include "UIImageRenderer.h"
#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

enum LayoutBackGroundColorType
{
    LAYOUT_COLOR_NONE,
    LAYOUT_COLOR_SOLID,
    LAYOUT_COLOR_GRADIENT,
};

enum LayoutType
{
    LAYOUT_ABSOLUTE,
    LAYOUT_LINEAR_VERTICAL,
    LAYOUT_LINEAR_HORIZONTAL,
    LAYOUT_RELATIVE,
};

enum LayoutClippingType
{
    LAYOUT_CLIPPING_STENCIL,
    LAYOUT_CLIPPING_SCISSOR,
};

class Layout : public Widget
{
public:
    Layout();
    virtual ~Layout();

    static Layout* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void setBackGroundImage(const char* fileName, TextureResType texType = UI_TEX_TYPE_LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return m_backGroundImage.isScale9Enabled(); }
    void setBackGroundImageCapInsets(const CCRect& capInsets);
    const CCRect& getBackGroundImageCapInsets() const { return m_backGroundImage.getCapInsets(); }
    void removeBackGroundImage();
    CCSize getBackGroundImageTextureSize() const { return m_backGroundImage.getTextureSize(); }
    // [H] The background image's file or frame name ("" when none) and its renderer.
    const std::string& getBackGroundImageName() const { return m_backGroundImage.getTextureName(); }
    CCNode* getBackGroundImageRenderer() const { return m_backGroundImage.getNode(); }

    void setBackGroundColorType(LayoutBackGroundColorType type)
    {
        m_eColorType = type;
        markDrawnChange();
    }
    LayoutBackGroundColorType getBackGroundColorType() const { return m_eColorType; }
    void setBackGroundColor(const ccColor3B& color)
    {
        m_backGroundColor = color;
        markDrawnChange();
    }
    void setBackGroundColor(const ccColor3B& startColor, const ccColor3B& endColor);
    const ccColor3B& getBackGroundColor() const { return m_backGroundColor; }
    const ccColor3B& getBackGroundStartColor() const { return m_gradientStartColor; }
    const ccColor3B& getBackGroundEndColor() const { return m_gradientEndColor; }
    void setBackGroundColorOpacity(int opacity)
    {
        m_nBackGroundColorOpacity = opacity;
        markDrawnChange();
    }
    int getBackGroundColorOpacity() const { return m_nBackGroundColorOpacity; }
    void setBackGroundColorVector(const CCPoint& vector)
    {
        m_alongVector = vector;
        markDrawnChange();
    }
    const CCPoint& getBackGroundColorVector() const { return m_alongVector; }

    // Clipping limits touches of the children to the layout's area, and their drawing in a render.
    void setClippingEnabled(bool enabled)
    {
        m_bClippingEnabled = enabled;
        markDrawnChange();
    }
    bool isClippingEnabled() const { return m_bClippingEnabled; }
    void setClippingType(LayoutClippingType type)
    {
        m_eClippingType = type;
        markDrawnChange();
    }
    LayoutClippingType getClippingType() const { return m_eClippingType; }

    // Stored; children are always placed by their own positions.
    void setLayoutType(LayoutType type)
    {
        m_eLayoutType = type;
        markDrawnChange();
    }
    LayoutType getLayoutType() const { return m_eLayoutType; }

    virtual void visit() override;

protected:
    // The bottom-left corner for every child, as for a plain node.
    virtual CCPoint getChildPositionOrigin(CCNode* child) override;
    virtual void onSizeChanged() override;
    virtual void updateRendererColor() override;
    virtual void updateRendererOpacity() override;

    ImageRenderer m_backGroundImage;
    LayoutBackGroundColorType m_eColorType;
    ccColor3B m_backGroundColor;
    ccColor3B m_gradientStartColor;
    ccColor3B m_gradientEndColor;
    int m_nBackGroundColorOpacity;
    CCPoint m_alongVector;
    bool m_bClippingEnabled;
    LayoutClippingType m_eClippingType;
    LayoutType m_eLayoutType;
};

}  // namespace ui

NS_CC_END

#endif
