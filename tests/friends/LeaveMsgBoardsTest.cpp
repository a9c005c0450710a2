// The leave-message boards on the shipped layouts against the scripted server: the list of the own
// board and of a viewed player's, and the writing board; and the profile panel that opens them.

#include "FriendWorld.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameModule/GameOtherPlayer/View/LeaveMsg/MsgListTipsBoard.h"
#include "GameModule/GameOtherPlayer/View/LeaveMsg/WriteMsgBoard.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "testing/TouchDriver.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UITextField.h"
#include "UIWidget.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::ScriptedMessage;

namespace {

// Milliseconds, like the send times it is added to.
const long long kHour = 60LL * 60 * 1000;
const long long kSent = 1700000000000LL;
const long long kBoardOwner = 20003;
// One character of three UTF-8 bytes, to tell counting characters from counting bytes.
const char* const kWide = "\xE4\xB8\xAD";

// A missing widget and one that is no Label both end in a null cast, so the comparison fails with
// a readable text instead of a crash.
std::string labelOf(UIBoard* pBoard, const char* pszName)
{
    Label* pLabel = dynamic_cast<Label*>(pBoard->getWidgetLayer()->getChildUIWidgetByName(pszName));
    return pLabel ? pLabel->getStringValue() : "<no label>";
}

// A node's own flag is not enough, since a hidden parent hides it as well; the walk therefore goes
// up to the root. A null node counts as not shown.
bool shownUp(CCNode* pNode)
{
    if (!pNode) return false;
    for (; pNode; pNode = pNode->getParent())
        if (!pNode->isVisible()) return false;
    return true;
}

class LeaveMsgBoardsTest : public FriendWorld
{
protected:
    // Runs before the FriendWorld destructor shuts the network down, so boards a failed test left
    // open close while the world still works. The frames let the closing finish before the fixture
    // drops its references.
    ~LeaveMsgBoardsTest() override
    {
        if (m_pList && testsupport::isBoardShown(m_pList)) m_pList->close();
        if (m_pWrite && testsupport::isBoardShown(m_pWrite)) m_pWrite->close();
        m_harness.step(20);
        CC_SAFE_RELEASE(m_pList);
        CC_SAFE_RELEASE(m_pWrite);
    }

    ViewOtherPlayerManager* viewer() { return Singleton<ViewOtherPlayerManager>::instance(); }
    // The own board as the server answers it.
    void ownMessages(const std::vector<ScriptedMessage>& messages)
    {
        answerNext(16, testsupport::leaveMessagesBody(messages));
        friends()->reqGetPlayerLeaveMsgsVo(0);
        ASSERT_TRUE(settle());
    }
    // The viewed player is set before the request, so the answer arrives while that player is the
    // one being viewed.
    void viewedMessages(const std::vector<ScriptedMessage>& messages)
    {
        viewer()->setPlayerIdViewing(kBoardOwner);
        answerNext(16, testsupport::leaveMessagesBody(messages));
        friends()->reqGetPlayerLeaveMsgsVo(kBoardOwner);
        ASSERT_TRUE(settle());
    }
    // The type is set before the board is pushed, so it opens on the right list. Each call
    // overwrites m_pList: a test that opens a second list must first close and release the earlier
    // one, or its reference is lost.
    void openList(int nType)
    {
        m_pList = MsgListTipsBoard::create();
        m_pList->retain();
        ASSERT_TRUE(m_pList->isComplete());
        m_pList->setDataSourceType(nType);
        m_pList->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
    }
    void openWriter()
    {
        m_pWrite = WriteMsgBoard::create();
        m_pWrite->retain();
        ASSERT_TRUE(m_pWrite->isComplete());
        m_pWrite->setPlayerId(kBoardOwner);
        m_pWrite->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        // Text sent through the IME dispatcher reaches the attached field, so type() works only
        // after this.
        m_pWrite->getTextField()->attachWithIME();
    }
    void type(const std::string& strText)
    {
        // The string goes in as one insertion, with its length in bytes, not characters.
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(strText.data(), static_cast<int>(strText.size()));
    }
    // cellAtIndex gives null for a row that has no cell at the moment, so rows scrolled out of
    // view are missing from the result; the rest keep their row order.
    std::vector<std::string> shownTexts()
    {
        std::vector<std::string> texts;
        CCTableViewEx* pTable = m_pList->getTable();
        for (unsigned int i = 0; i < m_pList->getDataSource().getMessages().size(); ++i)
            if (MsgItemCell* pCell = dynamic_cast<MsgItemCell*>(pTable->cellAtIndex(i)))
                texts.push_back(dynamic_cast<Label*>(pCell->widget("lb_msg_content"))->getStringValue());
        return texts;
    }

