/*
 * Keeps one replaceable display node per widget image and fits it to the widget's area. Attaching,
 * loading and switching scale-9 all go through rebuild, which creates a node, records its natural
 * size, copies the old node's look and swaps it under the owner. Cap insets and flips are stored
 * here as well, so they survive the swap. The scale is not carried over, so layout has to follow a
 * rebuild when the widget has a custom size.
 */
#include "UIImageRenderer.h"

#include "CCScale9Sprite.h"
#include "CCSprite.h"

NS_CC_BEGIN

namespace ui {

using extension::CCScale9Sprite;

void fitRendererToWidget(CCNode* pRenderer, const CCSize& naturalSize, const CCSize& widgetSize,
                         bool followNaturalSize, float factor)
{
    // An empty image has zero size, and this test keeps it out of the divisions below. A 50x20
    // image in a 100x60 widget gets scales 2 and 3 and its centre at (50, 30).
    const bool scaled = !followNaturalSize && naturalSize.width > 0 && naturalSize.height > 0;
    pRenderer->setScaleX(factor * (scaled ? widgetSize.width / naturalSize.width : 1.0f));
    pRenderer->setScaleY(factor * (scaled ? widgetSize.height / naturalSize.height : 1.0f));
    pRenderer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    pRenderer->setPosition(CCPoint(widgetSize.width / 2, widgetSize.height / 2));
}

ImageRenderer::ImageRenderer()
    : m_pOwner(NULL),
      m_nZOrder(-1),
      m_pRenderer(NULL),
      m_eType(UI_TEX_TYPE_LOCAL),
      m_bScale9(false),
      m_bLoaded(false),
      m_bFlipX(false),
      m_bFlipY(false)
{
}

ImageRenderer::~ImageRenderer()
{
    // Drops the reference taken in rebuild; the owner holds its own on the child.
    CC_SAFE_RELEASE(m_pRenderer);
}

void ImageRenderer::attach(CCNode* pOwner, int zOrder)
{
    m_pOwner = pOwner;
    m_nZOrder = zOrder;
    rebuild();
}

bool ImageRenderer::load(const char* name, TextureResType type)
{
    m_strName = name ? name : "";
    m_eType = type;
    rebuild();
    // An empty name counts as success although isLoaded() is then false.
    return m_bLoaded || m_strName.empty();
}

void ImageRenderer::setScale9Enabled(bool enabled)
{
    if (m_bScale9 == enabled) return;
    m_bScale9 = enabled;
    rebuild();
}

void ImageRenderer::setCapInsets(const CCRect& capInsets)
{
    m_capInsets = capInsets;
    // Before attach the cast of a NULL renderer gives NULL, so the insets are just stored for
    // rebuild to apply.
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(m_pRenderer))
        pScale9->setCapInsets(capInsets);
}

void ImageRenderer::setFlip(bool flipX, bool flipY)
{
    m_bFlipX = flipX;
    m_bFlipY = flipY;
    if (CCSprite* pSprite = getSprite()) {
        pSprite->setFlipX(flipX);
        pSprite->setFlipY(flipY);
    }
}

CCSprite* ImageRenderer::getSprite() const
{
    return dynamic_cast<CCSprite*>(m_pRenderer);
}

CCSize ImageRenderer::getTextureSize() const
{
    return m_textureSize;
}

void ImageRenderer::layout(const CCSize& size, bool followImageSize)
{
    if (!m_pRenderer) return;
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(m_pRenderer)) {
        pScale9->setPreferredSize(size);
        // The scale-9 node already has the target size, so this call only centres it and resets
        // its scale to 1.
        fitRendererToWidget(m_pRenderer, size, size, true);
    } else {
        fitRendererToWidget(m_pRenderer, getTextureSize(), size, followImageSize);
    }
}

CCNode* ImageRenderer::createRenderer()
{
    const char* name = m_strName.c_str();
    // Cleared first, so a failed load does not keep the flag of the previous image.
    m_bLoaded = false;
    if (!m_strName.empty()) {
        CCNode* pLoaded = NULL;
        if (m_bScale9) {
            pLoaded = m_eType == UI_TEX_TYPE_PLIST ? CCScale9Sprite::createWithSpriteFrameName(name)
                                                   : CCScale9Sprite::create(name);
        } else {
            pLoaded = m_eType == UI_TEX_TYPE_PLIST ? CCSprite::createWithSpriteFrameName(name)
                                                   : CCSprite::create(name);
        }
        if (pLoaded) {
            m_bLoaded = true;
            return pLoaded;
        }
        CCLOG("Widget: cannot load image '%s' (%s)", name, m_eType == UI_TEX_TYPE_PLIST ? "frame" : "file");
    }
    // A missing image still yields an empty node, because rebuild and the set's colour and opacity
    // calls use the node without a check.
    if (m_bScale9) return CCScale9Sprite::create();
    return CCSprite::create();
}

void ImageRenderer::rebuild()
{
    CCNode* pRenderer = createRenderer();
    // The size is recorded at load time because setPreferredSize or setTextureRect can change the
    // node's content size later.
    m_textureSize = CCSizeZero;
    if (m_bLoaded) {
        CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(pRenderer);
        m_textureSize = pScale9 ? pScale9->getOriginalSize() : pRenderer->getContentSize();
    }
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(pRenderer))
        pScale9->setCapInsets(m_capInsets);
    if (CCSprite* pSprite = dynamic_cast<CCSprite*>(pRenderer)) {
        pSprite->setFlipX(m_bFlipX);
        pSprite->setFlipY(m_bFlipY);
    }
    CCNode* pOld = m_pRenderer;
    if (pOld) {
        // The look must be read before the old node is released below.
        pRenderer->setVisible(pOld->isVisible());
        pRenderer->setColor(pOld->getColor());
        pRenderer->setOpacity(pOld->getOpacity());
        pRenderer->setAnchorPoint(pOld->getAnchorPoint());
        pRenderer->setPosition(pOld->getPosition());
        // The qualified call bypasses any override of removeChild in the owner, and addChild below
        // does the same, which keeps the image out of the widget's own child handling.
        if (m_pOwner) m_pOwner->CCNode::removeChild(pOld, true);
        pOld->release();
    }
    // The create functions return autoreleased nodes, so this reference keeps m_pRenderer valid
    // whether or not there is an owner.
    pRenderer->retain();
    m_pRenderer = pRenderer;
    if (m_pOwner) m_pOwner->CCNode::addChild(pRenderer, m_nZOrder, kCCNodeTagInvalid);
}

void ImageRendererSet::setColor(const ccColor3B& color)
{
    for (ImageRenderer* pImage : m_images) pImage->getNode()->setColor(color);
}

void ImageRendererSet::setOpacity(GLubyte opacity)
{
    for (ImageRenderer* pImage : m_images) pImage->getNode()->setOpacity(opacity);
}

void ImageRendererSet::setFlip(bool flipX, bool flipY)
{
    for (ImageRenderer* pImage : m_images) pImage->setFlip(flipX, flipY);
}

void ImageRendererSet::layout(const CCSize& size, bool followImageSize)
{
    for (ImageRenderer* pImage : m_images) pImage->layout(size, followImageSize);
}

}  // namespace ui

NS_CC_END
