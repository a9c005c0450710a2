/*
 * Works out where the screen, the design space and the base area lie, in design points. initEnv
 * fills the three shared rectangles from the view and the director; setRect renews each centre
 * with its rectangle, and the edge and corner getters go half the size out from that centre. The
 * rectangles are a snapshot, so initEnv has to run again once the view or the design size changes.
 */
#include "SystemModule/DeviceEnv/DeviceEnv.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCPointExtension.h"

USING_NS_CC;

namespace {

const float kOriginWidth = 960.0f;
const float kOriginHeight = 640.0f;

}  // namespace

void CCWinRect::setRect(const CCRect& rect)
{
    m_rect = rect;
    m_center = ccp(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
}

CCPoint CCWinRect::left() const
{
    return ccp(m_center.x - m_rect.size.width / 2, m_center.y);
}

CCPoint CCWinRect::right() const
{
    return ccp(m_center.x + m_rect.size.width / 2, m_center.y);
}

CCPoint CCWinRect::top() const
{
    return ccp(m_center.x, m_center.y + m_rect.size.height / 2);
}

CCPoint CCWinRect::bottom() const
{
    return ccp(m_center.x, m_center.y - m_rect.size.height / 2);
}

CCPoint CCWinRect::leftTop() const
{
    return ccp(m_center.x - m_rect.size.width / 2, m_center.y + m_rect.size.height / 2);
}

CCPoint CCWinRect::rightTop() const
{
    return ccp(m_center.x + m_rect.size.width / 2, m_center.y + m_rect.size.height / 2);
}

CCPoint CCWinRect::leftBottom() const
{
    return ccp(m_center.x - m_rect.size.width / 2, m_center.y - m_rect.size.height / 2);
}

CCPoint CCWinRect::rightBottom() const
{
    return ccp(m_center.x + m_rect.size.width / 2, m_center.y - m_rect.size.height / 2);
}

CCWinRect WinEnv::s_screenRect;
CCWinRect WinEnv::s_worldRect;
CCWinRect WinEnv::s_originRect;

CCSize WinEnv::originWinSize()
{
    return CCSizeMake(kOriginWidth, kOriginHeight);
}

CCSize WinEnv::worldWinSize()
{
    return CCDirector::sharedDirector()->getWinSize();
}

void WinEnv::initEnv()
{
    CCEGLView* pView = CCDirector::sharedDirector()->getOpenGLView();
    // With no view set on the director, the shared one supplies the frame, viewport and scales.
    if (!pView) pView = CCEGLView::sharedOpenGLView();
    const CCSize& frame = pView->getFrameSize();
    const CCRect& viewPort = pView->getViewPortRect();
    const float fScaleX = pView->getScaleX();
    const float fScaleY = pView->getScaleY();
    // Turns frame pixels into design points. With scale 2, a viewport origin x of -40 and a frame
    // 1920 wide, the screen runs from x = 20 to 20 + 960 = 980.
    s_screenRect.setRect(CCRectMake(-viewPort.origin.x / fScaleX, -viewPort.origin.y / fScaleY,
                                    frame.width / fScaleX, frame.height / fScaleY));

    const CCSize world = worldWinSize();
    s_worldRect.setRect(CCRectMake(0, 0, world.width, world.height));
    // Centres the base area: a world 1136 wide puts its left edge at (1136 - 960) / 2 = 88.
    s_originRect.setRect(CCRectMake((world.width - kOriginWidth) / 2, (world.height - kOriginHeight) / 2,
                                    kOriginWidth, kOriginHeight));
}
