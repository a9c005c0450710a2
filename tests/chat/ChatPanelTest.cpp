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
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "UIWidget.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolGoodsLink.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "GameUI/RichText/CCSymbolView.h"
#include "support/BoardLooks.h"
#include "support/ChatScript.h"
#include "support/GameWorld.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

// Drives the chat window against a scripted server and checks both directions of a line. Outgoing
// text goes through type and onSendButton and is read back from the server's frames by sentLine.
// Incoming lines go through show, which hands them to the manager and drains its cache, after
// which the panel lays them out and tells m_heard what it showed. Tests then compare m_heard, the
// records in the world and private views, and the captured log. Many cases make the payload inside
// a line disagree with the server's own record of it, and expect the record to win.
USING_NS_CC;

namespace {

// Flattens each shown line into four vectors that grow together, so one index describes one line.
// That holds only until a test clears some of them and not the others; a test that compares by
// index clears the ones it reads first.
class RecordingChatData : public IUpdateChatData
{
public:
    void showChatInfoByEditor(CCSymbolEditor* pEditor) override
    {
        // The head is expected as the front symbol. A line without one is recorded as "?" rather
        // than skipped, so it fails a comparison instead of going unnoticed.
        auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(pEditor->frontSymbol());
        shown.push_back(pHead ? pHead->getShownSenderName() : "?");
        heads.push_back(pHead ? Head{pHead->getChatType(), pHead->getSenderId(), pHead->getSenderName()} : Head());
        std::string strText;
        int nHeads = 0;
        for (CCSymbol* pSymbol : pEditor->getSymbolContainer()) {
            nHeads += dynamic_cast<CCSymbolMsgHeadLink*>(pSymbol) != nullptr;
            // Only the front head is left out of the text. A second head would add its own edit
            // text here as well as raising the count.
            if (pSymbol != pHead) strText += pSymbol->getEditUTF8String();
        }
        headCounts.push_back(nHeads);
        texts.push_back(strText);
    }
    std::vector<std::string> shown;
    // The front head of each line heard, and how many heads the line held.
    struct Head
    {
        CCSymbolMsgHeadLink::MsgHeadChatType type = CCSymbolMsgHeadLink::MSG_HEAD_WORLD;
        long long senderId = 0;
        std::string senderName = "?";
    };
    std::vector<Head> heads;
    std::vector<int> headCounts;
    // The text after the head of each line heard.
    std::vector<std::string> texts;
};

// The writer goes into both the encoded payload and the server's fields, so the two agree by
// default. Tests that need them to disagree overwrite content or the sender fields afterwards.
// nType sets the server's kind alone: 1 world, 2 GM, 3 private.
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
        // The function given here returns the responder it gets, so the scripted replies stay as
        // they are.
        testsupport::scriptChat(m_server, [](testsupport::ScriptedGameServer::Responder r) { return r; });
        chat()->startRun();
        // A goods link's goods are asked of the backpack module, which runs whenever chat does.
        Singleton<BackpackManager>::instance()->startRun();
        m_pPanel = new ChatPanel();
        m_pPanel->initSingleton();
        // The manager is handed a plain pointer to a fixture member, which is why the destructor
        // takes it off the list before m_heard goes away.
        chat()->m_shownLineEvents.addNotifyInterface(&m_heard);
    }
    ~ChatPanelTest() override
    {
        // Both guards are needed because a test may have closed the board already, or never got it
        // loaded. The ten frames let the close finish before the panel is asked whether it is
        // still loaded, and the modules stop last, after the panel's reference is released.
        if (testsupport::isBoardShown(m_pPanel)) m_pPanel->close();
        m_harness.step(10);
        if (m_pPanel->isLoaded()) m_pPanel->onSceneUnload();
        chat()->m_shownLineEvents.removeNotifyInterface(&m_heard);
        m_pPanel->release();
        if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance()) pBackpack->stopRun();
        chat()->stopRun();
    }
    ChatManager* chat() { return Singleton<ChatManager>::instance(); }
    // A fatal assertion in a helper leaves just the helper, so a test goes on after a failed open
    // and fails again at its own checks.
    void open()
    {
        m_pPanel->pushUIBoard(false, nullptr, true, true);
        m_harness.step(10);
        ASSERT_TRUE(settle());
        // The opening's lines, shown at once rather than at the next tick.
        chat()->pushMsgCache();
        // Clears the names alone. The texts and heads of the opening's lines are still there, so
        // tests that read those clear them themselves.
        m_heard.shown.clear();
    }
    // takeLine may leave the line in the cache until the next tick; the push right after makes it
    // reach the panel without stepping the clock.
    void show(const ChatProtocol::ChatInfo& info)
    {
        chat()->takeLine(info);
        chat()->pushMsgCache();
    }
    // Calls the text field callback directly, as the input box would, with the length in bytes and
    // not in characters.
    void type(const std::string& strText)
    {
        m_pPanel->onTextFieldInsertText(nullptr, strText.c_str(), static_cast<int>(strText.size()));
    }
    std::string inputText() { return m_pPanel->getInputBox()->getString(); }
    // A finger on the middle of a node's content.
    void tapNode(CCNode* pNode)
    {
        // The middle is given in the node's own space, whose origin is its lower left corner
        // whatever the anchor point, and turned into a world point for the touch.
        const CCSize size = pNode->getContentSize();
        m_touches.tap(pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2)));
        m_harness.step(10);
    }
    // The fields of the one line the server read (text, type, target), its text read into the editor.
    std::vector<std::string> sentLine(CCSymbolEditor& editor)
    {
        // Expects exactly one chat frame since the test began, so it has to be called before a
        // second line is sent. On a mismatch it returns an empty vector, and callers assert three
        // fields before they index it.
        const std::vector<testsupport::ClientFrame> sent = m_server.framesOf(7, 1);
        EXPECT_EQ(sent.size(), 1u);
        std::vector<std::string> fields;
        if (sent.size() != 1 || testsupport::readBodyFields("s i s", sent[0].body, fields) != "") return {};
        EXPECT_TRUE(ChatPayload::read(fields[0], &editor));
        return fields;
    }

    ChatPanel* m_pPanel = nullptr;
    RecordingChatData m_heard;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(ChatPanelTest, TypedTextIsCutAtSixtyCharactersAndASurrogateHalfIsIgnored)
{
    open();
    // The limit counts what an insertion adds: a paste could otherwise send a line of any length.
    const struct
    {
        std::string before;
        std::string inserted;
        std::string after;
    } cases[] = {
        {std::string(59, 'a'), "0123456789", std::string(59, 'a') + "0"},
        {std::string(60, 'a'), "more", std::string(60, 'a')},
        {"", std::string(3000, 'b'), std::string(60, 'b')},
        // Whole characters only: two of the three two-byte letters fit.
        {std::string(58, 'a'), "\xC3\xBC\xC3\xA9\xC3\xB1", std::string(58, 'a') + "\xC3\xBC\xC3\xA9"},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty editor, then types the earlier text as an insertion of its
        // own, so the limit is checked against what is already there.
        m_pPanel->getEditor()->clear();
        if (!c.before.empty()) type(c.before);
        type(c.inserted);
        EXPECT_EQ(m_pPanel->getEditor()->getEditUTF8String(), c.after) << c.before.size() << " + " << c.inserted.size();
    }
    // The editor still holds the last row's text, which is why the line sent here must end in the
    // two accented letters.
    m_pPanel->onSendButton(nullptr);
    ASSERT_TRUE(settle());
    CCSymbolEditor editor;
    ASSERT_EQ(sentLine(editor).size(), 3u);
    // Symbol 0 is the head that sending put in front; symbol 1 is the typed text.
    ASSERT_EQ(editor.getSymbolContainer().size(), 2u);
    EXPECT_EQ(editor.getSymbolContainer()[1]->getEditUTF8String(), std::string(58, 'a') + "\xC3\xBC\xC3\xA9");
    editor.clear();
    m_pPanel->getEditor()->clear();
    // The bytes ED A0 80 encode U+D800, half of a surrogate pair, which is not valid UTF-8. The
    // whole insertion is refused, the x and y around it included.
    type("x\xED\xA0\x80y");
    EXPECT_TRUE(m_pPanel->getEditor()->empty());
    cocos2d::ui::Widget* pBar = m_pPanel->getInputBar()->getChildUIWidgetByName("frame");
    m_pPanel->getInputBox()->attachWithIME();
    EXPECT_TRUE(pBar->isVisible());
    // A line feed ends the typing instead of becoming text: the editor stays empty and the bar is
    // hidden.
    type("\n");
    EXPECT_TRUE(m_pPanel->getEditor()->empty());
    EXPECT_FALSE(pBar->isVisible());
    // A line sent from the typing bar ends the typing: the bar goes with the keyboard, the box is empty.
    m_pPanel->getInputBox()->attachWithIME();
    type("bye");
    ASSERT_TRUE(pBar->isVisible());
    m_pPanel->onSendButton(nullptr);
    // Checked without stepping a frame, so the send itself has to hide the bar and empty the box.
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_TRUE(m_pPanel->getEditor()->empty());
    EXPECT_STREQ(m_pPanel->getInputBox()->getString(), "");
}

