// The player's road through the running client: every scenario of this folder run by the scenario
// runner against the scripted game server, and the runner's own failures, which must name the step.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "TestPaths.h"
#include "support/StandInWorlds.h"

namespace {

const char* const kScenarioExtension = ".scenario";

// The scenario files of a folder, by name.
std::vector<std::string> scenariosIn(const std::string& strFolder)
{
    std::vector<std::string> names;
    if (DIR* pDir = opendir(strFolder.c_str())) {
        while (dirent* pEntry = readdir(pDir)) {
            const std::string strName = pEntry->d_name;
            const size_t nExt = std::string(kScenarioExtension).size();
            if (strName.size() > nExt && strName.compare(strName.size() - nExt, nExt, kScenarioExtension) == 0)
                names.push_back(strName);
        }
        closedir(pDir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The lines in which the engine names a picture it cannot find or load: a frame no loaded sheet holds or
// that has no image, a file that is not there or does not decode, a sheet or character map without one.
std::vector<std::string> missingPictureLines(const std::string& strLog)
{
    static const char* const kMarks[] = {"' not found",           "File not found",       "couldn't load texture",
                                         "Couldn't load texture", "cannot load image",    "cannot decode",
                                         "broken image header",   "has no image",         "Invalid spriteFrameName",
                                         "no textureFilename",    "CCSpriteFrameCache: no frames in"};
    std::vector<std::string> lines;
    size_t nStart = 0;
    while (nStart < strLog.size()) {
        size_t nEnd = strLog.find('\n', nStart);
        if (nEnd == std::string::npos) nEnd = strLog.size();
        const std::string strLine = strLog.substr(nStart, nEnd - nStart);
        for (const char* pszMark : kMarks) {
            if (strLine.find(pszMark) != std::string::npos) {
                lines.push_back(strLine);
                break;
            }
        }
        nStart = nEnd + 1;
    }
    return lines;
}

// The login layout of a fixture folder in the update folder, with the pictures it names beside it as an
// update ships them.
void installUpdatedLogin(const cocos2d::testing::TempDir& dir, const std::string& strFixture)
{
    namespace fs = std::filesystem;
    const fs::path update = fs::path(dir.file("writable")) / "update/android/ui/login2";
    fs::create_directories(update);
    for (const char* pszPicture : {"login_area_bg.png", "btn_login_enter_default.png", "btn_login_enter_down.png"})
        fs::copy_file(fs::path(GAME_RESOURCE_ROOT) / "android/ui/login2" / pszPicture, update / pszPicture);
    fs::copy_file(fs::path(GAME_TEST_DIR) / "fixtures" / strFixture / "login.ExportJson", update / "login.ExportJson");
}

// The fixture scenario of that name run on its own login layout (installUpdatedLogin).
ScenarioRun runOnUpdatedLogin(const cocos2d::testing::TempDir& dir, const std::string& strFixture)
{
    installUpdatedLogin(dir, strFixture);
    return runScenario(std::string(GAME_TEST_DIR) + "/fixtures/" + strFixture + ".scenario", dir);
}

// The shipped resources seen through a folder of links, with a damaged settings file in place of theirs.
std::string resourcesWithDamagedSettings(const cocos2d::testing::TempDir& dir)
{
    namespace fs = std::filesystem;
    const fs::path root = dir.file("resources");
    const fs::path shipped = GAME_RESOURCE_ROOT;
    const fs::path settings = fs::path("data") / "usr" / "config.xml";
    // Each folder on the way to the settings file is made; everything beside it is linked.
    fs::create_directories(root / settings.parent_path());
    for (const fs::path& level : {fs::path(), fs::path("data"), settings.parent_path()})
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / level)) {
            const fs::path inside = level / entry.path().filename();
            if (inside == settings || inside == fs::path("data") || inside == settings.parent_path()) continue;
            fs::create_symlink(entry.path(), root / inside);
        }
    cocos2d::testing::writeFile((root / settings).string(), "<?xml version=\"1.0\"?><plist><dict><key>ip</key><str");
    return root.string();
}

class ShippedScenarioTest : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ShippedScenarioTest, RunsToItsLastStepWithTheServersChecksClean)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/" + GetParam(), dir);
    EXPECT_EQ(0, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: passed")) << run.log;
    for (const std::string& strLine : missingPictureLines(run.log)) ADD_FAILURE() << "a picture is missing: " << strLine;
}

INSTANTIATE_TEST_SUITE_P(E2e, ShippedScenarioTest, ::testing::ValuesIn(scenariosIn(GAME_TEST_DIR)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string strName = info.param.substr(0, info.param.find('.'));
                             std::replace_if(strName.begin(), strName.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return "scenario_" + strName;
                         });

TEST(ScenarioFolderTest, HoldsThePlayersRoad)
{
    const std::vector<std::string> names = scenariosIn(GAME_TEST_DIR);
    for (const char* pszName :
         {"1-startup.scenario", "2-first-login.scenario", "3-reconnect.scenario", "4-stage-fight.scenario",
          "5-replay.scenario"})
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), pszName)) << pszName;
}

