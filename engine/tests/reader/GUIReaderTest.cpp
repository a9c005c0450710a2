// The layout reader over the hand-written fixtures: exact classes, names, tags, sizes, anchors, positions,
// visibility and child order; versions; unreadable, broken and odd files.

#include "CCPointExtension.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCDirector.h"
#include "CCTextMetrics.h"
#include "GUIReader.h"
#include "LayoutFixture.h"
#include "UIButton.h"
#include "UICheckBox.h"
#include "UIHelper.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "UILoadingBar.h"
#include "UIPageView.h"
#include "UITextField.h"
#include "WidgetPropertiesReader.h"
#include "testing/PngFixture.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <typeinfo>
#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace layouts {
namespace {

// Reads the names in child list order, so comparing with a literal vector checks order and
// completeness in one step.
std::vector<std::string> childNames(Widget* pWidget)
{
    std::vector<std::string> names;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pWidget->getChildren(), pObject)
    {
        names.push_back(static_cast<Widget*>(pObject)->getName());
    }
    return names;
}

void expectSize(Widget* pWidget, float width, float height)
{
    // Inside a helper, ASSERT leaves only this function: the calling test goes on, with the
    // failure recorded and no null dereferenced here.
    ASSERT_NE(nullptr, pWidget);
    EXPECT_FLOAT_EQ(width, pWidget->getSize().width) << pWidget->getName();
    EXPECT_FLOAT_EQ(height, pWidget->getSize().height) << pWidget->getName();
}