TEST_F(ChatPanelTest, ThePrivateOptionAddressesTheNameAndTheTargetStaysInLaterWorldLines)
{
    open();
    // A line of Brann's: its name is a link that opens the options.
    show(worldLine("Brann", 20001, "hi"));
    CCLinkNodePlayerName* pName = nullptr;
    CCArray* pLinks = m_pPanel->getWorldView()->getLinker()->getLinkNodes();
    // The loop does not stop at the first match: it keeps the last one, which belongs to the line
    // shown just now and not to one of the opening.
    for (unsigned int i = 0; i < pLinks->count(); ++i)
        if (auto* pLink = dynamic_cast<CCLinkNodePlayerName*>(pLinks->objectAtIndex(i))) pName = pLink;
    ASSERT_NE(pName, nullptr);
    // Checked before the tap, so that the visible box afterwards can be put down to the tap.
    ASSERT_FALSE(m_pPanel->getPlayerOptBox()->isVisible());
    tapNode(pName);
    ASSERT_TRUE(m_pPanel->getPlayerOptBox()->isVisible()) << "the name's options open";

    // The options list private chat first. The newest line stands at the bottom of the message area, and
    // its name's options still lie inside it, where touches reach them.
    tapNode(static_cast<CCNode*>(m_pPanel->getPlayerOptBox()->getItems()->objectAtIndex(0)));
    type("psst");
    // Only "psst" was typed; the slash, the name and the space come from the option that was
    // tapped.
    EXPECT_EQ(inputText(), "/Brann psst");
    EXPECT_EQ(m_pPanel->getInputMode(), kChatPrivate);
    EXPECT_EQ(m_pPanel->getTargetId(), 20001);
    EXPECT_EQ(m_pPanel->getTabBar()->getCurrentSelectedIndex(), 2);
    EXPECT_TRUE(m_pPanel->getPrivateView()->isVisible());

    // Choosing channel 1 turns the mode back to world but leaves the target alone. The line
    // therefore goes out with type 1 and a world head, while its receiver is still Brann with id
    // 20001.
    m_pPanel->onSelectItem(nullptr, 1);
    m_pPanel->onSendButton(nullptr);
    ASSERT_TRUE(settle());
    CCSymbolEditor editor;
    const std::vector<std::string> fields = sentLine(editor);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], "1");
    auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(editor.frontSymbol());
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getChatType(), CCSymbolMsgHeadLink::MSG_HEAD_WORLD);
    EXPECT_EQ(pHead->getReceiverName(), "Brann");
    EXPECT_EQ(pHead->getReceiverId(), 20001);
    editor.clear();
}

