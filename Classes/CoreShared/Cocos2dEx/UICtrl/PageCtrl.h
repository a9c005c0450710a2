#ifndef CORESHARED_COCOS2DEX_UICTRL_PAGECTRL_H
#define CORESHARED_COCOS2DEX_UICTRL_PAGECTRL_H

#include <map>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"

namespace cocos2d {
class CCNode;
}

// One interchangeable panel of a board.
class IPageCtrl
{
public:
    virtual void setPageTouchEnable(bool bEnable) = 0;
    virtual void setPageVisible(bool bVisible) = 0;
    virtual void setPageEnable(bool bEnable);
    virtual cocos2d::CCNode* getPageNode() = 0;

protected:
    ~IPageCtrl() = default;
};

class PageGroup;

class IPageGroup
{
public:
    // The shown page was closed; the group still knows it.
    virtual void onPageGroupClose(PageGroup* pGroup) = 0;

protected:
    ~IPageGroup() = default;
};

// Pages under integer tags, at most one shown. Any negative tag closes; pages are not retained.
class PageGroup : public IRectTouchCheckEvent
{
public:
    PageGroup();
    virtual ~PageGroup();

    virtual void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    // A touch that ends outside the shown page closes it.
    virtual void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void showPage(int nTag);

    // Registers the page under a tag not yet used (never -1) and turns it off.
    void addPages(IPageCtrl* pPage, int nTag);
    void closePage();
    IPageCtrl* getPageWithTag(int nTag);
    IPageCtrl* getShownPage() { return m_pShownPage; }
    void removeAllPages();
    void setDelegate(IPageGroup* pDelegate) { m_pDelegate = pDelegate; }

protected:
    // The registered page of a non-negative tag; asserts on an unknown tag.
    IPageCtrl* findPageToShow(int nTag);
    // Turns the shown page off, tells the listener and forgets it.
    void closeShownPage();

    IPageCtrl* m_pShownPage;
    std::map<int, IPageCtrl*> m_pagesMap;
    IPageGroup* m_pDelegate;
};

#endif
