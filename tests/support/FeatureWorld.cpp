#include "support/FeatureWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIFace.h"
#include "GameCache/UnitSkinCache.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/View/AchievementSystem.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/View/RankingListPanel.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameRoot/GameDataSetup.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/GuideView.h"
#include "GameModule/GameGoldMonster/View/TowerMainView.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLogin/VIPUpgradeLevel.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameDrama/DramaBoard.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/Team.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameScene/TouchModel.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "GameUI/CommonUI/WaitNetTipPanel.h"
#include "testing/Harness.h"

// The engine's types one by one: its testing namespace would otherwise meet the test framework's.
using cocos2d::CCDirector;
using cocos2d::CCScene;
using cocos2d::CCSpriteFrameCache;

namespace testsupport {

void startFeatureWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds,
                       long long llPlayerId)
{
    harness.setResourceRoot(pszResourceRoot);
    CCDirector::sharedDirector()->setFixedDeltaTime(fFrameSeconds);
    Singleton<GameController>::instance()->autoScreenAdapt();
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const char* pszSheet : {"android/ui/Common/Common0.plist", "android/ui/Common/Common1.plist",
                                 "android/ui/Common/Common2.plist"})
        pFrames->addSpriteFramesWithFile(pszSheet);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    pRole->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), llPlayerId));
    pRole->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kRoleName), "Hero"));
    pRole->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kLevel), 30LL));
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    harness.runScene(pScene);
}

void destroyFeatureWorldSingletons(cocos2d::testing::Harness& harness)
{
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    harness.drainPool();
    // Boards go once the controller that may hold them (an alert still waiting its turn too) has let them go.
    Singleton<AlertBoard>::destroyInstance();
    Singleton<ChatPanel>::destroyInstance();
    Singleton<EquipTowerPanel>::destroyInstance();
    Singleton<Team>::destroyInstance();
    Singleton<OtherPlayerPanel>::destroyInstance();
    Singleton<ChargePanel>::destroyInstance();
    Singleton<MallShopPanel>::destroyInstance();
    Singleton<VIPUpgradeLevel>::destroyInstance();
    Singleton<GoodsInfoBoard>::destroyInstance();
    Singleton<AchievementSystem>::destroyInstance();
    Singleton<RankingListPanel>::destroyInstance();
    Singleton<MailPanel>::destroyInstance();
    Singleton<Task>::destroyInstance();
    Singleton<DramaBoard>::destroyInstance();
    // The screens the source dialog's ways open.
    Singleton<Map>::destroyInstance();
    Singleton<MallShopPanel>::destroyInstance();
    Singleton<LimitActivity>::destroyInstance();
    Singleton<GoldMonst>::destroyInstance();
    Singleton<GuideView>::destroyInstance();
    // The tower's seats have let the bubbles go; the tower's remembered time starts afresh.
    Singleton<BubbleManager>::destroyInstance();
    TowerMainView::resetSavedLeftTime();
    // A sweep's reply closes the waiting tip, making it; its views are of this engine.
    Singleton<WaitNetTipPanel>::destroyInstance();
    Singleton<FormationManager>::destroyInstance();
    Singleton<PetEnlistManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<MapManager>::destroyInstance();
    Singleton<FightManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<LoginManager>::destroyInstance();
    Singleton<EquipTowerManager>::destroyInstance();
    Singleton<GoldMstManager>::destroyInstance();
    Singleton<ArenaManager>::destroyInstance();
    Singleton<LuckDrawManager>::destroyInstance();
    Singleton<ChargeManager>::destroyInstance();
    Singleton<MallShopManager>::destroyInstance();
    Singleton<AchievementManager>::destroyInstance();
    Singleton<RankManager>::destroyInstance();
    Singleton<ViewOtherPlayerManager>::destroyInstance();
    Singleton<MailManager>::destroyInstance();
    Singleton<TaskManager>::destroyInstance();
    Singleton<NoticeManager>::destroyInstance();
    Singleton<FriendManager>::destroyInstance();
    Singleton<ChatManager>::destroyInstance();
    Singleton<DirtyWordFilterManager>::destroyInstance();
    Singleton<MainUIPanel>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<TipsManager>::destroyInstance();
    Singleton<SkillManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
    Singleton<Clock>::destroyInstance();
    harness.drainPool();
    // The skin cache counts files the harness unloads with the engine: the next world loads them afresh.
    if (UnitSkinCache* pSkins = Singleton<UnitSkinCache>::peekInstance()) pSkins->removeAll();
}

}  // namespace testsupport