TEST_F(ChatPanelTest, AGmLineShowsInTheWorldViewWithoutReachingTheListeners)
{
    open();
    // The opening has already put records into the view, so the check is on growth by one and not
    // on an absolute count.
    const unsigned int nBefore = m_pPanel->getWorldView()->getRecordNode()->getChildrenCount();
    show(worldLine("Brann", 20001, "gm", 2));
    EXPECT_EQ(m_pPanel->getWorldView()->getRecordNode()->getChildrenCount(), nBefore + 1);
    // open emptied the names, so a GM line that reached the shown-line listeners would be the
    // single entry here.
    EXPECT_TRUE(m_heard.shown.empty());
}

TEST_F(ChatPanelTest, LoadingReplaysBothHistoriesAndTheServerNamesTheWriter)
{
    // Both lines go into the histories before the window exists, so whatever shows of them comes
    // from the replay on loading.
    chat()->addChatInfoType(worldLine("Brann", 20001, "old"), kChatWorld);
    // The payload says Mallory with id 666, while the fields set below say Cleo with id 20002. The
    // second name heard has to be Cleo.
    ChatProtocol::ChatInfo forged = worldLine("Mallory", 666, "I am Cleo");
    // The head names another writer than the server's record.
    forged.senderId = 20002;
    forged.senderName = "Cleo";
    forged.chatType = 3;
    chat()->addChatInfoType(forged, kChatPrivate);
    // Pushed by hand rather than through open, which would clear the very names this test reads.
    // The world history is replayed first and the private one second; more lines may follow, hence
    // "at least two".
    m_pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(10);
    ASSERT_GE(m_heard.shown.size(), 2u);
    EXPECT_EQ(m_heard.shown[0], "Brann");
    EXPECT_EQ(m_heard.shown[1], "Cleo");
}

// One character, U+2026, in three bytes. It is added after a cut and comes on top of the kept
// characters of a text.
const std::string kEllipsis = "\xE2\x80\xA6";

TEST_F(ChatPanelTest, AReceivedLineIsCutToThreeLinesAndAHundredAndTwentyCharactersBeforeItsLayout)
{
    open();
    const std::string strFeeds(24000, '\n');
    // The log gives what was dropped. 24,000 line feeds and "tail" are 24,004 characters; two line
    // feeds stay, so 24,002 characters and 23,998 line feeds go. 500 letters lose 380. "\nfour" is
    // 5 characters with 1 line feed. A name of 30 keeps 23 and an ellipsis, so 7 go.
    const struct
    {
        // A name of up to 24 characters is shown whole, as the row with 23 line feeds and an M
        // shows; a longer one is cut to 23 and an ellipsis. The log line keeps 24 characters
        // before its ellipsis.
        std::string writer;
        std::string text;
        std::string shownWriter;
        std::string shownText;
        std::string log;  // empty: nothing was cut
        unsigned int lines;  // laid out at most; 0: as the width wraps it
    } cases[] = {
        {"Mallory", strFeeds + "tail", "Mallory", "\n\n" + kEllipsis,
         "the line of Mallory (666) was cut before its layout: 24002 characters, 23998 line feeds, 0 symbols", 3},
        {"Mallory", std::string(500, 'x'), "Mallory", std::string(120, 'x') + kEllipsis,
         "the line of Mallory (666) was cut before its layout: 380 characters, 0 line feeds, 0 symbols", 0},
        {"Mallory", "one\ntwo\nthree\nfour", "Mallory", "one\ntwo\nthree" + kEllipsis,
         "the line of Mallory (666) was cut before its layout: 5 characters, 1 line feeds, 0 symbols", 3},
        {std::string(30, 'M'), "hi", std::string(23, 'M') + kEllipsis, "hi",
         "the line of " + std::string(24, 'M') + kEllipsis + " (666) was cut before its layout: 7 characters, 0 line feeds",
         0},
        // A name on one line; the log line escapes what it would not show.
        {std::string(23, '\n') + "M", "hi", std::string(23, ' ') + "M", "hi", "", 0},
        {"Mal\x07lory\xFF\n" + std::string(30, 'y'), "hi", "Mal lory  " + std::string(13, 'y') + kEllipsis, "hi",
         "the line of Mal\\x07lory\\xFF\\n" + std::string(14, 'y') + kEllipsis + " (666) was cut", 0},
        {"Brann", "a line as a client writes it", "Brann", "a line as a client writes it", "", 0},
    };
    for (const auto& c : cases) {
        m_heard.shown.clear();
        m_heard.texts.clear();
        // Emptied per row, so the count further down is of this line's messages and not of earlier
        // ones.
        m_harness.captureLog().clear();
        show(worldLine(c.writer, 666, c.text));
        ASSERT_EQ(m_heard.texts.size(), 1u) << c.log;
        EXPECT_EQ(m_heard.shown[0], c.shownWriter);
        EXPECT_EQ(m_heard.texts[0], c.shownText) << c.log;
        // However many things were cut from a line, it leaves one message; an uncut line leaves
        // none.
        EXPECT_EQ(m_harness.captureLog().count("was cut before its layout"), c.log.empty() ? 0 : 1)
            << m_harness.captureLog().joined();
        if (!c.log.empty()) {
            EXPECT_TRUE(m_harness.captureLog().contains(c.log)) << m_harness.captureLog().joined();
        }
        CCArray* pRecords = m_pPanel->getWorldView()->getRecordNode()->getChildren();
        CCNode* pShown = static_cast<CCNode*>(pRecords->lastObject());
        if (c.lines > 0) {
            // A record has one child for each laid out row, so the child count is an upper bound
            // on the work the layout did.
            EXPECT_LE(pShown->getChildrenCount(), c.lines) << "lines laid out of " << c.log;
        }
    }
}

