// The chat window on the shipped layout against the scripted server: typing, channels, shown lines,
// the replay of the histories, the outside touch and the pickers.

#include "FriendWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/Base64.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameChat/ChatPayload.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "UIWidget.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolView.h"
#include "support/BoardLooks.h"
#include "support/ChatScript.h"
#include "support/RequestShapes.h"
#include "testing/TouchDriver.h"

// Drives the chat window by typed text, taps and server lines, and reads back its views, its input
// and the frames it sends. A line enters through the chat manager, which holds it in a cache until
// pushMsgCache() hands it to the panel; the panel draws it and tells its listeners, among them a
// recorder that notes the sender's name. Outgoing text goes the other way, from the editor through
// the send button to a frame whose payload is parsed again. The server's answers are scripted
// before the manager starts, and the recorder is attached before the panel opens, so that it also
// hears the replay of the histories.
USING_NS_CC;

namespace {

// Notes the sender's name of each line it is told about. A line whose first symbol is no message
// head is noted as "?", so it shows up in a comparison instead of being lost.
class RecordingChatData : public IUpdateChatData
{
public:
    void showChatInfoByEditor(CCSymbolEditor* pEditor) override
    {
        auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(pEditor->frontSymbol());
        shown.push_back(pHead ? pHead->getSenderName() : "?");
    }
    std::vector<std::string> shown;
};

// The writer goes in twice, once inside the content text and once in the sender fields. The two
// agree here; a test can change the fields afterwards to make them differ.
ChatProtocol::ChatInfo worldLine(const std::string& strWriter, long long llWriterId, const std::string& strText, int nType = 1)
{
    ChatProtocol::ChatInfo info;
    info.present = 1;
    info.chatType = nType;
    info.content = testsupport::chatLineText({llWriterId, strWriter, strText});
    info.senderId = llWriterId;
    info.senderName = strWriter;
    return info;
}

class ChatPanelTest : public FriendWorld
{
protected:
    ChatPanelTest()
    {
        testsupport::scriptChat(m_server, [](testsupport::ScriptedGameServer::Responder r) { return r; });
        chat()->startRun();
        // Made with new, so the fixture holds the first reference and releases it in the
        // destructor.
        m_pPanel = new ChatPanel();
        m_pPanel->initSingleton();
        m_pPanel->m_chatDataEvents.addNotifyInterface(&m_heard);
    }
    ~ChatPanelTest() override
    {
        if (testsupport::isBoardShown(m_pPanel)) m_pPanel->close();
        m_harness.step(10);
        // Closing may leave the panel loaded, so the unload that a scene change would bring is
        // called by hand.
        if (m_pPanel->isLoaded()) m_pPanel->onSceneUnload();
        // The recorder is a member and dies with the fixture, so the panel has to drop its pointer
        // first.
        m_pPanel->m_chatDataEvents.removeNotifyInterface(&m_heard);
        m_pPanel->release();
        chat()->stopRun();
    }
    ChatManager* chat() { return Singleton<ChatManager>::instance(); }
    void open()
    {
        m_pPanel->pushUIBoard(false, nullptr, true, true);
        m_harness.step(10);
        ASSERT_TRUE(settle());
        // The opening's lines, shown at once rather than at the next tick.
        chat()->pushMsgCache();
        // Forgets the names heard during the opening, so a test finds just the lines it shows
        // itself. A test about the opening must therefore not use this helper.
        m_heard.shown.clear();
    }
    // Takes the same way as a line from the server, but empties the cache at once, so the caller
    // need not step to the next tick.
    void show(const ChatProtocol::ChatInfo& info)
    {
        chat()->takeLine(info);
        chat()->pushMsgCache();
    }
    // One call is one insertion, as the text field would report it. That matters where the panel
    // accepts or refuses an insertion as a whole.
    void type(const std::string& strText)
    {
        m_pPanel->onTextFieldInsertText(nullptr, strText.c_str(), static_cast<int>(strText.size()));
    }
    std::string inputText() { return m_pPanel->getInputBox()->getString(); }
    // A finger on the middle of a node's content.
    void tapNode(CCNode* pNode)
    {
        const CCSize size = pNode->getContentSize();
        m_touches.tap(pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2)));
        m_harness.step(10);
    }

    ChatPanel* m_pPanel = nullptr;
    RecordingChatData m_heard;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(ChatPanelTest, TypedTextIsCutAtSixtyCharactersAndASurrogateHalfIsIgnored)
{
    open();
    // The limit decides whether an insertion is taken and does not trim it: at 59 characters all
    // ten digits still go in and make 69, and at 69 the next insertion is dropped.
    type(std::string(59, 'a'));
    type("0123456789");
    EXPECT_EQ(m_pPanel->getEditor()->getSymbolCharNum(), 69);
    type("more");
    EXPECT_EQ(m_pPanel->getEditor()->getSymbolCharNum(), 69);
    m_pPanel->getEditor()->clear();
    // ED A0 80 is the three-byte form of U+D800, half of a surrogate pair. The x and the y around
    // it are dropped too. The y also ends the escape, not being a hex digit.
    type("x\xED\xA0\x80y");
    EXPECT_TRUE(m_pPanel->getEditor()->empty());
    cocos2d::ui::Widget* pBar = m_pPanel->getInputBar()->getChildUIWidgetByName("frame");
    m_pPanel->getInputBox()->attachWithIME();
    EXPECT_TRUE(pBar->isVisible());
    // A newline ends the input: it hides the bar that attaching the IME had shown and adds no
    // character.
    type("\n");
    EXPECT_TRUE(m_pPanel->getEditor()->empty());
    EXPECT_FALSE(pBar->isVisible());
}

