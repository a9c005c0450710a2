/*
 * Shows one image through m_image and reports its size to the Widget base. Loading or switching
 * scale-9 replaces the node and then calls refreshRenderers, while onSizeChanged fits the node to
 * m_size.
 */
#include "UIImageView.h"

#include "CCSprite.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

ImageView::ImageView() {}

ImageView::~ImageView() {}

ImageView* ImageView::create()
{
    ImageView* pView = new ImageView();
    return ccAutoreleaseOrDelete(pView, pView->init());
}

bool ImageView::init()
{
    m_image.attach(this, -1);
    return Widget::init();
}

std::string ImageView::getDescription() const
{
    return "ImageView";
}

void ImageView::loadTexture(const char* fileName, TextureResType texType)
{
    m_image.load(fileName, texType);
    refreshRenderers();
}

void ImageView::setTextureRect(const CCRect& rect)
{
    CCSprite* pSprite = m_image.getSprite();
    if (!pSprite) return;
    pSprite->setTextureRect(rect);
    updateSize();
}

CCSize ImageView::getVirtualRendererSize() const
{
    CCSprite* pSprite = m_image.getSprite();
    // The content size follows setTextureRect while the recorded texture size does not: a 30x40
    // rectangle of a 100x100 image reports 30x40. Scale-9 has no sprite and reports the recorded
    // size.
    if (pSprite && m_image.isLoaded()) return pSprite->getContentSize();
    return m_image.getTextureSize();
}

void ImageView::setScale9Enabled(bool able)
{
    if (m_image.isScale9Enabled() == able) return;
    m_image.setScale9Enabled(able);
    lockCustomSizeForScale9(able);
    refreshRenderers();
}

void ImageView::onSizeChanged()
{
    Widget::onSizeChanged();
    m_image.layout(m_size, m_bIgnoreSize);
}

}  // namespace ui

NS_CC_END
