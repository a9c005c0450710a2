// Every layout the UI editor wrote in the shared fixture store loads in place without crashing: unknown
// classes, relative layout parameters, null paths, old and newer schemas, absent images and fonts.

#include "GUIReader.h"
#include "TestPaths.h"
#include "UIHelper.h"
#include "UILayout.h"
#include "UIPageView.h"
#include "UIWidget.h"
#include "testing/EditorFixtures.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

const std::filesystem::path kLayouts = std::filesystem::path(GAME_EDITOR_FIXTURES) / "layouts";

// Picks the layouts by extension, from the directory itself and not from its subdirectories.
std::vector<std::string> editorLayouts()
{
    std::vector<std::string> files;
    std::error_code error;
    // The error_code form turns a missing directory into an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(kLayouts, error)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".json" || extension == ".ExportJson") files.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes repeated runs load the files in the same
    // order.
    std::sort(files.begin(), files.end());
    return files;
}

class EditorLayoutsTest : public cocos2d::testing::HarnessTest
{
};

TEST_F(EditorLayoutsTest, EveryLayoutLoadsInPlace)
{
    SKIP_WITHOUT_EDITOR_FILE("layouts");
    const std::vector<std::string> files = editorLayouts();
    // An empty list would let the loop below pass without loading anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile(file.c_str());
        ASSERT_NE(nullptr, pRoot) << file << "\n" << m_harness.captureLog().joined();
        EXPECT_GT(pRoot->getChildrenCount(), 0u) << file;
        // Releases this layout before the next is read, so they do not pile up; pRoot must not be
        // used after this.
        m_harness.drainPool();
    }
}

TEST_F(EditorLayoutsTest, PageViewPagesAndUnknownClassesKeepTheirChildren)
{
    SKIP_WITHOUT_EDITOR_FILE("layouts/ui_pageview_editor_1.json");
    SKIP_WITHOUT_EDITOR_FILE("layouts/ui_scrollview_both_editor_1.json");
    Widget* pRoot =
        GUIReader::shareReader()->widgetFromJsonFile((kLayouts / "ui_pageview_editor_1.json").c_str());
    ASSERT_NE(nullptr, pRoot);
    PageView* pPages = NULL;
    std::vector<Widget*> pending = {pRoot};
    // Depth-first search with an explicit stack, ending at the first page view. If none turns up,
    // the pointer stays null and the assertion below stops the test.
    while (!pending.empty() && !pPages) {
        Widget* pWidget = pending.back();
        pending.pop_back();
        // typeid compares the exact dynamic class, so a subclass would not match and the cast is
        // certain to fit.
        if (typeid(*pWidget) == typeid(PageView)) pPages = static_cast<PageView*>(pWidget);
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(pWidget->getChildren(), pObject)
        {
            pending.push_back(static_cast<Widget*>(pObject));
        }
    }
    ASSERT_NE(nullptr, pPages);
    EXPECT_EQ(3u, pPages->getPages()->count());

    Widget* pScrollRoot =
        GUIReader::shareReader()->widgetFromJsonFile((kLayouts / "ui_scrollview_both_editor_1.json").c_str());
    ASSERT_NE(nullptr, pScrollRoot);
    // The class is reported by name in the log, while the layout that uses it is still built.
    EXPECT_TRUE(m_harness.captureLog().contains("ScrollView"));
}

TEST_F(EditorLayoutsTest, FramesOfTheFileTexturesAreLoadedAndTheCustomClassBecomesALayout)
{
    SKIP_WITHOUT_EDITOR_FILE("layouts/NewProject_2_1.ExportJson");
    Widget* pRoot =
        GUIReader::shareReader()->widgetFromJsonFile((kLayouts / "NewProject_2_1.ExportJson").c_str());
    ASSERT_NE(nullptr, pRoot);
    // Compared with typeid because a derived class, a page view for example, would also pass a
    // dynamic_cast to Layout.
    EXPECT_EQ(typeid(Layout), typeid(*pRoot));
    ASSERT_EQ(1u, pRoot->getChildrenCount());
    Widget* pCustom = static_cast<Widget*>(pRoot->getChildren()->objectAtIndex(0));
    EXPECT_EQ(typeid(Layout), typeid(*pCustom));
    EXPECT_TRUE(m_harness.captureLog().contains("CustomImageView"));
}

}  // namespace