    MsgListTipsBoard* m_pList = nullptr;
    WriteMsgBoard* m_pWrite = nullptr;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(LeaveMsgBoardsTest, AnEmptyBoardSaysWhoseItIs)
{
    // No list is loaded from the server here, so both types open empty and differ only in the
    // text.
    const struct
    {
        int type;
        const char* text;
    } cases[] = {{kMsgListOwn, "Nobody has left you a message yet"}, {kMsgListViewed, "Nobody has left this player a message yet"}};
    for (const auto& c : cases) {
        openList(c.type);
        EXPECT_TRUE(shownUp(m_pList->getWidgetLayer()->getChildUIWidgetByName("box_msglist_empty")));
        EXPECT_FALSE(shownUp(m_pList->getWidgetLayer()->getChildUIWidgetByName("box_table_panel")));
        EXPECT_EQ(labelOf(m_pList, "lb_msglist_empty"), c.text);
        EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "0");
        m_pList->close();
        m_harness.step(20);
        CC_SAFE_RELEASE_NULL(m_pList);
    }
}

TEST_F(LeaveMsgBoardsTest, MessagesShowOldestFirstWithTheirMaskedWordsHidden)
{
    // The server's order is newest first and the board has to turn it round by send time. The five
    // letters of the masked word become five stars.
    ownMessages({{"Dorn", "third", kSent + 2 * kHour}, {"Cleo", "no cheat", kSent + kHour}, {"Brann", "first", kSent}});
    openList(kMsgListOwn);
    EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "3");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"first", "no *****", "third"}));
}

TEST_F(LeaveMsgBoardsTest, WritersNamesAndMessagesStayInTheirRows)
{
    std::vector<ScriptedMessage> messages;
    long long llSent = kSent;
    // The list opens on its last rows: the long names last.
    const std::vector<std::string>& names = testsupport::hostileTexts();
    // Walks the names backwards while the send times rise by one millisecond, so sorting by time
    // keeps the order of messages and row i belongs to messages[i].
    for (auto it = names.rbegin(); it != names.rend(); ++it) messages.push_back({*it, *it, llSent++});
    ownMessages(messages);
    openList(kMsgListOwn);
    CCTableViewEx* pTable = m_pList->getTable();
    for (unsigned int i = 0; i < messages.size(); ++i) {
        MsgItemCell* pCell = dynamic_cast<MsgItemCell*>(pTable->cellAtIndex(i));
        // Rows outside the visible part have no cell to check.
        if (!pCell) continue;
        const std::string& strHostile = messages[i].sender;
        EXPECT_EQ(testsupport::shownAsWritten(pCell->widget("lb_msg_name"), strHostile), "") << strHostile;
    }
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "leave-messages.png"))
        ADD_FAILURE() << strFault;
}

TEST_F(LeaveMsgBoardsTest, AThreeByteMaskedWordShowsThreeStars)
{
    // The masked word of the sample that is one three-byte character.
    ownMessages({{"Brann", "\xE9\xAA\x97", kSent}});
    openList(kMsgListOwn);
    // Stars are counted per byte, so a single character of three bytes gives three.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"***"}));
}

TEST_F(LeaveMsgBoardsTest, ANewOwnListRefreshesOnlyAnOwnBoard)
{
    viewedMessages({{"Cleo", "hello", kSent}});
    openList(kMsgListViewed);
    EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "1");
    // Ends the viewing before the own list arrives, while the viewed board stays open.
    viewer()->setPlayerIdViewing(0);
    ownMessages({{"Brann", "first", kSent}, {"Dorn", "second", kSent + kHour}});
    // The own list now holds two messages, but the open board shows the viewed player's single one
    // and must keep its count.
    EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "1") << "another player's board did not change";
    m_pList->close();
    m_harness.step(20);
    CC_SAFE_RELEASE_NULL(m_pList);

    openList(kMsgListOwn);
    EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "2");
    // Arrives while the own board is open: the count has to go from 2 to 3 without reopening.
    ownMessages({{"Brann", "first", kSent}, {"Dorn", "second", kSent + kHour}, {"Eira", "third", kSent + 2 * kHour}});
    EXPECT_EQ(labelOf(m_pList, "lb_msg_count"), "3");
}

TEST_F(LeaveMsgBoardsTest, ATouchOutsideTheListClosesItAndOneInsideDoesNot)
{
    openList(kMsgListOwn);
    const CCRect rect =
        testsupport::widgetWorldRect(m_pList->getWidgetLayer()->getChildUIWidgetByName("box_touch_check"));
    m_touches.tap(ccp(rect.getMidX(), rect.getMidY()));
    m_harness.step(2);
    EXPECT_TRUE(testsupport::isBoardShown(m_pList));
    // 20 units left of the checked box at the same height, so only the horizontal position makes
    // this touch an outside one.
    m_touches.tap(ccp(rect.getMinX() - 20, rect.getMidY()));
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(m_pList));
}

