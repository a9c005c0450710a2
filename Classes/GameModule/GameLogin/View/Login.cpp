/*
 * Runs the login panel: builds the background and four views on scene load, swaps three of them in
 * and out of the root layer, and lets them go on unload. The panel holds its own reference to each
 * view, so taking one off the layer does not destroy it. Entry leads to the login view; a tap on
 * its area opens the server list, whose choice comes back through selectServer. A view is null
 * when its making failed, so the code checks before using one.
 */
#include "GameModule/GameLogin/View/Login.h"

#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/CreateRoleView.h"
#include "GameModule/GameLogin/View/LoginModel.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLogin/View/PlatformView.h"
#include "GameScene/SceneBackground.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kLoginMusicId = 10;

// A new view through its init, or null (logged) when its layout does not give one.
template <class View>
View* makeView(const char* pszName)
{
    // The reference from new passes to the caller, who must release it; on failure it is dropped
    // here.
    View* pView = new View();
    if (pView->init()) return pView;
    CCLog("Login: the %s could not be made", pszName);
    pView->release();
    return nullptr;
}

}  // namespace

Login::~Login()
{
    releaseViews();
}

void Login::onSceneLoad()
{
    // In a world of 960 by 640 the node sits at (480, 640), and the picture's anchor (0.5, 1.0)
    // puts the middle of its top edge there.
    const CCSize world = WinEnv::worldWinSize();
    m_pBackgroundNode = CCNode::create();
    m_pBackgroundNode->setPosition(ccp(world.width / 2, world.height));
    getBackLayer()->addChild(m_pBackgroundNode);
    if (CCNode* pSceneBg = createSceneBackground("login/login.plist", "login", ".png")) {
        pSceneBg->setAnchorPoint(ccp(0.5f, 1.0f));
        m_pBackgroundNode->addChild(pSceneBg);
    }
    // Views of an earlier load go first, or their references would be lost when the pointers are
    // overwritten.
    releaseViews();
    m_pPlatformView = makeView<PlatformView>("account view");
    m_pLoginView = makeView<LoginView>("login view");
    m_pServerListView = makeView<ServerListView>("server list");
    m_pCreateRoleBoard = makeView<CreateRoleBoard>("role creation board");
    if (m_pServerListView) m_pServerListView->m_clickServerEvents.addNotifyInterface(this);
    FramePanel::onSceneLoad();
}

void Login::onSceneUnload()
{
    releaseViews();
    // The back layer empties with the base.
    m_pBackgroundNode = nullptr;
    FramePanel::onSceneUnload();
}

void Login::releaseViews()
{
    CC_SAFE_RELEASE_NULL(m_pPlatformView);
    CC_SAFE_RELEASE_NULL(m_pLoginView);
    // The listener list is a member of the view, so the panel leaves it before the release that
    // may destroy the view.
    if (m_pServerListView) m_pServerListView->m_clickServerEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE_NULL(m_pServerListView);
    CC_SAFE_RELEASE_NULL(m_pCreateRoleBoard);
}

void Login::onEnter()
{
    Music::play(kLoginMusicId);
    openViewByIOSPlatform();
    FramePanel::onEnter();
}

void Login::onExit()
{
    Music::stop();
    // LoginView::onEnter sets this flag and its onExit leaves it alone, so a switch to the server
    // list keeps it until the panel itself exits.
    Singleton<LoginManager>::instance()->setStayLoginView(false);
    FramePanel::onExit();
}

void Login::doEnable()
{
    if (m_pPlatformView) m_pPlatformView->setTouchEnable(true);
    if (m_pLoginView) m_pLoginView->setTouchEnable(true);
    if (m_pServerListView) m_pServerListView->setTouchEnable(true);
    FramePanel::doEnable();
}

void Login::doDisable()
{
    if (m_pPlatformView) m_pPlatformView->setTouchEnable(false);
    if (m_pLoginView) m_pLoginView->setTouchEnable(false);
    if (m_pServerListView) m_pServerListView->setTouchEnable(false);
    FramePanel::doDisable();
}

void Login::initShowStyle()
{
    setShowStyle(false, false, false);
}

void Login::showOnly(CCNode* pView)
{
    getUIRootLayer()->removeAllChildren();
    if (pView) getUIRootLayer()->addChild(pView);
}

void Login::openPlatformView()
{
    showOnly(m_pPlatformView);
}

void Login::openServerListView(LoginModel* pArea)
{
    if (m_pServerListView) m_pServerListView->setLastLoginVo(pArea);
    showOnly(m_pServerListView);
}

void Login::selectServer(LoginModel* pArea)
{
    // The area may belong to the view being taken down: kept across the switch.
    CC_SAFE_RETAIN(pArea);
    // A null area is skipped because setLastLoginData asserts on it; the login view then shows its
    // former area.
    if (m_pLoginView && pArea) m_pLoginView->setLastLoginData(pArea);
    showOnly(m_pLoginView);
    CC_SAFE_RELEASE(pArea);
}

void Login::openCreateRoleBoard()
{
    if (!m_pCreateRoleBoard) m_pCreateRoleBoard = makeView<CreateRoleBoard>("role creation board");
    if (m_pCreateRoleBoard)
        m_pCreateRoleBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void Login::openViewByIOSPlatform()
{
    // With nothing stored, lastSignArea gives 1 and setLastLoginData writes that 1 back. The model
    // is autoreleased and lives on through the view's retain.
    LoginModel* pArea = LoginModel::create(lastSignArea(), LoginModel::kAreaNew);
    if (m_pLoginView) m_pLoginView->setLastLoginData(pArea);
    showOnly(m_pLoginView);
}
