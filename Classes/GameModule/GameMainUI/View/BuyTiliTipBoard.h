#ifndef GAMEMODULE_GAMEMAINUI_VIEW_BUYTILITIPBOARD_H
#define GAMEMODULE_GAMEMAINUI_VIEW_BUYTILITIPBOARD_H

#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCAutoUILayer;
class CCWidgetBoxSwitch;
class CCWidgetLayer;

// The confirmation of a stamina or battle-energy purchase: what one purchase gives and its crystal price,
// and for stamina the purchases made today out of those the VIP level allows. Confirm buys; with the
// stamina purchases used up it leads to the recharge panel instead. The opener sets the buy type (1
// stamina, 2 battle energy) before it pushes the board; the values are those of the day's count the login
// manager holds for that type.
class BuyTiliTipBoard : public TipPanel
{
public:
    BuyTiliTipBoard();
    ~BuyTiliTipBoard() override;

    // Null (logged) when the layout lacks a widget.
    CREATE_FUNC(BuyTiliTipBoard);
    bool init() override;
    void initPanel() override;
    void onOpen() override;

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    virtual int getBuyType() const { return m_nBuyType; }
    virtual void setBuyType(int nBuyType) { m_nBuyType = nBuyType; }

    // Shows the values of the day's count when it belongs to the board's buy type; else keeps what it showed.
    void updateBuyTiliBoard();
    void onBtnConfirmClick();
    void onOpenCharge();

    cocos2d::ui::Label* getLabelBoughtCount() const { return m_pLabelBoughtCount; }
    cocos2d::ui::Label* getLabelCrystalCost() const { return m_pLabelCrystalCost; }
    cocos2d::ui::Label* getLabelTiliCount() const { return m_pLabelTiliCount; }
    cocos2d::ui::Label* getLabelBoardTitle() const { return m_pLabelBoardTitle; }
    cocos2d::ui::Button* getBtnConfirm() const { return m_pBtnConfirm; }
    cocos2d::ui::Button* getBtnCancel() const { return m_pBtnCancel; }

private:
    // The price and the amount of purchase n of the board's type; each missing one is logged.
    struct Offer
    {
        bool bPriced = false;
        int nPrice = 0;
        bool bAmount = false;
        int nAmount = 0;
    };
    Offer offerOf(int nPurchase) const;
    // The purchases the VIP level allows per day for the board's type; battle energy has no limit.
    bool canBuy(int nPurchase) const;

    int m_nBuyType = 1;
    CCAutoUILayer* m_pLayer = nullptr;
    cocos2d::ui::Label* m_pLabelBoughtCount = nullptr;
    cocos2d::ui::Label* m_pLabelCrystalCost = nullptr;
    cocos2d::ui::Label* m_pLabelTiliCount = nullptr;
    cocos2d::ui::Label* m_pLabelBoardTitle = nullptr;
    cocos2d::ui::Button* m_pBtnConfirm = nullptr;
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    cocos2d::ui::ImageView* m_pImgBuyType = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
};

#endif