TEST_F(ChatPanelTest, ThePrivateOptionAddressesTheNameAndTheTargetStaysInLaterWorldLines)
{
    open();
    // A line of Brann's: its name is a link that opens the options.
    show(worldLine("Brann", 20001, "hi"));
    CCLinkNodePlayerName* pName = nullptr;
    CCArray* pLinks = m_pPanel->getWorldView()->getLinker()->getLinkNodes();
    // Keeps the last name link found, and the assertion below stops the test before a null node
    // could be tapped.
    for (unsigned int i = 0; i < pLinks->count(); ++i)
        if (auto* pLink = dynamic_cast<CCLinkNodePlayerName*>(pLinks->objectAtIndex(i))) pName = pLink;
    ASSERT_NE(pName, nullptr);
    ASSERT_FALSE(m_pPanel->getPlayerOptBox()->isVisible());
    tapNode(pName);
    ASSERT_TRUE(m_pPanel->getPlayerOptBox()->isVisible()) << "the name's options open";

    // The options list private chat first. The newest line stands at the bottom of the message area, and
    // its name's options still lie inside it, where touches reach them.
    tapNode(static_cast<CCNode*>(m_pPanel->getPlayerOptBox()->getItems()->objectAtIndex(0)));
    type("psst");
    // The address in front of the typed text was put there by the option; the tap also switched
    // mode, target and tab together.
    EXPECT_EQ(inputText(), "/Brann psst");
    EXPECT_EQ(m_pPanel->getInputMode(), kChatPrivate);
    EXPECT_EQ(m_pPanel->getTargetId(), 20001);
    EXPECT_EQ(m_pPanel->getTabBar()->getCurrentSelectedIndex(), 2);
    EXPECT_TRUE(m_pPanel->getPrivateView()->isVisible());

    // Goes back to the world channel without clearing the target. The frame then carries channel
    // 1, while its head still names Brann and his id as the receiver.
    m_pPanel->onSelectItem(nullptr, 1);
    m_pPanel->onSendButton(nullptr);
    ASSERT_TRUE(settle());
    const std::vector<testsupport::ClientFrame> sent = m_server.framesOf(7, 1);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> fields;
    ASSERT_EQ(testsupport::readBodyFields("s i s", sent[0].body, fields), "");
    EXPECT_EQ(fields[1], "1");
    CCSymbolEditor editor;
    // Parsing the sent text with the payload reader checks what a receiving client would make of
    // it.
    ASSERT_TRUE(ChatPayload::read(fields[0], &editor));
    auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(editor.frontSymbol());
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getChatType(), CCSymbolMsgHeadLink::MSG_HEAD_WORLD);
    EXPECT_EQ(pHead->getReceiverName(), "Brann");
    EXPECT_EQ(pHead->getReceiverId(), 20001);
    // Comes last because pHead points to a symbol held by this editor.
    editor.clear();
}

TEST_F(ChatPanelTest, AGmLineShowsInTheWorldViewWithoutReachingTheListeners)
{
    open();
    // Counted after the opening, since its lines already stand in the view.
    const unsigned int nBefore = m_pPanel->getWorldView()->getRecordNode()->getChildrenCount();
    show(worldLine("Brann", 20001, "gm", 2));
    EXPECT_EQ(m_pPanel->getWorldView()->getRecordNode()->getChildrenCount(), nBefore + 1);
    EXPECT_TRUE(m_heard.shown.empty());
}

