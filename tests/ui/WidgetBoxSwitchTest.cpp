// The box switch: one group of sub-panels in at a time, each box called only when its state changes.

#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "TestPaths.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class RecordingBox : public CCWidgetLayer
{
public:
    // Builds a box around a widget made in code, so no layout file is needed. The name goes on the
    // widget and comes back through the box's getName, which is why the log reads "enter:a1".
    static RecordingBox* create(const std::string& name, std::vector<std::string>* pLog)
    {
        RecordingBox* pBox = new RecordingBox();
        pBox->init();
        pBox->autorelease();
        Widget* pWidget = Widget::create();
        pWidget->setName(name.c_str());
        pBox->m_pOwnWidget = pWidget;
        // The box keeps its own reference to the widget until its destructor, whatever
        // attachToWidget does with it.
        pWidget->retain();
        pBox->attachToWidget(pWidget);
        pBox->m_pLog = pLog;
        return pBox;
    }
    ~RecordingBox() override { m_pOwnWidget->release(); }
    void onSwitchEnter() override
    {
        // Records the call first and then passes it to the base class, which does the actual
        // showing; without that the box would only be logged.
        m_pLog->push_back("enter:" + getName());
        CCWidgetLayer::onSwitchEnter();
    }
    void onSwitchExit() override
    {
        m_pLog->push_back("exit:" + getName());
        CCWidgetLayer::onSwitchExit();
    }

private:
    // Points at the fixture's log, which must outlive any call to the box. The fixture releases
    // the switch in its destructor body, before its members go.
    std::vector<std::string>* m_pLog = nullptr;
    Widget* m_pOwnWidget = nullptr;
};

class WidgetBoxSwitchTest : public ::testing::Test
{
protected:
    WidgetBoxSwitchTest()
    {
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/");
        m_pSwitch = CCWidgetBoxSwitch::create();
        // create returns an autoreleased object, so the fixture holds a reference of its own.
        m_pSwitch->retain();
    }
    ~WidgetBoxSwitchTest() override { m_pSwitch->release(); }

    // Groups "box_b" (b1) and "box_a" (a1, a2), "box_c" (c1), registered out of name order.
    void addGroups()
    {
        // Each pair is a group and a box. The two boxes of box_a are registered apart, with box_c
        // between them, so grouping cannot rest on neighbouring registrations.
        const char* boxes[][2] = {{"box_b", "b1"}, {"box_a", "a1"}, {"box_c", "c1"}, {"box_a", "a2"}};
        for (auto& entry : boxes) {
            RecordingBox* pBox = RecordingBox::create(entry[1], &m_log);
            m_pSwitch->addWidgetBoxToMap(entry[0], pBox);
            // A box counts as in (state 1) once it is added, before any switch and without an
            // enter call.
            EXPECT_EQ(pBox->getSwitchState(), 1);
        }
    }

    cocos2d::testing::Harness m_harness;
    CCWidgetBoxSwitch* m_pSwitch = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(WidgetBoxSwitchTest, SwitchCallsOnlyBoxesWhoseStateChangesInGroupNameOrder)
{
    addGroups();
    EXPECT_TRUE(m_log.empty());

    // b1 is already in, so it gets no enter call; the others were in as well and get an exit.
    m_pSwitch->switchToWidgetByName("box_b");
    EXPECT_EQ(m_log, (std::vector<std::string>{"exit:a1", "exit:a2", "exit:c1"}));

    m_log.clear();
    m_pSwitch->switchToWidgetByName("box_b");
    EXPECT_TRUE(m_log.empty());

    // Enters and exits interleave by group name: a's enters come before b's exit.
    m_pSwitch->switchToWidgetByName("box_a");
    EXPECT_EQ(m_log, (std::vector<std::string>{"enter:a1", "enter:a2", "exit:b1"}));

    m_log.clear();
    // Group names are matched whole. "box" is a prefix of each group but the name of none, so the
    // boxes still in go out and nothing enters.
    m_pSwitch->switchToWidgetByName("box");
    EXPECT_EQ(m_log, (std::vector<std::string>{"exit:a1", "exit:a2"}));
}

TEST_F(WidgetBoxSwitchTest, HideAllThenSwitchEntersOnlyTheGroup)
{
    addGroups();
    // The exits come in group name order, although b1 was registered first.
    m_pSwitch->hideAllWidget();
    EXPECT_EQ(m_log, (std::vector<std::string>{"exit:a1", "exit:a2", "exit:b1", "exit:c1"}));
    m_log.clear();
    m_pSwitch->switchToWidgetByName("box_c");
    EXPECT_EQ(m_log, (std::vector<std::string>{"enter:c1"}));
}

TEST_F(WidgetBoxSwitchTest, BoxesOfALayoutShowOneGroupAndAnUnknownNameStops)
{
    CCWidgetLayer* pLayer = CCWidgetLayer::create("WidgetLayer/WidgetHost.ExportJson");
    Widget* pRoot = pLayer->getRootUIWidget();
    m_pSwitch->registerUIWidgetByName("box_buy", pRoot);
    // This form takes the root first and the name second, the reverse of registerUIWidgetByName.
    m_pSwitch->registerUIWidgetByRoot(pRoot, "box_sold");
    // Two registrations under one name form one group.
    m_pSwitch->registerUIWidgetByName("box_attr", pRoot);
    m_pSwitch->registerUIWidgetByName("box_attr", pRoot);
    // Four registrations but three groups, as the repeated name adds a second box instead of
    // replacing the first.
    ASSERT_EQ(m_pSwitch->getBoxes().size(), 4u);

    m_pSwitch->switchToWidgetByName("box_attr");
    EXPECT_FALSE(pLayer->getChildUIWidgetByName("box_buy")->isVisible());
    EXPECT_FALSE(pLayer->getChildUIWidgetByName("box_sold")->isVisible());
    EXPECT_TRUE(pLayer->getChildUIWidgetByName("box_attr")->isVisible());
    m_pSwitch->switchToWidgetByName("box_buy");
    EXPECT_TRUE(pLayer->getChildUIWidgetByName("box_buy")->isVisible());
    EXPECT_FALSE(pLayer->getChildUIWidgetByName("box_attr")->isVisible());
    // Entries 2 and 3 are the two box_attr registrations. Both must reach state 2, which is out,
    // though they share one widget.
    EXPECT_EQ(m_pSwitch->getBoxes()[2]->getSwitchState(), 2);
    EXPECT_EQ(m_pSwitch->getBoxes()[3]->getSwitchState(), 2);

    EXPECT_THROW(m_pSwitch->registerUIWidgetByName("box_none", pRoot), CCAssertionError);
}

}  // namespace
