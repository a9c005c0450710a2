#ifndef GAMEMODULE_GAMESHOP_VIEW_CHARGETYPELISTCELL_H
#define GAMEMODULE_GAMESHOP_VIEW_CHARGETYPELISTCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class CCWidgetLayer;
class ChargeTypeElementVo;

// One recharge package: its picture, crystals, title, price and bonus, and the recommended mark.
class ChargeTypeListCell : public Cell
{
public:
    static const cocos2d::CCSize kCellSize;

    // Null (logged) when the cell's layout lacks a widget.
    static ChargeTypeListCell* create()
    {
        return createReleasedOnFailure(new ChargeTypeListCell(), &ChargeTypeListCell::initContentChildren);
    }
    bool initContentChildren();

    // Not retained: the recharge manager keeps its packages while the page shows them.
    ChargeTypeElementVo* getChargeTypeEleVo() const { return m_pChargeTypeEleVo; }
    void setChargeTypeEleVo(ChargeTypeElementVo* pVo) { m_pChargeTypeEleVo = pVo; }
    void updateCellContent();

    cocos2d::ui::Label* getPriceLabel() const { return m_pLabelPrice; }
    cocos2d::ui::Label* getOfferLabel() const { return m_pLabelChargeOffer; }
    cocos2d::ui::LabelAtlas* getCrystalLabel() const { return m_pLabelCrystalCount; }

private:
    ChargeTypeElementVo* m_pChargeTypeEleVo = nullptr;
    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((Label, m_pLabelTypeDesc, "lb_type_desc"),
                 (LabelAtlas, m_pLabelCrystalCount, "lb_atlas_num"),
                 (Label, m_pLabelPrice, "lb_price"),
                 (Label, m_pLabelChargeOffer, "lb_charge_offer"),
                 (ImageView, m_pImgChargeType, "img_charge_icon"),
                 (ImageView, m_pImgIconRec, "img_recommend"))
};

#endif
