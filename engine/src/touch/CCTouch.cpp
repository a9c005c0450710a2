/*
 * Stores a touch's current, previous and first points in view coordinates and converts them
 * through the director each time a world position is asked for.
 */
#include "CCTouch.h"

#include "CCDirector.h"

NS_CC_BEGIN

CCTouch::CCTouch() : m_nId(0), m_bStartPointCaptured(false) {}

CCPoint CCTouch::getLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_point);
}

CCPoint CCTouch::getPreviousLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_prevPoint);
}

CCPoint CCTouch::getStartLocation() const
{
    return CCDirector::sharedDirector()->convertToGL(m_startPoint);
}

CCPoint CCTouch::getDelta() const
{
    // Subtracts converted points, so a finger moving 5 points down the view gives a y of -5.
    return getLocation() - getPreviousLocation();
}

void CCTouch::setTouchInfo(int id, float x, float y)
{
    m_nId = id;
    // Must come before m_point is overwritten, or the previous position is lost.
    m_prevPoint = m_point;
    m_point = CCPoint(x, y);
    if (!m_bStartPointCaptured) {
        m_startPoint = m_point;
        m_bStartPointCaptured = true;
    }
}

NS_CC_END
