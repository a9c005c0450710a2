#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETLISTCOMP_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATPETLISTCOMP_H

#include <vector>

#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewHold.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class FormatHeadListHelperMgr;
class FormatHeldUnit;
class FormatPetPage;
class TeamHeadsVo;

// The editor's hero list: the monster king and then every owned hero, eight heads a page, in a page
// view whose taps, holds and drags go to the page shown and from it to the editor; two buttons turn the
// pages.
class FormatPetListComp : public cocos2d::CCObject, public cocos2d::ui::IPageViewSelectHoldEvent
{
public:
    static const int kHeadsPerPage = 8;

    FormatPetListComp();
    ~FormatPetListComp() override;

    virtual bool init();
    void onSelectHold(cocos2d::ui::PageView* pView, cocos2d::CCPoint& location) override;
    void onSelectClick(cocos2d::ui::PageView* pView, cocos2d::CCPoint& location) override;
    void onUIPageViewDragBegan(cocos2d::ui::PageView* pView, cocos2d::CCPoint& begin,
                               cocos2d::CCPoint& current) override;
    void onUIPageViewDrag(cocos2d::ui::PageView* pView, cocos2d::CCPoint& begin, cocos2d::CCPoint& current) override;
    void onUIPageViewDragEnd(cocos2d::ui::PageView* pView, cocos2d::CCPoint& begin, cocos2d::CCPoint& end) override;
    // The king's record, then one per hero id in the given order; the pages are built again.
    virtual void setPetIdList(const std::vector<long long>& petIds);
    virtual void updateSelectState();
    virtual void updatePageView();
    virtual void updateCurPetPage();
    virtual FormatHeadListHelperMgr* getFormatHeadListCache() const { return m_pHeadCache; }
    virtual void setFormatHeadListCache(FormatHeadListHelperMgr* pCache) { m_pHeadCache = pCache; }

    void setBoxLayout(cocos2d::ui::Widget* pBox) { m_pBoxLayout = pBox; }
    void setEditor(FormatHeldUnit* pEditor) { m_pEditor = pEditor; }
    void setBtnsCtrl(cocos2d::ui::Widget* pPrevious, cocos2d::ui::Widget* pNext);
    void unSelectPet(long long llTargetId, int nType);
    void btnTurnPage(int nStep);
    void clearPetHeadVoList();
    void pageViewHandler(cocos2d::CCObject* pSender, cocos2d::ui::PageViewEventType type);

    cocos2d::ui::UIPageViewHold* getPageView() const { return m_pPageView; }
    FormatPetPage* getCurPetPage() const { return m_pCurPage; }
    const std::vector<FormatPetPage*>& getPetPages() const { return m_pages; }
    const std::vector<TeamHeadsVo*>& getPetHeadVoList() const { return m_records; }

protected:
    // Whether the list marks the hero of that server id as in battle: when it stands on the user formation.
    virtual bool markedInBattle(long long llPetId) const;

    FormatHeldUnit* m_pEditor;
    std::vector<TeamHeadsVo*> m_records;
    cocos2d::ui::Widget* m_pBoxLayout;
    cocos2d::ui::UIPageViewHold* m_pPageView;
    FormatPetPage* m_pCurPage;
    cocos2d::ui::Widget* m_pBtnPrevious;
    cocos2d::ui::Widget* m_pBtnNext;
    FormatHeadListHelperMgr* m_pHeadCache;

private:
    void addPage(const std::vector<TeamHeadsVo*>& records);

    // The pages in page-view order; each is owned by its page layout.
    std::vector<FormatPetPage*> m_pages;
};

#endif