// The last link to a player in the view.
CCLinkNodePlayerName* lastNameLink(CCSymbolView* pView)
{
    // Stays null if the view has no player link, so callers assert the result before using it.
    CCLinkNodePlayerName* pName = nullptr;
    CCArray* pLinks = pView->getLinker()->getLinkNodes();
    for (unsigned int i = 0; i < pLinks->count(); ++i)
        if (auto* pLink = dynamic_cast<CCLinkNodePlayerName*>(pLinks->objectAtIndex(i))) pName = pLink;
    return pName;
}

// The line shows a long name cut; its link, and so a whisper to the writer, carries the whole name.
TEST_F(ChatPanelTest, AWhisperToALongNamedWriterCarriesTheWholeName)
{
    open();
    // 40 characters. The z at the end would be the first thing lost in any cut, so comparing with
    // the whole name catches one.
    const std::string strWhole = std::string(39, 'W') + "z";
    const std::string strShown = std::string(23, 'W') + kEllipsis;
    show(worldLine(strWhole, 20005, "hi"));
    CCLinkNodePlayerName* pName = lastNameLink(m_pPanel->getWorldView());
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->getPlayerName(), strWhole);
    EXPECT_EQ(testsupport::shownText(pName), strShown);
    tapNode(pName);
    ASSERT_TRUE(m_pPanel->getPlayerOptBox()->isVisible());
    tapNode(static_cast<CCNode*>(m_pPanel->getPlayerOptBox()->getItems()->objectAtIndex(0)));
    type("psst");
    // The box shows the cut name, yet the send below has to carry the whole one: the shown text is
    // not where the receiver's name is taken from.
    EXPECT_EQ(inputText(), "/" + strShown + " psst") << "the box shows the name as the line does";
    m_pPanel->onSendButton(nullptr);
    ASSERT_TRUE(settle());
    const std::vector<testsupport::ClientFrame> sent = m_server.framesOf(7, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The body ends with the line's kind (3, private, one varint byte) and the receiver: the name's length
    // (40, one varint byte) and its bytes.
    testsupport::Bytes tail = {0x03, 0x28};
    tail.insert(tail.end(), strWhole.begin(), strWhole.end());
    const testsupport::Bytes& body = sent[0].body;
    // Asserted first, because stepping back from the end by more than the body holds would leave
    // the buffer.
    ASSERT_GE(body.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), body.end() - static_cast<std::ptrdiff_t>(tail.size())))
        << "the request names " << std::string(body.end() - static_cast<std::ptrdiff_t>(strWhole.size()), body.end());
    // The head inside the line names the receiver whole too.
    CCSymbolEditor editor;
    std::vector<std::string> fields;
    // An empty string means the body was read without a fault.
    ASSERT_EQ(testsupport::readBodyFields("s i s", body, fields), "");
    ASSERT_TRUE(ChatPayload::read(fields[0], &editor));
    auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(editor.frontSymbol());
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getChatType(), CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE);
    EXPECT_EQ(pHead->getReceiverName(), strWhole);
    EXPECT_EQ(pHead->getReceiverId(), 20005);
    editor.clear();
}

// An emoticon of an index the client has no picture of shows as plain text, with no file looked up, and
// the line's one log line counts them; known ones show their pictures.
TEST_F(ChatPanelTest, AnUnknownEmoticonShowsAsPlainTextWithoutAFileLookedUp)
{
    open();
    const std::string kUnknown = "[?]";
    // Known indices run from 0 to 43, so 44 is the first unknown one; a negative index is unknown
    // too. In the last row "hi" and 39 times "[?]" make 2 + 117 = 119 characters, and one more
    // would make 122, above 120. So 39 of the 119 are shown and 80 symbols are dropped.
    const struct
    {
        std::vector<int> emoticons;
        std::string shownText;  // after "hi"
        std::string log;        // empty: no log line
    } cases[] = {
        {{5, 43, 0}, "[Phiz:Smil][Phiz:Smil][Phiz:Smil]", ""},
        {{44}, kUnknown, "0 heads, 1 unknown emoticons"},
        {{119, 5, -3, 127}, kUnknown + "[Phiz:Smil]" + kUnknown + kUnknown, "0 heads, 3 unknown emoticons"},
        // As many as a line can hold: the text stands for them while it fits in the line's characters.
        {std::vector<int>(119, 119), [&] {
             std::string strText;
             for (int i = 0; i < 39; ++i) strText += kUnknown;
             return strText + kEllipsis;
         }(),
         "80 symbols, 0 heads, 40 unknown emoticons"},
    };
    for (const auto& c : cases) {
        m_heard.texts.clear();
        m_harness.captureLog().clear();
        // The record is made with an empty text, then its content is replaced by a payload that
        // also holds emoticons, which worldLine cannot write.
        ChatProtocol::ChatInfo info = worldLine("Mallory", testsupport::kHostileWriterId, "");
        testsupport::ScriptedChatLine line{testsupport::kHostileWriterId, "Mallory", "hi"};
        line.emoticons = c.emoticons;
        info.content = testsupport::chatLineText(line);
        show(info);
        ASSERT_EQ(m_heard.texts.size(), 1u) << c.log;
        EXPECT_EQ(m_heard.texts[0], "hi" + c.shownText) << c.log;
        EXPECT_EQ(m_harness.captureLog().count("ChatPanel:"), c.log.empty() ? 0 : 1) << m_harness.captureLog().joined();
        if (!c.log.empty()) {
            EXPECT_TRUE(m_harness.captureLog().contains(c.log)) << m_harness.captureLog().joined();
        }
        // The log would name a picture file if one had been looked for and not found.
        EXPECT_FALSE(m_harness.captureLog().contains("phiz_")) << "no picture is looked up for an unknown emoticon: "
                                                              << m_harness.captureLog().joined();
        for (int nIndex : c.emoticons) {
            // File numbers start at 1 while indices start at 0, so index 44 would be phiz_45.png.
            // Known indices are passed over, since their pictures may well be in the cache.
            const std::string strFile = "android/ui/Chat/phiz/phiz_" + std::to_string(nIndex + 1) + ".png";
            if (!CCSymbolPhiz::isKnownIndex(nIndex)) {
                EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(strFile.c_str()), nullptr) << strFile;
            }
        }
    }
}

