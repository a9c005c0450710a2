#ifndef ENGINE_TOUCH_CCTOUCH_H
#define ENGINE_TOUCH_CCTOUCH_H

// One finger. Points are kept in view coordinates (design points, origin top-left); the world getters
// convert through the director.

#include "CCGeometry.h"
#include "CCObject.h"

NS_CC_BEGIN

class CCTouch : public CCObject
{
public:
    CCTouch();

    // World (design points, origin bottom-left).
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    CCPoint getDelta() const;

    CCPoint getLocationInView() const { return m_point; }
    CCPoint getPreviousLocationInView() const { return m_prevPoint; }
    CCPoint getStartLocationInView() const { return m_startPoint; }

    // Previous <- current, current <- (x, y); the start point is taken on the first call only. Handlers
    // may call it to rewrite a touch for everyone after them.
    void setTouchInfo(int id, float x, float y);
    int getID() const { return m_nId; }

private:
    int m_nId;
    bool m_bStartPointCaptured;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
};

NS_CC_END

#endif
