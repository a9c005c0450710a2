#ifndef GAMEMODULE_GAMEMAINUI_VIEW_PRESSDIALOG_H
#define GAMEMODULE_GAMEMAINUI_VIEW_PRESSDIALOG_H

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The gold press's prompt towards the recharge panel: too few crystals to press, or no press left while a
// higher VIP level would allow more. Made per use; a tap outside its frame closes it.
class PressDialog : public FloatTouchBoard
{
public:
    enum PromptType
    {
        kCrystalsShort = 0,
        kPressesUsedUp = 1,
    };

    // Null (logged) when its layout lacks a widget.
    static PressDialog* create(int nType);
    // Creates the prompt and pushes it over the press.
    static void open(int nType);

    bool init(int nType);
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onCancel(cocos2d::ui::Button* pButton);
    void onSubmit(cocos2d::ui::Button* pButton);

    int getPromptType() const { return m_nType; }
    cocos2d::ui::Widget* getPanelCrystal() const { return m_pPanel_crystal; }
    cocos2d::ui::Widget* getPanelCount() const { return m_pPanel_count; }
    cocos2d::ui::Button* getCancelButton() const { return m_pBtnCancel; }
    cocos2d::ui::Button* getSubmitButton() const { return m_pBtnSumbit; }

private:
    cocos2d::ui::Widget* m_pPanel_crystal = nullptr;
    cocos2d::ui::Widget* m_pPanel_count = nullptr;
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    cocos2d::ui::Button* m_pBtnSumbit = nullptr;
    int m_nType = kCrystalsShort;
};

#endif
