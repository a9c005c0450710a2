#ifndef GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTMAINVIEW_H
#define GAMEMODULE_GAMESHOP_VIEW_VIPRIGHTMAINVIEW_H

#include <deque>
#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/View/VipProgress.h"
#include "GameModule/GameShop/View/VipRightCell.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/ListTableSource.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class GameResBar;
class PanelNpcView;

// The rights lines of one VIP level, the last first: the table fills bottom-up, so the first line is on
// top.
using VipRightSource = ListTableSource<VipRightCell, std::string>;

// The VIP rights page: one level at a time, its rights and its discount gift, turned with two arrows
// that slide the list in; the player buys the gift of the own level once, after an alert.
class VipRightMainView : public CCAutoUILayer,
                         public cocos2d::extension::CCTableViewDelegateEx,
                         public IGameChargeUpdateUIEvent,
                         public IUpdateAttribute,
                         public IAlertBoard,
                         public IRectTouchCheckEvent
{
public:
    static constexpr int kNpcPanelId = 9;
    static constexpr float kSlideSeconds = 0.2f;

    VipRightMainView();
    ~VipRightMainView() override;

    // False (logged) when the layout lacks a widget the page needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void updateVipRightMainView() override;
    void updateAttribuite() override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    int getCurVipPage() const { return m_nCurVipPage; }
    void setCurVipPage(int nPage) { m_nCurVipPage = nPage; }

    void setTouchEnable(bool bEnable);
    void playResBarFadeAction();
    void refreshMyVipLevel();
    void refreshVipMainViewUI();
    void showAlertBoard();
    void onBtnBuyClick();

    bool isMoving() const { return m_bMoving; }
    cocos2d::extension::CCTableViewEx* getRightsTable() const { return m_pTableView; }
    VipRightSource& getDataSource() { return m_dataSource; }
    VipProgress& getVipProgress() { return m_progress; }
    cocos2d::ui::Widget* getGoodsIconBox() const { return m_pBoxGoodsIcon; }
    GameResBar* getResBar() const { return m_pResBar; }

private:
    void playMoveAction(int nDir);
    void endAction();
    int playerVip() const;
    int topLevel() const;
    // The level whose gift the page shows: the player's own up to it, the page's above it.
    int shownGiftLevel() const;

    int m_nCurVipPage = 1;
    WIDGET_TABLE((Widget, m_pBoxResCharge, "box_res_vipdetail"),
                 (LabelAtlas, m_pLabelCurPage, "lb_vip_page"),
                 (Widget, m_pBoxVipRightsScroll, "box_detail_scroll"),
                 (Widget, m_pBoxGoodsIcon, "box_goods_icon"),
                 (Label, m_pLabelRealPrice, "lb_real_price"),
                 (Label, m_pLabelPrePrice, "lb_pre_price"),
                 (Button, m_pBtnBuy, "btn_buy_discount"),
                 (Label, m_pLabelBight, "Label_bight"),
                 (Label, m_pLabelBuy, "Label_buy"),
                 (Button, m_pBtnPrePage, "btn_pre_page"),
                 (Button, m_pBtnNextPage, "btn_next_page"),
                 (Widget, m_pBoxNpc, "box_npc_panel"))

private:
    VipRightSource m_dataSource;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    CCWidgetBoxSwitch* m_pBuySwitch = nullptr;
    PanelNpcView* m_pNpc = nullptr;
    GameResBar* m_pResBar = nullptr;
    bool m_bMoving = false;
    VipProgress m_progress;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bTouchBeganInside = false;
    bool m_bListening = false;
};

#endif