TEST(ScenarioDriverTest, TypingWithNoFieldHoldingTheKeyboardFailsTheStep)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/no-keyboard.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: FAILED at step 2 (line 4: type abc within 10): not within 10 "
                                              "frames: no text field has the keyboard"))
        << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("scenario: the player types")) << run.log;
}

TEST(ScenarioDriverTest, AWidgetNameTheLayoutLacksFailsTheTapStepWithWhatIsShownAndTheLastLogLines)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/wrong-widget.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 5: tap btn_entr within 30): not within 30 frames: "
                           "no shown widget is named btn_entr"))
        << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: running scene: SceneLogin")) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: shown layouts: login2/login")) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: last log lines:\n    ")) << run.log;
    // The step after it never ran: the login was not sent.
    EXPECT_EQ(std::string::npos, run.log.find("server: request 1/26")) << run.log;
}

TEST(ScenarioDriverTest, AWidgetCoveredByAnotherFailsItsTapStepAtItsPixel)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/covered-widget.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 9 (line 12: tap chest_one): widget chest_one did not take the tap "
                           "at its pixel (330,580): another node above it took the touch"))
        << run.log;
    // The chest's bar is shown, under the stage's panel.
    EXPECT_NE(std::string::npos, run.log.find("Map/AreaStarRewardBar, Map/RewardsProgressBar, Map/ChallengeSite")) << run.log;
}

TEST(ScenarioDriverTest, ATextAPictureOfItsBoardCoversFailsTheReadableStepNamingTextAndPicture)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, "covered-text");
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 7: expect readable within 10): not within 10 frames: "
                           "board login2/login: text \"Silver Coast\" of lab_areaName: "))
        << run.log;
    EXPECT_NE(std::string::npos, run.log.find("of its letters lie under cocos2d::ui::ImageView \"login_area_bg.png\" of img_stamp"))
        << run.log;
    // A text wholly hidden under a small picture is a misplaced picture too.
    EXPECT_NE(std::string::npos,
              run.log.find("text \"New\" of area_state: 100% of its letters lie under cocos2d::ui::ImageView "
                           "\"login_area_bg.png\" of img_seal"))
        << run.log;
    // The texts the picture leaves alone read: they are not named.
    EXPECT_EQ(std::string::npos, run.log.find("text \"Enter\"")) << run.log;
}

namespace {

// A planted login layout's picture fails at its step 3, naming the text and then the fault; the texts
// given as unnamed are not named.
void expectLoginPictureFails(const std::string& strFixture, const std::string& strText, const std::string& strFault,
                             const std::vector<std::string>& unnamed)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, strFixture);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: FAILED at step 3 (line 6: shot " + strFixture + "): picture " +
                                              strFixture + " does not read: board login2/login: " + strText + ": "))
        << run.log;
    EXPECT_NE(std::string::npos, run.log.find(strFault)) << run.log;
    for (const std::string& strUnnamed : unnamed)
        EXPECT_EQ(std::string::npos, run.log.find(strUnnamed)) << strUnnamed << "\n" << run.log;
}

}  // namespace

