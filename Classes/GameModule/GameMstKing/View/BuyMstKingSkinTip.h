#ifndef GAMEMODULE_GAMEMSTKING_VIEW_BUYMSTKINGSKINTIP_H
#define GAMEMODULE_GAMEMSTKING_VIEW_BUYMSTKINGSKINTIP_H

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The confirmation the king screen shows before a skin would be bought. The server offers no skin purchase,
// so both buttons only close it and nothing is sent; the crystal price keeps the layout's text.
class BuyMstKingSkinTip : public FloatTouchBoard
{
public:
    static const char* const kLayoutFile;

    BuyMstKingSkinTip();
    // Null when the layout lacks the tip's widgets.
    static BuyMstKingSkinTip* create(int nKingId, int nSkinId);
    virtual bool init(int nKingId, int nSkinId);
    void initButtonEvents(CCWidgetLayer* pLayer);
    void clickCancelBtn(cocos2d::ui::Button* pButton);
    void clickConfirmBtn(cocos2d::ui::Button* pButton);

    cocos2d::ui::Label* getCrystalLabel() const { return m_pCrystalLabel; }
    int getKingId() const { return m_nKingId; }
    int getSkinId() const { return m_nSkinId; }

private:
    using FloatTouchBoard::init;

    WIDGET_TABLE((Label, m_pCrystalLabel, "Label_crystalNum"),
                 (Widget, m_pFrame, "ImageView_160"))

private:
    int m_nKingId;
    int m_nSkinId;
};

#endif
