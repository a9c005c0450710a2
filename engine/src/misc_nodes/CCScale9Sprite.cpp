/*
 * Holds the state of a resizable nine-part sprite: a retained source image, its original size, the
 * cap inset rectangle and the wanted size. The file, frame and frame name creators all lead to
 * initWithSprite, which stores the image and starts at its original size. Later the insets can be
 * set one side at a time, and the rectangle is worked out again from all four. Content size and
 * preferred size are kept equal.
 */
#include "CCScale9Sprite.h"

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace extension {

namespace {

// Shared body of the create functions: init is a lambda that runs one init overload and returns
// whether it succeeded. It is called before this function returns, so the lambdas can capture
// their arguments by reference.
template <typename Init>
CCScale9Sprite* createWith(Init init)
{
    CCScale9Sprite* pSprite = new CCScale9Sprite();
    return ccAutoreleaseOrDelete(pSprite, init(pSprite));
}

}  // namespace

CCScale9Sprite::CCScale9Sprite()
    : m_pScale9Image(NULL), m_insetLeft(0), m_insetTop(0), m_insetRight(0), m_insetBottom(0)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScale9Sprite::~CCScale9Sprite()
{
    CC_SAFE_RELEASE(m_pScale9Image);
}

CCScale9Sprite* CCScale9Sprite::create()
{
    return createWith([](CCScale9Sprite* p) { return p->init(); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithFile(file); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithFile(file, rect); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect, CCRect capInsets)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithFile(file, rect, capInsets); });
}

// Argument order tells the overloads apart: a rectangle before the file name gives the cap insets,
// while one after it is the part of the texture to use.
CCScale9Sprite* CCScale9Sprite::create(CCRect capInsets, const char* file)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithFile(capInsets, file); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithSpriteFrame(spriteFrame); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithSpriteFrame(spriteFrame, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName)
{
    return createWith([&](CCScale9Sprite* p) { return p->initWithSpriteFrameName(spriteFrameName); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets)
{
    return createWith(
        [&](CCScale9Sprite* p) { return p->initWithSpriteFrameName(spriteFrameName, capInsets); });
}

bool CCScale9Sprite::init()
{
    if (!CCNodeRGBA::init()) return false;
    // Dropping the image and clearing the pointer lets init() turn a used sprite back into an
    // empty one.
    CC_SAFE_RELEASE_NULL(m_pScale9Image);
    m_originalSize = CCSizeZero;
    m_capInsets = CCRectZero;
    setPreferredSize(CCSizeZero);
    return true;
}

bool CCScale9Sprite::initWithSprite(CCSprite* pSprite, CCRect capInsets)
{
    // The loaders below pass their sprite on unchecked, so a NULL from a failed load ends here as
    // a failed init.
    if (!pSprite || !CCNodeRGBA::init()) return false;
    // Retaining first keeps the image alive when it is the one already held.
    CC_SAFE_RETAIN(pSprite);
    CC_SAFE_RELEASE(m_pScale9Image);
    m_pScale9Image = pSprite;
    // The size of the texture rectangle is the base from which updateCapInset later subtracts the
    // insets.
    m_originalSize = pSprite->getTextureRect().size;
    // The four inset fields are not filled from this rectangle, so the first call of a single
    // inset setter replaces it with one built from those fields.
    m_capInsets = capInsets;
    setPreferredSize(m_originalSize);
    return true;
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect, CCRect capInsets)
{
    return initWithSprite(CCSprite::create(file, rect), capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect)
{
    return initWithFile(file, rect, CCRectZero);
}

bool CCScale9Sprite::initWithFile(CCRect capInsets, const char* file)
{
    return initWithSprite(CCSprite::create(file), capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file)
{
    return initWithFile(CCRectZero, file);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets)
{
    return initWithSprite(CCSprite::createWithSpriteFrame(spriteFrame), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return initWithSpriteFrame(spriteFrame, CCRectZero);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets)
{
    return initWithSprite(CCSprite::createWithSpriteFrameName(spriteFrameName), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName)
{
    return initWithSpriteFrameName(spriteFrameName, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(CCRect capInsets)
{
    if (!m_pScale9Image) return NULL;
    CCScale9Sprite* pCopy = new CCScale9Sprite();
    // The copy gets a new sprite with the current frame, so the two objects do not share an image
    // node. It starts at the image's original size; the preferred size and colour of this object
    // are not carried over.
    CCSprite* pImage = CCSprite::createWithSpriteFrame(m_pScale9Image->displayFrame());
    return ccAutoreleaseOrDelete(pCopy, pCopy->initWithSprite(pImage, capInsets));
}

void CCScale9Sprite::setContentSize(const CCSize& size)
{
    markDrawnChange();
    CCNodeRGBA::setContentSize(size);
    // Recording the size here keeps the preferred size right whichever of the two setters is
    // called.
    m_preferredSize = size;
}

void CCScale9Sprite::setPreferredSize(CCSize size)
{
    markDrawnChange();
    setContentSize(size);
}

void CCScale9Sprite::setInsetLeft(float value)
{
    setInset(m_insetLeft, value);
}

void CCScale9Sprite::setInsetTop(float value)
{
    setInset(m_insetTop, value);
}

void CCScale9Sprite::setInsetRight(float value)
{
    setInset(m_insetRight, value);
}

void CCScale9Sprite::setInsetBottom(float value)
{
    setInset(m_insetBottom, value);
}

// The reference selects which side changes, so the four setters share the recalculation. Setting
// several sides recalculates each time, and the rectangle is final after the last one.
void CCScale9Sprite::setInset(float& inset, float value)
{
    markDrawnChange();
    inset = value;
    updateCapInset();
}

void CCScale9Sprite::updateCapInset()
{
    markDrawnChange();
    // With no insets the rectangle becomes CCRectZero, the same value the init overloads without
    // cap insets pass, and not the whole image.
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
        m_capInsets = CCRectZero;
        return;
    }
    // The rectangle is the middle part: a 100x60 original with left 10, top 8, right 20 and bottom
    // 12 gives origin (10, 8) and size 70x40. Nothing is clamped, so left plus right must stay
    // below the width, and top plus bottom below the height.
    m_capInsets = CCRect(m_insetLeft, m_insetTop, m_originalSize.width - m_insetLeft - m_insetRight,
                         m_originalSize.height - m_insetTop - m_insetBottom);
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* spriteFrame)
{
    markDrawnChange();
    CCSprite* pImage = CCSprite::createWithSpriteFrame(spriteFrame);
    // When no sprite can be made from the frame, the old image stays in place.
    if (!pImage) return;
    const CCSize preferred = m_preferredSize;
    CC_SAFE_RETAIN(pImage);
    CC_SAFE_RELEASE(m_pScale9Image);
    m_pScale9Image = pImage;
    m_originalSize = pImage->getTextureRect().size;
    // The sprite keeps the size it had on screen; the new frame changes the original size, not the
    // preferred one.
    setPreferredSize(preferred);
}

std::string CCScale9Sprite::getTextureFilePath() const
{
    // Without an image there is no texture to ask, so the path is empty.
    return m_pScale9Image ? m_pScale9Image->getTextureFilePath() : std::string();
}

}  // namespace extension

NS_CC_END
