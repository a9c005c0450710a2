// The friend picker over 64-bit player ids, and the cells that keep their layout registered with a
// shared touch box.

#include "CoreData/KeyValue.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameModule/GameMail/View/CCFriendTable.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

#include <vector>
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using testsupport::widgetNamed;

namespace {

// Ids past 32 bits; the second friend shares the player's low 32 bits.
const long long kOwnId = 0x100000005LL;
const long long kFriendA = 0x100000001LL;
// Cut to 32 bits this id would be 5, as would the player's own, and the table would drop a real
// friend.
const long long kFriendB = 0x200000005LL;
const long long kFriendC = 0x100000003LL;
const long long kFriendD = 0x100000004LL;
// Never added to the friend list, so the table cannot find data for it.
const long long kStranger = 0x100000009LL;

class SelectionRecorder : public IMyFriendTableEvent
{
public:
    // Keeps repeats, so a test can count how often the listener was told.
    void onSelectFriend(CCFriendTable* pTable, long long llPlayerId) override
    {
        m_pTable = pTable;
        m_ids.push_back(llPlayerId);
    }
    CCFriendTable* m_pTable = nullptr;
    std::vector<long long> m_ids;
};

class FriendTableTest : public ::testing::Test
{
protected:
    FriendTableTest() : m_world(m_harness)
    {
        // The player is put into the friend list below as well. The table must therefore leave
        // that id out by comparing it with the role's id; a failed lookup would not do it.
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1005", kOwnId)});
        int nLevel = 10;
        for (long long llId : {kFriendA, kFriendB, kFriendC, kFriendD, kOwnId}) addFriend(llId, nLevel++);
    }

    // Everything shown in a row follows from the level, which makes the expected texts easy to
    // work out: level 10 gives the name "friend10" and vip 10 % 10 = 0.
    static void addFriend(long long llId, int nLevel)
    {
        FriendElementVo* pFriend = FriendElementVo::create();
        pFriend->m_lPlayerId = llId;
        pFriend->m_nLevel = nLevel;
        pFriend->m_nVip = nLevel % 10;
        pFriend->m_nHeadIconId = 10001 + static_cast<int>(llId % 3);
        pFriend->m_strName = "friend" + std::to_string(nLevel);
        Singleton<FriendManager>::instance()->putFriendVo(FriendManager::kListFriends, pFriend);
    }

    CCFriendTable* makeTable(std::vector<long long> ids)
    {
        // Two rows in sight.
        CCFriendTable* pTable = CCFriendTable::create(ids, CCSize(324, 232));
        m_world.getScene()->addChild(pTable);
        return pTable;
    }

