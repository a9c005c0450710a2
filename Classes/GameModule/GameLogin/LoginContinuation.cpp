// The end of a first login: the tutorial's state from the last story task, then the opening battle or
// the main scene.

#include <string>

#include "CCConsole.h"
#include "CCUserDefault.h"
#include "GameGuider/GameGuider.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameScene/SceneSwitchLoad.h"

namespace {

const int kFirstGuideTask = 6001;
const int kFirstLaterGuideTask = 6002;
// The step of a tutorial that is over.
const int kGuideDoneStep = 6018;
const int kGuiderMaxLevel = 14;
const int kOpeningBattleMaxLevel = 1;

bool isGuideTask(int nTaskId)
{
    return nTaskId >= kFirstGuideTask && nTaskId <= kGuideDoneStep;
}

// The guide step this device saved for the role; 0 when it holds none of the guide's.
int savedGuideStep(const std::string& strKey)
{
    const int nStep = cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(strKey.c_str(), 0);
    return isGuideTask(nStep) ? nStep : 0;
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

    // The server keeps no guide progress: a story task outside the guide's ids (the level-gift chain
    // after the tutorial's first groups) says nothing of it, and the step this device saved stands. Only
    // without one does such a task mean the tutorial is behind the role.
    const int nSavedStep = savedGuideStep(makeRoleDefaultsKey(llRoleId, kGuiderStepKeySuffix));
    int nTaskId = unit.taskId;
    int nState = unit.state;
    if (!isGuideTask(nTaskId) && nSavedStep != 0) {
        cocos2d::CCLog("LoginManager: last task %d is no guide step; the saved guide step %d stands", nTaskId,
                       nSavedStep);
        nTaskId = nSavedStep;
        nState = nSavedStep == kGuideDoneStep ? 2 : 0;
    }

    if (nTaskId == kFirstGuideTask) {
        pGuider->setGuideState(true);
        pGuider->setGuiderCurrentTaskId(kFirstGuideTask);
    } else if (nTaskId < kFirstLaterGuideTask || nState == 2 || nState == 3) {
        pGuider->setGuideState(false);
        pGuider->setGuiderCurrentTaskId(kGuideDoneStep);
    } else {
        pGuider->setGuideState(true);
        pGuider->setReStartState(true);
        pGuider->setGuiderCurrentTaskId(nTaskId);
    }

    if (m_nFirstLoginLevel <= kGuiderMaxLevel)
        pGuider->startGuider();
    else
        pGuider->setGuideState(false);

    if (pDefaults->getBoolForKey(strOpenFightKey.c_str(), true) && m_nFirstLoginLevel <= kOpeningBattleMaxLevel) {
        Singleton<BeginPlayMode>::instance()->startPlay();
        return;
    }
    pDefaults->setBoolForKey(strOpenFightKey.c_str(), false);
    Singleton<SceneNormalTrs>::instance()->changeToScene(Singleton<SceneMain>::instance(),
                                                        GameLoadTask::create());
    Singleton<FriendManager>::instance()->reqSendFriendList();
}
