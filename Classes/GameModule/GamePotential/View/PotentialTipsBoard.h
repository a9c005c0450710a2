#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALTIPSBOARD_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALTIPSBOARD_H

#include <string>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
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
    void doEnable() override;
    void doDisable() override;
    void initPanel() override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onButton(cocos2d::ui::Button* pButton);

    // Fills the board for a talent type at its current level.
    void setMaxDetail(int nTalentType, int nNowLevel);

    int getTalentType() const { return m_nTalentType; }
    int getMaxLevel() const { return m_nMaxLevel; }
    int getCost() const { return m_nCost; }
    cocos2d::ui::Label* getLabelCost() const { return m_pLabelCost; }
    cocos2d::ui::Label* getLabelNowLevel() const { return m_pLabelNowLevel; }
    cocos2d::ui::Label* getLabelMaxLevel() const { return m_pLabelMaxLevel; }
    cocos2d::ui::Label* getLabelNowAttr() const { return m_pLabelNowAttr; }
    cocos2d::ui::Label* getLabelMaxAttr() const { return m_pLabelMaxAttr; }
    cocos2d::ui::Label* getLabelAttrName() const { return m_pLabelAttrName; }
    RectTouchCheck* getTouchCheck() const { return m_pTouchCheck; }

private:
    bool bindWidgets();

    cocos2d::ui::Label* m_pLabelCost = nullptr;
    cocos2d::ui::Label* m_pLabelNowLevel = nullptr;
    cocos2d::ui::Label* m_pLabelMaxLevel = nullptr;
    cocos2d::ui::Label* m_pLabelNowAttr = nullptr;
    cocos2d::ui::Label* m_pLabelMaxAttr = nullptr;
    cocos2d::ui::Label* m_pLabelAttrName = nullptr;
    cocos2d::ui::Widget* m_pBoxAttrIcon = nullptr;
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    cocos2d::ui::Button* m_pBtnComfirm = nullptr;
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
