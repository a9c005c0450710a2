#include "UIImageRenderer.h"

#include "CCScale9Sprite.h"
#include "CCSprite.h"

NS_CC_BEGIN

namespace ui {

using extension::CCScale9Sprite;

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
    if (!m_bLoaded) return CCSizeZero;
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(m_pRenderer))
        return pScale9->getOriginalSize();
    return m_pRenderer->getContentSize();
}

void ImageRenderer::layout(const CCSize& size, bool followImageSize)
{
    if (!m_pRenderer) return;
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(m_pRenderer)) {
        pScale9->setPreferredSize(size);
    } else {
        const CCSize imageSize = getTextureSize();
        const bool scaled = !followImageSize && imageSize.width > 0 && imageSize.height > 0;
        m_pRenderer->setScaleX(scaled ? size.width / imageSize.width : 1.0f);
        m_pRenderer->setScaleY(scaled ? size.height / imageSize.height : 1.0f);
    }
    m_pRenderer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pRenderer->setPosition(CCPoint(size.width / 2, size.height / 2));
}

CCNode* ImageRenderer::createRenderer()
{
    const char* name = m_strName.c_str();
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
    if (m_bScale9) return CCScale9Sprite::create();
    return CCSprite::create();
}

void ImageRenderer::rebuild()
{
    CCNode* pRenderer = createRenderer();
    if (CCScale9Sprite* pScale9 = dynamic_cast<CCScale9Sprite*>(pRenderer))
        pScale9->setCapInsets(m_capInsets);
    if (CCSprite* pSprite = dynamic_cast<CCSprite*>(pRenderer)) {
        pSprite->setFlipX(m_bFlipX);
        pSprite->setFlipY(m_bFlipY);
    }
    CCNode* pOld = m_pRenderer;
    if (pOld) {
        pRenderer->setVisible(pOld->isVisible());
        pRenderer->setColor(pOld->getColor());
        pRenderer->setOpacity(pOld->getOpacity());
        pRenderer->setAnchorPoint(pOld->getAnchorPoint());
        pRenderer->setPosition(pOld->getPosition());
        if (m_pOwner) m_pOwner->CCNode::removeChild(pOld, true);
        pOld->release();
    }
    pRenderer->retain();
    m_pRenderer = pRenderer;
    if (m_pOwner) m_pOwner->CCNode::addChild(pRenderer, m_nZOrder, kCCNodeTagInvalid);
}

}  // namespace ui

NS_CC_END
