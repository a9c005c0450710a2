#ifndef GAMEMODULE_GAMESHOP_VIEW_CHARGEMAINVIEW_H
#define GAMEMODULE_GAMESHOP_VIEW_CHARGEMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/VipProgress.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class ChargeTypeElementVo;
class GameResBar;

// The recharge packages, two to a row of 808 x 130; a place past the last package is a hidden cell.
class ChargeListDataSource : public CellViewDataSource
{
public:
    ChargeListDataSource();

    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;

    std::vector<int>& getIds() { return m_ids; }

private:
    std::vector<int> m_ids;
};

// The recharge page: the player's VIP level and progress, and the packages. A tap on a package is only
// logged: the client takes no payment.
class ChargeMainView : public CCAutoUILayer, public CellViewDelegate, public IUpdateAttribute
{
public:
    ChargeMainView();
    ~ChargeMainView() override;

    // False (logged) when the layout lacks a widget the page needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void updateAttribuite() override;

    void updateVipInfo();
    void playResBarFadeAction();
    void setTouchEnable(bool bEnable);

    CellView* getCellView() const { return m_pCellView; }
    ChargeListDataSource& getDataSource() { return m_dataSource; }
    GameResBar* getResBar() const { return m_pResBar; }
    VipProgress& getVipProgress() { return m_progress; }

private:
    ChargeListDataSource m_dataSource;
    CellView* m_pCellView = nullptr;
    WIDGET_TABLE((Widget, m_pBoxResCharge, "box_res_challenge"),
                 (Widget, m_pBoxChargeList, "box_tableview"))

private:
    GameResBar* m_pResBar = nullptr;
    VipProgress m_progress;
};

#endif
