#ifndef GAMEMODULE_GAMELOGIN_VIEW_LOGIN_H
#define GAMEMODULE_GAMELOGIN_VIEW_LOGIN_H

#include "GameModule/GameLogin/View/ServerListView.h"
#include "GameUI/CommonUI/FramePanel.h"

class CreateRoleBoard;
class LoginModel;
class LoginView;
class PlatformView;

// The frame panel of the screens before the game: the background hanging from the top, the login
// music, and one of three views in its root layer at a time (the own account form, the login view, the
// server list), plus the role creation board it pushes as a board of its own. The views are made when
// the panel's scene loads and let go when it unloads.
class Login : public FramePanel, public IOnClickServer
{
public:
    ~Login() override;

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onExit() override;
    void doEnable() override;
    void doDisable() override;
    // Neither the frame's buttons nor its background: the login has its own.
    void initShowStyle() override;

    // The server list's choice: the login view shows it.
    void selectServer(LoginModel* pArea) override;

    // The own account form, on a relogin while the login scene shows.
    void openPlatformView();
    // The server list, its last-login panel showing the area (empty for null).
    void openServerListView(LoginModel* pArea);
    // Pushes the role creation board, made first when the panel has none.
    void openCreateRoleBoard();
    // The start page: the login view with the area chosen last.
    void openViewByIOSPlatform();

    cocos2d::CCNode* getBackgroundNode() const { return m_pBackgroundNode; }
    PlatformView* getPlatformView() const { return m_pPlatformView; }
    LoginView* getLoginView() const { return m_pLoginView; }
    ServerListView* getServerListView() const { return m_pServerListView; }
    CreateRoleBoard* getCreateRoleBoard() const { return m_pCreateRoleBoard; }

private:
    // Makes the view the only child of the root layer; a view that could not be made leaves it empty.
    void showOnly(cocos2d::CCNode* pView);
    void releaseViews();

    PlatformView* m_pPlatformView = nullptr;
    LoginView* m_pLoginView = nullptr;
    ServerListView* m_pServerListView = nullptr;
    CreateRoleBoard* m_pCreateRoleBoard = nullptr;
    cocos2d::CCNode* m_pBackgroundNode = nullptr;
};

#endif
