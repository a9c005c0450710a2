// A board's binding table: each row fills its member from the layout, and a damaged layout leaves null
// members and a log line naming the widget, never a crash.

#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// A board as the features write one: each widget once in its table.
class TableBoard
{
public:
    // Names with no shared number go in an array, and the table row below takes them in this
    // order: tab 0 is the gold one.
    static constexpr const char* kTabNames[2] = {"tab_gold", "tab_crystal"};
    // The accessors name members that the table further down declares; this works because member
    // function bodies are compiled once the class is complete.
    Label* name() const { return m_pLabelName; }
    Widget* reward(int i) const { return m_pRewards[i]; }
    Button* tab(int i) const { return m_pTabs[i]; }

    // The macro declares the members and supplies bindWidgetTable and boundWidget. The three rows
    // show its shapes: one widget, a numbered run that starts at 1 (reward1 and reward2 for
    // indexes 0 and 1), and a run with listed names.
    WIDGET_TABLE((Label, m_pLabelName, "lb_name"),
                 (Widget, m_pRewards, 2, "reward", 1),
                 (Button, m_pTabs, 2, kTabNames))
};

class WidgetBindingTest : public ::testing::Test
{
protected:
    WidgetBindingTest()
    {
        m_pRoot = Widget::create();
        m_pRoot->setName("root");
        // create returns an autoreleased widget, so the fixture takes its own reference to keep
        // the tree through the test; the destructor gives it back.
        m_pRoot->retain();
    }
    ~WidgetBindingTest() override { m_pRoot->release(); }

    // Returns the new widget so that a test can compare it by pointer with what was bound. The
    // parent holds the reference, so the pointer is good for as long as the tree is.
    template <class T>
    T* add(Widget* pParent, const char* pszName)
    {
        T* pWidget = T::create();
        pWidget->setName(pszName);
        pParent->addChild(pWidget);
        return pWidget;
    }

    cocos2d::testing::Harness m_harness;
    Widget* m_pRoot = nullptr;
};

TEST_F(WidgetBindingTest, EveryRowFillsItsMember)
{
    Widget* pBox = add<Widget>(m_pRoot, "box");
    Label* pName = add<Label>(pBox, "lb_name");
    Button* pOk = add<Button>(m_pRoot, "btn_ok");
    // The slots are split between the box and the root, so a numbered row cannot be filled from
    // the children of a single parent.
    Widget* pSlots[3] = {add<Widget>(pBox, "slot0"), add<Widget>(pBox, "slot1"),
                         add<Widget>(m_pRoot, "slot2")};
    Widget* pRewards[2] = {add<Widget>(pBox, "reward1"), add<Widget>(pBox, "reward2")};
    const char* const tabNames[2] = {"tab_gold", "tab_crystal"};
    Button* pTabs[2] = {add<Button>(pBox, "tab_gold"), add<Button>(m_pRoot, "tab_crystal")};

    Widget* pBoxMember = nullptr;
    Label* pNameMember = nullptr;
    Button* pOkMember = nullptr;
    // The array's length sets how many names a row looks up: three members and the prefix "slot"
    // give slot0, slot1 and slot2.
    Widget* pSlotMembers[3] = {};
    Widget* pRewardMembers[2] = {};
    Button* pTabMembers[2] = {};
    // A numbered row counts from 0 unless it gives a start. The reward row starts at 1, so member
    // 0 receives reward1.
    EXPECT_TRUE(bindWidgets(m_pRoot, {{"box", pBoxMember},
                                      {"lb_name", pNameMember},
                                      {"btn_ok", pOkMember},
                                      {"slot", pSlotMembers},
                                      {"reward", pRewardMembers, 1},
                                      {tabNames, pTabMembers}}));
    EXPECT_EQ(pBoxMember, pBox);
    EXPECT_EQ(pNameMember, pName);
    EXPECT_EQ(pOkMember, pOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pSlotMembers[i], pSlots[i]) << i;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pRewardMembers[i], pRewards[i]) << i;
        EXPECT_EQ(pTabMembers[i], pTabs[i]) << i;
    }
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
}

