#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewExt.h"

NS_CC_BEGIN
namespace ui {

void UIPageViewExt::switchToPage(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_pages->count())) return;
    m_curPageIdx = nIndex;
    m_autoScrollDistance = -getPage(nIndex)->getPosition().x;
    movePages(m_autoScrollDistance);
}

void UIPageViewExt::onEnter()
{
    // A touch that began before the view appeared must not settle its pages.
    m_bTouchBeganInside = false;
    PageView::onEnter();
}

void UIPageViewExt::onTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    if (m_bTouchBeganInside) PageView::onTouchEnded(pTouch, pEvent);
}

}  // namespace ui
NS_CC_END
