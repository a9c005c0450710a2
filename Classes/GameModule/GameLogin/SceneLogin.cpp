/*
 * Runs the login scene from the login board to the selection of a role. Entering registers the
 * scene for login events and pushes the board, whose callback opens the server list. A successful
 * login then selects the first role listed or, when there is none, opens the creation board, and a
 * successful creation selects the first role of the new list.
 */
#include "GameModule/GameLogin/SceneLogin.h"

#include "CCLogDetail.h"
#include "CoreNetwork/Net.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "cocos2d.h"

USING_NS_CC;

// Forwards the panel's close call to the scene.
class SceneLoginHelper : public CCObject
{
public:
    void registerCallback() { Singleton<SceneLogin>::instance()->registerCallback(); }
};

SceneLogin::SceneLogin() : m_pHelper(new SceneLoginHelper()) {}

// The helper is released, not deleted, because a CCCallFunc retains its target and may still hold
// it.
SceneLogin::~SceneLogin()
{
    stopListening();
    m_pHelper->release();
}

void SceneLogin::onDidEnter()
{
    // Registered before the board is pushed, so no login result can come from the board unheard.
    Singleton<LoginManager>::instance()->m_loginEvents.addNotifyInterface(this);
    m_bListening = true;
    TGameScene<UIFace, TouchModel>::onDidEnter();
    Singleton<Login>::instanceInit()->pushUIBoard(
        Push::kKeepBelow,
        CCCallFunc::create(m_pHelper, callfunc_selector(SceneLoginHelper::registerCallback)),
        Push::kShowLoading, Push::kLoadNextFrame);
    CCLogDetail("WritablePath :%s", CCFileUtils::sharedFileUtils()->getWritablePath().c_str());
}

void SceneLogin::onDidExit()
{
    stopListening();
    TGameScene<UIFace, TouchModel>::onDidExit();
}

// Called on exit and again by the destructor; the flag makes the second call do nothing.
void SceneLogin::stopListening()
{
    // A login module gone first (the process ending) took its list with it.
    LoginManager* pLogin = Singleton<LoginManager>::peekInstance();
    if (m_bListening && pLogin) pLogin->m_loginEvents.removeNotifyInterface(this);
    m_bListening = false;
}

void SceneLogin::registerCallback()
{
    Singleton<Login>::instanceInit()->openServerListView(nullptr);
}

void SceneLogin::onLoginSuccess()
{
    const std::vector<UserProtocol::PlayerInfoVO> roles = Singleton<LoginManager>::instance()->getRoles();
    if (roles.empty()) {
        Singleton<Login>::instanceInit()->openCreateRoleBoard();
        return;
    }
    // Further roles are ignored: the first in the list is taken without asking.
    selectRole(roles.front().playerId);
}

void SceneLogin::onCreateRoleSuccess()
{
    const std::vector<UserProtocol::PlayerInfoVO> roles = Singleton<LoginManager>::instance()->getRoles();
    if (roles.empty()) {
        // Nothing to select: the creation board stays for another try.
        CCLog("SceneLogin: the create reply lists no role; nothing is selected");
        return;
    }
    selectRole(roles.front().playerId);
}

// Picks the request by the platform type in force now; a type outside 0 to 3 is logged and selects
// nothing, leaving the scene as it is.
void SceneLogin::selectRole(long long llPlayerId)
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    switch (Singleton<NetWorkCtrl>::instance()->getPlatformType()) {
        case 0:
            pLogin->reqSendSelect(llPlayerId);
            break;
        case 1:
            pLogin->reqSendVistorSelect(llPlayerId);
            break;
        case 2:
            pLogin->reqSendPlatformSelect(llPlayerId);
            break;
        case 3:
            pLogin->reqSendWXSelect(llPlayerId);
            break;
        default:
            CCLog("SceneLogin: login platform %d has no select request",
                  Singleton<NetWorkCtrl>::instance()->getPlatformType());
            break;
    }
}
