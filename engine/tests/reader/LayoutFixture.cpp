/*
 * Prepares what a layout test needs before its body runs. SetUp copies the fixture texts and
 * writes PNGs of set sizes into the test's own temporary folder, then makes that folder the
 * resource root. From then on load finds files there by relative name, including those a test
 * writes later.
 */
#include "LayoutFixture.h"

#include "GUIReader.h"
#include "TestPaths.h"
#include "UIHelper.h"
#include "UIWidget.h"
#include "testing/PngFixture.h"

#include <fstream>
#include <sstream>

namespace layouts {

std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(GAME_TEST_DIR) + "/../fixtures/layouts/" + name, std::ios::binary);
    // A file that cannot be opened gives an empty string, which SetUp takes as a failure.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LayoutTest::SetUp()
{
    for (const char* name :
         {"AllWidgets.ExportJson", "AllWidgets0.plist", "TipBoard.ExportJson", "OldSchema.json"}) {
        const std::string text = readFixture(name);
        ASSERT_FALSE(text.empty()) << name;
        ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file(name), text));
    }
    const struct
    {
        const char* name;
        unsigned int width;
        unsigned int height;
    } images[] = {
        {"AllWidgets0.png", 256, 128}, {"images/icon.png", 64, 48},         {"images/digits.png", 100, 16},
        {"images/box.png", 30, 30},    {"images/box_selected.png", 30, 30}, {"images/cross.png", 24, 24},
        {"images/bar.png", 200, 20},
    };
    for (const auto& image : images) {
        ASSERT_TRUE(cocos2d::testing::writePng(m_resources.file(image.name), image.width, image.height));
    }
    m_harness.setResourceRoot(m_resources.path());
}

cocos2d::ui::Widget* LayoutTest::load(const std::string& name)
{
    return cocos2d::extension::GUIReader::shareReader()->widgetFromJsonFile(name.c_str());
}

cocos2d::ui::Widget* LayoutTest::child(cocos2d::ui::Widget* pRoot, const char* name)
{
    cocos2d::ui::Widget* pWidget = cocos2d::ui::UIHelper::seekWidgetByName(pRoot, name);
    // EXPECT does not end the test, so a missing widget is reported by name and null still goes
    // back to the caller.
    EXPECT_NE(nullptr, pWidget) << name;
    return pWidget;
}

}  // namespace layouts
