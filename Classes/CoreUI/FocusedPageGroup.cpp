/*
 * Shows one page at a time over a board. The first page arms the touch check and disables the
 * board, a later page only takes over, and a negative tag undoes both. One check serves every
 * page, re-aimed through its node and user data.
 */
#include "CoreUI/FocusedPageGroup.h"
#include "CCLogDetail.h"

#include "CCConsole.h"
#include "CoreUI/UIBoard.h"

FocusedPageGroup::FocusedPageGroup() : m_pBoard(NULL), m_pTouchCheck(NodeTouchCheck::create(NULL))
{
    m_pTouchCheck->retain();
    // The check only reports; the touch itself goes on to the page.
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

FocusedPageGroup::~FocusedPageGroup()
{
    // A check left registered would report to a group that is gone.
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(NULL);
    m_pTouchCheck->release();
}

void FocusedPageGroup::showPage(int nTag)
{
    if (nTag < 0) {
        // With no page shown the board was not disabled here, so a repeated close must not raise
        // its enable count.
        if (!m_pShownPage) return;
        cocos2d::CCLogDetail("---------------------------Enable pageGroup showPage with page : %d", nTag);
        if (m_pBoard) m_pBoard->enable();
        m_pTouchCheck->closeCheck();
        closeShownPage();
        return;
    }
    IPageCtrl* pPage = findPageToShow(nTag);
    // Showing the current page again must not switch it off and on.
    if (!pPage || pPage == m_pShownPage) return;
    if (m_pShownPage) {
        m_pShownPage->setPageEnable(false);
    } else {
        cocos2d::CCLogDetail("---------------------------Disable pageGroup showPage with page : %d", nTag);
        m_pTouchCheck->setupCheck();
        if (m_pBoard) m_pBoard->disable();
    }
    m_pShownPage = pPage;
    m_pTouchCheck->setNode(pPage->getPageNode());
    m_pTouchCheck->setUserData(pPage);
    pPage->setPageEnable(true);
}
