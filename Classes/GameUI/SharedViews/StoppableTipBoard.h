#ifndef GAMEUI_SHAREDVIEWS_STOPPABLETIPBOARD_H
#define GAMEUI_SHAREDVIEWS_STOPPABLETIPBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class CCWidgetLayer;

// A tip the player may stop: its layout's close box, text box and "no more tips" check box, and two
// buttons that come to onUIButton. The touch check on the close box is kept but never started; the
// buttons decide.
class StoppableTipBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    ~StoppableTipBoard() override;

    // False (logged) when the layout lacks one of the board's widgets.
    bool init() override;
    void initPanel() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton) = 0;
    // Ticked: no more of the tip; cleared: the tip again.
    void checkBoxSelectState(cocos2d::CCObject* pSender, cocos2d::ui::CheckBoxEventType type);

protected:
    // The layout's file and the names of its two buttons.
    StoppableTipBoard(const char* pszLayout, const char* pszFirstButton, const char* pszSecondButton);

    virtual void setTipsStopped(bool bStopped) = 0;
    // The board's widgets beyond the shared three; false (logged) when one is missing.
    virtual bool bindOwnWidgets(cocos2d::ui::Widget*) { return true; }

    cocos2d::ui::Widget* m_pBoxCloseTip = nullptr;
    cocos2d::ui::Widget* m_pBoxTipsContent = nullptr;
    cocos2d::ui::CheckBox* m_pCbNoTips = nullptr;

private:
    const char* m_pszLayout;
    const char* m_pszFirstButton;
    const char* m_pszSecondButton;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    // Whether the layout had every widget the board and its kind need.
    bool m_bWidgets = false;
};

#endif
