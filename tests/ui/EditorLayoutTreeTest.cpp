// Every layout the UI editor wrote loads through a widget layer into a tree that matches the file:
// names, classes, sizes and positions, widget by widget.

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "TestPaths.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const std::filesystem::path kLayouts = std::filesystem::path(GAME_EDITOR_FIXTURES) / "layouts";

// The engine has no widget of these editor classes; the reader makes them plain layouts.
std::string expectedClass(const std::string& editorClass)
{
    static const std::set<std::string> kEngineClasses = {"Button",     "CheckBox",   "ImageView", "Label",
                                                         "LabelAtlas", "LoadingBar", "PageView",  "TextField"};
    if (editorClass == "Panel") return "Layout";
    return kEngineClasses.count(editorClass) ? editorClass : "Layout";
}

double number(const rapidjson::Value& options, const char* pszKey)
{
    return options.HasMember(pszKey) && options[pszKey].IsNumber() ? options[pszKey].GetDouble() : 0.0;
}

// Compares one widget with its entry of the file, then its children in order. Children of a page
// view are pages, which the view lines up itself, so their positions are the view's, not the file's.
void expectMatches(const rapidjson::Value& entry, Widget* pWidget, bool bPlacedByParent, const std::string& path)
{
    const rapidjson::Value& options = entry["options"];
    const std::string name = options.HasMember("name") && options["name"].IsString() ? options["name"].GetString() : "";
    const std::string where = path + "/" + name;
    SCOPED_TRACE(where);
    EXPECT_EQ(pWidget->getName(), name);
    EXPECT_EQ(pWidget->getDescription(), expectedClass(entry["classname"].GetString()));
    // A widget that sizes itself to its content (a label's text in the client's font, a picture)
    // keeps its own size; the file's size holds for every other one. Controls size themselves unless
    // the file says otherwise; layouts never do.
    const bool bLayout = pWidget->getDescription() == "Layout" || pWidget->getDescription() == "PageView";
    const bool bSizesItself = options.HasMember("ignoreSize") && options["ignoreSize"].IsBool()
                                  ? options["ignoreSize"].GetBool()
                                  : !bLayout;
    if (!bSizesItself) {
        EXPECT_FLOAT_EQ(pWidget->getSize().width, number(options, "width"));
        EXPECT_FLOAT_EQ(pWidget->getSize().height, number(options, "height"));
    }
    if (!bPlacedByParent) {
        EXPECT_FLOAT_EQ(pWidget->getPosition().x, number(options, "x"));
        EXPECT_FLOAT_EQ(pWidget->getPosition().y, number(options, "y"));
    }
    const rapidjson::Value& children = entry["children"];
    ASSERT_EQ(pWidget->getChildrenCount(), children.Size());
    const bool bPages = pWidget->getDescription() == "PageView";
    for (rapidjson::SizeType i = 0; i < children.Size(); ++i) {
        expectMatches(children[i], static_cast<Widget*>(pWidget->getChildren()->objectAtIndex(i)), bPages, where);
    }
}

TEST(EditorLayoutTreeTest, EveryEditorLayoutLoadsIntoAMatchingWidgetTree)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kLayouts, error)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".json" || extension == ".ExportJson") files.push_back(entry.path().filename().string());
    }
    if (files.empty()) GTEST_SKIP() << "editor layout fixtures not found at " << kLayouts.string();
    std::sort(files.begin(), files.end());

    cocos2d::testing::Harness harness;
    // The layer reads from the UI folder of its resource root: point that folder at the editor files.
    cocos2d::testing::TempDir root;
    std::filesystem::create_directories(std::filesystem::path(root.path()) / "android");
    std::filesystem::create_directory_symlink(kLayouts, std::filesystem::path(root.path()) / "android" / "ui");
    harness.setResourceRoot(root.path());

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::ifstream in(kLayouts / file);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document document;
        document.Parse<0>(text.str().c_str());
        ASSERT_FALSE(document.HasParseError());

        CCWidgetLayer* pLayer = CCWidgetLayer::create(file.c_str());
        ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
        expectMatches(document["widgetTree"], pLayer->getRootUIWidget(), false, "");
        // The layer takes the size of its layout.
        EXPECT_FLOAT_EQ(pLayer->getContentSize().width, pLayer->getRootUIWidget()->getSize().width);
    }
}

}  // namespace
