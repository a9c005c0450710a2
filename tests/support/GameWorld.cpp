/*
 * Builds and tears down the game world a test runs in. startGameWorld applies its options in a
 * fixed order: tables, file roots, sheets, own role, server settings, then the screen and scene.
 * The table registry outlives a single test: loadWorldTables reuses it when the same source is
 * asked for again and replaces it otherwise. The attribute helpers write to the one hero held by
 * RoleManager, and endGameWorld destroys the singletons, so a world has to be started again after
 * it.
 */
#include "support/GameWorld.h"

#include "Common/Singleton.h"
#include "Common/SingletonList.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/GameData.h"
#include "GameModule/GameGoldMonster/View/TowerMainView.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameRoot/GameDataSetup.h"
#include "support/ScriptedGameServer.h"
#include "support/Settings.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

// Names of the engine one by one: a using-directive here would reach the test sources compiled with this one.
using cocos2d::CCDirector;
using cocos2d::CCFileUtils;
using cocos2d::CCScene;
using cocos2d::CCSpriteFrameCache;

namespace testsupport {

namespace {

// The kept registry and what it holds: its folder and the tables read from it (none: the whole catalogue).
struct KeptTables
{
    // Compared by address, so that a registry created elsewhere is not taken for the kept one; it
    // is not owned here.
    const GameModuleData* pData = nullptr;
    std::string strWhat;
};

KeptTables& keptTables()
{
    static KeptTables kept;
    return kept;
}

// Two sources count as the same when these strings match: root "res" with no first folder and no
// table list gives "res||", and one table a, b gives "res||a:b,".
std::string describeTables(const TablesSource& source)
{
    std::string strWhat = source.strRoot + "|" + source.strFirstFolder + "|";
    for (const auto& table : source.onlyTables) strWhat += table.first + ":" + table.second + ",";
    return strWhat;
}

// Ends the registry alone, for a test that asks for other tables or none: the world's singletons stay,
// and a module that holds rows of the old tables is the asking test's to start again.
void dropTables()
{
    // Forgetting the address matters: a later registry could be allocated at the same one and pass
    // for the kept tables.
    keptTables() = KeptTables();
    Singleton<GameModuleData>::destroyInstance();
}

}  // namespace

GameModuleData* loadWorldTables(cocos2d::testing::Harness& harness, const TablesSource& source)
{
    const std::string strWanted = describeTables(source);
    GameModuleData* pData = Singleton<GameModuleData>::peekInstance();
    const bool bKept = pData && pData == keptTables().pData && keptTables().strWhat == strWanted;
    if (!bKept && pData) dropTables();
    harness.setResourceRoot(source.strRoot);
    if (!source.strFirstFolder.empty()) searchFirst(source.strFirstFolder);
    if (bKept) return pData;
    pData = Singleton<GameModuleData>::instanceInit();
    if (source.onlyTables.empty()) {
        registerAndLoadTables(*pData);
    } else {
        // A listed load registers the record classes itself before reading the tables; an empty
        // list takes the whole catalogue.
        registerGameRecordClasses();
        for (const auto& table : source.onlyTables) pData->loadTable(table.first, table.second);
    }
    // Lets the registry survive destroyAllSingletons, so the next test can reuse it.
    Singleton<GameModuleData>::setTeardown(SingletonTeardown::kKept);
    keptTables() = KeptTables{pData, strWanted};
    // Clears what loading logged, so that a test's log starts empty. A reused registry returns
    // earlier and leaves the log alone.
    harness.captureLog().clear();
    return pData;
}

GameModuleData* loadWorldTables(cocos2d::testing::Harness& harness, const std::string& strRoot)
{
    return loadWorldTables(harness, TablesSource{strRoot, "", {}});
}

// Returns the controller when options.stage is set, otherwise null, with an empty scene running if
// options.scene asks for one.
UIController* startGameWorld(cocos2d::testing::Harness& harness, const WorldOptions& options)
{
    // What the game keeps outside its singletons starts afresh too: the tower's remembered monster time.
    TowerMainView::resetSavedLeftTime();
    switch (options.tables) {
    case WorldTables::kUntouched:
        break;
    case WorldTables::kShipped:
        loadWorldTables(harness, TablesSource{options.resourceRoot, options.tablesFirstFolder, {}});
        break;
    case WorldTables::kFixture:
        loadWorldTables(harness, TablesSource{options.tablesRoot, "", options.onlyTables});
        break;
    case WorldTables::kNone:
        if (Singleton<GameModuleData>::peekInstance()) dropTables();
        break;
    }
    // Needed again after the tables: a kFixture load points the harness at tablesRoot, while the
    // world's other files come from resourceRoot.
    harness.setResourceRoot(options.resourceRoot);
    for (const std::string& strFolder : options.searchedAfter)
        CCFileUtils::sharedFileUtils()->addSearchPath(strFolder.c_str());
    CCDirector::sharedDirector()->setFixedDeltaTime(options.frameSeconds);
    if (options.commonSheets) {
        CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
        for (const char* pszSheet : {"android/ui/Common/Common0.plist", "android/ui/Common/Common1.plist",
                                     "android/ui/Common/Common2.plist"})
            pFrames->addSpriteFramesWithFile(pszSheet);
    }
    for (const std::string& strSheet : options.sheets)
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(strSheet.c_str());
    for (const std::string& strArmature : options.armatures)
        cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
            strArmature.c_str());
    if (options.ownRoleId != 0) {
        setOwnAttributes({{RoleKey::kPlayerId, options.ownRoleId}, {RoleKey::kLevel, options.roleLevel}});
        setOwnText(RoleKey::kRoleName, "Hero");
    }
    if (options.pServer) {
        setSetting("ip", "127.0.0.1");
        setSetting("port", std::to_string(options.pServer->port()));
    }
    // A stage implies adapting the screen; adaptScreen asks for it without one. It comes before
    // the scene and its nodes are built.
    if (options.stage || options.adaptScreen) Singleton<GameController>::instance()->autoScreenAdapt();
    if (!options.stage) {
        if (options.scene) harness.runScene(CCScene::create());
        return nullptr;
    }
    UIController* pCtrl = Singleton<UIController>::instance();
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    pCtrl->joinToRootNode(pRoute);
    harness.runScene(pScene);
    return pCtrl;
}