// Text with every line end made CRLF and a UTF-8 BOM in front.
std::string withBomAndCrlf(const std::string& text)
{
    std::string result = "\xEF\xBB\xBF";
    for (char c : text) {
        // Expects plain LF input: "a\nb" becomes a, CR, LF, b after the mark, while text that
        // already had CRLF would end up with CR twice.
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

class GUIReaderTest : public LayoutTest
{
};

TEST_F(GUIReaderTest, EveryWidgetClassIsBuiltWithTheExactClassInFileOrder)
{
    Widget* pRoot = load("AllWidgets.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    EXPECT_EQ(typeid(Layout), typeid(*pRoot));
    EXPECT_STREQ("root", pRoot->getName());
    EXPECT_EQ(1, pRoot->getTag());
    expectSize(pRoot, 480, 320);
    EXPECT_EQ(CCPointZero, pRoot->getAnchorPoint());

    // The reader must keep the order of the file; the same positions serve the component test
    // below, which takes children from the JSON by index.
    EXPECT_EQ((std::vector<std::string>{"btn_ok", "img_icon", "lbl_title", "atlas_num", "txt_name",
                                        "chk_sound", "bar_exp", "pages"}),
              childNames(pRoot));
    // std::type_info cannot be copied, so the table holds references; the objects behind typeid
    // live as long as the program.
    const struct
    {
        const char* name;
        const std::type_info& type;
        int tag;
    } expected[] = {
        {"btn_ok", typeid(Button), 11},      {"img_icon", typeid(ImageView), 12},
        {"lbl_title", typeid(Label), 13},    {"atlas_num", typeid(LabelAtlas), 14},
        {"txt_name", typeid(TextField), 15}, {"chk_sound", typeid(CheckBox), 16},
        {"bar_exp", typeid(LoadingBar), 17}, {"pages", typeid(PageView), 18},
    };
    for (const auto& entry : expected) {
        Widget* pWidget = child(pRoot, entry.name);
        ASSERT_NE(nullptr, pWidget);
        EXPECT_EQ(entry.type, typeid(*pWidget)) << entry.name;
        EXPECT_EQ(entry.tag, pWidget->getTag()) << entry.name;
    }
    // A page view is a layout, but not an exact one.
    EXPECT_NE(typeid(Layout), typeid(*child(pRoot, "pages")));
}

TEST_F(GUIReaderTest, SizesComeFromImagesAndTheMetricWhenIgnoringTheFileSize)
{
    Widget* pRoot = load("AllWidgets.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    expectSize(child(pRoot, "btn_ok"), 120, 40);  // the frame's original size from the file's "textures"
    expectSize(child(pRoot, "img_icon"), 64, 48);
    // Measured here rather than written as a number, since the size of a text depends on the font
    // in use.
    const CCSize text = ccMeasureText("Hello", 20, CCSizeZero);
    expectSize(child(pRoot, "lbl_title"), text.width, text.height);
    expectSize(child(pRoot, "atlas_num"), 30, 16);
    expectSize(child(pRoot, "txt_name"), 200, 30);  // not ignoring: the file's size
    expectSize(child(pRoot, "chk_sound"), 30, 30);
    expectSize(child(pRoot, "bar_exp"), 200, 20);
    expectSize(child(pRoot, "pages"), 300, 200);
}

TEST_F(GUIReaderTest, CommonOptionsReachTheWidgets)
{
    Widget* pRoot = load("AllWidgets.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    Widget* pButton = child(pRoot, "btn_ok");
    EXPECT_EQ(ccp(100, 200), pButton->getPosition());
    EXPECT_EQ(ccp(0.5f, 0.5f), pButton->getAnchorPoint());
    EXPECT_EQ(101, pButton->getActionTag());
    EXPECT_TRUE(pButton->isTouchEnabled());
    // The z order does not move the button in the child list: the order test reads the list back
    // in file order, with no sort before it.
    EXPECT_EQ(2, pButton->getZOrder());
    EXPECT_TRUE(pButton->isVisible());

    Widget* pImage = child(pRoot, "img_icon");
    EXPECT_EQ(ccp(10, 300), pImage->getPosition());
    EXPECT_EQ(ccp(0, 1), pImage->getAnchorPoint());
    EXPECT_FALSE(pImage->isVisible());
    EXPECT_EQ(100, pImage->getOpacity());
    // The axes are read one by one because they differ; the shared getScale() asserts in that
    // case.
    EXPECT_FLOAT_EQ(2.0f, pImage->getScaleX());
    EXPECT_FLOAT_EQ(1.0f, pImage->getScaleY());
    EXPECT_FLOAT_EQ(30.0f, pImage->getRotation());
    EXPECT_FALSE(pImage->isTouchEnabled());

    const ccColor3B color = child(pRoot, "lbl_title")->getColor();
    EXPECT_EQ(200, color.r);
    EXPECT_EQ(100, color.g);
    EXPECT_EQ(50, color.b);
}

TEST_F(GUIReaderTest, ClassOptionsReachTheWidgets)
{
    Widget* pRoot = load("AllWidgets.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    // The casts in this test rest on the exact class test above; a wrong class would make them
    // undefined behaviour rather than a failed check.
    Layout* pLayout = static_cast<Layout*>(pRoot);
    EXPECT_EQ(LAYOUT_COLOR_SOLID, pLayout->getBackGroundColorType());
    EXPECT_EQ(20, pLayout->getBackGroundColor().g);
    EXPECT_EQ(128, pLayout->getBackGroundColorOpacity());

    Button* pButton = static_cast<Button*>(child(pRoot, "btn_ok"));
    // A button picture taken from a sheet is known by its frame name, while the loose image below
    // is known by its full path.
    EXPECT_EQ("btn_normal.png", pButton->getCurrentTextureName());
    EXPECT_EQ("OK", pButton->getTitleText());
    EXPECT_EQ(255, pButton->getTitleColor().r);
    EXPECT_EQ(0, pButton->getTitleColor().g);
    EXPECT_FLOAT_EQ(14.0f, pButton->getTitleFontSize());

    EXPECT_EQ(m_resources.file("images/icon.png"),
              static_cast<ImageView*>(child(pRoot, "img_icon"))->getTextureName());
    EXPECT_EQ("Hello", std::string(static_cast<Label*>(child(pRoot, "lbl_title"))->getStringValue()));
    EXPECT_EQ("123", std::string(static_cast<LabelAtlas*>(child(pRoot, "atlas_num"))->getStringValue()));
    EXPECT_EQ("abcd", std::string(static_cast<TextField*>(child(pRoot, "txt_name"))->getStringValue()));
    EXPECT_TRUE(static_cast<CheckBox*>(child(pRoot, "chk_sound"))->getSelectedState());
    LoadingBar* pBar = static_cast<LoadingBar*>(child(pRoot, "bar_exp"));
    EXPECT_EQ(40, pBar->getPercent());
    EXPECT_EQ(LoadingBarTypeRight, pBar->getDirection());

    PageView* pPages = static_cast<PageView*>(child(pRoot, "pages"));
    EXPECT_TRUE(pPages->isClippingEnabled());
    // Stops here if the count is wrong, because the next lines use pages 0 and 1 without a null
    // check.
    ASSERT_EQ(2u, pPages->getPages()->count());
    EXPECT_STREQ("page_1", pPages->getPage(0)->getName());
    EXPECT_STREQ("page_2", pPages->getPage(1)->getName());
    EXPECT_EQ(typeid(Button), typeid(*child(pPages->getPage(0), "btn_page")));
}

TEST_F(GUIReaderTest, VersionIntegerTakesFourDottedParts)
{
    GUIReader* pReader = GUIReader::shareReader();
    const struct
    {
        const char* version;
        int expected;
    } cases[] = {
        {"1.2.0.0", 1200},   {"0.2.4.0", 240},  {"1.2.3", 0},       {"", 0},
        {"0.3.3.0", 330},    {"1.3.0.1", 1301}, {"1.2.0.12", 1212}, {"a.b.c.d", 0},
        {"10.0.0.0", 10000},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(entry.expected, pReader->getVersionInteger(entry.version)) << entry.version;
    EXPECT_EQ(0, pReader->getVersionInteger(NULL));
    // Absurd parts are clamped rather than overflowing.
    EXPECT_GT(pReader->getVersionInteger("99999999999999999999.0.0.0"), 0);
}

TEST_F(GUIReaderTest, UnreadableOrBrokenFilesGiveNullWithALogLine)
{
    // Together with the file that does not exist, these cover JSON cut short, a root that is an
    // array, no content at all, and an object without a widget tree.
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("broken.json"), "{\"widgetTree\": {"));
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("array.json"), "[1, 2]"));
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("empty.json"), ""));
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("notree.json"), "{\"version\": \"1.2.0.0\"}"));
    for (const char* name :
         {"missing.ExportJson", "broken.json", "array.json", "empty.json", "notree.json"}) {
        // Leaves only this file's lines in the log, so the match and the text printed on failure
        // belong to it.
        m_harness.captureLog().clear();
        EXPECT_EQ(nullptr, load(name)) << name;
        EXPECT_TRUE(m_harness.captureLog().contains(name)) << name << "\n" << m_harness.captureLog().joined();
    }
    // A null path has no name to look for in the log, so only the result is checked.
    EXPECT_EQ(nullptr, GUIReader::shareReader()->widgetFromJsonFile(NULL));
}

