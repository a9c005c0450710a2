#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLMAINVIEW_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLMAINVIEW_H

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/CCTabBar.h"

class CCTabBarText;
class CCWidgetBoxSwitch;
class EquipCtrlRefineComp;
class EquipCtrlRuleRemarkBoard;
class EquipCtrlSmeltComp;
class EquipCtrlTransferComp;
class EquipCtrlUpgradeComp;
class GameResBar;

// The tab shown in the enhancement window; the tab bar's indexes are the same numbers.
enum EquipCtrlTabEnum
{
    kEquipCtrlUpgrade = 1,
    kEquipCtrlTransfer = 2,
    kEquipCtrlSmelt = 3,
    kEquipCtrlRefine = 4,
};

// The enhancement window's content: four tabs, one box for each tab's component, the resource bar and
// the rules button. Changing tabs resets all four tabs and the smelt selection and primes the tab chosen;
// choosing the tab already shown changes nothing.
class EquipCtrlMainView : public CCAutoUILayer, public ITabBarEvent
{
public:
    EquipCtrlMainView() = default;
    ~EquipCtrlMainView() override;
    // Built, autoreleased; null when the layout could not be loaded.
    static EquipCtrlMainView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    virtual bool getMainViewTouchEnabled() const { return m_bMainViewTouchEnabled; }
    virtual void setMainViewTouchEnabled(bool bEnabled) { m_bMainViewTouchEnabled = bEnabled; }

    void initButtons(CCWidgetLayer* pLayer);
    void initCtrlTypeSwitch();
    void initTabBar();
    // Touches for the view and the shown tab only, or for nothing.
    void setCtrlMainViewEnable(bool bEnabled);
    void setEquipCtrlPageState(int nState);
    void playResBarFadeAction();

    int getPageState() const { return m_nPageState; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    EquipCtrlUpgradeComp* getUpgradeComp() const { return m_pUpgradeComp; }
    EquipCtrlTransferComp* getTransferComp() const { return m_pTransferComp; }
    EquipCtrlSmeltComp* getSmeltComp() const { return m_pSmeltComp; }
    EquipCtrlRefineComp* getRefineComp() const { return m_pRefineComp; }
    GameResBar* getResBar() const { return m_pResBar; }
    EquipCtrlRuleRemarkBoard* getRuleBoard() const { return m_pRuleBoard; }

private:
    void enableTabs(bool bUpgrade, bool bTransfer, bool bSmelt, bool bRefine);

    bool m_bMainViewTouchEnabled = true;
    CCWidgetBoxSwitch* m_pCtrlTypeSwitch = nullptr;
    CCTabBarText* m_pTabBar = nullptr;
    cocos2d::ui::Widget* m_pBoxUpgrade = nullptr;
    cocos2d::ui::Widget* m_pBoxTransfer = nullptr;
    cocos2d::ui::Widget* m_pBoxSmelt = nullptr;
    cocos2d::ui::Widget* m_pBoxRefine = nullptr;
    EquipCtrlUpgradeComp* m_pUpgradeComp = nullptr;
    EquipCtrlSmeltComp* m_pSmeltComp = nullptr;
    EquipCtrlTransferComp* m_pTransferComp = nullptr;
    EquipCtrlRefineComp* m_pRefineComp = nullptr;
    int m_nPageState = kEquipCtrlUpgrade;
    cocos2d::ui::Widget* m_pBoxResPanel = nullptr;
    GameResBar* m_pResBar = nullptr;
    EquipCtrlRuleRemarkBoard* m_pRuleBoard = nullptr;
};

#endif
