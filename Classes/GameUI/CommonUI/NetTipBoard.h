#ifndef GAMEUI_COMMONUI_NETTIPBOARD_H
#define GAMEUI_COMMONUI_NETTIPBOARD_H

#include <functional>
#include <string>

#include "CoreUI/UIBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The modal box of network failures: a rich-text message and one button whose label and action
// the game controller chooses (log in again, retry). The action runs every time the box closes and
// stays set until the next message. One instance for the process (Singleton<NetTipBoard>::instanceInit()).
class NetTipBoard : public UIBoard
{
public:
    typedef std::function<void()> CloseAction;

    NetTipBoard();

    void initSingleton();
    virtual void initButtons(CCWidgetLayer* pLayer);
    using UIBoard::pushUIBoard;
    // Always delayed to the next frame.
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading);
    void onClose() override;

    // Fills the custom box and pushes the board; a second message while it is open replaces the
    // first, label and action included.
    void showCustom(const std::string& strMessage, const std::string& strButtonLabel, const CloseAction& action);
    // Disables the current box, enables the given one (when not null) and keeps the action.
    void showBox(cocos2d::ui::Widget* pBox, const CloseAction& action);

    void onButtonClose(cocos2d::ui::Button* pButton);

    cocos2d::ui::Widget* getCurrentBox() const { return m_pCurrentBox; }
    cocos2d::ui::Widget* getCustomContent() const { return m_pCustomContent; }
    cocos2d::ui::Label* getCustomBtnLable() const { return m_pCustomBtnLable; }

private:
    CloseAction m_closeAction;
    cocos2d::ui::Widget* m_pBoxRetry = nullptr;
    cocos2d::ui::Widget* m_pBoxRelogin = nullptr;
    cocos2d::ui::Widget* m_pBoxCustom = nullptr;
    cocos2d::ui::Widget* m_pCustomContent = nullptr;
    cocos2d::ui::Label* m_pCustomBtnLable = nullptr;
    cocos2d::ui::Widget* m_pCurrentBox = nullptr;
};

#endif
