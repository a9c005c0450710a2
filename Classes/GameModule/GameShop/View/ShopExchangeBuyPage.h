#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEBUYPAGE_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEBUYPAGE_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/LayoutTipPanel.h"
#include "UITextField.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class GoodsIcon;

// The count page of an exchange offer: how many to exchange, from 1 to what the player's amount of the
// first cost pays (99 for a free offer), typed or stepped, and the total in red when it is more than
// the player holds. The tower module checks and sends the exchange.
class ShopExchangeBuyPage : public LayoutTipPanel
{
public:
    static const int kFreeMaxCount = 99;

    ShopExchangeBuyPage() : LayoutTipPanel({"btn_cancel", "btn_confirm", "btn_max", "btn_down", "btn_add"}) {}

    void onOpen() override;
    void onClose() override;

    void setGoodsId(int nExchangeId) { m_nGoodsId = nExchangeId; }
    int getGoodsId() const { return m_nGoodsId; }
    // Max count from the owned amount and the unit price, and the count back to 1.
    void autoAdjustMaxCount();
    // Reads the typed count: anything below 1, above the max count or not a number becomes 1.
    void checkTypedCount();
    void btnBuyClick();
    void onOpenRefreshPageDetail();
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onInputTouched(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void onTextEvent(cocos2d::CCObject* pSender, cocos2d::ui::TextFiledEventType type);

    // The player's amount of a cost: an item's count in the main backpack, or the resource's attribute;
    // 0 for a resource the page does not know.
    static int ownedOfCost(int nItemId, int nResourceType);

    int getMaxCount() const { return m_nMaxCount; }
    int getCount() const { return m_nCount; }
    int getOwned() const { return m_nOwned; }
    cocos2d::ui::Label* getTotalLabel() const { return m_pLabelBuyPrice; }

private:
    std::string layoutName() const override;
    void bindLayout(cocos2d::ui::Widget* pRoot) override;
    void setBtnCountsState();

    int m_nMaxCount = 1;
    int m_nCount = 1;
    int m_nGoodsId = 0;
    GoodsIcon* m_pGoodsIcon = nullptr;
    WIDGET_TABLE((Widget, m_pBoxGoodsIcon, "box_goods_icon"),
                 (Label, m_pLabelGoodsName, "lb_goods_name"),
                 (TextField, m_pLabelCount, "tf_input_count"),
                 (ImageView, m_pImgBindingCrystal, "img_money_type"),
                 (Label, m_pLabelBuyPrice, "lb_res_count"),
                 (ImageView, m_pImgInput, "img_input_bg"),
                 (Button, m_pBtnUp, "btn_add"),
                 (Button, m_pBtnDown, "btn_down"),
                 (Button, m_pBtnMax, "btn_max"),
                 (Button, m_pBtnConfirm, "btn_confirm"))

private:
    int m_nOwned = 0;
    int m_nUnitPrice = 0;
};

#endif
