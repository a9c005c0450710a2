// The end of a first login: the tutorial's state from the last story task, then the opening battle or
// the main scene.

#include <string>

#include "CCConsole.h"
#include "CCUserDefault.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"

namespace {

const int kGuiderMaxLevel = 14;
const int kOpeningBattleMaxLevel = 1;

// The guide step this device saved for the role; 0 when it holds none of the guide's.
int savedGuideStep(const std::string& strKey)
{
    const int nStep = cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(strKey.c_str(), 0);
    return GameGuider::isGuideStep(nStep) ? nStep : 0;
}

}  // namespace

void LoginManager::respSendGetLastTaskUnitVO(const TaskProtocol::TaskUnitVO& unit)
{
    if (unit.present == 0) {
        cocos2d::CCLog("LoginManager: the last-task reply holds no task; the login stops here");
        TaskProtocol::SendGetLastTaskUnitVO::fail();
        return;
    }
    const long long llRoleId =
        Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    const std::string strOpenFightKey = makeRoleDefaultsKey(llRoleId, kOpenFightKeySuffix);
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    GameGuider* pGuider = Singleton<GameGuider>::instance();

    // The device's saved step and the server's story task: the greater wins (GameGuider::settledProgress).
    const int nSavedStep = savedGuideStep(makeRoleDefaultsKey(llRoleId, kGuiderStepKeySuffix));
    const int nProgress = GameGuider::settledProgress(nSavedStep, unit.taskId, unit.state);
    cocos2d::CCLog("LoginManager: guide step %d here, the server's last task %d (state %d): progress %d",
                   nSavedStep, unit.taskId, unit.state, nProgress);
    if (nProgress == GameGuider::kFirstStep) {
        pGuider->setGuideState(true);
    } else if (nProgress == GameGuider::kLastStep) {
        pGuider->setGuideState(false);
    } else {
        pGuider->setGuideState(true);
        pGuider->setReStartState(true);
    }
    pGuider->setGuiderCurrentTaskId(nProgress);

    if (m_nFirstLoginLevel <= kGuiderMaxLevel)
        pGuider->startGuider();
    else
        pGuider->setGuideState(false);

    if (pDefaults->getBoolForKey(strOpenFightKey.c_str(), true) && m_nFirstLoginLevel <= kOpeningBattleMaxLevel) {
        Singleton<BeginPlayMode>::instance()->startPlay();
        return;
    }
    pDefaults->setBoolForKey(strOpenFightKey.c_str(), false);
    BoardRoutes::enterMainScene();
    Singleton<FriendManager>::instance()->reqSendFriendList();
}
