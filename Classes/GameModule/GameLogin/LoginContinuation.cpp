// The end of a first login: the tutorial's state from the last story task, then the opening battle or
// the main scene.

#include "CCConsole.h"
#include "CCUserDefault.h"
#include "GameGuider/GameGuider.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleDefaultsKey.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameScene/SceneSwitchLoad.h"

namespace {

const int kFirstGuideTask = 6001;
const int kFirstLaterGuideTask = 6002;
// The step of a tutorial that is over.
const int kGuideDoneStep = 6018;
const int kGuiderMaxLevel = 14;
const int kOpeningBattleMaxLevel = 1;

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

    if (unit.taskId == kFirstGuideTask) {
        pGuider->setGuideState(true);
        pGuider->setGuiderCurrentTaskId(kFirstGuideTask);
    } else if (unit.taskId < kFirstLaterGuideTask || unit.state == 2 || unit.state == 3) {
        pGuider->setGuideState(false);
        pGuider->setGuiderCurrentTaskId(kGuideDoneStep);
    } else {
        pGuider->setGuideState(true);
        pGuider->setReStartState(true);
        pGuider->setGuiderCurrentTaskId(unit.taskId);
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
