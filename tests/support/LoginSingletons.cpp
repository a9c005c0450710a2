#include "support/LoginSingletons.h"
#include "support/MainSceneSingletons.h"

#include "testing/Harness.h"

#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreUI/UIFace.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/TipsManager.h"

void destroyLoginSingletons(cocos2d::testing::Harness& harness)
{
    Singleton<LoginManager>::destroyInstance();
    Singleton<NoticeManager>::destroyInstance();
    Singleton<FormationManager>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<SceneNormalTrs>::destroyInstance();
    // A scene switch's task set may still hold the game load task until the pool lets it go.
    harness.drainPool();
    Singleton<TipsManager>::destroyInstance();
    Singleton<GameController>::destroyInstance();
    destroyMainSceneBoards(harness);
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    Singleton<Clock>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<ViewOtherPlayerManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<BeginPlayMode>::destroyInstance();
    Singleton<FriendManager>::destroyInstance();
    Singleton<TaskManager>::destroyInstance();
    Singleton<PetEnlistManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<DirtyWordFilterManager>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<LuckDrawManager>::destroyInstance();
    Singleton<AchievementManager>::destroyInstance();
    Singleton<MailManager>::destroyInstance();
    Singleton<EquipManager>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
}
