#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLQUITBLESSTIPBOARD_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLQUITBLESSTIPBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class CCWidgetLayer;

// Leaving the enhancement window loses the bless values the pieces gathered: stay, or leave anyway. Its
// box stops the warning for the rest of the session.
class EquipCtrlQuitBlessTipBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    EquipCtrlQuitBlessTipBoard() = default;
    ~EquipCtrlQuitBlessTipBoard() override;

    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onTouchCheck(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    void onTouchEnd(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    void checkBoxSelectState(cocos2d::CCObject* pSender, cocos2d::ui::CheckBoxEventType type);
    void updateBlessValueTips();

private:
    cocos2d::ui::Widget* m_pBoxCloseTip = nullptr;
    cocos2d::ui::Widget* m_pBoxTipsContent = nullptr;
    cocos2d::ui::CheckBox* m_pCbNoTips = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
};

#endif
