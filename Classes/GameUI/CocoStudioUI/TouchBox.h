#ifndef GAMEUI_COCOSTUDIOUI_TOUCHBOX_H
#define GAMEUI_COCOSTUDIOUI_TOUCHBOX_H

#include "UITouchGroup.h"

// A touch group that takes touches only inside a rectangle, for its own list of widgets (table cells
// whose content is a widget layer).
class TouchBox : public cocos2d::ui::TouchGroup
{
public:
    TouchBox();
    ~TouchBox() override;
    CREATE_FUNC(TouchBox);
    bool init() override;
    // Unlike a plain touch group, the box takes touches only between startTouch and stopTouch.
    void onEnter() override;

    // In world coordinates.
    void setTouchRect(const cocos2d::CCRect& rect) { m_touchRect = rect; }
    void addWidget(cocos2d::ui::Widget* pWidget);
    void removeWidget(cocos2d::ui::Widget* pWidget);
    void setToucheEnabled(bool bEnabled) { m_bTouchEnabled = bEnabled; }
    bool getTouchEnabled() const { return m_bTouchEnabled; }

    // Registers with the touch dispatcher (priority 0, swallowing what it claims); stopTouch undoes it.
    void startTouch();
    void stopTouch();

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    bool m_bTouchEnabled = true;
    bool m_bRegisterTouch = false;
    cocos2d::CCArray* m_pWidgets;
    cocos2d::CCRect m_touchRect;
};

#endif
