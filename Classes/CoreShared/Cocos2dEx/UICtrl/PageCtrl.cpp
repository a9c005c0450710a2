/*
 * Keeps panels under integer tags and switches between them. addPages turns each new page off,
 * showPage turns the old page off before the new one on, and a negative tag, as passed by
 * closePage, removeAllPages and a touch that ends outside, closes the shown page.
 */
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"

#include "CCAssertion.h"

using cocos2d::CCPoint;

void IPageCtrl::setPageEnable(bool bEnable)
{
    setPageTouchEnable(bEnable);
    setPageVisible(bEnable);
}

PageGroup::PageGroup() : m_pShownPage(NULL), m_pDelegate(NULL) {}

PageGroup::~PageGroup() {}

void PageGroup::onTouchCheck(RectTouchCheck* pCheck, bool bInside, const CCPoint& location)
{
    CC_UNUSED_PARAM(pCheck);
    CC_UNUSED_PARAM(bInside);
    CC_UNUSED_PARAM(location);
}

void PageGroup::onTouchEnd(RectTouchCheck* pCheck, bool bInside, const CCPoint& location)
{
    CC_UNUSED_PARAM(pCheck);
    CC_UNUSED_PARAM(location);
    if (!bInside) showPage(-1);
}

void PageGroup::addPages(IPageCtrl* pPage, int nTag)
{
    CCAssert(nTag != -1, "tag != -1");
    auto itr = m_pagesMap.find(nTag);
    CCAssert(itr == m_pagesMap.end(), "itr == m_pagesMap.end()");
    // Where the asserts are compiled out, a bad registration is dropped and the first page under a
    // tag stays.
    if (nTag == -1 || itr != m_pagesMap.end() || !pPage) return;
    m_pagesMap[nTag] = pPage;
    pPage->setPageEnable(false);
}

IPageCtrl* PageGroup::findPageToShow(int nTag)
{
    auto itr = m_pagesMap.find(nTag);
    CCAssert(itr != m_pagesMap.end(), "itr != m_pagesMap.end()");
    return itr == m_pagesMap.end() ? NULL : itr->second;
}

void PageGroup::closeShownPage()
{
    m_pShownPage->setPageEnable(false);
    if (m_pDelegate) m_pDelegate->onPageGroupClose(this);
    // Cleared only after the call, so the listener can still read the closing page through
    // getShownPage.
    m_pShownPage = NULL;
}

void PageGroup::showPage(int nTag)
{
    if (nTag < 0) {
        if (m_pShownPage) closeShownPage();
        return;
    }
    IPageCtrl* pPage = findPageToShow(nTag);
    if (!pPage || pPage == m_pShownPage) return;
    // A direct switch does not call the delegate; only a close does.
    if (m_pShownPage) m_pShownPage->setPageEnable(false);
    m_pShownPage = pPage;
    m_pShownPage->setPageEnable(true);
}

void PageGroup::closePage()
{
    showPage(-1);
}

IPageCtrl* PageGroup::getPageWithTag(int nTag)
{
    auto itr = m_pagesMap.find(nTag);
    return itr == m_pagesMap.end() ? NULL : itr->second;
}

void PageGroup::removeAllPages()
{
    // Closing first turns the shown page off and leaves no pointer to it in m_pShownPage.
    showPage(-1);
    m_pagesMap.clear();
}
