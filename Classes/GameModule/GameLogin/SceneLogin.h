#ifndef GAMEMODULE_GAMELOGIN_SCENELOGIN_H
#define GAMEMODULE_GAMELOGIN_SCENELOGIN_H

#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"

class SceneLoginEntry;

// The scene of the login, shown at start and whenever the player must log in again. It owns no
// widgets of its own: on entry it pushes the login frame panel. Until the login panel with its views exists, the scene does the one automatic
// login of a process itself: on its first entry it asks the channel account service for a login and,
// once the channel answered, logs in to the game server as the login view's enter button would.
class SceneLogin : public TGameScene<UIFace, TouchModel>
{
public:
    SceneLogin();
    ~SceneLogin() override;

    void onDidEnter() override;
    void onDidExit() override;

    // The automatic login has not yet run in this process; set again by tests that need a fresh start.
    static void setAutoLogin(bool bAutoLogin) { s_bAutoLogin = bAutoLogin; }
    static bool getAutoLogin() { return s_bAutoLogin; }

private:
    static bool s_bAutoLogin;
    SceneLoginEntry* m_pEntry;
};

#endif
