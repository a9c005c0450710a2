// Every editor layout the client ships, and every sample layout and armature of the editor fixture
// store, renders without a class the renderer cannot draw, and twice to the same bytes. A shipped layout
// that breaks drawing fails here.

#include "CCArmature.h"
#include "CCArmatureAnimation.h"
#include "CCArmatureDataManager.h"
#include "CCOffscreenRenderer.h"
#include "CCScene.h"
#include "GUIReader.h"
#include "TestPaths.h"
#include "UIWidget.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

namespace fs = std::filesystem;

// Loads editor layouts and armatures from disk, puts each in a scene of its own and renders that
// scene twice, failing when the two pictures differ or the log names a class that cannot be drawn.
// Layouts are picked by content: a .json or .ExportJson file counts when its text holds the quoted
// key widgetTree. Their sorted list goes through renderEach, which builds a widget per file and
// hands it to renderScene. Armatures go to renderScene directly, one for each name in their file.
// The captured log is shared, so it is cleared before each widget or armature is built.
bool isLayoutFile(const fs::path& path)
{
    const std::string extension = path.extension().string();
    if (extension != ".json" && extension != ".ExportJson") return false;
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("\"widgetTree\"") != std::string::npos;
}

// The walk reports trouble through an error code, so a folder that is missing or cannot be opened
// gives an empty list; ShippedLayoutsRender relies on that to skip.
std::vector<std::string> layoutsUnder(const fs::path& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file() && isLayoutFile(it->path())) files.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the files run in the same order everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// The armature names a file describes.
std::vector<std::string> armatureNames(const fs::path& file)
{
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document document;
    document.Parse(text.c_str());
    std::vector<std::string> names;
    // Each check guards the next, because RapidJSON asserts when a missing member is indexed. A
    // file that fails one of them yields no names, so the caller draws nothing for it.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("armature_data") ||
        !document["armature_data"].IsArray()) {
        return names;
    }
    for (const rapidjson::Value& armature : document["armature_data"].GetArray()) {
        if (armature.IsObject() && armature.HasMember("name") && armature["name"].IsString()) {
            names.push_back(armature["name"].GetString());
        }
    }
    return names;
}

class EditorLayoutRenderTest : public HarnessTest
{
protected:
    // Runs the scene, renders it twice and checks the two agree and nothing was undrawable.
    void renderScene(CCScene* scene, int frames)
    {
        m_harness.runScene(scene);
        m_harness.step(frames);
        const CCRenderImage first = CCOffscreenRenderer::renderScene();
        const CCRenderImage second = CCOffscreenRenderer::renderScene();
        ASSERT_FALSE(first.isEmpty());
        EXPECT_TRUE(first == second) << "two renders of the same scene differ";
        // Searches everything logged since the caller's last clear, so messages from building the
        // node count as well as those from both renders.
        EXPECT_FALSE(m_harness.captureLog().contains("cannot draw nodes of class")) << m_harness.captureLog().joined();
        // An empty scene takes the place of the drawn one before the pool is drained, so that the
        // nodes of one file do not pile up while the next ones are drawn.
        m_harness.runScene(CCScene::create());
        m_harness.drainPool();
    }

    // A file that gives no widget ends the whole loop, since ASSERT_NE returns from here;
    // differing renders are only recorded and the next file still runs.
    void renderEach(const std::vector<std::string>& files)
    {
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            m_harness.captureLog().clear();
            ui::Widget* root = extension::GUIReader::shareReader()->widgetFromJsonFile(file.c_str());
            ASSERT_NE(root, nullptr) << m_harness.captureLog().joined();
            CCScene* scene = CCScene::create();
            scene->addChild(root);
            renderScene(scene, 0);
        }
    }
};

TEST_F(EditorLayoutRenderTest, ShippedLayoutsRender)
{
    const std::vector<std::string> files = layoutsUnder(GAME_RESOURCE_ROOT);
    if (files.empty()) GTEST_SKIP() << "no editor layout is shipped under " << GAME_RESOURCE_ROOT << " yet";
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    renderEach(files);
}

// A missing folder skips the test, but a folder that is there and holds no layout fails it.
TEST_F(EditorLayoutRenderTest, EditorFixtureLayoutsRender)
{
    const fs::path folder = fs::path(GAME_EDITOR_FIXTURES) / "layouts";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "editor fixtures not found at " << folder.string();
    const std::vector<std::string> files = layoutsUnder(folder);
    ASSERT_FALSE(files.empty());
    renderEach(files);
}

TEST_F(EditorLayoutRenderTest, EditorFixtureArmaturesRenderPlaying)
{
    const fs::path folder = fs::path(GAME_EDITOR_FIXTURES) / "armature";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "editor fixtures not found at " << folder.string();
    int rendered = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".ExportJson") continue;
        SCOPED_TRACE(entry.path().string());
        extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(entry.path().c_str());
        for (const std::string& name : armatureNames(entry.path())) {
            m_harness.captureLog().clear();
            extension::CCArmature* armature = extension::CCArmature::create(name.c_str());
            armature->setPosition(CCPoint(480, 200));
            // An armature without movements is still drawn, in the pose it was created with.
            if (armature->getAnimation()->getMovementCount() > 0) armature->getAnimation()->playByIndex(0);
            CCScene* scene = CCScene::create();
            scene->addChild(armature);
            // Seven frames are stepped first, so a playing armature is drawn partway through its
            // movement and not only at its start.
            renderScene(scene, 7);
            ++rendered;
        }
    }
    // Files without readable armature names pass silently above; this catches the case where none
    // gave anything to draw.
    EXPECT_GT(rendered, 0);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
