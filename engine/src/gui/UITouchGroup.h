#ifndef ENGINE_GUI_UITOUCHGROUP_H
#define ENGINE_GUI_UITOUCHGROUP_H

// A layer holding a root layout of widgets and routing touches into them: a new touch goes to the topmost
// widget that takes it (children last to first, depth first, then the widget itself); the widgets that
// took a touch get that touch's moves, end and cancel.

#include "CCLayer.h"
#include "UILayout.h"

#include <utility>
#include <vector>

NS_CC_BEGIN

namespace ui {

class TouchGroup : public CCLayer
{
public:
    TouchGroup();
    virtual ~TouchGroup();

    static TouchGroup* create();
    virtual bool init() override;
    virtual void onEnter() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    Widget* getWidgetByTag(int tag);
    Widget* getWidgetByName(const char* name);
    Layout* getRootWidget() { return m_pRootWidget; }
    // Removes every widget.
    void clear();

    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override;
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) override;

protected:
    // Searches root's subtree for the widget taking the touch and records it; true when one took it.
    bool checkTouchEvent(Widget* root, CCTouch* touch, CCEvent* pEvent);
    bool checkEventWidget(CCTouch* touch, CCEvent* pEvent);

    // The widgets that took the touch; each is retained while recorded.
    typedef std::pair<CCTouch*, Widget*> Taker;
    std::vector<Widget*> takersOf(CCTouch* touch) const;
    void releaseTakers(CCTouch* touch);

    Layout* m_pRootWidget;
    std::vector<Taker> m_takers;
};

}  // namespace ui

NS_CC_END

#endif
