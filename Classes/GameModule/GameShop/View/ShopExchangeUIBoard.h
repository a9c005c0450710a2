#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEUIBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEUIBOARD_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class PanelNpcView;
class TouchBox;

// The offers of an exchange shop, three to a row of 612 x 204; a place past the last offer, or an id of
// 0, is a hidden cell.
class ShopExchangeDataSource : public CellViewDataSource
{
public:
    ShopExchangeDataSource();

    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;

    TouchBox* getTouchBox() const { return m_pTouchBox; }
    void setTouchBox(TouchBox* pTouchBox) { m_pTouchBox = pTouchBox; }
    // The ids of the shop's kind and tab, from the exchange rows the tower module keeps.
    void updateExchangeIndexs();
    int getExchangeTabId() const { return m_nExchangeTabId; }
    void setExchangeTabId(int nTab) { m_nExchangeTabId = nTab; }
    int getShopExchangeType() const { return m_nShopExchangeType; }
    void setShopExchangeType(int nKind) { m_nShopExchangeType = nKind; }
    std::vector<int>& getIds() { return m_ids; }

private:
    TouchBox* m_pTouchBox = nullptr;
    int m_nExchangeTabId = 0;
    int m_nShopExchangeType = 0;
    std::vector<int> m_ids;
};

// An exchange shop (jade, honour or exchange): its title, the currency the player holds, and the grid of
// its offers. Made anew for every opening by the shop window.
class ShopExchangeUIBoard : public FramePanel, public ITabBarEvent, public IBackPackEvent, public IUpdateAttribute
{
public:
    // The tab the screen's single tab lists.
    static const int kListedTab = 2;

    ShopExchangeUIBoard();
    ~ShopExchangeUIBoard() override;

    // False (logged) when the layout lacks a widget the screen needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override;
    void setModeuleName(const char* pszName) override;

    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void updateAttribuite() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    void setShopExchangeType(int nKind) { m_nShopExchangeType = nKind; }
    int getShopExchangeType() const { return m_nShopExchangeType; }
    // The icon and amount of the currency a shop kind is paid in; an empty icon for the kinds no screen opens.
    static void currencyOfKind(int nKind, std::string& strIcon, int& nAmount);

    ShopExchangeDataSource& getDataSource() { return m_dataSource; }
    CellView* getCellView() const { return m_pCellView; }
    TouchBox* getTouchBox() const { return m_pTouchBox; }
    const std::string& getCurrencyIcon() const { return m_strCurrencyIcon; }

private:
    void refreshCurrency();
    void closeLater(float fDelta);

    int m_nShopExchangeType = 0;
    CCWidgetLayer* m_pLayer = nullptr;
    ShopExchangeDataSource m_dataSource;
    CellView* m_pCellView = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    WIDGET_TABLE((Widget, m_pBoxTableView, "box_goods_list"),
                 (ImageView, m_pImgMoneyType, "img_money_type"),
                 (Label, m_pLabelResCount, "lb_money_count"),
                 (Widget, m_pBoxClickRect, "Panel_NPC"),
                 (Widget, m_pBoxScaleAction, "box_scale"),
                 (Widget, m_pImageGuide, "Image_Guide"))

private:
    CCTabBarText* m_pTabBar = nullptr;
    PanelNpcView* m_pNpc = nullptr;
    std::string m_strModuleName;
    std::string m_strCurrencyIcon;
    bool m_bListening = false;
    bool m_bTouching = false;
};

#endif