TEST_F(LeaveMsgBoardsTest, TheWriterKeepsThirtyCharactersAndCountsWideOnesAsOne)
{
    openWriter();
    // Ten characters are 30 bytes, yet the count has to be 10; the 20 letters that follow fill the
    // limit exactly, and the next one is refused.
    for (int i = 0; i < 10; ++i) type(kWide);
    EXPECT_EQ(m_pWrite->getCountLabel()->getStringValue(), std::string("10/30"));
    type("abcdefghijklmnopqrst");
    EXPECT_EQ(m_pWrite->getCountLabel()->getStringValue(), std::string("30/30"));
    type("u");
    EXPECT_EQ(m_pWrite->getCountLabel()->getStringValue(), std::string("30/30"));
    // The refused letter must not stay in the field either: what it shows and what would be sent
    // have to agree.
    EXPECT_EQ(std::string(m_pWrite->getTextField()->getStringValue()), m_pWrite->getContent());
    EXPECT_NE(m_pWrite->getPreview(), nullptr);
    // Thirty deletions empty ten wide characters and twenty letters, so each one removes a whole
    // character, not a byte. With no text left the preview is gone as well.
    for (int i = 0; i < 30; ++i) CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(m_pWrite->getCountLabel()->getStringValue(), std::string("0/30"));
    EXPECT_EQ(m_pWrite->getContent(), "");
    EXPECT_EQ(m_pWrite->getPreview(), nullptr);
}

TEST_F(LeaveMsgBoardsTest, ATextEndingInACutSequenceKeepsItsWholeCharacters)
{
    const struct
    {
        const char* typed;
        const char* count;
        const char* content;
    } cases[] = {
        {"ab\xC3", "2/30", "ab"},
        {"ab\xE4\xB8", "2/30", "ab"},
        {"ab\xF0\x9F\x98", "2/30", "ab"},
        {"a\xC3\xA9\xF0\x9F\x98\x80", "3/30", "a\xC3\xA9\xF0\x9F\x98\x80"},
    };
    openWriter();
    for (const auto& c : cases) {
        m_pWrite->getTextField()->setText(c.typed);
        // Called directly after setText, so the cut text gets to the handler as one insert event
        // without going through the IME.
        m_pWrite->textFieldContentChangeHandler(m_pWrite->getTextField(), cocos2d::ui::TEXTFIELD_EVENT_INSERT_TEXT);
        EXPECT_EQ(m_pWrite->getCountLabel()->getStringValue(), std::string(c.count)) << c.typed;
        EXPECT_EQ(m_pWrite->getContent(), c.content);
    }
}

TEST_F(LeaveMsgBoardsTest, ConfirmSendsTheAcceptedTextToTheViewedPlayerAndCloses)
{
    openWriter();
    type("hi");
    // Scripted before the press, because the button sends the request at once.
    answerNext(15, testsupport::Bytes{0});
    m_pWrite->onUIButton(dynamic_cast<Button*>(m_pWrite->getWidgetLayer()->getChildUIWidgetByName("btn_confirm")));
    ASSERT_TRUE(settle());
    // Player 20003, "hi".
    EXPECT_EQ(lastBody(15), "A3 9C 01 02 68 69");
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(m_pWrite));
}

TEST_F(LeaveMsgBoardsTest, TheOwnBoardOpensBeforeTheProfileWasLoaded)
{
    OtherPlayerPanel* pPanel = Singleton<OtherPlayerPanel>::instanceInit();
    // The panel has no list board yet, so opening the own messages has to create it.
    ASSERT_EQ(pPanel->getMsgListBoard(), nullptr);
    pPanel->OpenMyMsgListBoard();
    m_harness.step(20);
    ASSERT_NE(pPanel->getMsgListBoard(), nullptr);
    EXPECT_TRUE(testsupport::isBoardShown(pPanel->getMsgListBoard()));
    EXPECT_EQ(pPanel->getMsgListBoard()->getDataSource().getType(), kMsgListOwn);
    // Closed here because the fixture's destructor knows only m_pList and m_pWrite.
    pPanel->getMsgListBoard()->close();
    m_harness.step(20);
}

TEST_F(LeaveMsgBoardsTest, TheViewedPlayersMessagesOpenTheirListAndClosingEndsTheViewing)
{
    OtherPlayerPanel* pPanel = Singleton<OtherPlayerPanel>::instanceInit();
    viewer()->setPlayerIdViewing(kBoardOwner);
    pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    // The panel is already up when this answer arrives, and the test itself never opens the list:
    // the arriving messages have to do it.
    viewedMessages({{"Cleo", "hello", kSent}});
    m_harness.step(20);
    ASSERT_NE(pPanel->getMsgListBoard(), nullptr);
    EXPECT_TRUE(testsupport::isBoardShown(pPanel->getMsgListBoard()));
    EXPECT_EQ(pPanel->getMsgListBoard()->getDataSource().getType(), kMsgListViewed);
    pPanel->getMsgListBoard()->close();
    m_harness.step(20);
    // The list is closed first and then the profile; only after both is the viewed player expected
    // to be back at 0.
    pPanel->close();
    m_harness.step(20);
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 0);
}

}  // namespace