TEST(ScenarioDriverTest, ATextDrawnPastThePlateHoldingItFailsTheReadableStepNamingTextAndPlate)
{
    // The texts within their plates, and the version laid on no plate, are not named.
    expectLoginPictureFails("spilled-text", "text \"Welcome back, traveller\" of lab_tag",
                            "of its letters lie past the edge of its holder cocos2d::ui::ImageView "
                            "\"login_area_bg.png\" of img_tag at pixels 420,288 to 540,332",
                            {"text \"Enter\"", "text \"Silver Coast\"", "of lab_versions"});
}

TEST(ScenarioDriverTest, TwoTextsDrawnOverEachOtherFailTheReadableStepNamingBoth)
{
    // The texts alone in their places are not named.
    expectLoginPictureFails("crossed-text", "text \"Welcome\" of lab_tag",
                            "of the letters of the smaller lie on those of board login2/login: text \"Hi all\" of lab_note",
                            {"text \"Enter\"", "text \"Silver Coast\""});
}

TEST(ScenarioDriverTest, ATextCutByItsBoxFaintApartOrOffTheScreenFailsItsPictureNamingBoardAndLabel)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, "misplaced-text");
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: FAILED at step 3 (line 7: shot misplaced-text): picture "
                                              "misplaced-text does not read: "))
        << run.log;
    static const char* const kFaults[] = {
        "board login2/login: text \"The formation is full: drop the hero on one of its heroes\" of lab_note: its box "
         "of 200x30 holds 1 of its ",
        "board login2/login: text \"Mail cleared\" of lab_faint: only 0% of its pixels stand out from the ground",
        "board login2/login: text \"B r ä n d\" of lab_name: 5 letters in a row stand apart",
        "board login2/login: text \"Servers refreshed a moment ago\" of lab_off: its letters reach ",
    };
    for (const char* pszFault : kFaults) EXPECT_NE(std::string::npos, run.log.find(pszFault)) << pszFault << "\n" << run.log;
    EXPECT_NE(std::string::npos, run.log.find("px past the screen's right edge")) << run.log;
    // The texts that read are not named.
    for (const char* pszText : {"text \"Enter\"", "text \"Silver Coast\""})
        EXPECT_EQ(std::string::npos, run.log.find(pszText)) << pszText << "\n" << run.log;
}

TEST(ScenarioDriverTest, AControlAnotherNodeOfItsBoardCoversFailsTheTouchSweepNamingBoardControlAndCover)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, "covered-control");
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 7: expect touchable within 10): "
                           "board login2/login: button btn_enter at (480,540) took no touch: "
                           "cocos2d::ui::ImageView img_cover of login2/login took it"))
        << run.log;
    // The press was taken away: the enter button never acted, so no role was asked for.
    EXPECT_EQ(std::string::npos, run.log.find("server: request 1/26")) << run.log;
}

TEST(ScenarioDriverTest, AButtonWhoseReleaseChangesNothingFailsTheTouchSweepAndAWorkingOneSendsNothing)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, "idle-button");
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 7: expect touchable within 10): "
                           "board login2/login: button btn_idle at (800,340): its release logged \"unhandler button "
                           "event: btn_idle\"; board login2/login: button btn_idle at (800,340): nothing changed after "
                           "its release"))
        << run.log;
    // The enter button did its work, but what it asked for was kept from the server.
    EXPECT_EQ(std::string::npos, run.log.find("board login2/login: button btn_enter")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("server: request 1/26")) << run.log;
}

TEST(ScenarioDriverTest, AButtonDrawnBrightWithItsTouchOffFailsTheTouchSweep)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runOnUpdatedLogin(dir, "dead-button");
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 7: expect touchable within 10): "
                           "board login2/login: Button btn_dead at (800,340) is drawn as one to press, but its touch "
                           "is off"))
        << run.log;
}

