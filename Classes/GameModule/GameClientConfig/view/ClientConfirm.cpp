/*
 * Asks before the player leaves for the login scene and, on a yes, ends the logged-in session. The
 * layout is built and its widgets bound in init, which fails if one is missing; the button names
 * bound there are the ones the event registration uses, so both must change together. Either
 * answer closes the board first, and only confirming goes on to the teardown, which ends with the
 * scene change.
 */
#include "GameModule/GameClientConfig/view/ClientConfirm.h"

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreNetwork/Net.h"
#include "GameAccount/AccountManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "ClientSetConfig/ConfirmDilaog.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

bool ClientConfirm::init()
{
    if (!FloatTouchBoard::init()) return false;
    CCWidgetBgLayer* pLayer =
        CCWidgetBgLayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ClientConfirm::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
    Widget* pClickWidget = nullptr;
    if (!bindWidgets(
            pRoot,
            {{"btn_cancel", m_pBtnCancel}, {"btn_confirm", m_pBtnConfirm}, {"Panel_view", pClickWidget}}))
        return false;
    // Panel_view is bound to a local because only this call needs it.
    setCheckNode(pClickWidget);
    return true;
}

void ClientConfirm::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(ClientConfirm::onCancel));
    pLayer->registerButtonEvent("btn_confirm", this, uibuttoneventselector(ClientConfirm::onConfirm));
}

void ClientConfirm::onCancel(Button*)
{
    // The pop-up's close sounds the cancel itself.
    retain();
    // The reference taken above goes back when the autorelease pool drains, after this handler has
    // returned, so close() cannot free the board under it.
    autorelease();
    close();
}

void ClientConfirm::onConfirm(Button*)
{
    // The close may drop the board's last owner while its button is still being handled.
    retain();
    autorelease();
    close();
    Sound::playClick();
    Singleton<BackpackManager>::instance()->removeAllBackpacks();
    CCLog("PP loginOut");
    Singleton<AccountManager>::instance()->startAccountLoginOut();
    Singleton<DataAnalysisManager>::instance()->trackChangeAccount();
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    pLogin->setIIAppleLoginSuccess(false);
    pLogin->resetLogin();
    GameController* pController = Singleton<GameController>::instance();
    // Modules are stopped before they are unloaded, and the connection is closed after both, so no
    // module stops or unloads after closeNet().
    pController->stopAllModule();
    pController->unloadAllModule();
    Singleton<NetWorkCtrl>::instance()->closeNet();
    Singleton<SceneNormalTrs>::instance()->changeToScene(Singleton<SceneLogin>::instance(), nullptr);
}
