#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMAINVIEW_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class FriendApplyTableControl;
class FriendRecTableControl;
class GameResBar;
class TouchBox;

class FriendMainView;

// The rows of the friend table: the friend list's ids, the strongest at the top.
class FriendsListDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    ~FriendsListDataSource() override {}
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    // Takes the ids of the list and tells the view whether the list is empty.
    void setTabIdx(int nListType);

    void setTouchBox(TouchBox* pTouchBox) { m_pTouchBox = pTouchBox; }
    void setView(FriendMainView* pView) { m_pView = pView; }
    const std::vector<long long>& getIds() const { return m_ids; }
    int getTabIdx() const { return m_nListType; }

private:
    TouchBox* m_pTouchBox = nullptr;
    FriendMainView* m_pView = nullptr;
    std::vector<long long> m_ids;
    int m_nListType = 0;
};

// The friends screen's content: tab 3 the friend table with the friend count and limit, tab 4 the
// applications and recommendations. It hears the friend module while on screen.
class FriendMainView : public CCAutoUILayer,
                       public cocos2d::extension::CCTableViewDelegateEx,
                       public ITabBarEvent,
                       public IGameFriendUIEvent
{
public:
    FriendMainView() = default;
    ~FriendMainView() override;
    // Null when the layout lacks one of the view's widgets.
    CREATE_FUNC(FriendMainView);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button*) override {}

    void onSelectItem(CCTabBar* pBar, int nIndex) override;

    void onUpdateFriendListByTab(int nListType) override;
    void onUpdateFriendItemById(int nListType, long long llPlayerId) override;
    void onDeleteFriendItemById(int nListType, long long llPlayerId) override;
    void onChallengeFriend(int nResult) override;

    void setTouchEnable(bool bEnable);
    // Shows the resource bar and puts the touch boxes on the tables as they now stand.
    void playResFadeAction();
    void switchToEmptyPageByTab(int nCount, int nListType);
    void updateMyFriendNum();

    cocos2d::extension::CCTableViewEx* getFriendTable() const { return m_pFriendTable; }
    FriendsListDataSource& getFriendsDataSource() { return m_friendsDataSource; }
    FriendRecTableControl* getRecControl() const { return m_pRecControl; }
    CCTabBarAutoAlign* getTabBar() const { return m_pTabBar; }
    TouchBox* getFriendTouchBox() const { return m_pFriendTouchBox; }

private:
    bool bindWidgets();
    void buildTabBar();
    void refreshTableListState();
    void refreshTouchBoxState();
    void showNewApply();
    // Whether an event of the list concerns the tab shown.
    bool concernsShownTab(int nListType) const;

    TouchBox* m_pFriendTouchBox = nullptr;
    cocos2d::ui::Widget* m_pBoxFriendList = nullptr;
    FriendApplyTableControl* m_pApplyControl = nullptr;
    FriendRecTableControl* m_pRecControl = nullptr;
    CCWidgetBoxSwitch* m_pMainBoxSwitch = nullptr;
    bool m_bTouchEnable = true;
    CCTabBarAutoAlign* m_pTabBar = nullptr;
    FriendsListDataSource m_friendsDataSource;
    cocos2d::extension::CCTableViewEx* m_pFriendTable = nullptr;
    cocos2d::ui::Label* m_pLabelMyFriendCount = nullptr;
    CCWidgetBoxSwitch* m_pFriendBoxSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxResFriend = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pAddFriendNew = nullptr;
    bool m_bListening = false;
};

#endif
