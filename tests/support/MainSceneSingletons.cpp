#include "support/MainSceneSingletons.h"

#include "testing/Harness.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameAchievement/View/AchievementSystem.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBattelspace/Battlespace.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameDrama/DramaBoard.h"
#include "GameModule/GameEquip/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLogin/NewSystemUI.h"
#include "GameModule/GameLogin/UpgradeLevel.h"
#include "GameModule/GameLogin/VIPUpgradeLevel.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GamePotential/Potential.h"
#include "GameModule/GameRanking/View/RankingListPanel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTeam/Team.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/CommonUI/AlertBoard.h"

void destroyMainSceneBoards(cocos2d::testing::Harness& harness)
{
    Singleton<SceneMain>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    harness.drainPool();
    Singleton<MainUIPanel>::destroyInstance();
    Singleton<ChatPanel>::destroyInstance();
    Singleton<BackPackPanel>::destroyInstance();
    Singleton<FriendPanel>::destroyInstance();
    Singleton<Map>::destroyInstance();
    Singleton<ArenaPanel>::destroyInstance();
    Singleton<MallShopPanel>::destroyInstance();
    Singleton<MailPanel>::destroyInstance();
    Singleton<OtherPlayerPanel>::destroyInstance();
    Singleton<GoldMonst>::destroyInstance();
    Singleton<EquipSynthesis>::destroyInstance();
    Singleton<Team>::destroyInstance();
    Singleton<MstKing>::destroyInstance();
    Singleton<GoodsInfoBoard>::destroyInstance();
    Singleton<EquipCtrl>::destroyInstance();
    Singleton<ChargePanel>::destroyInstance();
    Singleton<Task>::destroyInstance();
    Singleton<Activity>::destroyInstance();
    Singleton<UpgradeLevel>::destroyInstance();
    Singleton<VIPUpgradeLevel>::destroyInstance();
    Singleton<NewSystemUI>::destroyInstance();
    Singleton<DramaBoard>::destroyInstance();
    Singleton<LuckyDraw>::destroyInstance();
    Singleton<Battlespace>::destroyInstance();
    Singleton<PressBorad>::destroyInstance();
    Singleton<Login>::destroyInstance();
    Singleton<RankingListPanel>::destroyInstance();
    Singleton<LimitActivity>::destroyInstance();
    Singleton<DailyTaskBoard>::destroyInstance();
    Singleton<Potential>::destroyInstance();
    Singleton<EquipTowerPanel>::destroyInstance();
    Singleton<WeekLogin>::destroyInstance();
    Singleton<AchievementSystem>::destroyInstance();
    Singleton<AlertBoard>::destroyInstance();
    Singleton<ClientSetConfigPanel>::destroyInstance();
}