// Each fault planted on the login screen (tools/scenario/PlantedFaults.h) and what the sweep says of it.
struct PlantedFaultCase
{
    const char* fault;
    std::vector<const char*> said;
};

class PlantedFaultTest : public ::testing::TestWithParam<PlantedFaultCase>
{
};

TEST_P(PlantedFaultTest, FailsTheTouchSweepNamingIt)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run =
        runScenario(std::string(GAME_TEST_DIR) + "/fixtures/planted-" + GetParam().fault + ".scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 4 (line 7: expect touchable within 10): "))
        << run.log;
    for (const char* pszSaid : GetParam().said)
        EXPECT_NE(std::string::npos, run.log.find(pszSaid)) << pszSaid << "\n" << run.log;
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioDriverTest, PlantedFaultTest,
    ::testing::Values(
        // A row with no size of its own is pressed where its list puts it; its handler did nothing.
        PlantedFaultCase{"idle-row",
                         {"list cell CCTableViewCell at (170,310): nothing changed after its release"}},
        // The bar draws the tab chosen, but no page follows; the tab chosen already is not held to it.
        PlantedFaultCase{"idle-tab", {"tab plant_tab_2 at (220,220): nothing changed after its release"}},
        // Pressed at what it draws.
        PlantedFaultCase{"idle-figure",
                         {"marked control PlantedFigure at (80,135): nothing changed after its release"}},
        // It has no box: the dispatcher's route names it.
        PlantedFaultCase{"delegate-under",
                         {"button btn_enter at (",
                          "PlantedDelegate of SceneLogin under it hears the touch from the dispatcher"}},
        // The question opens, its "No" closes it; its "Yes" closes it and nothing follows.
        PlantedFaultCase{"idle-question",
                         {"button btn_plant_ask at (120,80), then in the question it opened: menu item ",
                          ": nothing the player sees followed its release"}},
        // The same with a question board of its own: its "Remove" closes it and nothing follows.
        PlantedFaultCase{"idle-board-question",
                         {"button btn_plant_ask_board at (120,80), then in the question it opened: button btn_remove",
                          ": nothing the player sees followed its release"}}),
    [](const ::testing::TestParamInfo<PlantedFaultCase>& info) {
        std::string strName = info.param.fault;
        strName.erase(std::remove(strName.begin(), strName.end(), '-'), strName.end());
        return strName;
    });

TEST(ScenarioDriverTest, APictureUnderAPlateOfItsBoardAndACaptionUnderItsBarsFillFailTheReadableStep)
{
    cocos2d::testing::TempDir dir;
    installUpdatedLogin(dir, "covered-picture");
    // A goods picture, whose emblem stands out from any ground, as the crest.
    std::filesystem::copy_file(std::filesystem::path(GAME_RESOURCE_ROOT) / "android/goods/item/10005.png",
                               std::filesystem::path(dir.file("writable")) / "update/android/ui/login2/crest.png");
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/covered-picture.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 3 (line 7: expect readable within 10): not within 10 frames: "))
        << run.log;
    // The bar is wider than a strip that may lie over texts by design: its fill is never one.
    EXPECT_NE(std::string::npos, run.log.find("text \"9/10\" of lab_charge: 100% of its letters lie under the fill of bar "
                                              "bar_charge (cocos2d::ui::LoadingBar of bar_charge at pixels 330,190 to 630,230)"))
        << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("picture cocos2d::ui::ImageView \"crest.png\" of img_crest at pixels 450,288 "
                           "to 510,332 lies wholly under cocos2d::ui::ImageView \"login_area_bg.png\" of img_patch"))
        << run.log;
    // The enter button's face, with the same picture and nothing over it, shows.
    EXPECT_EQ(std::string::npos, run.log.find("of btn_enter")) << run.log;
}

