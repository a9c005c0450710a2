#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYMAINBORAD_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYMAINBORAD_H

#include <vector>

#include "GameModule/GameActivity/View/NoticeActivityCell.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CommonUI/SideListBoard.h"
#include "cocos-ext.h"

class ActivityNoticeView;
class ActivityTabConfigVo;
class CCWidgetBoxSwitch;
class SignInView;

// The activity centre's content: on the left the entries (the sign-in first, then every activity notice
// of the server whose time window holds now), on the right the sign-in page or the touched notice, over
// them the month and the month's sign-in count. The list is rebuilt on every notice update.
class ActivityMainBorad : public SideListBoard<NoticeActivityCell>,
                          public IUpdateTaskServeData,
                          public IUpdateAttribute,
                          public IUpdateNotice
{
public:
    // The page tags: the sign-in page's is the order of tab row 1 less one.
    static const int kNoticePage = 2;

    ActivityMainBorad();
    ~ActivityMainBorad() override;
    CREATE_FUNC(ActivityMainBorad);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The layer's touches too.
    void setTouchEnable(bool bEnable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable,
                          cocos2d::extension::CCTableViewCell* pCell) override;
    void backActivityTask() override;
    void updateAttribuite() override;
    void updateActivityNotice() override;

    // Selects the page of a tab of "ActivityTabConfig" (its order less one). An unknown tab is logged and
    // selects the sign-in.
    void setSelectTab(int nTabId);
    // The entries in order: the sign-in, then the available activity notices.
    void updateActivityList();

    int getSelectIndex() const { return m_nSelectIndex; }
    const std::vector<long long>& getEntryIds() const { return m_entryIds; }
    SignInView* getSignInView() const { return m_pSignInView; }
    ActivityNoticeView* getNoticeView() const { return m_pNoticeView; }
    IPageCtrl* getShownPage() { return m_pageGroup.getShownPage(); }
    cocos2d::ui::Widget* getCountLabel() const { return m_pLabCount; }

private:
    bool findWidgets();
    void listen(bool bOn);
    // Shows the page of the tag, or page 0 (logged) when no page has it.
    void showPageOrSignIn(int nTag);
    void refreshMonthAndCount();
    void showNoticeOfEntry(unsigned int uIndex);

    SignInView* m_pSignInView = nullptr;
    ActivityNoticeView* m_pNoticeView = nullptr;
    CCWidgetBoxSwitch* m_pPageSwitch = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabMonth = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabCount = nullptr;
    cocos2d::ui::Label* m_pLabelGiftCenterTitle = nullptr;
    cocos2d::ui::Label* m_pLabelActivityTitle = nullptr;
    std::vector<ActivityTabConfigVo*> m_tabRows;
    int m_nSelectIndex = 0;
    std::vector<long long> m_entryIds;
    bool m_bListening = false;
};

// Orders tab rows by ascending order.
bool sortActivityTab(ActivityTabConfigVo* pFirst, ActivityTabConfigVo* pSecond);

#endif
