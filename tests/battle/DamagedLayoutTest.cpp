// Each kind of screen opened on a copy of its shipped layout that lacks widgets the screen needs: the
// screen logs each missing widget with its layout and goes on, and the client runs on. Under the
// sanitizers this is the path a player with a damaged file takes.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"
#include "LiveBattleFixture.h"
#include "support/BoardWorld.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

// Runs one test for each row of a table of screens. damageLayout() writes a copy of the layout
// without the named widgets and puts it ahead of the shipped one in the file search; the row's
// opener then brings the screen up, and the captured log is checked for the first removed name.
// The damage has to come before the opening, as a screen reads its layout when it is made. The
// openers are free functions that take the fixture, so they can use its world and its frames.
USING_NS_CC;

namespace {

// Declared ahead because the table's openers take a reference to the fixture, while the fixture
// itself is parameterised by the table's row type.
class DamagedLayoutTest;

struct DamagedScreen
{
    const char* pszKind;
    // Under the layouts' folder "android/ui/".
    const char* pszLayout;
    // The first name is the one whose log message is checked, so it must be a widget whose absence
    // the screen reports.
    std::vector<std::string> removed;
    // Brings the screen up and makes whatever further checks belong to that kind.
    std::function<void(DamagedLayoutTest&)> open;
};

// Drops every widget of those names, with its children, from the tree under the node.
void dropWidgets(rapidjson::Value& node, const std::vector<std::string>& names)
{
    // A node without a children array ends the recursion.
    if (!node.IsObject() || !node.HasMember("children") || !node["children"].IsArray()) return;
    rapidjson::Value& children = node["children"];
    for (rapidjson::SizeType i = 0; i < children.Size();) {
        const rapidjson::Value& options = children[i]["options"];
        const bool bNamed = options.IsObject() && options.HasMember("name") && options["name"].IsString();
        if (bNamed && std::find(names.begin(), names.end(), options["name"].GetString()) != names.end()) {
            // Erasing moves the next sibling into place i, so the index stays. Without the
            // continue, dropping b from a, b, c would skip c.
            children.Erase(children.Begin() + i);
            continue;
        }
        dropWidgets(children[i], names);
        ++i;
    }
}

class DamagedLayoutTest : public LiveBattleFixture, public ::testing::WithParamInterface<DamagedScreen>
{
public:
    // The layout's folder copied beside the test, its layout without the widgets, searched first.
    void damageLayout(const std::string& strLayout, const std::vector<std::string>& removed)
    {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(GAME_RESOURCE_ROOT) / "android/ui" / strLayout;
        const fs::path copy = fs::path(m_dir.path()) / "android/ui" / strLayout;
        fs::create_directories(copy.parent_path());
        // The whole folder goes along, so the layout's neighbours stand beside the copy as they do
        // beside the shipped file.
        fs::copy(shipped.parent_path(), copy.parent_path(), fs::copy_options::recursive);
        std::ifstream in(shipped);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document document;
        document.Parse(text.str().c_str());
        ASSERT_FALSE(document.HasParseError()) << shipped;
        dropWidgets(document["widgetTree"], removed);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        document.Accept(writer);
        // Overwrites the layout that was just copied. The stream is a temporary, so the file is
        // written out and closed by the end of this statement.
        std::ofstream(copy, std::ios::trunc) << out.GetString();
        searchFirst(m_dir.path() + "/");
        // A path resolved earlier would otherwise still lead to the shipped layout.
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }

    // Boards hang under the test's route node, as under a scene's.
    void joinBoards()
    {
        UIController* pBoards = Singleton<UIController>::instance();
        // Does nothing if the boards already hang somewhere, so an opener may call it whatever the
        // battle set up before.
        if (pBoards->getUIRootNode()->getParent()) return;
        m_pRoute = TouchRouteNode::create();
        m_world.getScene()->addChild(m_pRoute);
        pBoards->joinToRootNode(m_pRoute);
    }

    using LiveBattleFixture::enterStageBattle;
    using LiveBattleFixture::runFrames;
    using LiveBattleFixture::tapSkill;