TEST(ScenarioDriverTest, AControlTheScreenDoesNotShowFailsItsTapStepNamingWhatItStandsFor)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/unknown-stage.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 7 (line 9: tap stage 9999 within 30): not within 30 frames: "
                           "no shown control is the stage 9999"))
        << run.log;
    // The map's own stages were there to tap.
    EXPECT_NE(std::string::npos, run.log.find("WorldMap: chapter 1 shows area")) << run.log;
}

TEST(ScenarioDriverTest, ARequestWhoseBytesTheServerDoesNotExpectFailsTheStepThatWaitsForIt)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/wrong-encoding.scenario", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("scenario: FAILED at step 6 (line 9: expect request 1 3): the server found faults in the "
                           "client's requests: request 1/3 (connection 1, sequence 1): field 3 (i=10002) is 10001"))
        << run.log;
    // The server drops what it cannot read: the selection got no answer and the main scene never came.
    EXPECT_EQ(std::string::npos, run.log.find("MainUIView: ")) << run.log;
}

TEST(ScenarioDriverTest, AnUnknownStepStopsBeforeTheClientStartsNamingItsLine)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/unknown-step.scenario", dir);
    EXPECT_EQ(2, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("line 3 (press btn_enter): unknown step \"press btn_enter\""))
        << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("applicationDidFinishLaunching")) << run.log;
}

TEST(ScenarioDriverTest, AWorldTheServerDoesNotKnowStopsBeforeTheClientStartsNamingTheWorlds)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText("# a world by a wrong name\nworld vip3\nwait board login2/login\n", dir);
    EXPECT_EQ(2, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("line 2 (world vip3): no world \"vip3\" (" +
                                              testsupport::standInWorldNames() + ")"))
        << run.log;
    EXPECT_NE(std::string::npos, testsupport::standInWorldNames().find("default|new-player|vip|grower|")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("applicationDidFinishLaunching")) << run.log;
}

TEST(EveryBoardTest, ARunThatSweptOnlyTheLoginFailsNamingTheLayoutsNeitherSweptNorListed)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText("world vip 25\n"
                                            "wait board login2/login\n"
                                            "wait log \"account service: login accepted\"\n"
                                            "expect touchable\n"
                                            "expect boards-swept\n",
                                            dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("FAILED at step 4 (line 5: expect boards-swept): ")) << run.log;
    // A board no run showed, and one of a deeper folder.
    EXPECT_NE(std::string::npos, run.log.find("MainUI/MainUI was never swept, and is not listed with why")) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("Equip/EquipSynthesisMain/EquipSynthesisMain was never swept")) << run.log;
    // The login is listed as swept elsewhere: swept here, the listing is stale.
    EXPECT_NE(std::string::npos, run.log.find("login2/login was swept, but is listed as never swept")) << run.log;
    // Listed layouts and the animations beside the layouts are no faults.
    EXPECT_EQ(std::string::npos, run.log.find("login2/CreateRole2 was")) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("pet_xingxing")) << run.log;
}

TEST(EveryBoardTest, ARouteNoBoardHasFailsItsOpenStep)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText("wait board login2/login\nopen no.such.route\n", dir);
    EXPECT_EQ(1, run.status) << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find("FAILED at step 2 (line 2: open no.such.route): no route is named \"no.such.route\""))
        << run.log;
}

TEST(EveryBoardTest, AWorldsLevelIsAWholeNumber)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText("world vip high\nwait board login2/login\n", dir);
    EXPECT_EQ(2, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("line 1 (world vip high): \"world\" takes 1 words")) << run.log;
}

}  // namespace

TEST(ScenarioDriverTest, TheTipOfAnUnreadableSettingsFileWrapsInsideTheScreen)
{
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenario(std::string(GAME_TEST_DIR) + "/fixtures/unreadable-settings.scenario", dir, {},
                                        {"--resources", resourcesWithDamagedSettings(dir)});
    EXPECT_EQ(0, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("LoginView: the settings file data/usr/config.xml could not be read"))
        << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: passed")) << run.log;
}
