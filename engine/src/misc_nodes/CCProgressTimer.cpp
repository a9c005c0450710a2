/*
 * Holds the state of a progress display: a retained sprite, a percentage and the shape settings.
 * Setters mark the node as changed so that it is drawn again. The sprite is not added as a child,
 * so its size, colour and opacity are passed along by hand.
 */
#include "CCProgressTimer.h"

#include "CCSprite.h"
#include "ccCreateHelpers.h"

#include <algorithm>

NS_CC_BEGIN

CCProgressTimer::CCProgressTimer()
    : m_pSprite(NULL),
      m_eType(kCCProgressTimerTypeRadial),
      m_fPercentage(0),
      m_tMidpoint(0.5f, 0.5f),
      m_tBarChangeRate(1, 1),
      m_bReverseDirection(false)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCProgressTimer::~CCProgressTimer()
{
    CC_SAFE_RELEASE(m_pSprite);
}

CCProgressTimer* CCProgressTimer::create(CCSprite* sp)
{
    CCProgressTimer* pTimer = new CCProgressTimer();
    return ccAutoreleaseOrDelete(pTimer, pTimer->initWithSprite(sp));
}

bool CCProgressTimer::initWithSprite(CCSprite* sp)
{
    if (!sp) {
        CCLOG("cocos2d: CCProgressTimer: no sprite");
        return false;
    }
    if (!CCNodeRGBA::init()) return false;
    setSprite(sp);
    return true;
}

void CCProgressTimer::setSprite(CCSprite* pSprite)
{
    markDrawnChange();
    if (m_pSprite == pSprite) return;
    CC_SAFE_RETAIN(pSprite);
    CC_SAFE_RELEASE(m_pSprite);
    m_pSprite = pSprite;
    // The size is taken at this moment; a later resize of the sprite is not followed.
    setContentSize(m_pSprite ? m_pSprite->getContentSize() : CCSizeZero);
}

void CCProgressTimer::setPercentage(float fPercentage)
{
    markDrawnChange();
    // 130 becomes 100 and -5 becomes 0. CCProgressTo compares with exactly 100, so it relies on
    // this limit.
    m_fPercentage = std::min(100.0f, std::max(0.0f, fPercentage));
}

void CCProgressTimer::setMidpoint(const CCPoint& point)
{
    markDrawnChange();
    // The midpoint is kept within 0 to 1 on each axis: (1.5, -0.2) becomes (1, 0).
    m_tMidpoint = CCPoint(std::min(1.0f, std::max(0.0f, point.x)), std::min(1.0f, std::max(0.0f, point.y)));
}

void CCProgressTimer::setColor(const ccColor3B& color)
{
    CCNodeRGBA::setColor(color);
    // A sprite set afterwards keeps its own colour until the next call.
    if (m_pSprite) m_pSprite->setColor(color);
}

void CCProgressTimer::setOpacity(GLubyte opacity)
{
    CCNodeRGBA::setOpacity(opacity);
    if (m_pSprite) m_pSprite->setOpacity(opacity);
}

NS_CC_END