    cocos2d::testing::TempDir m_dir;
    TouchRouteNode* m_pRoute = nullptr;
};

void openLogin(DamagedLayoutTest&)
{
    LoginView* pView = new LoginView();
    // The login view refuses to initialise on this layout. It was made with new, so the test gives
    // back the one reference itself.
    EXPECT_FALSE(pView->init());
    pView->release();
}

void openMainScreen(DamagedLayoutTest&)
{
    // The factory answers null, so there is no view to release.
    EXPECT_EQ(MainUIView::create(), nullptr);
}

void openBattleHud(DamagedLayoutTest& test)
{
    // The HUD is made on this layout (the world starts without one); the battle drives its skill bar
    // through the choice windows.
    ASSERT_EQ(Singleton<UIFight>::peekInstance(), nullptr);
    // The HUD is a singleton and would keep the layout it was made on, hence the check above that
    // none exists yet.
    test.enterStageBattle();
    test.runFrames(64);
}

void openResultBoard(DamagedLayoutTest& test)
{
    test.joinBoards();
    ResultBoard* pBoard = ResultBoard::create();
    pBoard->showWinOrLost(true, false);
    pBoard->pushUIBoard(false, nullptr, true, true);
    test.runFrames(64);
    // The board hangs on a controller shared by all tests, so it is closed before the opener
    // returns.
    Singleton<UIController>::instance()->closeAllBoard();
}

void openBackpack(DamagedLayoutTest& test)
{
    test.joinBoards();
    BackPackPanel* pBoard = Singleton<BackPackPanel>::instanceInit();
    pBoard->pushUIBoard(true, nullptr, true, true);
    test.runFrames(8);
    // The board can be pushed and run for some frames, yet it reports that it is not loaded.
    EXPECT_FALSE(pBoard->isLoaded());
    Singleton<UIController>::instance()->closeAllBoard();
    test.runFrames(4);
}

// A panel of the world map's stage screen, fed the selected stage, then let go.
template <class TPanel>
void openStagePanel(DamagedLayoutTest& test, const std::function<void(TPanel*)>& use)
{
    TPanel* pPanel = new TPanel();
    pPanel->init();
    // The scene takes its own reference here besides the one from new; the two are given back
    // separately at the end.
    CCDirector::sharedDirector()->getRunningScene()->addChild(pPanel);
    pPanel->setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
    use(pPanel);
    // The frames run after the panel was used, so work it put off to a later frame is covered too.
    test.runFrames(30);
    pPanel->removeFromParent();
    pPanel->release();
}

void openFormationPanel(DamagedLayoutTest& test)
{
    openStagePanel<SiteFormatComponent>(test, [](SiteFormatComponent* pPanel) {
        pPanel->updateSiteFormatComp();
        pPanel->onGameGuideOnEnter();
        pPanel->checkFormatCanFight();
    });
}

void openStageInfoPanel(DamagedLayoutTest& test)
{
    // Nothing further to call: being fed the selected stage is all this panel needs.
    openStagePanel<SiteInfoComponent>(test, [](SiteInfoComponent*) {});
}

TEST_P(DamagedLayoutTest, TheScreenLogsWhatItsLayoutLacksAndTheClientGoesOn)
{
    const DamagedScreen& screen = GetParam();
    damageLayout(screen.pszLayout, screen.removed);
    // Cleared after the copying, so the message found below comes from the opening.
    harness().captureLog().clear();
    screen.open(*this);
    runFrames(4);
    const std::string strLayout = std::string("android/ui/") + screen.pszLayout;
    EXPECT_TRUE(harness().captureLog().contains("pUIWidget '" + screen.removed.front() + "' is not exist! (layout " +
                                                strLayout + ")"))
        << harness().captureLog().joined();
}

const DamagedScreen kScreens[] = {
    {"login", "login2/login.ExportJson", {"btn_enter", "lab_area"}, openLogin},
    {"mainScreen", "MainUI/MainUI.ExportJson", {"box_buttons", "fightValue"}, openMainScreen},
    {"battleHud", "FightUI/FightUI.ExportJson", {"pos_skill_bar", "box_role_progress_left", "btn_end"}, openBattleHud},
    {"resultBoard", "fight/fight_result/FightResultwin.ExportJson", {"box_Arma", "award_Panel", "center_win"},
     openResultBoard},
    {"backpack", "BackPackBoard/BackPackBoard.ExportJson", {"table_panel", "space_text"}, openBackpack},
    {"formationPanel", "Map/FormationInfoPanelAlter.ExportJson", {"lb_power_total", "btn_fight", "box_formation_self"},
     openFormationPanel},
    {"stagePanel", "Map/SiteInfoPanel.ExportJson", {"btn_fight", "box_stars", "lb_site_name"}, openStageInfoPanel},
};

// The kind becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachScreenKind, DamagedLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<DamagedScreen>& info) { return info.param.pszKind; });

}  // namespace