TEST_F(WidgetBindingTest, AMissingOrMistypedWidgetLeavesItsMemberNullAndIsLogged)
{
    // Right name, wrong kind: the row wants a Label, and this is a plain Widget.
    add<Widget>(m_pRoot, "lb_name");
    Label* pTitle = add<Label>(m_pRoot, "lb_title");
    // slot1 is left out, so the slot row can be filled in part.
    add<Widget>(m_pRoot, "slot0");

    // Members that held something before are cleared, so a board never keeps a widget of an old tree.
    Label* pNameMember = pTitle;
    Label* pTitleMember = nullptr;
    // The old value is a real button that is not in the tree, so the null expected later can come
    // from the binding alone.
    Button* pOkMember = Button::create();
    Widget* pSlotMembers[2] = {pTitle, pTitle};
    // One failed row makes the result false, yet the rows after it are still worked through.
    EXPECT_FALSE(bindWidgets(m_pRoot, {{"lb_name", pNameMember},
                                       {"lb_title", pTitleMember},
                                       {"btn_ok", pOkMember},
                                       {"slot", pSlotMembers}}));
    EXPECT_EQ(pNameMember, nullptr);
    EXPECT_EQ(pTitleMember, pTitle) << "a row after a failed one is still bound";
    EXPECT_EQ(pOkMember, nullptr);
    EXPECT_NE(pSlotMembers[0], nullptr);
    // Elements of an array row succeed or fail one by one: slot0 is bound while slot1 is cleared.
    EXPECT_EQ(pSlotMembers[1], nullptr);
    const auto& log = m_harness.captureLog();
    // A widget of the wrong kind and a missing one get different messages, which tells a layout
    // maker whether to change the type or add the widget.
    EXPECT_TRUE(
        log.contains("pUIWidget 'lb_name' of layout rooted at 'root' is not of the kind the board needs"))
        << log.joined();
    EXPECT_TRUE(log.contains("pUIWidget 'btn_ok' is not exist! (layout rooted at 'root')")) << log.joined();
    EXPECT_TRUE(log.contains("pUIWidget 'slot1' is not exist!")) << log.joined();

    // Without a tree every member is null.
    EXPECT_FALSE(bindWidgets(nullptr, {{"lb_title", pTitleMember}}));
    EXPECT_EQ(pTitleMember, nullptr);
}

TEST_F(WidgetBindingTest, ATableBindsEachRowAndAnswersItsWidgetsByName)
{
    Label* pName = add<Label>(m_pRoot, "lb_name");
    Widget* pBox = add<Widget>(m_pRoot, "box");
    Widget* pRewards[2] = {add<Widget>(pBox, "reward1"), add<Widget>(pBox, "reward2")};
    Button* pTabs[2] = {add<Button>(pBox, "tab_gold"), add<Button>(m_pRoot, "tab_crystal")};

    TableBoard board;
    // The lookup answers from the bound members and not from the tree, which already contains the
    // label.
    EXPECT_EQ(board.boundWidget("lb_name"), nullptr) << "nothing is bound before the table is read";
    EXPECT_TRUE(board.bindWidgetTable(m_pRoot));
    EXPECT_EQ(board.name(), pName);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(board.reward(i), pRewards[i]) << i;
        EXPECT_EQ(board.tab(i), pTabs[i]) << i;
    }
    EXPECT_EQ(board.boundWidget<Label>("lb_name"), pName);
    // The name is turned back into an index from the row's start of 1, so reward2 is element 1.
    EXPECT_EQ(board.boundWidget("reward2"), pRewards[1]);
    EXPECT_EQ(board.boundWidget<Button>("tab_crystal"), pTabs[1]);
    EXPECT_EQ(board.boundWidget<Button>("lb_name"), nullptr) << "a widget of another kind";
    EXPECT_EQ(board.boundWidget("box"), nullptr) << "a widget the table does not name";
    EXPECT_EQ(board.boundWidget("reward3"), nullptr) << "past the numbered rows";
}

TEST_F(WidgetBindingTest, ATableMissingAWidgetLogsItAndBindsTheRest)
{
    Label* pName = add<Label>(m_pRoot, "lb_name");
    // reward2 is not added, so the middle row of the table fails at its second element while the
    // tab row after it must still be bound.
    add<Widget>(m_pRoot, "reward1");
    add<Button>(m_pRoot, "tab_gold");
    add<Button>(m_pRoot, "tab_crystal");

    TableBoard board;
    EXPECT_FALSE(board.bindWidgetTable(m_pRoot));
    EXPECT_EQ(board.name(), pName);
    EXPECT_NE(board.reward(0), nullptr);
    EXPECT_EQ(board.reward(1), nullptr);
    EXPECT_NE(board.tab(1), nullptr);
    const auto& log = m_harness.captureLog();
    EXPECT_TRUE(log.contains("pUIWidget 'reward2' is not exist! (layout rooted at 'root')")) << log.joined();
}

// A widget only some layouts have is looked up without a log: the view goes on without it.
TEST_F(WidgetBindingTest, AnOptionalWidgetIsFoundByKindAndItsAbsenceIsNotLogged)
{
    // The label sits one level down, so finding it takes a search through the tree and not just
    // the root's own children.
    Widget* pBox = add<Widget>(m_pRoot, "box");
    Label* pName = add<Label>(pBox, "lb_name");

    EXPECT_EQ(findWidget<Label>(m_pRoot, "lb_name"), pName);
    EXPECT_EQ(findWidget<Widget>(m_pRoot, "root"), m_pRoot) << "the root answers to its own name";
    EXPECT_EQ(findWidget<Button>(m_pRoot, "lb_name"), nullptr) << "a widget of another kind";
    EXPECT_EQ(findWidget<Widget>(m_pRoot, "btn_ok"), nullptr);
    // A null tree is accepted and gives null, so a caller need not test the root first.
    EXPECT_EQ(findWidget<Widget>(nullptr, "lb_name"), nullptr);
    EXPECT_EQ(m_harness.captureLog().joined(), "");
}

}  // namespace
