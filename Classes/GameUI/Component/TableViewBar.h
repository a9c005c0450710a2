#ifndef GAMEUI_COMPONENT_TABLEVIEWBAR_H
#define GAMEUI_COMPONENT_TABLEVIEWBAR_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

class CCTabBarText;

// The component "btn_bar_box": the four hero-category tabs (all, guard, attack, assist). The layout's
// owner listens to its tab bar.
class TableViewBar : public CCWidgetLayer
{
public:
    ~TableViewBar() override;
    static CCWidgetLayer* componentFactory(const char* pszName);

    void attachToWidget(cocos2d::ui::Widget* pWidget) override;
    void initButtonEvents() override {}

    CCTabBarText* getTabBar() const { return m_pTabBar; }

private:
    CCTabBarText* m_pTabBar = nullptr;
};

#endif