TEST_F(ChatPanelTest, AnotherPlayersNameAndTextShowAsWritten)
{
    open();
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        // The same text stands as the writer's name and as the message, so one line tries both
        // places.
        show(worldLine(strHostile, 666, strHostile));
        // The newest record is the last child; earlier ones stay in the view from one round to the
        // next.
        CCArray* pRecords = m_pPanel->getWorldView()->getRecordNode()->getChildren();
        CCNode* pShown = static_cast<CCNode*>(pRecords->lastObject());
        EXPECT_EQ(testsupport::shownAsWritten(pShown, strHostile), "") << strHostile;
        // The head names the writer by the first 24 characters of the name.
        EXPECT_EQ(testsupport::shownAsWritten(pShown, strHostile.substr(0, 24)), "") << strHostile;
    }
    // One look at the window after the whole list has been shown; each fault returned becomes a
    // failure of its own.
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "chat-hostile.png"))
        ADD_FAILURE() << strFault;
}

// Whatever heads a payload holds, a line shows one: the server's writer, of the kind the server gives.
TEST_F(ChatPanelTest, ALineShowsOneHeadOfTheServersWriterWhateverItsPayloadHolds)
{
    open();
    for (const testsupport::HostileChatLine& hostile : testsupport::hostileChatLines()) {
        // Every payload is sent once as a world line and once as a private one, so a head of the
        // other kind inside it cannot decide the channel.
        for (int nType : {1, 3}) {
            m_heard.heads.clear();
            m_heard.headCounts.clear();
            m_harness.captureLog().clear();
            ChatProtocol::ChatInfo info;
            info.present = 1;
            info.chatType = nType;
            // Only the content comes from the payload. The sender fields below are the server's
            // word, and they are what the head must show.
            info.content = testsupport::chatLineText(hostile.line);
            info.senderId = testsupport::kHostileWriterId;
            info.senderName = "Mallory";
            // A private line is addressed to the reader's own role, which is what makes its head
            // say 对我. A world line has no receiver.
            info.receiverId = nType == 3 ? testsupport::kScriptedRoleId : 0;
            info.receiverName = nType == 3 ? testsupport::kScriptedRoleName : "";
            show(info);
            const std::string strCase = hostile.tries + (nType == 3 ? " (private)" : " (world)");
            ASSERT_EQ(m_heard.heads.size(), 1u) << strCase;
            const RecordingChatData::Head& head = m_heard.heads[0];
            EXPECT_EQ(m_heard.headCounts[0], 1) << strCase;
            EXPECT_EQ(head.senderId, testsupport::kHostileWriterId) << strCase;
            EXPECT_EQ(head.senderName, "Mallory") << strCase;
            EXPECT_EQ(head.type,
                      nType == 3 ? CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE : CCSymbolMsgHeadLink::MSG_HEAD_WORLD)
                << strCase;
            // What is drawn: one channel, the writer, and no name the payload put in a head.
            CCSymbolView* pView = nType == 3 ? m_pPanel->getPrivateView() : m_pPanel->getWorldView();
            CCNode* pShown = static_cast<CCNode*>(pView->getRecordNode()->getChildren()->lastObject());
            const std::string strShown = testsupport::shownText(pShown);
            const std::string strHead = nType == 3 ? "【私聊】Mallory对我:" : "【世界】Mallory:";
            // Position 0 means that nothing is drawn ahead of the proper head.
            EXPECT_EQ(strShown.find(strHead), 0u) << strCase << ": " << strShown.substr(0, 200);
            // The search starts behind the proper head, so the one channel mark that belongs there
            // is not counted, and any further mark or name counts as taken from the payload.
            for (const char* pszForged : {"【世界】", "【私聊】", "GameMaster", "Aria", "Crown of the Ancients"})
                EXPECT_EQ(strShown.find(pszForged, strHead.size()), std::string::npos) << strCase << ": " << pszForged;
            // In a private line the first 我 has to be the one in the head; in a world line there
            // must be none at all.
            EXPECT_EQ(strShown.find("我", 0), nType == 3 ? strHead.find("我") : std::string::npos) << strCase;
            // At most three rows of 40, so 120 in height, whatever the payload asks for.
            EXPECT_LE(pShown->getContentSize().height, 3 * 40.0f) << strCase << ": the line stays a chat line";
            // Heads placed after the text have to be dropped and counted in the log; the other
            // payloads make no claim here about logging.
            if (!hostile.line.headsAfterText.empty()) {
                EXPECT_TRUE(m_harness.captureLog().contains("ChatPanel: the line of Mallory (666) was cut before its layout"))
                    << strCase << m_harness.captureLog().joined();
                EXPECT_TRUE(m_harness.captureLog().contains("1 heads")) << strCase;
            }
        }
    }
}

