#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALTIPSBOARD_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALTIPSBOARD_H

#include <string>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The confirm before a talent is raised as far as it goes: how far the gold and the player's level carry
// it, the current and the reachable level with their values, and the total gold. A touch outside the
// box closes it.
class PotentialTipBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    PotentialTipBoard();
    ~PotentialTipBoard() override;
    // Null when the layout lacks one of its widgets.
    CREATE_FUNC(PotentialTipBoard);

    bool init() override;
    void onOpen() override;
    void onClose() override;
    void initPanel() override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onButton(cocos2d::ui::Button* pButton);

    // Fills the board for a talent type at its current level.
    void setMaxDetail(int nTalentType, int nNowLevel);

    int getTalentType() const { return m_nTalentType; }
    int getMaxLevel() const { return m_nMaxLevel; }
    int getCost() const { return m_nCost; }
    RectTouchCheck* getTouchCheck() const { return m_pTouchCheck; }

private:
    bool bindWidgets();

    WIDGET_TABLE((Label, m_pLabelCost, "cost"),
                 (Label, m_pLabelNowLevel, "now_level"),
                 (Label, m_pLabelMaxLevel, "to_level"),
                 (Label, m_pLabelNowAttr, "now_attr_num"),
                 (Label, m_pLabelMaxAttr, "to_Attr_num"),
                 (Label, m_pLabelAttrName, "attr_name"),
                 (Widget, m_pBoxAttrIcon, "attr_icon"),
                 (Button, m_pBtnCancel, "btn_cancel"),
                 (Button, m_pBtnComfirm, "btn_comfirm"),
                 (Widget, m_pBackground, "tip_bg"))

private:
    cocos2d::ui::Widget* m_pRootWidget = nullptr;
    NodeTouchCheck* m_pTouchCheck;
    bool m_bWidgetsFound = false;

    int m_nTalentType = 0;
    int m_nNowLevel = 0;
    int m_nMaxLevel = 0;
    int m_nCost = 0;
    std::string m_strMaxAttributes;
    long long m_llUnitId = 0;
};

#endif
