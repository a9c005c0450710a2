/*
 * Binds a bar of a layout to four text tabs. componentFactory makes the node, and attachToWidget
 * builds the tab bar on the widget it is given. This class holds its own reference to the tab bar
 * until the destructor or another attach releases it.
 */
#include "GameUI/Component/TableViewBar.h"

#include "Common/Units/ColorUtils.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

TableViewBar::~TableViewBar()
{
    CC_SAFE_RELEASE(m_pTabBar);
}

CCWidgetLayer* TableViewBar::componentFactory(const char*)
{
    TableViewBar* pBar = new TableViewBar();
    pBar->init();
    pBar->autorelease();
    return pBar;
}

void TableViewBar::attachToWidget(ui::Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    setupUIButtonSelector(getRootUIWidget());
    setupButtonEvents();
    CC_SAFE_RELEASE_NULL(m_pTabBar);
    m_pTabBar = CCTabBarText::create("", getRootUIWidget(), "all_0", "alive_0", "output_0", "assist_0", NULL);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    // The texts are named in the same order as the buttons above, and NULL ends each list.
    m_pTabBar->setTextUI("all_text_0", "alive_text_0", "output_text_0", "assist_text_0", NULL);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->retain();
    m_pTabBar->update();
}
