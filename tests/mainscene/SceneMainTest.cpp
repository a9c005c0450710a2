// The main scene's boards and its entry and exit: the board list, the call function handed over by a
// battle, the alert left open, and the unloading when the scene is left.

#include <string>
#include <typeinfo>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "MainSceneFixture.h"

namespace {

// A scene with no boards to leave the main scene for, as a battle does.
class OtherScene : public TGameScene<UIFace, TouchModel>
{
};

// One expected entry of the scene's board list: the class name, whether the board is loaded with
// the scene and whether it is unloaded with it.
struct BoardRow
{
    const char* pszName;
    bool bLoad;
    bool bUnload;
};

// The demangled class name without its length prefix is enough to tell the boards apart.
std::string className(UIBoard* pBoard)
{
    // typeid on the dereferenced pointer gives the class of the object itself, not UIBoard. With
    // GCC and Clang the name comes as length and name, such as "11MainUIPanel", and skipping the
    // digits leaves "MainUIPanel". A class inside a namespace is written in another form and would
    // not match the table.
    std::string strName = typeid(*pBoard).name();
    size_t nDigits = 0;
    while (nDigits < strName.size() && std::isdigit(static_cast<unsigned char>(strName[nDigits]))) ++nDigits;
    return strName.substr(nDigits);
}

using SceneMainTest = MainSceneTest;

TEST_F(SceneMainTest, ThirtyFourBoardsInTheirOrderWithTheirFlags)
{
    const BoardRow expected[] = {
        {"MainUIPanel", true, true},       {"ChatPanel", false, true},       {"BackPackPanel", false, true},
        {"FriendPanel", false, true},      {"Map", true, true},              {"ArenaPanel", false, true},
        {"MallShopPanel", false, true},    {"MailPanel", false, true},       {"OtherPlayerPanel", false, true},
        {"GoldMonst", false, true},        {"EquipSynthesis", false, true},  {"Team", false, true},
        {"MstKing", false, true},          {"GoodsInfoBoard", false, true},  {"EquipCtrl", false, true},
        {"ChargePanel", false, true},      {"Task", false, true},            {"Activity", false, true},
        {"UpgradeLevel", false, true},     {"VIPUpgradeLevel", false, true}, {"NewSystemUI", false, true},
        {"DramaBoard", false, true},       {"LuckyDraw", false, true},       {"Battlespace", false, true},
        {"PressBorad", false, true},       {"Login", false, true},           {"RankingListPanel", false, true},
        {"LimitActivity", false, true},    {"DailyTaskBoard", false, true},  {"Potential", false, true},
        {"EquipTowerPanel", false, true},  {"WeekLogin", false, true},       {"AchievementSystem", false, true},
        {"AlertBoard", false, false},
    };
    const UIBoardMgrList& boards = Singleton<SceneMain>::instance()->getBoards();
    // Fatal because the loop indexes the expected rows by the size of the real list: a 35th board
    // would read past the table.
    ASSERT_EQ(boards.size(), 34u);
    for (size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(className(boards[i].m_pUIBoard), expected[i].pszName);
        EXPECT_EQ(boards[i].m_bLoadWithScene, expected[i].bLoad);
        EXPECT_EQ(boards[i].m_bUnloadWithScene, expected[i].bUnload);
    }
    // A matching name could still be a second object of the class, so the two ends of the list are
    // also compared with the singletons.
    EXPECT_EQ(boards[0].m_pUIBoard, Singleton<MainUIPanel>::peekInstance());
    EXPECT_EQ(boards[33].m_pUIBoard, Singleton<AlertBoard>::peekInstance());
    EXPECT_EQ(Singleton<SceneMain>::instance()->getLoadTask(), nullptr);
}

TEST_F(SceneMainTest, EntryWithoutCallFunctionPushesOnlyTheHomeScreenPanelAtOnce)
{
    enterMainScene();
    // Pushed without loading tip or delay: shown within the entry.
    EXPECT_EQ(m_ctrl->getShownBoards(), std::vector<UIBoard*>{Singleton<MainUIPanel>::instance()});
    EXPECT_TRUE(m_ctrl->getWaitingBoards().empty());
    EXPECT_TRUE(m_ctrl->getUIRootNode()->getParent() != nullptr) << "the board layers joined the scene";
    EXPECT_EQ(m_ctrl->getInterFace(), nullptr) << "no face of its own";
    EXPECT_EQ(m_ctrl->getControlModel(), nullptr) << "no touch model of its own";
}

TEST_F(SceneMainTest, OnlyTheLatestCallFunctionRunsAndOnlyOnce)
{
    std::vector<std::string> calls;
    SceneMain* pScene = Singleton<SceneMain>::instance();
    // The functions write to a local of this test by reference, so they must run before it ends.
    // Setting the second replaces the first, so the entry below adds one string, "second".
    pScene->setCallFunc([&]() { calls.push_back("first"); });
    pScene->setCallFunc([&]() { calls.push_back("second"); });
    enterMainScene();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // The function is gone once it has run, which keeps the return from the battle below from
    // running it again.
    EXPECT_FALSE(pScene->hasCallFunc());

    // To a battle and back without a new function: nothing runs.
    OtherScene battle;
    Singleton<GameController>::instance()->changeScene(&battle);
    Singleton<GameController>::instance()->changeScene(pScene);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    Singleton<GameController>::instance()->changeScene(&battle);
}

TEST_F(SceneMainTest, CallFunctionRunsAfterTheHomeScreenWasPushed)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    bool bPanelShown = false;
    // The panel's state is read inside the function, at the moment it runs. Looking after the
    // entry would pass whichever of the two came first.
    pScene->setCallFunc([&]() { bPanelShown = shown(Singleton<MainUIPanel>::instance()); });
    enterMainScene();
    EXPECT_TRUE(bPanelShown);
}

