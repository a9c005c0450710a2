#include "GameModule/GameLogin/View/Login.h"

#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"

USING_NS_CC;

namespace {

const int kLoginMusicId = 10;

}  // namespace

void Login::onSceneLoad()
{
    const CCSize world = WinEnv::worldWinSize();
    m_pBackgroundNode = CCNode::create();
    m_pBackgroundNode->setPosition(ccp(world.width / 2, world.height));
    getBackLayer()->addChild(m_pBackgroundNode);
    if (CCNode* pSceneBg = ComponentFactory::createSenceBg("login/login.plist", "login", ".png")) {
        pSceneBg->setAnchorPoint(ccp(0.5f, 1.0f));
        m_pBackgroundNode->addChild(pSceneBg);
    }
    FramePanel::onSceneLoad();
}

void Login::onSceneUnload()
{
    // The back layer empties with the base.
    m_pBackgroundNode = nullptr;
    FramePanel::onSceneUnload();
}

void Login::onEnter()
{
    Singleton<SoundManager>::instance()->playBackgroundMusic(kLoginMusicId, true, false);
    FramePanel::onEnter();
}

void Login::onExit()
{
    Singleton<SoundManager>::instance()->stopBackgroundMusic();
    Singleton<LoginManager>::instance()->setStayLoginView(false);
    FramePanel::onExit();
}

void Login::initShowStyle()
{
    setShowStyle(false, false, false);
}

void Login::openPlatformView()
{
    getUIRootLayer()->removeAllChildren();
    CCLog("Login: the account view is shown once it exists");
}