// The first goods link under the node, depth first; null when there is none.
CCLinkNodeGoods* goodsLinkIn(CCNode* pNode)
{
    // The node itself is tried before its children. CCARRAY_FOREACH skips a null array, so a leaf
    // without children ends the recursion.
    if (CCLinkNodeGoods* pLink = dynamic_cast<CCLinkNodeGoods*>(pNode)) return pLink;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        if (CCLinkNodeGoods* pLink = goodsLinkIn(static_cast<CCNode*>(pObject))) return pLink;
    }
    return nullptr;
}

// What a goods link draws: its caption and its colour as "r g b".
struct DrawnLink
{
    std::string text;
    std::string color;
};

// A template so that it serves any colour type with r, g and b. to_string promotes byte channels
// to int, so they come out as numbers and not as characters.
template <class Color>
std::string rgbOf(const Color& color)
{
    return std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b);
}

// Reads the last child of the link as its label. If there is no link or no label, both strings
// stay empty, so the caller's comparison fails with a readable message instead of a crash.
DrawnLink drawnLinkOf(CCNode* pRecord)
{
    DrawnLink drawn;
    CCLinkNodeGoods* pLink = goodsLinkIn(pRecord);
    CCLabelTTF* pLabel = pLink ? dynamic_cast<CCLabelTTF*>(pLink->getChildren()->lastObject()) : nullptr;
    if (!pLabel) return drawn;
    drawn.text = pLabel->getString();
    drawn.color = rgbOf(pLabel->getColor());
    return drawn;
}

// A link's name and colour are the sending client's word: they show as the client's own tables give the
// goods, or as a plain caption until the client knows it. The line's bytes are written by hand.
TEST_F(ChatPanelTest, AGoodsLinkShowsAsTheTablesGiveItsGoodsNeverAsItsPayloadSays)
{
    // The home screen keeps the goods the server gives for links.
    MainUIPanel* pHome = new MainUIPanel();
    // The home screen is not put on a scene here, so the test enters it by hand and has to leave
    // and release it at the end. It is entered before the opening, so it is there when goods are
    // asked for.
    pHome->onEnter();
    open();
    testsupport::ScriptedChatLine forged{testsupport::kHostileWriterId, "Mallory", "look:", testsupport::kChatLinkedGoods};
    // The payload claims a quality and a name of its own choosing; neither may appear, before or
    // after the goods are known.
    forged.goodsQualityIndex = 4;
    forged.goodsName = "Crown of the Ancients";
    ChatProtocol::ChatInfo info = worldLine("Mallory", testsupport::kHostileWriterId, "");
    info.content = testsupport::chatLineText(forged);
    show(info);
    CCNode* pRecord = static_cast<CCNode*>(m_pPanel->getWorldView()->getRecordNode()->getChildren()->lastObject());
    const DrawnLink unknown = drawnLinkOf(pRecord);
    const std::string strCaption = Singleton<LocalString>::instance()->getStringByKey("19_LinkedItem");
    // Until the goods are known the caption comes from the string table, in the brackets a goods
    // link has, with the colour kept for unknown goods.
    EXPECT_EQ(unknown.text, "【" + strCaption + "】");
    EXPECT_EQ(unknown.color, rgbOf(CCSymbolGoodsLink::kUnknownColor));
    EXPECT_EQ(testsupport::shownText(pRecord).find("Crown"), std::string::npos);
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "chat-goods-link-unknown.png"))
        ADD_FAILURE() << strFault;

    // A touch asks the server for the goods; its answer (item 1001) names the link from then on.
    m_pPanel->onLinkNodeHitd(goodsLinkIn(pRecord));
    ASSERT_TRUE(settle());
    // The answer puts lines back in the queue for layout, so the check waits until none is
    // waiting.
    ASSERT_TRUE(runUntilNet([this]() { return m_pPanel->getWaitingLineCount() == 0; }));
    ItemVo* pRecordOfItem = ItemVo::sharedVo(1001);
    ASSERT_NE(pRecordOfItem, nullptr);
    // Fetched again, because the line may have been laid out anew and pRecord must not be relied
    // on after that.
    CCNode* pAgain = static_cast<CCNode*>(m_pPanel->getWorldView()->getRecordNode()->getChildren()->lastObject());
    const DrawnLink known = drawnLinkOf(pAgain);
    EXPECT_EQ(known.text, "【" + pRecordOfItem->getName() + "】");
    // Qualities count from 1 and the colour table from 0, so quality 1 reads entry 0.
    EXPECT_EQ(known.color, rgbOf(quolityColors[pRecordOfItem->getQuality() - 1]));
    EXPECT_EQ(testsupport::shownText(pAgain).find("Crown"), std::string::npos);
    // Naming the link must redraw the line in place: a fifth record would mean it had been added a
    // second time.
    EXPECT_EQ(m_pPanel->getWorldView()->getRecordNode()->getChildrenCount(), 4u) << "the opening's three, then this";
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "chat-goods-link.png"))
        ADD_FAILURE() << strFault;

    pHome->onExit();
    pHome->release();
}

// A link to goods the reader holds, as a line of the reader's own comes back, is named at once.
TEST_F(ChatPanelTest, ALinkToGoodsTheReaderHoldsShowsTheirRecordAtOnce)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // One slot is enough, and it is the slot 0 that the item is given below.
    pMain->resize(1);
    ItemMo* pHeld = ItemMo::create(1001);
    ASSERT_NE(pHeld, nullptr);
    // The same id is written into the line's link, and that is how the reader's own item is found.
    pHeld->setId(900001);
    pHeld->setGridIndex(0);
    pMain->addGoods(pHeld);
    // Makes sure the backpack can find the item by its key; otherwise a failure further down would
    // say nothing about the link.
    ASSERT_EQ(pMain->getGoodsByKey(pHeld->indentification()), pHeld);
    open();
    testsupport::ScriptedChatLine mine{kOwnId, "Hero", "mine:", 900001};
    // Even in the reader's own line the name and quality in the payload are passed over in favour
    // of the item's record.
    mine.goodsQualityIndex = 4;
    mine.goodsName = "Crown of the Ancients";
    ChatProtocol::ChatInfo info = worldLine("Hero", kOwnId, "");
    info.content = testsupport::chatLineText(mine);
    show(info);
    CCNode* pRecord = static_cast<CCNode*>(m_pPanel->getWorldView()->getRecordNode()->getChildren()->lastObject());
    const DrawnLink drawn = drawnLinkOf(pRecord);
    // No touch and no waiting for an answer come before this check: the goods in the backpack are
    // enough to name the link.
    EXPECT_EQ(drawn.text, "【" + ItemVo::sharedVo(1001)->getName() + "】");
    EXPECT_EQ(drawn.color, rgbOf(quolityColors[ItemVo::sharedVo(1001)->getQuality() - 1]));
}

