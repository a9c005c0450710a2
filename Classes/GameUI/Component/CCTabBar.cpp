/*
 * Runs a row of tabs on top of a layout's widgets, with one tab selected. A tap or setSelectPage
 * stores the index, then update() swaps the images, calls a hook for each tab and tells the
 * listeners; the text bar colours its labels in those hooks. Images, labels and saved positions
 * are matched by place, tab n being entry n - 1. The aligning bar needs setTextUI before tabs are
 * hidden or shown, because that call records the places it later hands out.
 */
#include "GameUI/Component/CCTabBar.h"

#include <algorithm>

#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// The walk ends at the first null name, so the caller's list must close with one, or va_arg reads
// past the arguments.
template <class T>
std::vector<T*> CCTabBar::seekWidgets(const char* pszFirst, va_list names)
{
    std::vector<T*> widgets;
    for (const char* pszName = pszFirst; pszName; pszName = va_arg(names, const char*)) {
        // A broken layout leaves a gap: the other tabs keep their numbers.
        widgets.push_back(bindWidget<T>(m_pRootWidget, pszName));
    }
    return widgets;
}

CCTabBar::CCTabBar(std::string strPrefix, Widget* pRoot, const char* pszFirst, va_list names)
    : m_strPrefix(strPrefix), m_pRootWidget(pRoot)
{
    // seekWidgets searches under m_pRootWidget, which the initialiser list has already set.
    m_vecItems = seekWidgets<ImageView>(pszFirst, names);
    for (size_t i = 0; i < m_vecItems.size(); ++i) {
        if (!m_vecItems[i]) continue;
        // The tag tells which tab a tap hit.
        m_vecItems[i]->setTag(static_cast<int>(i) + 1);
        m_vecItems[i]->addTouchEventListener(this, toucheventselector(CCTabBar::onSelect));
    }
}

// The index goes unused here, so the tabs share one icon; an override can use it to give each tab
// its own.
std::string CCTabBar::createItemNameSelected(int)
{
    return m_strPrefix + m_strSelectedIcon;
}

std::string CCTabBar::createItemNameNotSelected(int)
{
    return m_strPrefix + m_strDefaultIcon;
}

void CCTabBar::setDefaultIcon(std::string strSelected, std::string strNormal)
{
    m_strSelectedIcon = strSelected;
    m_strDefaultIcon = strNormal;
}

void CCTabBar::update()
{
    for (int nIndex = 1; nIndex <= static_cast<int>(m_vecItems.size()); ++nIndex) {
        ImageView* pItem = m_vecItems[nIndex - 1];
        const bool bSelected = nIndex == m_nCurrentIndex;
        // A tab without an image still reaches the hooks below, so its label is coloured all the
        // same.
        if (pItem) {
            pItem->loadTexture(
                (bSelected ? createItemNameSelected(nIndex) : createItemNameNotSelected(nIndex)).c_str(),
                UI_TEX_TYPE_PLIST);
        }
        if (bSelected)
            updateCurrentSelectedItem(nIndex);
        else
            updateNotCurrentSelectedItem(nIndex);
    }
    // A copy, so the listeners of this round hear the same index even if one of them changes the
    // selection.
    const int nSelected = m_nCurrentIndex;
    m_tabBarEvent.notifyInterface(
        [this, nSelected](ITabBarEvent* pListener) { pListener->onSelectItem(this, nSelected); });
}

void CCTabBar::setSelectPage(int nIndex)
{
    // Unlike a tap, this redraws and notifies even when the index is already selected, so calling
    // it from onSelectItem starts another round.
    m_nCurrentIndex = nIndex;
    update();
}

void CCTabBar::onSelect(CCObject* pSender, TouchEventType type)
{
    // Only a finished tap counts. The touch flag is checked here alone, so setSelectPage still
    // works while touches are off.
    if (type != TOUCH_EVENT_ENDED || !m_bTouchEnable) return;
    Widget* pWidget = dynamic_cast<Widget*>(pSender);
    if (!pWidget || !pWidget->isVisible()) return;
    if (pWidget->getTag() == m_nCurrentIndex) return;
    m_nCurrentIndex = pWidget->getTag();
    update();
}

void CCTabBar::showTabWithName(const char* pszName, bool bVisible)
{
    for (ImageView* pItem : m_vecItems) {
        // The std::string makes this compare the text; two plain char pointers would compare
        // addresses.
        if (pItem && pItem->getName() == std::string(pszName)) {
            pItem->setVisible(bVisible);
            return;
        }
    }
}

CCTabBarText* CCTabBarText::create(std::string strPrefix, Widget* pRoot, const char* pszName, ...)
{
    va_list names;
    va_start(names, pszName);
    // The constructor reads the names to their end, so va_end has to wait until it returns.
    CCTabBarText* pBar = new CCTabBarText(strPrefix, pRoot, pszName, names);
    va_end(names);
    pBar->autorelease();
    return pBar;
}

void CCTabBarText::addLabels(const char* pszFirst, va_list names)
{
    std::vector<Label*> labels = seekWidgets<Label>(pszFirst, names);
    // Labels are appended: after a call with three names, the first name of the next call belongs
    // to tab 4.
    m_vecLabels.insert(m_vecLabels.end(), labels.begin(), labels.end());
}