TEST_F(GUIReaderTest, BomAndCrlfAreAccepted)
{
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("Windows.ExportJson"),
                                            withBomAndCrlf(readFixture("AllWidgets.ExportJson"))));
    Widget* pRoot = load("Windows.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    // The same eight children as in the unconverted file; the size check after it also needs the
    // file's texture list to have been read.
    EXPECT_EQ(8u, pRoot->getChildrenCount());
    expectSize(child(pRoot, "btn_ok"), 120, 40);
}

TEST_F(GUIReaderTest, OldSchemaUnknownClassesAndNullPathsStillBuild)
{
    Widget* pRoot = load("OldSchema.json");
    ASSERT_NE(nullptr, pRoot);
    // A root without size takes the design size.
    expectSize(pRoot, 400, 300);
    // Before 0.2.5: flat resource names, merged textures are frames.
    expectSize(child(pRoot, "old_button"), 120, 40);
    expectSize(child(pRoot, "old_image"), 64, 48);

    // A class the reader does not know becomes a plain layout but keeps its size, position and
    // children, and the log names it. Dropping it would lose everything nested inside.
    Widget* pScroll = child(pRoot, "scroll");
    ASSERT_NE(nullptr, pScroll);
    EXPECT_EQ(typeid(Layout), typeid(*pScroll));
    expectSize(pScroll, 100, 80);
    EXPECT_EQ(ccp(5, 6), pScroll->getPosition());
    EXPECT_EQ(typeid(Label), typeid(*child(pScroll, "in_scroll")));
    EXPECT_TRUE(m_harness.captureLog().contains("ScrollView"));
    EXPECT_EQ(typeid(Layout), typeid(*child(pRoot, "custom")));
    EXPECT_TRUE(m_harness.captureLog().contains("CustomImageView"));

    // A missing image gives a widget of size zero; the non-object entry is skipped.
    expectSize(child(pRoot, "missing_image"), 0, 0);
    // Five of these are looked up by name above; the skipped entry adds nothing to the count.
    EXPECT_EQ(6u, pRoot->getChildrenCount());
}