TEST_F(ChatPanelTest, LinesOfAClosedWindowAreKeptAsTheHistoryAndTheOpeningLaysOutWhatAViewKeeps)
{
    for (int i = 1; i <= 3000; ++i) chat()->takeLine(worldLine("Brann", 20001, "w" + std::to_string(i)));
    chat()->takeLine(worldLine("Cleo", 20002, "psst", 3));
    // The cache keeps 100 of the 3000 world lines and the one private line, so 101.
    EXPECT_EQ(chat()->getCachedCount(), 101u);

    // Loaded a few frames later, well before the drain timer's first tick; the lines a view keeps are
    // laid out over the frames their length asks for.
    m_pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(3);
    ASSERT_TRUE(m_pPanel->isLoaded());
    // Bounded to ten frames, so a queue that never empties fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 10 && m_pPanel->getWaitingLineCount() > 0; ++i) m_harness.step(1);
    EXPECT_EQ(m_pPanel->getWaitingLineCount(), 0u);
    const unsigned int nViewKeeps = CCSymbolView::kMaxRecords;
    EXPECT_EQ(m_pPanel->getWorldView()->getRecordNode()->getChildrenCount(), nViewKeeps);
    EXPECT_EQ(m_pPanel->getPrivateView()->getRecordNode()->getChildrenCount(), 1u);
    ASSERT_EQ(m_heard.texts.size(), nViewKeeps + 1);
    // From w2941 to w3000 is 60 lines, the number a view keeps. The cache still held w2901 to
    // w3000, so the oldest 40 of those are not laid out at all.
    EXPECT_EQ(m_heard.texts.front(), "w2941");
    EXPECT_EQ(m_heard.texts[nViewKeeps - 1], "w3000");
    EXPECT_EQ(m_heard.texts.back(), "psst");
    std::deque<ChatProtocol::ChatInfo> world;
    chat()->getMsgCacheListByType(world, kChatWorld);
    // The history is longer than the view: it keeps 100 lines although the view was given 60.
    ASSERT_EQ(world.size(), 100u);
    EXPECT_EQ(world.back().senderName, "Brann");
}

// Whether any part of the node lies inside the view's area on the screen.
bool showsIn(CCNode* pNode, CCNode* pView)
{
    const CCPoint nodeOrigin = pNode->convertToWorldSpace(CCPointZero);
    const CCPoint viewOrigin = pView->convertToWorldSpace(CCPointZero);
    // The corners are world points but the sizes are the nodes' own, so the result holds where no
    // parent scales them. Rectangles that just touch count as overlapping.
    const CCRect node(nodeOrigin.x, nodeOrigin.y, pNode->getContentSize().width, pNode->getContentSize().height);
    const CCRect view(viewOrigin.x, viewOrigin.y, pView->getContentSize().width, pView->getContentSize().height);
    return node.intersectsRect(view);
}

TEST_F(ChatPanelTest, AFloodOfLongLinesIsLaidOutOverFramesInOrderEndingAtTheNewest)
{
    open();
    m_heard.texts.clear();
    CCSymbolView* pView = m_pPanel->getWorldView();
    // 70 lines of 24,000 line feeds in one frame: more than the view keeps.
    const int nLines = 70;
    std::vector<std::string> expected;
    std::size_t nLongest = 0;
    for (int i = 0; i < nLines; ++i) {
        const ChatProtocol::ChatInfo info = worldLine("Mallory", 666, std::to_string(i) + std::string(24000, '\n'));
        // Measures the encoded content and not the visible text, since that length goes into the
        // frame bound below.
        nLongest = std::max(nLongest, info.content.size());
        chat()->takeLine(info);
        // Each line is cut to three rows: its number, two line feeds and the ellipsis. The number
        // in front lets the order be checked later.
        expected.push_back(std::to_string(i) + "\n\n" + kEllipsis);
    }
    chat()->pushMsgCache();
    // A line may start while some of the budget is left and overrun it, hence the added one. Were
    // the budget 100 and a line's cost 30, three lines would spend 90 and a fourth could still
    // begin: 100 / 30 + 1 = 4.
    const unsigned int nPerFrame =
        static_cast<unsigned int>(ChatLineQueue::kFrameBudget / (nLongest + ChatLineQueue::kLineCost) + 1);
    unsigned int nShown = static_cast<unsigned int>(m_heard.texts.size());
    // The push itself already lays out a first share, and it has to keep to the same bound as a
    // frame.
    EXPECT_LE(nShown, nPerFrame);
    int nFrames = 0;
    // The limit of 100 frames turns a queue that never drains into a failed assertion instead of
    // an endless loop.
    while (m_pPanel->getWaitingLineCount() > 0 && nFrames < 100) {
        m_harness.step(1);
        ++nFrames;
        const unsigned int nNow = static_cast<unsigned int>(m_heard.texts.size());
        EXPECT_LE(nNow - nShown, nPerFrame) << "frame " << nFrames;
        nShown = nNow;
    }
    ASSERT_EQ(m_pPanel->getWaitingLineCount(), 0u);
    // More than one frame is needed, which shows that the work really was spread out.
    EXPECT_GT(nFrames, 1);
    // Heard oldest first, and the newest lines a view keeps all among them; the view ends at the newest.
    const std::size_t nKept = CCSymbolView::kMaxRecords;
    // Asserted before nKept is subtracted from the end, which would otherwise step in front of the
    // first element.
    ASSERT_GE(m_heard.texts.size(), nKept);
    EXPECT_EQ(std::vector<std::string>(m_heard.texts.end() - nKept, m_heard.texts.end()),
              std::vector<std::string>(expected.end() - nKept, expected.end()));
    for (std::size_t i = 1; i < m_heard.texts.size(); ++i)
        EXPECT_LT(std::stoi(m_heard.texts[i - 1]), std::stoi(m_heard.texts[i])) << i;
    CCArray* pRecords = pView->getRecordNode()->getChildren();
    ASSERT_GE(pRecords->count(), 1u);
    CCNode* pNewest = static_cast<CCNode*>(pRecords->lastObject());
    EXPECT_NE(testsupport::shownText(pNewest).find(std::to_string(nLines - 1)), std::string::npos)
        << testsupport::shownText(pNewest);
    EXPECT_TRUE(showsIn(pNewest, pView));
}

