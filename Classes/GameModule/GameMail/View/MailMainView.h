#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILMAINVIEW_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILMAINVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMail/View/MailItemCell.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class GameResBar;
class MailCountLabel;
class TouchBox;

// The mail list: the system and private tabs with their new marks and badges, the table of the box's
// mails, the mail count against 200, and the buttons to refresh, write, clear and draw every reward. A
// touched row opens its mail on the reading board. It hears the mail module while on screen.
class MailMainView : public CCAutoUILayer,
                     public cocos2d::extension::CCTableViewDelegateEx,
                     public ITabBarEvent,
                     public IGameMailUIEvent
{
public:
    static const char* const kLayout;
    static const int kMailLimit = 200;

    ~MailMainView() override;
    // Null when the layout lacks one of the view's widgets.
    CREATE_FUNC(MailMainView);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;

    void onUpdateMailListByTab(int nType) override;
    void onUpdateMailItemById(int nType, long long llMailId) override;
    void onUpdateNewMailCount(int nType) override;

    // Shows the resource bar once the panel's opening is over, and puts the touch box on the table.
    void playResFadeAction();
    void updateMailListEmptyPage(int nCount, int nType);
    void clearMailListReq();
    void setTouchEnable(bool bEnable);

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    MailTouchControlDataSource& getDataSource() { return m_dataSource; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    MailCountLabel* getTabBadge(int nTab) const { return nTab == 1 ? m_pBadgeSystem : m_pBadgePrivate; }
    TouchBox* getTouchBox() const { return m_pTouchBox; }
    GameResBar* getResBar() const { return m_pResBar; }

private:
    bool bindWidgets();
    void showNewMarks();
    void refreshDrawAll();

    static constexpr const char* kPageList = "box_mail_normal";
    static constexpr const char* kPageSystemEmpty = "box_sys_nomail";
    static constexpr const char* kPagePrivateEmpty = "box_private_nomail";
    WIDGET_TABLE((Widget, m_pBoxTableViewContent, "box_mail_tableview"),
                 (Button, m_pBtnDrawAll, "btn_draw_mail"),
                 (Widget, m_pResPanel, "box_mailmain_respanel"),
                 (Label, m_pLabelMailNum, "label_mail_num"),
                 (Widget, m_pBoxTabNew1, "box_tab_new_1"),
                 (Widget, m_pBoxTabNew2, "box_tab_new_2"),
                 (Widget, m_pBoxMailNormal, kPageList),
                 (Widget, m_pSystemEmpty, kPageSystemEmpty),
                 (Widget, m_pPrivateEmpty, kPagePrivateEmpty),
                 (Widget, m_pNewSystem, "system_new"),
                 (Widget, m_pNewPrivate, "private_new"))

private:
    CCTabBarText* m_pTabBar = nullptr;
    GameResBar* m_pResBar = nullptr;
    CCWidgetBoxSwitch* m_pPages = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    MailTouchControlDataSource m_dataSource;
    MailCountLabel* m_pBadgeSystem = nullptr;
    MailCountLabel* m_pBadgePrivate = nullptr;
    bool m_bListening = false;
    // Refresh asked the box of this type again; its list, when it comes, says so.
    int m_nRefreshType = kNoRefresh;
    static constexpr int kNoRefresh = -1;
};

#endif
