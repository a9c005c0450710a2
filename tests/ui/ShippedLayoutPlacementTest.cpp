// The shipped layouts as the reader builds them: a widget inside an image, a button or a label is placed
// from its parent's anchor point, so a child written as if from the parent's corner lands off its parent
// (marks beside their buttons, a dialogue's name above its box).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

const std::filesystem::path kRoot(GAME_RESOURCE_ROOT);

// The editor's widget trees; its animation files share the extension.
bool isWidgetTree(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str().find("\"widgetTree\"") != std::string::npos;
}

std::vector<std::string> shippedLayouts()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "android" / "ui"))
        if (entry.path().extension() == ".ExportJson" && isWidgetTree(entry.path()))
            files.push_back(std::filesystem::relative(entry.path(), kRoot).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

bool isLayout(Widget* pWidget)
{
    return dynamic_cast<Layout*>(pWidget) != nullptr;
}

CCRect worldRect(Widget* pWidget)
{
    const CCPoint origin = pWidget->convertToWorldSpace(CCPointZero);
    return CCRect(origin.x, origin.y, pWidget->getSize().width, pWidget->getSize().height);
}

// Every child of a widget that is no layout stands on its parent: the child's own point lies inside the
// parent's rectangle.
void expectChildrenOnParents(Widget* pWidget, const std::string& path, std::vector<std::string>& off)
{
    const std::string where = path + "/" + pWidget->getName();
    const CCRect parent = worldRect(pWidget);
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pWidget->getChildren(), pObject)
    {
        Widget* pChild = static_cast<Widget*>(pObject);
        if (!isLayout(pWidget) && parent.size.width > 0 && parent.size.height > 0) {
            const CCPoint point = pChild->getWorldPosition();
            if (!parent.containsPoint(point)) off.push_back(where + "/" + pChild->getName());
        }
        expectChildrenOnParents(pChild, where, off);
    }
}

TEST(ShippedLayoutPlacementTest, ChildrenOfImagesButtonsAndLabelsStandOnTheirParents)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    const std::vector<std::string> files = shippedLayouts();
    ASSERT_FALSE(files.empty()) << "no layouts under " << kRoot.string();
    std::vector<std::string> off;
    for (const std::string& file : files) {
        Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile(file.c_str());
        ASSERT_NE(pRoot, nullptr) << file;
        expectChildrenOnParents(pRoot, file, off);
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

}  // namespace
