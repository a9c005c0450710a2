#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLRULEREMARKBOARD_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLRULEREMARKBOARD_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

// The number of the enhancement tab whose rules show, which is also its "RuleRemarkConfig" row.
enum EquipCtrlRuleRemarkType
{
    kRuleUpgrade = 1,
    kRuleTransfer = 2,
    kRuleSmelt = 3,
    kRuleRefine = 4,
};

// The rules of the enhancement tab in use: the row's title and its text scrolled from the top. A touch
// that begins and ends outside the content closes it.
class EquipCtrlRuleRemarkBoard : public TipPanel, public IRectTouchCheckEvent, public CCScrollViewDelegateEx
{
public:
    EquipCtrlRuleRemarkBoard() = default;
    ~EquipCtrlRuleRemarkBoard() override;
    // Rule type 1, built, autoreleased; null when it could not be built.
    CREATE_FUNC(EquipCtrlRuleRemarkBoard);

    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onClose() override;

    virtual EquipCtrlRuleRemarkType getEquipCtrlRuleType() const { return m_eRuleType; }
    virtual void setEquipCtrlRuleType(EquipCtrlRuleRemarkType eType) { m_eRuleType = eType; }
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    void updateRuleRemark();

    cocos2d::ui::Label* getTitleLabel() const { return m_pLabelTitle; }
    CCScrollViewEx* getScrollView() const { return m_pScrollView; }

private:
    cocos2d::ui::Widget* m_pBoxContent = nullptr;
    cocos2d::ui::Widget* m_pBoxDesc = nullptr;
    // Whether the layout had every widget the board needs.
    bool m_bWidgets = false;
    cocos2d::ui::Label* m_pLabelTitle = nullptr;
    CCScrollViewEx* m_pScrollView = nullptr;
    EquipCtrlRuleRemarkType m_eRuleType = kRuleUpgrade;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bTouchBegan = false;
    bool m_bBeganInside = false;
};

#endif