TEST_F(SceneMainTest, AnAlertLeftOpenIsClosedOnEntry)
{
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pushNow(pAlert);
    ASSERT_TRUE(pAlert->isOpened());
    // The alert is already open in the controller when the scene comes in, and nothing in between
    // closes it, so the entry itself has to.
    enterMainScene();
    EXPECT_FALSE(pAlert->isOpened());
    EXPECT_FALSE(shown(pAlert));
}

TEST_F(SceneMainTest, LeavingUnloadsWhatWasLoadedButTheAlert)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    // The scene's own switch loads the panel and the map.
    m_ctrl->getUIRootNode()->removeFromParentAndCleanup(false);
    Singleton<SceneNormalTrs>::instance()->changeToScene(pScene, nullptr);
    // The switch takes a number of frames, so the loop steps until the scene is the running one
    // and gives up after 300 steps. The assert after it tells an arrival from a timeout.
    for (int i = 0; i < 300 && Singleton<GameController>::instance()->getRunScene() != pScene; ++i) m_harness.step();
    ASSERT_EQ(Singleton<GameController>::instance()->getRunScene(), pScene);
    // The three boards match their load flags in the list above: true for the panel and the map,
    // false for Task.
    EXPECT_TRUE(Singleton<MainUIPanel>::instance()->isLoaded());
    EXPECT_TRUE(Singleton<Map>::instance()->isLoaded());
    EXPECT_FALSE(Singleton<Task>::instance()->isLoaded()) << "loads when first opened";
    pushNow(Singleton<Task>::instance());
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pushNow(pAlert);
    // Without these two asserts, the checks after leaving could pass for boards that were not
    // loaded in the first place.
    ASSERT_TRUE(Singleton<Task>::instance()->isLoaded());
    ASSERT_TRUE(pAlert->isLoaded());

    OtherScene battle;
    Singleton<SceneNormalTrs>::instance()->changeToScene(&battle, nullptr);
    for (int i = 0; i < 300 && Singleton<GameController>::instance()->getRunScene() != &battle; ++i) m_harness.step();
    ASSERT_EQ(Singleton<GameController>::instance()->getRunScene(), &battle);
    for (const UIBoardMgrInfo& info : pScene->getBoards()) {
        SCOPED_TRACE(className(info.m_pUIBoard));
        // One comparison states both sides: the alert, whose unload flag is false, must still be
        // loaded, and each other board must not be. Boards that were not opened pass as well,
        // having had nothing to unload.
        EXPECT_EQ(info.m_pUIBoard->isLoaded(), info.m_pUIBoard == pAlert);
    }
    EXPECT_TRUE(m_ctrl->getShownBoards().empty()) << "leaving closed every board";
}

}  // namespace