    // Gives null for a row scrolled out of sight, since the table view holds cells only for the
    // rows it shows. Check the result unless the row is known to be visible.
    static FriendNormalItem* rowOf(CCFriendTable* pTable, unsigned int nIndex)
    {
        return dynamic_cast<FriendNormalItem*>(pTable->getTableView()->cellAtIndex(nIndex));
    }
    // The ids of the lit rows in sight.
    static std::vector<long long> litIds(CCFriendTable* pTable)
    {
        std::vector<long long> ids;
        // Rows without a cell are skipped, so an empty result can also mean that the chosen friend
        // is out of sight.
        for (unsigned int i = 0; i < pTable->getFriendIds().size(); ++i) {
            FriendNormalItem* pRow = rowOf(pTable, i);
            if (pRow && pRow->isSelected()) ids.push_back(pRow->getFriendData()->m_lPlayerId);
        }
        return ids;
    }

    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(FriendTableTest, ListsFriendsButNeverThePlayerOrAStranger)
{
    CCFriendTable* pTable = makeTable({kFriendA, kOwnId, kFriendB, kStranger, kFriendC, kFriendD});
    // The own id and the stranger drop out, and the others keep the order in which they were
    // passed.
    EXPECT_EQ(pTable->getFriendIds(), (std::vector<long long>{kFriendA, kFriendB, kFriendC, kFriendD}));
    EXPECT_TRUE(m_harness.captureLog().contains("is not in the friend list"));
    EXPECT_EQ(pTable->getContentSize(), CCSize(324, 232));

    // Filled from the top: the first friend is the top row.
    FriendNormalItem* pTop = rowOf(pTable, 0);
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop->getFriendData()->m_lPlayerId, kFriendA);
    EXPECT_EQ(widgetNamed<cocos2d::ui::Label>(pTop, "lb_level_count")->getStringValue(), std::string("LV10"));
    EXPECT_EQ(pTop->getNameLabel()->getStringValue(), std::string("friend10"));
    EXPECT_EQ(widgetNamed<cocos2d::ui::LabelAtlas>(pTop, "lb_vip_count")->getStringValue(), std::string("0"));
    EXPECT_EQ(pTop->getContentLabel()->getStringValue(), std::string(""));
    ASSERT_NE(pTop->getHeadNode(), nullptr);
    EXPECT_FALSE(pTop->isSelected());
    // The shipped row layout has every widget the row looks up.
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    EXPECT_EQ(rowOf(pTable, 1)->getFriendData()->m_lPlayerId, kFriendB);
}

TEST_F(FriendTableTest, TouchLightsOneRowAndTellsTheListenersEveryTime)
{
    CCFriendTable* pTable = makeTable({kFriendA, kFriendB, kFriendC, kFriendD});
    SelectionRecorder recorder;
    // The recorder lives on the stack, so it has to be taken off the table again before the test
    // returns.
    pTable->m_friendTableEvent.addNotifyInterface(&recorder, false);
    CCTableView* pView = pTable->getTableView();

    pTable->tableCellTouched(pView, rowOf(pTable, 1));
    EXPECT_EQ(litIds(pTable), std::vector<long long>{kFriendB});
    EXPECT_EQ(pTable->getFriendIdSelect(), kFriendB);
    pTable->tableCellTouched(pView, rowOf(pTable, 0));
    pTable->tableCellTouched(pView, rowOf(pTable, 0));
    EXPECT_EQ(litIds(pTable), std::vector<long long>{kFriendA});
    // The second touch of row 0 is reported again and does not put the light out.
    EXPECT_EQ(recorder.m_ids, (std::vector<long long>{kFriendB, kFriendA, kFriendA}));
    EXPECT_EQ(recorder.m_pTable, pTable);
    // Only EXPECT checks stand above, so this line is reached even when one fails; a failed ASSERT
    // would return early and leave the recorder registered.
    pTable->m_friendTableEvent.removeNotifyInterface(&recorder);
}

TEST_F(FriendTableTest, AHeadPressAsksForThatFriendsInfo)
{
    testsupport::RecordingRequestSink sink;
    CCFriendTable* pTable = makeTable({kFriendA, kFriendB});
    FriendNormalItem* pRow = rowOf(pTable, 1);
    // The handler is called directly with the button, so the test needs no touch position.
    pRow->onUIButton(widgetNamed<cocos2d::ui::Button>(pRow, "btn_head_click"));
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    EXPECT_TRUE(pViewer->getIsReqOtherInfo());
    EXPECT_EQ(pViewer->getPlayerIdViewing(), kFriendB);
    EXPECT_FALSE(sink.requests().empty());
    // The row is not picked by its head.
    EXPECT_EQ(pTable->getFriendIdSelect(), 0);
}

TEST_F(FriendTableTest, HighlightFollowsTheIdThroughScrollingAndReloads)
{
    CCFriendTable* pTable = makeTable({kFriendA, kFriendB, kFriendC, kFriendD});
    CCTableView* pView = pTable->getTableView();
    pTable->tableCellTouched(pView, rowOf(pTable, 0));

    // Scrolled to the end, the first rows' cells serve the last rows, none of them lit.
    pView->setContentOffset(pView->maxContainerOffset());
    EXPECT_EQ(rowOf(pTable, 0), nullptr);
    ASSERT_NE(rowOf(pTable, 3), nullptr);
    EXPECT_TRUE(litIds(pTable).empty());
    pView->setContentOffset(pView->minContainerOffset());
    EXPECT_EQ(litIds(pTable), std::vector<long long>{kFriendA});

    // A friend's level changes; the rows redraw it and the choice stays lit.
    Singleton<FriendManager>::instance()->getFriendVoByTargetIdAndTab(kFriendA, FriendManager::kListFriends)->m_nLevel =
        42;
    pTable->updateFriendTableDetail();
    EXPECT_EQ(widgetNamed<cocos2d::ui::Label>(rowOf(pTable, 0), "lb_level_count")->getStringValue(),
              std::string("LV42"));
    EXPECT_EQ(litIds(pTable), std::vector<long long>{kFriendA});

    // A new list keeps the choice by id.
    std::vector<long long> reordered{kFriendD, kFriendA};
    // Friend A moves from index 0 to index 1. A highlight remembered by position would now light
    // friend D.
    pTable->setSourceFriendsList(reordered);
    EXPECT_EQ(litIds(pTable), std::vector<long long>{kFriendA});
    // Every cell handed out is listed once.
    EXPECT_LE(pTable->getCells()->count(), 4u);
}

// A cell of the test: its layout is the friend row's.
class RoutedCell : public TouchControlCell
{
public:
    // The cell is autoreleased, so a caller that needs it beyond the next pool drain must retain
    // it. The layout and the touch box are set before initCellContent because initContentChildren
    // uses both.
    static RoutedCell* create(TouchBox* pBox)
    {
        RoutedCell* pCell = new RoutedCell();
        pCell->init();
        pCell->autorelease();
        pCell->m_pWidgetLayer = TouchBoxWidgetLayer::create("Mail/CommonFriendItem.ExportJson");
        pCell->addChild(pCell->m_pWidgetLayer);
        pCell->setTouchBox(pBox);
        pCell->initCellContent();
        return pCell;
    }
    void initContentChildren() override { pBox()->addWidget(m_pWidgetLayer->getRootUIWidget()); }
    TouchBox* pBox() { return m_pTouchBox; }
};

class RoutedColumnCell : public TouchControlColumnCell
{
public:
    // Stops before initCellContent, unlike RoutedCell, so the test can look at the time between
    // creation and registration. It has no initContentChildren of its own; the base class does the
    // registering.
    static RoutedColumnCell* create(TouchBox* pBox)
    {
        RoutedColumnCell* pCell = new RoutedColumnCell();
        pCell->init();
        pCell->autorelease();
        pCell->m_pWidgetLayer = TouchBoxWidgetLayer::create("Mail/CommonFriendItem.ExportJson");
        pCell->addChild(pCell->m_pWidgetLayer);
        pCell->m_pTouchBox = pBox;
        return pCell;
    }
};

TEST_F(FriendTableTest, RoutedCellsRegisterTheirLayoutWithTheTouchBoxWhileTheyLive)
{
    TouchBox* pBox = TouchBox::create();
    pBox->setTouchRect(CCRectMake(0, 0, 960, 640));
    m_world.getScene()->addChild(pBox);
    CCTouch* pTouch = new CCTouch();
    // The head button of a row at the origin: (13..103, 13..103).
    const CCPoint view = CCDirector::sharedDirector()->convertToUI(CCPoint(58, 58));
    pTouch->setTouchInfo(0, view.x, view.y);
    // Asks the box directly whether a widget under the point takes the touch, which shows if the
    // layout is registered.
    const auto claimed = [&] { return pBox->ccTouchBegan(pTouch, nullptr); };
    // Clears references still waiting in the autorelease pool, so they cannot lower the count
    // between the measurements.
    m_harness.drainPool();
    const unsigned int nBoxCount = pBox->retainCount();

    RoutedCell* pCell = RoutedCell::create(pBox);
    // Brings the cell to two references, this one and the one owed to the pool. The release below
    // removes the first and the drain after it the second, and only then is the cell destroyed.
    pCell->retain();
    EXPECT_EQ(pBox->retainCount(), nBoxCount + 1);
    // The layout keeps its file's positions.
    EXPECT_EQ(pCell->getChildrenCount(), 1u);
    EXPECT_TRUE(claimed());
    pCell->release();
    m_harness.drainPool();
    EXPECT_FALSE(claimed());
    // The cell's one reference to the box is given back, so neither keeps the other alive.
    EXPECT_EQ(pBox->retainCount(), nBoxCount);

    RoutedColumnCell* pColumn = RoutedColumnCell::create(pBox);
    EXPECT_FALSE(claimed());
    // No pool drain happens after create, which is why the column cell is still alive here without
    // a retain.
    pColumn->initCellContent();
    EXPECT_TRUE(claimed());
    // Made with new and never autoreleased, so the test has to release it itself.
    pTouch->release();
}

}  // namespace
