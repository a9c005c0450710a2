#ifndef SYSTEMMODULE_DEVICEENV_DEVICEENV_H
#define SYSTEMMODULE_DEVICEENV_DEVICEENV_H

#include "CCGeometry.h"

// A rectangle in design points with its centre kept beside it, so screens can place nodes at
// its edges and corners without recomputing.
class CCWinRect
{
public:
    CCWinRect() = default;

    void setRect(const cocos2d::CCRect& rect);

    const cocos2d::CCRect& rect() const { return m_rect; }
    const cocos2d::CCPoint& origin() const { return m_rect.origin; }
    const cocos2d::CCSize& size() const { return m_rect.size; }
    const cocos2d::CCPoint& center() const { return m_center; }

    // Edge midpoints.
    cocos2d::CCPoint left() const;
    cocos2d::CCPoint right() const;
    cocos2d::CCPoint top() const;
    cocos2d::CCPoint bottom() const;

    cocos2d::CCPoint leftTop() const;
    cocos2d::CCPoint rightTop() const;
    cocos2d::CCPoint leftBottom() const;
    cocos2d::CCPoint rightBottom() const;

private:
    cocos2d::CCRect m_rect;
    cocos2d::CCPoint m_center;
};

// Every layout is made for 960 x 640. The design resolution is that size widened along one axis
// to the screen's aspect; these rectangles say where the screen, the whole design space and the
// 960 x 640 base area lie in it. All zero until the first initEnv().
class WinEnv
{
public:
    // Reads the view and the director; call after the design resolution is set.
    static void initEnv();

    static cocos2d::CCSize originWinSize();
    static cocos2d::CCSize worldWinSize();

    static const CCWinRect& screenWinRect() { return s_screenRect; }
    static const CCWinRect& worldWinRect() { return s_worldRect; }
    static const CCWinRect& originWinRect() { return s_originRect; }

private:
    static CCWinRect s_screenRect;
    static CCWinRect s_worldRect;
    static CCWinRect s_originRect;
};

#endif
