/*
 * Draws a row of page dots and lights the one of the current page. setTotalPage replaces the dots,
 * has the base class align them and shifts the row left by half its width. setCurrentPage then
 * switches the dots by index. It has to be called after each change of the count, because new dots
 * show both sprites until told otherwise.
 */
#include "GameUI/Component/UITipTab.h"

#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kPageNormal = "tab_pageNormal.png";
const char* const kPageSelected = "tab_pageSelected.png";

}  // namespace

TogglePage* TogglePage::create(const char* pszNormalFrame, const char* pszSelectedFrame)
{
    TogglePage* pPage = new TogglePage();
    if (!pPage->init(pszNormalFrame, pszSelectedFrame)) {
        delete pPage;
        return nullptr;
    }
    pPage->autorelease();
    return pPage;
}

bool TogglePage::init(const char* pszNormalFrame, const char* pszSelectedFrame)
{
    if (!CCNode::init()) return false;
    m_pNormalSprite = IconParts::frameSprite(pszNormalFrame);
    m_pSelectedSprite = IconParts::frameSprite(pszSelectedFrame);
    // The normal sprite alone sets the box; a larger lit sprite spills over evenly on each side.
    setContentSize(m_pNormalSprite->getContentSize());
    // Both drawn in the middle of the dot's box, where the row lays the dot out.
    const CCPoint centre = ccp(getContentSize().width / 2, getContentSize().height / 2);
    m_pNormalSprite->setPosition(centre);
    m_pSelectedSprite->setPosition(centre);
    addChild(m_pNormalSprite);
    addChild(m_pSelectedSprite);
    return true;
}

void TogglePage::setSelected(bool bSelected)
{
    m_pSelectedSprite->setVisible(bSelected);
    m_pNormalSprite->setVisible(!bSelected);
}

void UITipTab::setTotalPage(int nTotalPage)
{
    // An equal count returns early, so the lit dot stays as it is.
    if (nTotalPage == m_nTotalPage) return;
    m_nTotalPage = nTotalPage;
    // The vector does not retain the dots, so it is emptied together with the children it points
    // to.
    m_vecPages.clear();
    removeAllChildren();
    loadCommonWidgetFrame(kPageNormal);
    loadCommonWidgetFrame(kPageSelected);
    for (int i = 0; i < nTotalPage; ++i) {
        TogglePage* pPage = TogglePage::create(kPageNormal, kPageSelected);
        addChild(pPage);
        m_vecPages.push_back(pPage);
    }
    // Alignment must come first: adjustChild only moves the dots from where they already are.
    alignItemsHorizontallyWithPadding(10.0f, true);
    adjustChild(TipTabAdjustCenter);
}

void UITipTab::setCurrentPage(int nCurrentPage)
{
    // Stored before the range test, so getCurrentPage returns even an index that has no dot.
    m_nCurrentPage = nCurrentPage;
    if (nCurrentPage < 0 || nCurrentPage >= static_cast<int>(m_vecPages.size())) return;
    for (size_t i = 0; i < m_vecPages.size(); ++i)
        m_vecPages[i]->setSelected(static_cast<int>(i) == nCurrentPage);
}

void UITipTab::adjustChild(TipTabAdjustMode mode)
{
    if (getChildrenCount() == 0) return;
    const float fWidth = getContentSize().width;
    // For a row 100 wide the shift is 0, 50 or 100. It is relative to the present positions, so a
    // second call without a new alignment adds to the first.
    const float fShift = mode == TipTabAdjustLeft ? 0 : (mode == TipTabAdjustCenter ? fWidth / 2 : fWidth);
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        pChild->setPosition(pChild->getPosition() + ccp(-fShift, 0));
    }
}
