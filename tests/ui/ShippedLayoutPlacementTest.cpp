// The shipped layouts as the reader builds them: a widget inside an image, a button or a label is placed
// from its parent's anchor point, so a child written as if from the parent's corner lands off its parent
// (marks beside their buttons, a dialogue's name above its box); a button that only half fits its
// board's frame, or one that runs off the layout's own area, sticks out of the screen it is drawn on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

const std::filesystem::path kRoot(GAME_RESOURCE_ROOT);
// Rounding of positions that the editor writes as fractions.
const float kSlack = 0.5f;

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

bool hasArea(const CCRect& rect)
{
    return rect.size.width > 0 && rect.size.height > 0;
}

CCRect worldRect(Widget* pWidget)
{
    const CCPoint origin = pWidget->convertToWorldSpace(CCPointZero);
    const CCPoint corner = pWidget->convertToWorldSpace(ccp(pWidget->getSize().width, pWidget->getSize().height));
    return CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

bool covers(const CCRect& outer, const CCRect& inner)
{
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Calls the visit with every widget below the root, its parent and its path.
void forEachChild(Widget* pParent, const std::string& path,
                  const std::function<void(Widget*, Widget*, const std::string&)>& visit)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pParent->getChildren(), pObject)
    {
        Widget* pChild = static_cast<Widget*>(pObject);
        const std::string where = path + "/" + pChild->getName();
        visit(pChild, pParent, where);
        forEachChild(pChild, where, visit);
    }
}

class ShippedLayoutPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        m_files = shippedLayouts();
        ASSERT_FALSE(m_files.empty()) << "no layouts under " << kRoot.string();
    }

    // Every shipped layout's root with the file's name as its path.
    void forEachRoot(const std::function<void(Widget*, const std::string&)>& visit)
    {
        for (const std::string& file : m_files) {
            Widget* pRoot = GUIReader::shareReader()->widgetFromJsonFile(file.c_str());
            ASSERT_NE(pRoot, nullptr) << file;
            visit(pRoot, file + "/" + pRoot->getName());
        }
    }

    cocos2d::testing::Harness m_harness;
    std::vector<std::string> m_files;
};

TEST_F(ShippedLayoutPlacementTest, ChildrenOfImagesButtonsAndLabelsStandOnTheirParents)
{
    std::vector<std::string> off;
    forEachRoot([&](Widget* pRoot, const std::string& path) {
        forEachChild(pRoot, path, [&](Widget* pChild, Widget* pParent, const std::string& where) {
            const CCRect parent = worldRect(pParent);
            if (!isLayout(pParent) && hasArea(parent) && !parent.containsPoint(pChild->getWorldPosition()))
                off.push_back(where);
        });
    });
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

// A frame drawn by an image or a button holds the whole of what stands on it; panels are only holders.
TEST_F(ShippedLayoutPlacementTest, ChildrenOfImagesAndButtonsStayInsideThem)
{
    std::vector<std::string> out;
    forEachRoot([&](Widget* pRoot, const std::string& path) {
        forEachChild(pRoot, path, [&](Widget* pChild, Widget* pParent, const std::string& where) {
            const CCRect parent = worldRect(pParent);
            const CCRect child = worldRect(pChild);
            if (!isLayout(pParent) && hasArea(parent) && hasArea(child) && !covers(parent, child))
                out.push_back(where);
        });
    });
    EXPECT_TRUE(out.empty()) << ::testing::PrintToString(out);
}

// The root is the area the layout is given on its screen; what leaves it is cut off or lies over its
// neighbours.
TEST_F(ShippedLayoutPlacementTest, WidgetsStayInsideTheirLayoutsArea)
{
    std::vector<std::string> out;
    forEachRoot([&](Widget* pRoot, const std::string& path) {
        const CCRect area = worldRect(pRoot);
        forEachChild(pRoot, path, [&](Widget* pChild, Widget*, const std::string& where) {
            const CCRect child = worldRect(pChild);
            if (hasArea(child) && !covers(area, child)) out.push_back(where);
        });
    });
    EXPECT_TRUE(out.empty()) << ::testing::PrintToString(out);
}

}  // namespace