TEST_F(ChatPanelTest, ADamagedLayoutIsLoggedAndTheWindowDoesNotOpen)
{
    // Has to come before the push, since the push is what makes the panel read its layout.
    testsupport::searchFirst(std::string(GAME_TEST_DIR) + "/fixtures/damagedchat/");
    m_harness.captureLog().clear();
    m_pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(10);
    EXPECT_FALSE(m_pPanel->isLoaded());
    EXPECT_FALSE(testsupport::isBoardShown(m_pPanel));
    EXPECT_TRUE(m_harness.captureLog().contains("ChatPanel: Chat/ChatBoard.json lacks widgets the chat needs"))
        << m_harness.captureLog().joined();
    // The panel must not report itself as loaded, or the manager would go on as if there were a
    // window for its lines.
    EXPECT_FALSE(chat()->getChatBoardLoad());
    // Opening a board takes this lock; if a failed load kept it, touches would stay blocked for
    // every other board.
    EXPECT_EQ(Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(), 0)
        << "the board controller goes on";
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
    // Indices 0 to 43 are 44 pictures. At 9 a row that is four full rows and 8 more, so 5 rows
    // with 45 cells; the last cell, index 44, has no picture and reports -1.
    EXPECT_EQ(pPhizSource->numberOfCellsInTableView(pPhiz->getCellView()), 5u);
    EXPECT_EQ(pPhizSource->cellForIndex(pPhiz->getCellView(), 43)->getCellIndex(), 43);
    EXPECT_EQ(pPhizSource->cellForIndex(pPhiz->getCellView(), 44)->getCellIndex(), -1);

    ChatGoodsBox* pGoods = ChatGoodsBox::create(CCSize(720, 410));
    // The backpack holds nothing for this type, so the box has to show its label for the empty
    // case instead of a blank list.
    pGoods->setGoodsType(1);
    pGoods->reloadData();
    EXPECT_TRUE(pGoods->getEmptyLabel()->isVisible());
    EXPECT_STREQ(pGoods->getEmptyLabel()->getString(), "No equipment to show.");
    EXPECT_FLOAT_EQ(pGoods->getCellView()->getParent()->getContentSize().height, pGoods->getBoxSize().height * 0.5f);

    ChatChannelBox* pChannels = ChatChannelBox::create();
    ASSERT_EQ(pChannels->getItems()->count(), 2u);
    EXPECT_STREQ(ChatChannelBox::channelName(1), "私聊");

    ChatPlayerOptBox* pOptions = ChatPlayerOptBox::create();
    ASSERT_EQ(pOptions->getItems()->count(), 3u);
    // The tags run against the list order: items 0, 1 and 2 have tags 2, 1 and 0. Code that reacts
    // to an option must not take its place in the list for its tag.
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<CCNode*>(pOptions->getItems()->objectAtIndex(i))->getTag(), 2 - static_cast<int>(i));
}

// "Equipment" is wider than its icon: the captions stand apart from each other and within the box's width.
TEST_F(ChatPanelTest, TheCategoryCaptionsStandApartInsideTheirBox)
{
    ChatAddCategoryBox* pCategory = ChatAddCategoryBox::create();
    const CCRect box = testsupport::nodeWorldRect(pCategory);
    std::vector<CCRect> captions;
    for (unsigned int i = 0; i < pCategory->getItems()->count(); ++i) {
        CCNode* pItem = static_cast<CCNode*>(pCategory->getItems()->objectAtIndex(i));
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pItem->getChildren(), pObject)
        {
            // Icons and other children are passed over; three captions in all are expected.
            if (CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pObject)) captions.push_back(testsupport::nodeWorldRect(pLabel));
        }
    }
    ASSERT_EQ(captions.size(), 3u);
    for (size_t i = 0; i < captions.size(); ++i) {
        // Compared in world space and across the width only, so a caption may stand above or below
        // the box without failing here.
        EXPECT_TRUE(captions[i].getMinX() >= box.getMinX() && captions[i].getMaxX() <= box.getMaxX())
            << "caption " << i << " from " << captions[i].getMinX() << " to " << captions[i].getMaxX();
        if (i > 0) {
            // Strictly less, so captions that touch fail too. It relies on the items being listed
            // from left to right.
            EXPECT_LT(captions[i - 1].getMaxX(), captions[i].getMinX()) << "captions " << i - 1 << " and " << i;
        }
    }
}

}  // namespace
