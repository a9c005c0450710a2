#ifndef GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTCONFIRM_H
#define GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTCONFIRM_H

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The question before leaving the game for the login scene (to change server or account). Confirming
// tears the logged-in state down: the player's packages, the channel login, the login state, the modules
// and the connection, then the login scene. Made per use.
class ClientConfirm : public FloatTouchBoard
{
public:
    // Null (logged) when its layout lacks a widget.
    CREATE_FUNC(ClientConfirm);
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onCancel(cocos2d::ui::Button* pButton);
    void onConfirm(cocos2d::ui::Button* pButton);

private:
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    cocos2d::ui::Button* m_pBtnConfirm = nullptr;
};

#endif