void CCTabBarText::setTextUI(const char* pszFirst, ...)
{
    va_list names;
    va_start(names, pszFirst);
    addLabels(pszFirst, names);
    va_end(names);
}

void CCTabBarText::setTextUIColor(ccColor3B selected, ccColor3B normal)
{
    m_selectedColor = selected;
    m_normalColor = normal;
}

void CCTabBarText::colorLabel(int nIndex, const ccColor3B& color)
{
    // There may be fewer labels than tabs, or a gap among them; such a tab is passed over.
    if (nIndex < 1 || nIndex > static_cast<int>(m_vecLabels.size()) || !m_vecLabels[nIndex - 1]) return;
    m_vecLabels[nIndex - 1]->setColor(color);
}

void CCTabBarText::updateCurrentSelectedItem(int nIndex)
{
    colorLabel(nIndex, m_selectedColor);
}

void CCTabBarText::updateNotCurrentSelectedItem(int nIndex)
{
    colorLabel(nIndex, m_normalColor);
}

CCTabBarAutoAlign* CCTabBarAutoAlign::create(std::string strPrefix, Widget* pRoot, const char* pszName, ...)
{
    va_list names;
    va_start(names, pszName);
    CCTabBarAutoAlign* pBar = new CCTabBarAutoAlign(strPrefix, pRoot, pszName, names);
    va_end(names);
    pBar->autorelease();
    return pBar;
}

void CCTabBarAutoAlign::setTextUI(const char* pszFirst, ...)
{
    va_list names;
    va_start(names, pszFirst);
    addLabels(pszFirst, names);
    va_end(names);
    registerTabPosList();
}

// Takes the present positions as the places to fill, so it must run before any packing has moved
// the widgets. It also marks every tab as shown. A missing widget still gets an entry, which keeps
// the later numbers in step.
void CCTabBarAutoAlign::registerTabPosList()
{
    m_vecShownTabs.clear();
    m_vecItemPositions.clear();
    m_vecLabelPositions.clear();
    for (size_t i = 0; i < m_vecItems.size(); ++i) {
        m_vecItemPositions.push_back(m_vecItems[i] ? m_vecItems[i]->getPosition() : CCPointZero);
        m_vecShownTabs.push_back(static_cast<int>(i) + 1);
    }
    for (Label* pLabel : m_vecLabels)
        m_vecLabelPositions.push_back(pLabel ? pLabel->getPosition() : CCPointZero);
}

void CCTabBarAutoAlign::handleTabStateChange(bool bShow, int nIndex)
{
    std::vector<int>::iterator found = std::find(m_vecShownTabs.begin(), m_vecShownTabs.end(), nIndex);
    // Leaves when the tab is already in the wanted state. This keeps duplicates out of the list
    // and makes sure that erase below gets a valid iterator.
    if ((found != m_vecShownTabs.end()) == bShow) return;
    if (bShow)
        m_vecShownTabs.push_back(nIndex);
    else
        m_vecShownTabs.erase(found);
    // The list is handed out by getShownTabs, so it is kept in tab order after a tab is added at
    // the end.
    std::sort(m_vecShownTabs.begin(), m_vecShownTabs.end());
}

// Packs the shown tabs into the first recorded places. With tab 2 of 3 hidden, tab 1 takes place
// 0, tab 2 waits on place 1 and tab 3 takes place 1 as well. The slot never runs ahead of i, so it
// stays within the recorded item positions; labels can be fewer and are checked separately. Before
// any positions are recorded the loop does nothing.
void CCTabBarAutoAlign::refreshTabVisibleState()
{
    size_t nSlot = 0;
    for (size_t i = 0; i < m_vecItems.size() && i < m_vecItemPositions.size(); ++i) {
        const int nIndex = static_cast<int>(i) + 1;
        const bool bShown =
            std::find(m_vecShownTabs.begin(), m_vecShownTabs.end(), nIndex) != m_vecShownTabs.end();
        if (m_vecItems[i]) {
            m_vecItems[i]->setPosition(m_vecItemPositions[nSlot]);
            m_vecItems[i]->setVisible(bShown);
        }
        if (i < m_vecLabels.size() && m_vecLabels[i] && nSlot < m_vecLabelPositions.size()) {
            m_vecLabels[i]->setPosition(m_vecLabelPositions[nSlot]);
            m_vecLabels[i]->setVisible(bShown);
        }
        // A hidden tab waits, invisible, on the place of the next shown one.
        if (bShown) ++nSlot;
    }
}

void CCTabBarAutoAlign::showAllTabs()
{
    m_vecShownTabs.clear();
    for (ImageView* pItem : m_vecItems) {
        // The tag is the tab number set by the constructor. A tab without an image is left out and
        // so takes up no place.
        if (pItem) m_vecShownTabs.push_back(pItem->getTag());
    }
    std::sort(m_vecShownTabs.begin(), m_vecShownTabs.end());
    refreshTabVisibleState();
}

void CCTabBarAutoAlign::setTabIndexShowState(bool bShow, int nIndex)
{
    handleTabStateChange(bShow, nIndex);
    refreshTabVisibleState();
}
