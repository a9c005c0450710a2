// Layout files with values of the wrong type, out of range or absurd: every widget still builds, nothing
// crashes or overflows.

#include "LayoutFixture.h"
#include "UIWidget.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace layouts {
namespace {

// Builds small layout files in which one widget under a plain Panel has the same odd JSON value in
// every option listed, and loads each through the reader. The value also goes into the design
// size, the texture list, the widget's children and the animation's fields. Class names and values
// are crossed, 11 by 18, so 198 files are written and loaded in one test.
class HostileLayoutValuesTest : public LayoutTest
{
};

// One widget of the class with every option set to the value.
std::string layoutWith(const std::string& classname, const std::string& value)
{
    // The list is not split by class, so a Label also gets "percent" and a LoadingBar gets
    // "fontSize".
    static const char* const keys[] = {
        "name", "tag", "actiontag", "x", "y", "width", "height", "ignoreSize", "sizeType", "sizePercentX",
        "sizePercentY", "positionType", "positionPercentX", "positionPercentY", "anchorPointX",
        "anchorPointY", "visible", "touchAble", "ZOrder", "scaleX", "scaleY", "rotation", "opacity",
        "colorR", "colorG", "colorB", "flipX", "flipY", "normalData", "pressedData", "disabledData",
        "scale9Enable", "capInsetsX", "capInsetsY", "capInsetsWidth", "capInsetsHeight", "text",
        "textColorR", "fontSize", "fontName", "fileNameData", "areaWidth", "areaHeight", "hAlignment",
        "vAlignment", "stringValue", "charMapFileData", "itemWidth", "itemHeight", "startCharMap",
        "textureData", "percent", "direction", "backGroundBoxData", "frontCrossData", "selectedState",
        "placeHolder", "maxLengthEnable", "maxLength", "passwordEnable", "passwordStyleText", "clipAble",
        "colorType", "bgColorR", "bgColorOpacity", "vectorX", "backGroundImageData",
        "backGroundScale9Enable", "layoutType", "scale9Width", "scale9Height", "touchSizeWidth",
        "touchSizeHeight", "adaptScreen"};
    std::string options;
    // The value goes in as raw JSON text, so a string value must bring its own quotes. The empty
    // check keeps a comma from leading the list.
    for (const char* key : keys) options += std::string(options.empty() ? "" : ", ") + "\"" + key + "\": " + value;
    return "{\"version\": \"1.2.0.0\", \"designWidth\": " + value + ", \"designHeight\": " + value +
           ", \"textures\": " + value + ", \"widgetTree\": {\"classname\": \"Panel\", \"options\": {}, "
           "\"children\": [{\"classname\": \"" + classname + "\", \"options\": {" + options +
           "}, \"children\": " + value + "}]}, \"animation\": {\"actionlist\": [{\"name\": \"a\", "
           "\"unittime\": " + value + ", \"loop\": " + value + ", \"actionnodelist\": [{\"ActionTag\": " +
           value + ", \"actionframelist\": [{\"frameid\": " + value + ", \"positionx\": " + value +
           ", \"opacity\": " + value + ", \"visible\": " + value + "}]}]}]}}";
}

TEST_F(HostileLayoutValuesTest, EveryClassBuildsWithAbsurdValues)
{
    const char* const classes[] = {"Widget", "Panel", "Button", "ImageView", "Label", "LabelAtlas",
                                   "LoadingBar", "CheckBox", "TextField", "PageView", "Unknown"};
    // Limits are passed by one where it matters: 2147483648 is one above the largest 32-bit int,
    // -2147483649 one below the smallest. 1e38 still fits a float, 1e300 only a double. The
    // doubled backslashes put a JSON escape in the file; a real zero byte would cut the C string
    // short.
    const char* const values[] = {"-1", "0", "-2147483649", "2147483648", "1e300", "-1e300", "1e38",
                                  "-1e38", "3.5", "true", "\"x\"", "{\"path\": 5}",
                                  "{\"path\": \"\\u0000\", \"resourceType\": 1e300}", "[1]", "null",
                                  "\"\\u00ff\\u4e2d\\u0000\"", "18446744073709551615", "-9223372036854775808"};
    int n = 0;
    for (const char* classname : classes) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string(classname) + " " + value);
            // The counter gives each pair its own file: Widget with -1 is hostile0.json, Panel
            // with -1 is hostile18.json.
            const std::string name = "hostile" + std::to_string(n++) + ".json";
            ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file(name), layoutWith(classname, value)));
            cocos2d::ui::Widget* pRoot = load(name);
            ASSERT_NE(nullptr, pRoot);
            // Only direct children count, so the hostile "children" value one level down cannot
            // change the number, and "Unknown" must give a child too.
            EXPECT_EQ(1u, pRoot->getChildrenCount());
            m_harness.step(2);
        }
    }
}

}  // namespace
}  // namespace layouts
