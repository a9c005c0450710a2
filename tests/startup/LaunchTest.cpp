/*
 * Runs the game's launch, whole or through the controller's loadGame(), and checks the state it
 * leaves: the module list, the network, the search paths, the text and table data, the view size
 * and the login scene. The tests share no state of their own; they reach the game through the
 * fixture's accessors and the singletons. ProbeModule takes part in the load pass to catch a
 * moment that the end state no longer shows. The order behind these checks is that modules load
 * first, the tables follow, and starting the modules is a separate step that loadGame() leaves
 * undone.
 */
#include <filesystem>
#include <fstream>

#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUpdate/UpdateManager.h"
#include "AppDelegate.h"
#include "EntryHooks.h"
#include "StartupFixture.h"
#include "cocos2d.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

class LaunchTest : public StartupFixture
{
};

// A module that notes, when the load pass reaches it, whether the texts and tables were there.
class ProbeModule : public IModule
{
public:
    // The count is taken inside the load pass itself, since after loadGame() the tables are in and
    // the order of the two can no longer be seen.
    void load() override
    {
        m_bLoaded = true;
        m_nTablesAtLoad = Singleton<GameModuleData>::instanceInit()->getLoadedTableCount();
    }
    // Needed beside the count: m_nTablesAtLoad starts at 0, the very value the test expects, so
    // without this flag the test would pass even if load() had not been called.
    bool m_bLoaded = false;
    size_t m_nTablesAtLoad = 0;
};

// The module list is compared by pointer and position, so adding, dropping or moving a module in
// the launch means changing the 28 entries here as well.
TEST_F(LaunchTest, LoadGameLeavesTheModulesInTheirOrderTheNetworkRunningAndTheDataLoaded)
{
    controller()->loadGame();

    // The order of every pass: the module table's, the data registry not being a module.
    const std::vector<IModule*> expected = {
        Singleton<UpdateManager>::instance(),      Singleton<LoginManager>::instance(),
        Singleton<FightManager>::instance(),       Singleton<RoleManager>::instance(),
        Singleton<PetEnlistManager>::instance(),   Singleton<FormationManager>::instance(),
        Singleton<SkillManager>::instance(),       Singleton<MapManager>::instance(),
        Singleton<FriendManager>::instance(),      Singleton<ViewOtherPlayerManager>::instance(),
        Singleton<BackpackManager>::instance(),    Singleton<ArenaManager>::instance(),
        Singleton<MailManager>::instance(),        Singleton<TaskManager>::instance(),
        Singleton<EquipManager>::instance(),       Singleton<MallShopManager>::instance(),
        Singleton<EquipTowerManager>::instance(),
        Singleton<MstKingManager>::instance(),     Singleton<NoticeManager>::instance(),
        Singleton<ChargeManager>::instance(),      Singleton<RankManager>::instance(),
        Singleton<ClientManager>::instance(),      Singleton<TimeDungeonManager>::instance(),
        Singleton<LuckDrawManager>::instance(),    Singleton<ChatManager>::instance(),
        Singleton<AchievementManager>::instance(), Singleton<PotentialManager>::instance(),
        Singleton<WorldBossManager>::instance(),
    };
    // peekInstance() looks without creating. Calling instance() here would make the manager and
    // defeat the check.
    EXPECT_EQ(Singleton<MainUITipManager>::peekInstance(), nullptr) << "made when first used";
    EXPECT_EQ(expected, controller()->getModules());
    // Loading and starting are two states. After loadGame() the first is reached and the second is
    // not; other tests call startAllModule() for it.
    EXPECT_TRUE(controller()->isModulesLoaded());
    EXPECT_FALSE(controller()->isModulesStarted());
    EXPECT_TRUE(network()->isStarted());

    const std::string strUpdate = m_harness.writablePath() + "update/";
    EXPECT_EQ(strUpdate, controller()->getUpdateFolderPath());
    // Stops the test before the next line would index an empty list.
    ASSERT_FALSE(CCFileUtils::sharedFileUtils()->getSearchPaths().empty());
    // The update folder has to come first, because the lookup takes the first search path that
    // holds the file.
    EXPECT_EQ(strUpdate, CCFileUtils::sharedFileUtils()->getSearchPaths()[0]);

    EXPECT_STREQ("Retry", (*Singleton<LocalString>::instance())["98_BtnRetry"]);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    // Guards the comparison below, which would also hold with 0 tables listed and 0 loaded.
    EXPECT_GT(pData->getLoadedTableCount(), 0u);
    // Equal sizes mean that no listed table was left unloaded.
    EXPECT_EQ(pData->getTableList().size(), pData->getLoadedTableCount());
}

