#ifndef GAMEMODULE_GAMELOGIN_VIEW_LOGIN_H
#define GAMEMODULE_GAMELOGIN_VIEW_LOGIN_H

#include "GameUI/CommonUI/FramePanel.h"

// The frame panel of the screens before the game, pushed by the login scene. For now it hangs the
// login background from the top of the screen and plays the login music; the account view, the login
// view, the server list and role creation join its root layer as they are built.
class Login : public FramePanel
{
public:
    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onExit() override;
    // Neither the frame's buttons nor its background: the login has its own.
    void initShowStyle() override;

    // The channel's own account view, on a relogin while the login scene shows.
    void openPlatformView();

    cocos2d::CCNode* getBackgroundNode() const { return m_pBackgroundNode; }

private:
    cocos2d::CCNode* m_pBackgroundNode = nullptr;
};

#endif
