// What the reader gives a widget whose options leave out "touchAble" or "name", as the editor's files do.

#include "CCPointExtension.h"
#include "CCScene.h"
#include "LayoutFixture.h"
#include "UIButton.h"
#include "UIHelper.h"
#include "UITouchGroup.h"
#include "UIWidget.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Loads one layout with options left out and checks what the widgets get instead. Two buttons,
// alike except for name, place and "touchAble", share one listener and are both tapped on a
// running scene. The recorded names then show which of them reacted. The two remaining children
// check a missing name against an empty one.
USING_NS_CC;
using namespace cocos2d::ui;

namespace layouts {
namespace {

// The order of the children matters, as the test reaches the Label by index 3. The buttons are 200
// apart and 80 wide, so one tap cannot hit both.
const char* const kLayout = R"({
  "version": "1.2.0.0", "designWidth": 480, "designHeight": 320,
  "widgetTree": {"classname": "Panel",
    "options": {"name": "root", "width": 480, "height": 320, "ignoreSize": false},
    "children": [
      {"classname": "Button", "options": {"name": "silent", "x": 100, "y": 100, "width": 80, "height": 40,
        "ignoreSize": false, "normalData": null}, "children": []},
      {"classname": "Button", "options": {"name": "live", "x": 300, "y": 100, "width": 80, "height": 40,
        "ignoreSize": false, "touchAble": true, "normalData": null}, "children": []},
      {"classname": "ImageView", "options": {"x": 10, "y": 10}, "children": []},
      {"classname": "Label", "options": {"name": "", "text": "x"}, "children": []}
    ]}
})";

class Taps : public CCObject
{
public:
    void onTouch(CCObject* pSender, TouchEventType type)
    {
        // Counting only the end of a touch gives one name per finished tap, however many events
        // the tap sends.
        if (type == TOUCH_EVENT_ENDED) m_names.push_back(static_cast<Widget*>(pSender)->getName());
    }
    std::vector<std::string> m_names;
};

class ReaderDefaultsTest : public LayoutTest
{
};

TEST_F(ReaderDefaultsTest, MissingTouchAbleMeansNoTouchesAndMissingNameMeansDefault)
{
    ASSERT_TRUE(cocos2d::testing::writeFile(m_resources.file("Defaults.json"), kLayout));
    Widget* pRoot = load("Defaults.json");
    ASSERT_NE(nullptr, pRoot);

    Taps taps;
    for (const char* name : {"silent", "live"})
        child(pRoot, name)->addTouchEventListener(&taps, toucheventselector(Taps::onTouch));
    CCScene* pScene = CCScene::create();
    TouchGroup* pGroup = TouchGroup::create();
    pGroup->addWidget(pRoot);
    pScene->addChild(pGroup);
    pScene->addTouchableNode(pGroup);
    m_harness.runScene(pScene);
    cocos2d::testing::TouchDriver touches;
    touches.tap(ccp(100, 100));
    touches.tap(ccp(300, 100));
    // Comparing the whole list checks two things at once: "live" reacted exactly once and "silent"
    // not at all.
    EXPECT_EQ(taps.m_names, (std::vector<std::string>{"live"}));
    EXPECT_FALSE(child(pRoot, "silent")->isTouchEnabled());

    Widget* pNameless = UIHelper::seekWidgetByName(pRoot, "default");
    ASSERT_NE(nullptr, pNameless);
    // The position shows that the widget found is the ImageView, the one child placed at (10, 10).
    EXPECT_EQ(ccp(10, 10), pNameless->getPosition());
    // A name written empty stays empty.
    EXPECT_EQ(4u, pRoot->getChildrenCount());
    EXPECT_STREQ("", static_cast<Widget*>(pRoot->getChildren()->objectAtIndex(3))->getName());
}

}  // namespace
}  // namespace layouts
