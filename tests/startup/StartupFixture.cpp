#include "StartupFixture.h"

#include <chrono>
#include <cstdlib>

#include "AppDelegate.h"
#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreUI/UIFace.h"
#include "EntryHooks.h"
#include "GameAccount/AccountManager.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "GameLuaExport/LuaManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUpdate/UpdateBoard.h"
#include "GameUpdate/UpdateManager.h"
#include "StandInAccountMode.h"
#include "StandInDataMode.h"
#include "support/MainSceneSingletons.h"
#include "support/ScriptedReplies.h"
#include "support/Settings.h"
#include "UIButton.h"

using testsupport::ScriptedGameServer;

namespace {

// Everything the launch makes, the controller first so no list keeps a module that is gone, the
// network before the board controller whose tip and lock it uses.
void destroyLaunchSingletons(cocos2d::testing::Harness& harness)
{
    Singleton<NetWorkCtrl>::instance()->shutdown();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<GameController>::destroyInstance();
    Singleton<UpdateManager>::destroyInstance();
    Singleton<GameModuleData>::destroyInstance();
    Singleton<LoginManager>::destroyInstance();
    Singleton<FightManager>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<PetEnlistManager>::destroyInstance();
    Singleton<FormationManager>::destroyInstance();
    Singleton<SkillManager>::destroyInstance();
    Singleton<MapManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<FriendManager>::destroyInstance();
    Singleton<MailManager>::destroyInstance();
    Singleton<TaskManager>::destroyInstance();
    Singleton<EquipManager>::destroyInstance();
    Singleton<NoticeManager>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<TimeDungeonManager>::destroyInstance();
    Singleton<LuckDrawManager>::destroyInstance();
    Singleton<AchievementManager>::destroyInstance();
    Singleton<PotentialManager>::destroyInstance();
    Singleton<WorldBossManager>::destroyInstance();
    Singleton<ClientManager>::destroyInstance();
    Singleton<ViewOtherPlayerManager>::destroyInstance();
    Singleton<ArenaManager>::destroyInstance();
    Singleton<EquipTowerManager>::destroyInstance();
    Singleton<ChargeManager>::destroyInstance();
    Singleton<MallShopManager>::destroyInstance();
    Singleton<RankManager>::destroyInstance();
    Singleton<ChatManager>::destroyInstance();
    Singleton<SceneLogin>::destroyInstance();
    Singleton<SceneNormalTrs>::destroyInstance();
    Singleton<UpdateBoard>::destroyInstance();
    Singleton<TipsManager>::destroyInstance();
    // Boards after the controller whose tree holds them.
    destroyMainSceneBoards(harness);
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    Singleton<SpriteFramePlistCache>::destroyInstance();
    Singleton<AccountManager>::destroyInstance();
    Singleton<StandInAccountMode>::destroyInstance();
    Singleton<DataAnalysisManager>::destroyInstance();
    Singleton<StandInDataMode>::destroyInstance();
    Singleton<LuaManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<ConfirmBox>::destroyInstance();
    Singleton<Clock>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
    Singleton<SystemConfig>::destroyInstance();
    // The login scene's music is remembered; the next launch starts with none.
    Singleton<SoundManager>::destroyInstance();
}

}  // namespace

StartupFixture::StartupFixture()
{
    destroyLaunchSingletons(m_harness);
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    EXPECT_TRUE(m_server.start());
    m_server.on(Module_User, 0, [](const testsupport::ClientFrame& request, testsupport::ServerOutput& out) {
        out.frame(request.module, request.method, testsupport::heartBeatReply(0));
    });
    // An account without a role: the login scene opens role creation and asks nothing more of the server.
    m_server.on(Module_User, 26, ScriptedGameServer::replyWith(testsupport::roleLessAccountReply(0)));
    // The campaign asks for its progress whenever the modules start.
    const testsupport::StageStars stars = testsupport::scriptedStageStars();
    m_server.on(Module_Map, 1, ScriptedGameServer::replyTo([stars](const testsupport::Bytes& request) {
        return testsupport::mapEnterReply(request, stars);
    }));
    m_server.on(Module_Map, 8, ScriptedGameServer::replyWith(testsupport::mapStarsReply(stars)));
    m_server.on(Module_Map, 9, ScriptedGameServer::replyWith(testsupport::mapStarRewardsReply(stars)));
    testsupport::setSetting("ip", "127.0.0.1");
    testsupport::setSetting("port", std::to_string(m_server.port()));
    // No version document: the check answers "no update" at once.
    testsupport::setSetting("OuterServerListUrl", "http://127.0.0.1:1/serverlist?ch=");
    setenv("GAME_ACCOUNT_TOKEN", "scripted-token", 1);
    LoginView::setAutoLogin(true);
    Singleton<NetWorkCtrl>::instance()->setLoopInterval(2);
}

StartupFixture::~StartupFixture()
{
    unsetenv("GAME_ACCOUNT_TOKEN");
    destroyLaunchSingletons(m_harness);
    EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
}

void StartupFixture::launch()
{
    cocos2d::CCEGLView::sharedOpenGLView()->setFrameSize(960, 640);
    ASSERT_TRUE(sharedAppDelegate().applicationDidFinishLaunching());
}

void StartupFixture::launchAndLogIn()
{
    launch();
    // The login view's own channel login answers, then the player taps enter.
    ASSERT_TRUE(pumpUntil([]() { return Singleton<LoginManager>::instance()->getIIAppleLoginSuccess(); }));
    LoginView* pLoginView = Singleton<Login>::instance()->getLoginView();
    ASSERT_NE(nullptr, pLoginView);
    cocos2d::ui::Button* pEnter = pLoginView->getEnterButton();
    m_touches.tap(pEnter->convertToWorldSpace(
        cocos2d::CCPoint(pEnter->getSize().width / 2, pEnter->getSize().height / 2)));
    ASSERT_TRUE(pumpUntil([this]() { return network()->getNetState() == NetEnvState::eLoggedIn; }));
    ASSERT_EQ(1, m_server.connectionCount());
}

bool StartupFixture::pumpUntil(const std::function<bool()>& reached, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    cocos2d::CCDirector* pDirector = cocos2d::CCDirector::sharedDirector();
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        network()->waitForMainWork(5);
        pDirector->mainLoop();
    }
    return true;
}

void StartupFixture::stayAway(double seconds)
{
    void* pApp = &sharedAppDelegate();
    GameAppEvent("ResignActive", pApp);
    GameAppEvent("EnterBackground", pApp);
    m_harness.clock().advanceWallClock(seconds);
    GameAppEvent("EnterForeground", pApp);
    GameAppEvent("BecomeActive", pApp);
}

GameController* StartupFixture::controller()
{
    return Singleton<GameController>::instance();
}

NetWorkCtrl* StartupFixture::network()
{
    return Singleton<NetWorkCtrl>::instance();
}

IGameScene* StartupFixture::loginScene()
{
    return Singleton<SceneLogin>::instance();
}

IGameScene* StartupFixture::runScene()
{
    return controller()->getRunScene();
}