CCScene* runningScene()
{
    return CCDirector::sharedDirector()->getRunningScene();
}

void setOwnAttribute(int nKey, long long llValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), llValue));
}

void setOwnAttributes(std::initializer_list<std::pair<int, long long>> values)
{
    for (const auto& value : values) setOwnAttribute(value.first, value.second);
}

void setOwnText(int nKey, const std::string& strValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), strValue));
}

// Hands the values to RoleManager's updateAttributes in one call, whereas setOwnAttributes writes
// them one by one straight to the hero.
void updateOwnAttributes(std::initializer_list<std::pair<int, long long>> values)
{
    std::vector<KeyValue> cells;
    for (const auto& value : values) cells.emplace_back(KeyValue::IntKey(value.first), value.second);
    Singleton<RoleManager>::instance()->updateAttributes(cells);
}

void endGameWorld(cocos2d::testing::Harness& harness)
{
    // Autoreleased objects go while the singletons still exist; the second drain takes what their
    // destruction put into the pool.
    harness.drainPool();
    destroyAllSingletons();
    harness.drainPool();
}

// addSearchPath appends, so the list is copied, changed and set whole: with a, b searched, folder
// f gives f, a, b.
void searchFirst(const std::string& strFolder)
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = pFiles->getSearchPaths();
    paths.insert(paths.begin(), strFolder);
    pFiles->setSearchPaths(paths);
}

}  // namespace testsupport
