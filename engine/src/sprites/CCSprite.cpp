/*
 * Keeps the state of a textured node: a texture, a rectangle in it, and optionally the frame they
 * came from. Each create function builds a sprite and passes it with its init result to
 * ccAutoreleaseOrDelete. The init functions all lead to the initWithTexture() that takes a
 * rotation flag, and frames then go on to setDisplayFrame(). Texture and frame are retained while
 * held, and changes to the texture or its rectangle are reported through markDrawnChange().
 */
#include "CCSprite.h"

#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

const ccBlendFunc kDefaultBlend = {1, 0x0303};  // GL_ONE, GL_ONE_MINUS_SRC_ALPHA (premultiplied alpha)

CCRect rectOfTexture(CCTexture2D* pTexture)
{
    if (!pTexture) return CCRectZero;
    return CCRect(0, 0, pTexture->getContentSize().width, pTexture->getContentSize().height);
}

}  // namespace

CCSprite::CCSprite()
    : m_pobTexture(NULL),
      m_pDisplayFrame(NULL),
      m_sBlendFunc(kDefaultBlend),
      m_bRectRotated(false),
      m_bFlipX(false),
      m_bFlipY(false)
{
    // Positions refer to the middle of the sprite.
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCSprite::~CCSprite()
{
    CC_SAFE_RELEASE(m_pobTexture);
    CC_SAFE_RELEASE(m_pDisplayFrame);
}

CCSprite* CCSprite::create()
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->init());
}

CCSprite* CCSprite::create(const char* pszFileName)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithFile(pszFileName));
}

CCSprite* CCSprite::create(const char* pszFileName, const CCRect& rect)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithFile(pszFileName, rect));
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithTexture(pTexture));
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture, const CCRect& rect)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithTexture(pTexture, rect));
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* pSpriteFrame)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithSpriteFrame(pSpriteFrame));
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* pszSpriteFrameName)
{
    CCSprite* pSprite = new CCSprite();
    return ccAutoreleaseOrDelete(pSprite, pSprite->initWithSpriteFrameName(pszSpriteFrameName));
}

bool CCSprite::init()
{
    // The overload with a rectangle accepts a null texture, which is how an empty sprite is made;
    // the one without a rectangle refuses it.
    return initWithTexture(NULL, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture)
{
    if (!pTexture) {
        CCLOG("cocos2d: CCSprite: initWithTexture without a texture");
        return false;
    }
    return initWithTexture(pTexture, rectOfTexture(pTexture));
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect)
{
    return initWithTexture(pTexture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated)
{
    if (!CCNodeRGBA::init()) return false;
    m_bFlipX = false;
    m_bFlipY = false;
    // An earlier frame has to go, since displayFrame() and getFrameName() would go on answering
    // from it instead of the new texture.
    setFrameRetained(NULL);
    setTexture(pTexture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* pSpriteFrame)
{
    if (!pSpriteFrame) {
        CCLOG("cocos2d: CCSprite: initWithSpriteFrame without a frame");
        return false;
    }
    // Must come before setDisplayFrame(), because it clears the held frame. It also sets a content
    // size from the trimmed rectangle, which the frame's original size then replaces: a 40x30
    // rectangle cut from a 64x64 picture ends with a content size of 64x64.
    if (!initWithTexture(pSpriteFrame->getTexture(), pSpriteFrame->getRect())) return false;
    setDisplayFrame(pSpriteFrame);
    return true;
}

bool CCSprite::initWithSpriteFrameName(const char* pszSpriteFrameName)
{
    CCSpriteFrame* pFrame =
        pszSpriteFrameName
            ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszSpriteFrameName)
            : NULL;
    // A null name and an unknown one fail alike.
    if (!pFrame) {
        CCLOG("Invalid spriteFrameName: %s", pszSpriteFrameName ? pszSpriteFrameName : "(null)");
        return false;
    }
    return initWithSpriteFrame(pFrame);
}

bool CCSprite::initWithFile(const char* pszFilename)
{
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(pszFilename);
    if (!pTexture) return false;
    // Without a rectangle given, the sprite shows the whole texture.
    return initWithTexture(pTexture, rectOfTexture(pTexture));
}

bool CCSprite::initWithFile(const char* pszFilename, const CCRect& rect)
{
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(pszFilename);
    if (!pTexture) return false;
    return initWithTexture(pTexture, rect);
}

void CCSprite::setTexture(CCTexture2D* texture)
{
    if (m_pobTexture == texture) return;
    // The new texture is retained before the old one is released, so it survives even if that
    // release drops the last other reference to it.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    markDrawnChange();
}

void CCSprite::setTextureRect(const CCRect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    m_obRect = rect;
    m_bRectRotated = rotated;
    // The size comes from the untrimmed picture and not from the rectangle, so trimming a sheet
    // does not alter how the node is laid out.
    setContentSize(untrimmedSize);
    markDrawnChange();
}

void CCSprite::setFrameRetained(CCSpriteFrame* pFrame)
{
    if (m_pDisplayFrame == pFrame) return;
    // Same order as in setTexture(): retain the new frame, then release the old.
    CC_SAFE_RETAIN(pFrame);
    CC_SAFE_RELEASE(m_pDisplayFrame);
    m_pDisplayFrame = pFrame;
}

void CCSprite::setDisplayFrame(CCSpriteFrame* pNewFrame)
{
    // Null leaves the present frame and texture in place.
    if (!pNewFrame) return;
    setFrameRetained(pNewFrame);
    m_obOffsetPosition = pNewFrame->getOffset();
    markDrawnChange();
    // getTexture() may load the frame's file at this point. If that fails, the sprite is left
    // without a texture but still takes the frame's rectangle and size.
    setTexture(pNewFrame->getTexture());
    setTextureRect(pNewFrame->getRect(), pNewFrame->isRotated(), pNewFrame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* pFrame)
{
    if (!pFrame) return false;
    // Compares contents, not the frame pointer, so another frame object with the same rectangle,
    // texture and offset counts as displayed. Rotation and original size play no part.
    return pFrame->getRect().equals(m_obRect) && pFrame->getTexture() == m_pobTexture &&
           pFrame->getOffset().equals(m_obOffsetPosition);
}

CCSpriteFrame* CCSprite::displayFrame()
{
    if (m_pDisplayFrame) return m_pDisplayFrame;
    // Made anew on each call and not kept by the sprite, so a caller that needs it for longer must
    // retain it, and getFrameName() stays empty.
    return CCSpriteFrame::createWithTexture(m_pobTexture, m_obRect, m_bRectRotated, m_obOffsetPosition,
                                            getContentSize());
}

std::string CCSprite::getTextureFilePath() const
{
    return m_pobTexture ? m_pobTexture->getFilePath() : std::string();
}

std::string CCSprite::getFrameName() const
{
    return m_pDisplayFrame ? m_pDisplayFrame->getName() : std::string();
}

NS_CC_END
