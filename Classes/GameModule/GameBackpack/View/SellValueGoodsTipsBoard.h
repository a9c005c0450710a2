#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_SELLVALUEGOODSTIPSBOARD_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_SELLVALUEGOODSTIPSBOARD_H

#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class Goods;

// Asks before valuable goods are sold: a piece of equipment sells at once on confirm, an item goes on to
// the count board.
class SellValueGoodsTipsBoard : public TipPanel
{
public:
    ~SellValueGoodsTipsBoard() override;

    bool init() override;
    void onOpen() override;

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    // Retained until replaced, sold or the board goes.
    void setSellGoods(Goods* pGoods);
    Goods* getSellGoods() const { return m_pGoods; }
    void deleteSellTip(float fDelta);
    void clickSellGoods();
    void setContentLabels();

private:
    Goods* m_pGoods = nullptr;
    cocos2d::ui::Label* m_pContentWhite = nullptr;
    cocos2d::ui::Label* m_pContentRed = nullptr;
};

#endif