TEST_F(ChatPanelTest, LoadingReplaysBothHistoriesAndTheServerNamesTheWriter)
{
    // Both histories are filled before the panel first loads, so the lines can reach the recorder
    // by the replay alone.
    chat()->addChatInfoType(worldLine("Brann", 20001, "old"), kChatWorld);
    ChatProtocol::ChatInfo forged = worldLine("Mallory", 666, "I am Cleo");
    // The head names another writer than the server's record.
    forged.senderId = 20002;
    forged.senderName = "Cleo";
    forged.chatType = 3;
    chat()->addChatInfoType(forged, kChatPrivate);
    // Pushed directly, because open() would clear the names this test is about.
    m_pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(10);
    // A lower bound, as the opening may add lines after the two; it also protects the indexing
    // below. The world history comes first, then the private one.
    ASSERT_GE(m_heard.shown.size(), 2u);
    EXPECT_EQ(m_heard.shown[0], "Brann");
    EXPECT_EQ(m_heard.shown[1], "Cleo");
}

TEST_F(ChatPanelTest, ATouchEndingOutsideTheChatBoxClosesTheBoard)
{
    open();
    ASSERT_TRUE(testsupport::isBoardShown(m_pPanel));
    m_touches.tap(ccp(40, 40));
    m_harness.step(10);
    EXPECT_FALSE(testsupport::isBoardShown(m_pPanel));
}

TEST_F(ChatPanelTest, ThePickersHoldWhatTheyOffer)
{
    ChatPhizBox* pPhiz = ChatPhizBox::create(CCSize(720, 410));
    CellViewDataSource* pPhizSource = pPhiz->getCellView()->getCellViewDataSource();
    EXPECT_EQ(pPhizSource->getCellNumOfLine(), 9);
    EXPECT_EQ(pPhizSource->numberOfCellsInTableView(pPhiz->getCellView()), 5u);
    // Five lines of nine make 45 places for 44 entries: index 43 is the last real one, and place
    // 44 still gets a cell, marked with -1.
    EXPECT_EQ(pPhizSource->cellForIndex(pPhiz->getCellView(), 43)->getCellIndex(), 43);
    EXPECT_EQ(pPhizSource->cellForIndex(pPhiz->getCellView(), 44)->getCellIndex(), -1);

    ChatGoodsBox* pGoods = ChatGoodsBox::create(CCSize(720, 410));
    pGoods->setGoodsType(1);
    pGoods->reloadData();
    // The player owns no equipment here, so the box shows its text in place of cells.
    EXPECT_TRUE(pGoods->getEmptyLabel()->isVisible());
    EXPECT_STREQ(pGoods->getEmptyLabel()->getString(), "No equipment to show.");
    EXPECT_FLOAT_EQ(pGoods->getCellView()->getParent()->getContentSize().height, pGoods->getBoxSize().height * 0.5f);

    ChatChannelBox* pChannels = ChatChannelBox::create();
    ASSERT_EQ(pChannels->getItems()->count(), 2u);
    EXPECT_STREQ(ChatChannelBox::channelName(1), "私聊");

    ChatPlayerOptBox* pOptions = ChatPlayerOptBox::create();
    ASSERT_EQ(pOptions->getItems()->count(), 3u);
    // The tags run against the row order: the first item has tag 2 and the last has tag 0.
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<CCNode*>(pOptions->getItems()->objectAtIndex(i))->getTag(), 2 - static_cast<int>(i));
}

// "Equipment" is wider than its icon: the captions stand apart from each other and within the box's width.
TEST_F(ChatPanelTest, TheCategoryCaptionsStandApartInsideTheirBox)
{
    ChatAddCategoryBox* pCategory = ChatAddCategoryBox::create();
    // World rectangles are compared because each caption hangs under its own item, and positions
    // under different parents cannot be set against each other.
    const CCRect box = testsupport::nodeWorldRect(pCategory);
    std::vector<CCRect> captions;
    for (unsigned int i = 0; i < pCategory->getItems()->count(); ++i) {
        CCNode* pItem = static_cast<CCNode*>(pCategory->getItems()->objectAtIndex(i));
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pItem->getChildren(), pObject)
        {
            if (CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pObject)) captions.push_back(testsupport::nodeWorldRect(pLabel));
        }
    }
    // With no caption found, the loop below would pass without checking anything.
    ASSERT_EQ(captions.size(), 3u);
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_TRUE(captions[i].getMinX() >= box.getMinX() && captions[i].getMaxX() <= box.getMaxX())
            << "caption " << i << " from " << captions[i].getMinX() << " to " << captions[i].getMaxX();
        // The first caption has no left neighbour; from the second on, the right edge before must
        // lie strictly left of this one's left edge.
        if (i > 0) {
            EXPECT_LT(captions[i - 1].getMaxX(), captions[i].getMinX()) << "captions " << i - 1 << " and " << i;
        }
    }
}

}  // namespace
