#ifndef GAMEUI_COMPONENT_CCTABBAR_H
#define GAMEUI_COMPONENT_CCTABBAR_H

#include <cstdarg>
#include <string>
#include <vector>

#include "Common/Notify.h"
#include "cocos-ext.h"

class CCTabBar;

// Told which tab a bar selects: on every redraw, also when the selection did not change.
class ITabBarEvent
{
public:
    virtual ~ITabBarEvent() {}
    virtual void onSelectItem(CCTabBar* pBar, int nIndex) = 0;
};

// A row of tabs drawn by a layout: the tab images are found by widget name and numbered from 1 in that
// order; the selected tab shows the prefix plus the selected icon, the others the prefix plus the default
// icon. A tap on another visible tab selects it. The bar holds the layout's widgets without retaining
// them, so the owner keeps the layout alive while it uses the bar.
class CCTabBar : public cocos2d::CCObject
{
public:
    ~CCTabBar() override {}

    virtual std::string createItemNameSelected(int nIndex);
    virtual std::string createItemNameNotSelected(int nIndex);
    virtual void updateCurrentSelectedItem(int /*nIndex*/) {}
    virtual void updateNotCurrentSelectedItem(int /*nIndex*/) {}
    virtual void onSelect(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    // No redraw until update().
    void setDefaultIcon(std::string strSelected, std::string strNormal);
    // Redraws every tab and tells the listeners the selection.
    using cocos2d::CCObject::update;
    void update();
    // Not checked against the tab count: an index of no tab shows every tab unselected.
    void setSelectPage(int nIndex);
    int getCurrentSelectedIndex() const { return m_nCurrentIndex; }
    // Only the image: its label and the packing stay as they are.
    void showTabWithName(const char* pszName, bool bVisible);
    void setTouchEnable(bool bEnable) { m_bTouchEnable = bEnable; }

    // Tab n is entry n - 1; null where the layout lacks the named widget.
    const std::vector<cocos2d::ui::ImageView*>& getItems() const { return m_vecItems; }

    NotifyContainer<ITabBarEvent> m_tabBarEvent;

protected:
    // The NULL-terminated names after the first come in the list.
    CCTabBar(std::string strPrefix, cocos2d::ui::Widget* pRoot, const char* pszFirst, va_list names);
    // The widgets of the NULL-terminated names under the root; a missing one is logged and kept as null.
    template <class T>
    std::vector<T*> seekWidgets(const char* pszFirst, va_list names);

    std::string m_strPrefix;
    std::string m_strSelectedIcon;
    std::string m_strDefaultIcon;
    cocos2d::ui::Widget* m_pRootWidget = nullptr;
    std::vector<cocos2d::ui::ImageView*> m_vecItems;
    int m_nCurrentIndex = 1;
    bool m_bTouchEnable = true;
};

// A tab bar with one label per tab, coloured by selection. The owner sets the colours before the first
// update().
class CCTabBarText : public CCTabBar
{
public:
    static CCTabBarText* create(std::string strPrefix, cocos2d::ui::Widget* pRoot, const char* pszName, ...);

    void updateCurrentSelectedItem(int nIndex) override;
    void updateNotCurrentSelectedItem(int nIndex) override;
    // The labels of the tabs in tab order, NULL-terminated.
    virtual void setTextUI(const char* pszFirst, ...);
    void setTextUIColor(cocos2d::ccColor3B selected, cocos2d::ccColor3B normal);

    const std::vector<cocos2d::ui::Label*>& getLabels() const { return m_vecLabels; }

protected:
    CCTabBarText(std::string strPrefix, cocos2d::ui::Widget* pRoot, const char* pszFirst, va_list names)
        : CCTabBar(strPrefix, pRoot, pszFirst, names)
    {
    }
    void addLabels(const char* pszFirst, va_list names);
    void colorLabel(int nIndex, const cocos2d::ccColor3B& color);

    std::vector<cocos2d::ui::Label*> m_vecLabels;
    cocos2d::ccColor3B m_selectedColor = {255, 255, 255};
    cocos2d::ccColor3B m_normalColor = {255, 255, 255};
};

// A text tab bar that can hide tabs: the shown ones fill the first places of the layout in tab order.
class CCTabBarAutoAlign : public CCTabBarText
{
public:
    static CCTabBarAutoAlign* create(std::string strPrefix, cocos2d::ui::Widget* pRoot, const char* pszName,
                                     ...);

    // Also records where the layout put every tab and label.
    void setTextUI(const char* pszFirst, ...) override;
    void showAllTabs();
    void setTabIndexShowState(bool bShow, int nIndex);

    const std::vector<int>& getShownTabs() const { return m_vecShownTabs; }

protected:
    CCTabBarAutoAlign(std::string strPrefix, cocos2d::ui::Widget* pRoot, const char* pszFirst, va_list names)
        : CCTabBarText(strPrefix, pRoot, pszFirst, names)
    {
    }
    void registerTabPosList();
    void handleTabStateChange(bool bShow, int nIndex);
    void refreshTabVisibleState();

    std::vector<int> m_vecShownTabs;
    std::vector<cocos2d::CCPoint> m_vecItemPositions;
    std::vector<cocos2d::CCPoint> m_vecLabelPositions;
};

#endif
