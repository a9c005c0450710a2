#ifndef GAMEUPDATE_VIEW_UPDATETIPBOARD_H
#define GAMEUPDATE_VIEW_UPDATETIPBOARD_H

#include <functional>
#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

// The update's question and its end: the package size with a button that starts the download, and,
// once the update is in, the end background with the button that ends the process so the game starts
// again on the new resources.
class UpdateTipBoard : public TipPanel
{
public:
    typedef std::function<void()> ExitFunc;

    UpdateTipBoard();

    void initPanel() override;
    virtual void initButtonEvent() {}
    // Starts the download on a finished tap.
    virtual void onConfirm(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // Ends the process on any touch.
    void onCloseBtn(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    // The after-update look: the end background and a touchable close button, or the question's.
    void showFinished(bool bFinished);

    // "850K" below a megabyte, else megabytes with one decimal, truncated ("1.5M").
    static std::string packSizeText(float fKilobytes);
    // What ending the process does; tests put in their own.
    static void setExitFunc(const ExitFunc& func);

    cocos2d::ui::Button* getConfirmBtn() const { return m_pConfirmBtn; }

private:
    WIDGET_TABLE((ImageView, m_pStartBg, "image_bg_start"),
                 (ImageView, m_pEndBg, "image_bg_end"),
                 (Button, m_pConfirmBtn, "btn_confirm"),
                 (Button, m_pCloseBtn, "btn_close"),
                 (Label, m_pContenLb, "lb_pack"))
};

#endif