TEST_F(GUIReaderTest, ComponentObjectsBuildWithoutTheFile)
{
    rapidjson::Document document;
    ASSERT_TRUE(parseJsonObject(readFixture("AllWidgets.ExportJson"), document, "AllWidgets"));
    // A reference into the document, as is pagesObject, so the document has to outlive both.
    const JsonValue& tree = document["widgetTree"];
    const JsonValue& pagesObject = tree["children"][7];

    WidgetPropertiesReader0300 reader;
    // The folder has to be set before building, as relative resource names are looked up in it.
    reader.setFilePath(m_resources.path());
    Widget* pPages = reader.widgetFromJsonDictionary(pagesObject);
    ASSERT_NE(nullptr, pPages);
    EXPECT_EQ(typeid(PageView), typeid(*pPages));
    EXPECT_STREQ("pages", pPages->getName());
    EXPECT_EQ(2u, static_cast<PageView*>(pPages)->getPages()->count());

    // Names resolve through the search paths when no folder is set.
    WidgetPropertiesReader0250 oldReader;
    // Index 1 is the image; its 64 x 48 shows that the picture was found without a folder.
    Widget* pImage = oldReader.widgetFromJsonDictionary(tree["children"][1]);
    ASSERT_NE(nullptr, pImage);
    expectSize(pImage, 64, 48);
    // The version is a JSON string, not an object, so no widget can be built from it.
    EXPECT_EQ(nullptr, oldReader.widgetFromJsonDictionary(document["version"]));
}

TEST_F(GUIReaderTest, DeeplyNestedTreesAreCutWithoutCrashing)
{
    std::string text = "{\"version\": \"1.2.0.0\", \"widgetTree\": ";
    const int depth = 5000;
    // The text stays well-formed: 5000 openings are matched by 5000 closings, so depth is the only
    // unusual thing about it.
    for (int i = 0; i < depth; ++i) text += "{\"classname\": \"Panel\", \"options\": {}, \"children\": [";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "}";
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("deep.json"), text));
    // The root must survive: the tree is cut at a depth limit and the cut is logged, rather than
    // the whole file being refused or the stack running out.
    Widget* pRoot = load("deep.json");
    ASSERT_NE(nullptr, pRoot);
    EXPECT_TRUE(m_harness.captureLog().contains("deeper than"));
}

// Two sheets of two boards both name a frame "shared.png", each its own picture (here, its own size): each
// board shows its own sheet's, whichever sheet was read first, while a lookup by the plain name keeps
// the first sheet's.
TEST_F(GUIReaderTest, AFrameNameTwoSheetsShareShowsTheSheetTheLayoutNames)
{
    const struct
    {
        const char* board;
        int width;
        int height;
    } boards[] = {{"First", 40, 20}, {"Second", 90, 30}};
    // Writes a sheet, its picture and a layout for each board, such as First0.plist, First0.png
    // and First.ExportJson, before anything is loaded.
    for (const auto& board : boards) {
        const std::string sheet = std::string(board.board) + "0";
        // Used for both the frame rectangle and the source size, so an image that ignores its file
        // size tells by its own size which sheet it came from.
        const std::string size = std::to_string(board.width) + "," + std::to_string(board.height);
        ASSERT_TRUE(cocos2d::testing::writeFile(
            m_resources.file(sheet + ".plist"),
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>shared.png</key>"
            "<dict><key>frame</key><string>{{0,0},{" + size + "}}</string><key>offset</key><string>{0,0}"
            "</string><key>rotated</key><false/><key>sourceSize</key><string>{" + size + "}</string></dict>"
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
            "<string>" + sheet + ".png</string></dict></dict></plist>"));
        ASSERT_TRUE(cocos2d::testing::writePng(m_resources.file(sheet + ".png"), 128, 64));
        ASSERT_TRUE(cocos2d::testing::writeFile(
            m_resources.file(std::string(board.board) + ".ExportJson"),
            "{\"version\": \"1.2.0.0\", \"textures\": [\"" + sheet + ".plist\"], \"widgetTree\": {\"classname\": "
            "\"Panel\", \"options\": {\"name\": \"root\", \"width\": 200, \"height\": 100}, \"children\": [{"
            "\"classname\": \"ImageView\", \"options\": {\"name\": \"img_shared\", \"ignoreSize\": true, "
            "\"fileNameData\": {\"path\": \"shared.png\", \"plistFile\": \"" + sheet + ".plist\", "
            "\"resourceType\": 1}}, \"children\": []}]}}"));
    }
    // First is loaded first, and that order decides whose frame the plain name finds at the end.
    Widget* pFirst = load("First.ExportJson");
    Widget* pSecond = load("Second.ExportJson");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    expectSize(child(pFirst, "img_shared"), 40, 20);
    // If the lookup went by frame name alone, the second board would show 40 x 20 as well.
    expectSize(child(pSecond, "img_shared"), 90, 30);
    CCSpriteFrame* pPlain = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("shared.png");
    ASSERT_NE(nullptr, pPlain);
    // 40 is the width in First's sheet; 90 would mean the second sheet had taken over the shared
    // name.
    EXPECT_FLOAT_EQ(40, pPlain->getOriginalSize().width);
}

}  // namespace
}  // namespace layouts
