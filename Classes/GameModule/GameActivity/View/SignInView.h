#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_SIGNINVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_SIGNINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/AlertBoard.h"

class SignInConfigVo;

// The sign-in page of the activity centre: the month's days of the player's calendar group, four to a
// line. Touching the day to sign signs in (a second time on a VIP-double day at the day's VIP level),
// a VIP-double day below that level offers the recharge screen, any other day opens its reward's card.
// The reply shows a tip and the reward pop-up; the marks follow the attributes the server sends after.
// While shown, a per-second countdown asks for the sign-in attributes once the server zone's next day
// begins.
class SignInView : public cocos2d::CCNode,
                   public CellViewDelegate,
                   public CellViewDataSource,
                   public IPageCtrl,
                   public ILoginEvent,
                   public IUpdateAttribute,
                   public IAlertBoard
{
public:
    static const int kCellsPerLine = 4;

    SignInView();
    ~SignInView() override;
    CREATE_FUNC(SignInView);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override;
    cocos2d::CCNode* getPageNode() override { return this; }

    void itemCellTouched(CellView* pView, Cell* pCell) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;

    void onSignInSuccess(int nResult) override;
    void updateAttribuite() override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    // Seconds from the server zone's time now to 00:00:01 of its next day.
    static int secondsToNextDay();
    void updateRefreshTime(float dt);

    CellView* getCellView() const { return m_pCellView; }
    const std::vector<SignInConfigVo*>& getDayRows() const { return m_dayRows; }
    SignInConfigVo* getPendingRow() const { return m_pPendingRow; }
    int getCountdown() const { return m_nCountdown; }

private:
    void signIn(SignInConfigVo* pRow);
    void offerRecharge(SignInConfigVo* pRow);
    static void showGoods(SignInConfigVo* pRow);

    CellView* m_pCellView = nullptr;
    std::vector<SignInConfigVo*> m_dayRows;
    SignInConfigVo* m_pPendingRow = nullptr;
    int m_nCountdown = -1;
    bool m_bListening = false;
};

#endif
