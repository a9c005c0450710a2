#pragma once

// The one world the game's suites run in. A test asks for what it needs (resources, tables, the stage
// with the board controller's tree, the common sheets, an own role, the scripted server) and never ends
// a singleton by hand: the harness's engine reset ends every game singleton, in the order the singleton
// list gives (Common/SingletonList.h), at the start and at the end of every test. Only the tables stay,
// read once per test program.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class GameModuleData;
class UIController;
namespace cocos2d {
class CCScene;
namespace testing {
class Harness;
}
}  // namespace cocos2d

namespace testsupport {

class ScriptedGameServer;

enum class WorldTables
{
    kUntouched,  // the registry as it is: a test that reads no table, or fills it itself
    kShipped,    // the whole catalogue under the resource root's "data/"
    kFixture,    // the whole catalogue under tablesRoot's "data/", or only the tables listed
    kNone,       // an empty registry
};

struct WorldOptions
{
    // Where files are read from (ends with "/").
    std::string resourceRoot;
    // Folders searched after the resource root, for the files it lacks (a fixture world's layouts, sheets
    // and armatures from the shipped resources).
    std::vector<std::string> searchedAfter;
    WorldTables tables = WorldTables::kUntouched;
    // For kFixture: the folder whose "data/" holds the tables, and the tables (name and key column) to read
    // from it when not the whole catalogue.
    std::string tablesRoot;
    std::vector<std::pair<std::string, std::string>> onlyTables;
    // For kShipped: a folder searched first (searchFirst), whose tables stand in for the shipped ones.
    std::string tablesFirstFolder;
    // The director's fixed frame interval.
    float frameSeconds = 1.0f / 30;
    // A running scene whose route node holds the board controller's tree, so touches reach widgets as in
    // the game's scenes; the screen adapted as the game adapts it.
    bool stage = false;
    // A plain running scene to hang the nodes under test in, for a world without the stage.
    bool scene = false;
    // The screen adapted as the game adapts it, for a world without the stage (the stage adapts it always).
    bool adaptScreen = false;
    // The common sprite sheets the boards draw from.
    bool commonSheets = false;
    // More sprite sheets and armatures the world's boards draw from, as the caches read them.
    std::vector<std::string> sheets;
    std::vector<std::string> armatures;
    // The own role with this id (0: none), named "Hero", of roleLevel.
    long long ownRoleId = 0;
    long long roleLevel = 30;
    // The settings point the network at this server (null: they stay as they are).
    const ScriptedGameServer* pServer = nullptr;
};

// Builds the world on the harness. Returns the board controller when a stage was asked, else null.
UIController* startGameWorld(cocos2d::testing::Harness& harness, const WorldOptions& options);

// The scene the director runs: the world's stage or plain scene, until a test switches scenes.
cocos2d::CCScene* runningScene();

// Writes values straight into the own role's record by key; no listener is told.
void setOwnAttribute(int nKey, long long llValue);
void setOwnAttributes(std::initializer_list<std::pair<int, long long>> values);
void setOwnText(int nKey, const std::string& strValue);
// Updates the own role by key as an attribute push from the server does: its listeners are told.
void updateOwnAttributes(std::initializer_list<std::pair<int, long long>> values);

// Ends every game singleton but the tables now, rather than at the harness's reset: for a test that ends
// its world halfway (a second launch) or must end it before something it holds.
void endGameWorld(cocos2d::testing::Harness& harness);

// Where the tables are read from: the folder whose "data/" holds them, a folder searched before it (none:
// empty), and the tables (name and key column) to read when not the whole catalogue.
struct TablesSource
{
    std::string strRoot;
    std::string strFirstFolder;
    std::vector<std::pair<std::string, std::string>> onlyTables;
};

// The registry filled from the source, read the first time a test program asks for it and kept across
// tests; asking for other tables reads them in their place (the world's singletons stay). The load's log
// lines are dropped; the resource root is left at the source's folder, the first folder searched first.
GameModuleData* loadWorldTables(cocos2d::testing::Harness& harness, const TablesSource& source);
GameModuleData* loadWorldTables(cocos2d::testing::Harness& harness, const std::string& strRoot);

// Puts the folder first in the file search paths, so its files are found before the shipped ones.
void searchFirst(const std::string& strFolder);

}  // namespace testsupport
