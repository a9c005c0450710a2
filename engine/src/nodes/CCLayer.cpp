/*
 * Builds nodes that take the director's window size, or for coloured layers a given size, colour
 * and opacity. The create() functions construct a layer and hand it the result of its init step,
 * and the coloured variants all end in the three-argument initWithColor(). The window size is read
 * once during init, so nothing here follows a later change of it.
 */
#include "CCLayer.h"

#include "CCDirector.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCLayer::CCLayer()
    : m_eTouchMode(kCCTouchesAllAtOnce),
      m_nTouchPriority(0),
      m_bKeypadEnabled(false),
      m_bAccelerometerEnabled(false)
{
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer* CCLayer::create()
{
    CCLayer* pRet = new CCLayer();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

bool CCLayer::init()
{
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

CCLayerRGBA* CCLayerRGBA::create()
{
    CCLayerRGBA* pRet = new CCLayerRGBA();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

CCLayerColor* CCLayerColor::create()
{
    CCLayerColor* pRet = new CCLayerColor();
    return ccAutoreleaseOrDelete(pRet, pRet->init());
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color)
{
    CCLayerColor* pRet = new CCLayerColor();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithColor(color));
}

CCLayerColor* CCLayerColor::create(const ccColor4B& color, GLfloat width, GLfloat height)
{
    CCLayerColor* pRet = new CCLayerColor();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithColor(color, width, height));
}

bool CCLayerColor::init()
{
    // The default is black with alpha 0, so a plain create() gives a window-sized layer of opacity
    // 0.
    return initWithColor(ccc4(0, 0, 0, 0));
}

bool CCLayerColor::initWithColor(const ccColor4B& color)
{
    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    return initWithColor(color, winSize.width, winSize.height);
}

bool CCLayerColor::initWithColor(const ccColor4B& color, GLfloat width, GLfloat height)
{
    // The call names CCLayer because init() is virtual: a plain init() would reach
    // CCLayerColor::init(), which calls back here without end. It sets the window size, which the
    // given size then replaces.
    if (!CCLayer::init()) return false;
    setColor(ccc3(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(CCSize(width, height));
    return true;
}

void CCLayerColor::changeWidth(GLfloat w)
{
    setContentSize(CCSize(w, m_obContentSize.height));
}

void CCLayerColor::changeHeight(GLfloat h)
{
    setContentSize(CCSize(m_obContentSize.width, h));
}

void CCLayerColor::changeWidthAndHeight(GLfloat w, GLfloat h)
{
    setContentSize(CCSize(w, h));
}

NS_CC_END
