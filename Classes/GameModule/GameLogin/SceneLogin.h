#ifndef GAMEMODULE_GAMELOGIN_SCENELOGIN_H
#define GAMEMODULE_GAMELOGIN_SCENELOGIN_H

#include "CoreUI/UIFace.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"

class SceneLoginHelper;

// The scene of the login, shown at start and whenever the player must log in again. It owns no widgets:
// on entry it pushes the login frame panel. While it is shown it turns a successful account login into
// the role choice: the account's first role is selected, or role creation opens when it has none; a
// created role is selected as soon as the server confirms it.
class SceneLogin : public TGameScene<UIFace, TouchModel>, public ILoginEvent
{
public:
    SceneLogin();
    ~SceneLogin() override;

    void onDidEnter() override;
    void onDidExit() override;

    // The panel's close call: the server list with no remembered area.
    void registerCallback();

    void onLoginSuccess() override;
    void onCreateRoleSuccess() override;

private:
    // Selects the role with the select request of the login platform; another platform selects nothing.
    void selectRole(long long llPlayerId);
    void stopListening();

    // The engine's calls cannot target the scene, which is no engine object; they target this.
    SceneLoginHelper* m_pHelper;
    bool m_bListening = false;
};

#endif
