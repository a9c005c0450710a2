/*
 * Holds the background settings and passes image work to m_backGroundImage, which init attaches
 * before the size and colour code uses it. Setters mark a drawn change; those that alter how the
 * image fills the layout also lay it out again through onSizeChanged or refreshRenderers. Clipping
 * takes effect in visit, which wraps the normal drawing when an offscreen renderer is current.
 */
#include "UILayout.h"

#include "CCOffscreenRenderer.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

Layout::Layout()
    : m_eColorType(LAYOUT_COLOR_NONE),
      m_backGroundColor(ccWHITE),
      m_gradientStartColor(ccWHITE),
      m_gradientEndColor(ccWHITE),
      m_nBackGroundColorOpacity(255),
      m_alongVector(0.0f, -1.0f),
      m_bClippingEnabled(false),
      m_eClippingType(LAYOUT_CLIPPING_STENCIL),
      m_eLayoutType(LAYOUT_ABSOLUTE)
{
}

Layout::~Layout() {}

Layout* Layout::create()
{
    Layout* pLayout = new Layout();
    return ccAutoreleaseOrDelete(pLayout, pLayout->init());
}

bool Layout::init()
{
    if (!Widget::init()) return false;
    m_backGroundImage.attach(this, -2);
    setAnchorPoint(CCPointZero);
    // The layout keeps the size it is given instead of following its content.
    ignoreContentAdaptWithSize(false);
    return true;
}

std::string Layout::getDescription() const
{
    return "Layout";
}

void Layout::setBackGroundImage(const char* fileName, TextureResType texType)
{
    markDrawnChange();
    m_backGroundImage.load(fileName, texType);
    refreshRenderers();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    markDrawnChange();
    m_backGroundImage.setScale9Enabled(enabled);
    // The size is unchanged, but a plain image and a scale-9 one fill it differently, so the
    // layout step is run by hand.
    onSizeChanged();
}

void Layout::setBackGroundImageCapInsets(const CCRect& capInsets)
{
    markDrawnChange();
    m_backGroundImage.setCapInsets(capInsets);
}

void Layout::removeBackGroundImage()
{
    // An empty name takes the loading path, so the change mark and the refresh happen here too.
    setBackGroundImage("");
}

void Layout::setBackGroundColor(const ccColor3B& startColor, const ccColor3B& endColor)
{
    markDrawnChange();
    m_gradientStartColor = startColor;
    m_gradientEndColor = endColor;
}

CCPoint Layout::getChildPositionOrigin(CCNode* child)
{
    return CCNodeRGBA::getChildPositionOrigin(child);
}

void Layout::visit()
{
    CCOffscreenRenderer* renderer = CCOffscreenRenderer::current();
    if (!renderer || !m_bClippingEnabled || !isVisible()) {
        Widget::visit();
        return;
    }
    // The callback names Widget::visit explicitly; a plain visit() would come back to this method
    // and recurse without end.
    renderer->visitClippedToBounds(this, m_size, [this] { Widget::visit(); });
}

void Layout::onSizeChanged()
{
    markDrawnChange();
    Widget::onSizeChanged();
    // A plain background image stays at its own size in the middle; a scale-9 one fills the layout.
    m_backGroundImage.layout(m_size, true);
}

void Layout::updateRendererColor()
{
    if (m_backGroundImage.getNode()) m_backGroundImage.getNode()->setColor(getColor());
}

void Layout::updateRendererOpacity()
{
    if (m_backGroundImage.getNode()) m_backGroundImage.getNode()->setOpacity(getOpacity());
}

}  // namespace ui

NS_CC_END