TEST_F(LaunchTest, TheLoadPassRunsBeforeTheTablesAreLoaded)
{
    // Registered before the launch's own modules, so it is first in the load pass; the controller that
    // lists it is gone with the test.
    ProbeModule probe;
    controller()->loadGame();
    // Nothing hands the probe to the controller, so this also shows that constructing an IModule
    // is enough to put it on the list.
    EXPECT_TRUE(probe.m_bLoaded);
    // 0 during the load pass and more than 0 afterwards place the table loading after the pass. A
    // module's load() therefore can't read table rows.
    EXPECT_EQ(0u, probe.m_nTablesAtLoad);
    EXPECT_GT(Singleton<GameModuleData>::instanceInit()->getLoadedTableCount(), 0u);
}

TEST_F(LaunchTest, TheDesignResolutionWidensToTheFrameAndALaunchWithinASecondStoresALoadTimeOf0)
{
    // Set before the launch, which works out the design size from the frame. The expected size
    // isn't a copy of the frame: 1024 x 768 has a ratio of about 1.33, 1080 x 720 one of 1.5.
    CCEGLView::sharedOpenGLView()->setFrameSize(1024, 768);
    ASSERT_TRUE(sharedAppDelegate().applicationDidFinishLaunching());
    EXPECT_FLOAT_EQ(1080, CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width);
    EXPECT_FLOAT_EQ(720, CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height);
    // The interval is in seconds, so 1/30 means 30 frames a second.
    EXPECT_DOUBLE_EQ(1.0 / 30.0, CCDirector::sharedDirector()->getAnimationInterval());
    EXPECT_EQ(0, Singleton<DataAnalysisManager>::instance()->getLoadFinishOffset());
}

TEST_F(LaunchTest, AFileInTheUpdateFolderShadowsThePackagedOne)
{
    controller()->loadGame();
    const std::string strShadow = controller()->getUpdateFolderPath() + "data/usr/config.xml";
    // An output stream creates a file but no missing folders, so the folders have to exist before
    // the next line.
    std::filesystem::create_directories(controller()->getUpdateFolderPath() + "data/usr");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the lookups below.
    std::ofstream(strShadow) << "<plist/>";

    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    EXPECT_EQ(strShadow, pFiles->fullPathForFilename("data/usr/config.xml"));
    // The update folder has no language.xml, so the lookup falls through to the packaged
    // resources. Shadowing works file by file and doesn't hide the rest of the folder.
    EXPECT_EQ(std::string(GAME_RESOURCE_ROOT) + "/data/usr/language.xml",
              pFiles->fullPathForFilename("data/usr/language.xml"));
}

TEST_F(LaunchTest, TheLaunchShowsTheLoginSceneAndTheAutomaticLoginReachesTheServer)
{
    launchAndLogIn();
    EXPECT_EQ(loginScene(), runScene());
    // The login panel shows over it, with the login background hanging from the top.
    Login* pPanel = Singleton<Login>::instance();
    EXPECT_EQ(pPanel, Singleton<UIController>::instance()->getTopBoard());
    // An assertion that ends the test, as the next line dereferences the node.
    ASSERT_NE(nullptr, pPanel->getBackgroundNode());
    EXPECT_EQ(1u, pPanel->getBackgroundNode()->getChildrenCount());
    // Exactly one such request: a second one would mean that the automatic login ran twice.
    EXPECT_EQ(1u, m_server.framesOf(Module_User, 26).size());
    EXPECT_TRUE(Singleton<LoginManager>::instance()->getLoginState());
    // The network's tip and lock are the board controller's.
    EXPECT_EQ(Singleton<UIController>::instance()->getDisableInteractLock(), network()->getInteractLock());
}

}  // namespace
