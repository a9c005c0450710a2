/*
 * Checks the binary form of chat messages in both directions and the lines laid out from them.
 * Symbols pushed into an editor are written as a 16-bit length, low byte first, followed by typed
 * symbols, and the bytes are compared with hex vectors. Reading is compared with wellFormed, a
 * second and independent parser, on hand-made, truncated and randomly changed messages; a
 * malformed one must leave the editor as it was. The last tests lay symbols out and examine the
 * text lines and the link nodes that collect in a CCLinker.
 */
#include "GameUI/RichText/ChatSymbolPaser.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolGoodsLink.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "RichTextProbe.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"
#include "support/TruncationSweep.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

USING_NS_CC;
using richtext_probe::describeSymbols;
using richtext_probe::lineTexts;
using testsupport::Bytes;
using testsupport::concat;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

typedef std::vector<std::string> Strings;

// The symbols of each vector below, field by field.
const char* const kTextAbc = "01  03 00  61 62 63";
// A type byte of 3, then the emoticon index in one byte.
const char* const kPhiz5 = "03  05";
// Quality index 2, id 0x0102030405060708, kind 1 (equipment), name "剑".
const char* const kGoodsSword = "02  02  08 07 06 05 04 03 02 01  01 00 00 00  03 00 e5 89 91";
// Private, empty text, sender 1001 "A" with VIP 3 and value 7, receiver 2002 "B".
const char* const kHeadAToB =
    "04  00 00  01  e9 03 00 00 00 00 00 00  03 00  07 00  01 00 41  01 00 42  d2 07 00 00 00 00 00 00";
// Type 1, a two-byte count with the low byte first, then that many bytes of UTF-8 text.
const char* const kTextHi = "01  02 00  68 69";

class ChatSymbolDataTest : public cocos2d::testing::HarnessTest
{
protected:
    ChatSymbolDataTest() { m_harness.setResourceRoot(GAME_RESOURCE_ROOT); }
    ~ChatSymbolDataTest() override
    {
        // Runs before the members and the base class are destroyed, so the symbols go while the
        // harness still exists.
        m_editor.clear();
    }

    // The reader: A is player 1001, B 2002, any other name 3003.
    static void setOwnName(const char* pszName, long long llId = 0)
    {
        // An id other than 0 overrides the one derived from the name; "A" with 3003 makes a reader
        // who merely shares the sender's name.
        if (llId == 0) llId = std::string(pszName) == "A" ? 1001 : std::string(pszName) == "B" ? 2002 : 3003;
        Singleton<RoleManager>::instance()->updateAttributes(
            {KeyValue(KeyValue::IntKey(RoleKey::kRoleName), pszName),
             KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), std::to_string(llId).c_str())});
    }

    // The values match kHeadAToB, so a change here needs the same change in that vector. The
    // returned pointer lets a test set a linker before layout.
    CCSymbolMsgHeadLink* pushHead(CCSymbolMsgHeadLink::MsgHeadChatType type)
    {
        CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
        pHead->setChatInfo(type, 1001, "A", 3, 7, 2002, "B");
        m_editor.pushSymbol(pHead);
        return pHead;
    }

    // The values match kGoodsSword. EXPECT is used because ASSERT cannot return from a function
    // that has a result.
    CCSymbolGoodsLink* pushSword()
    {
        CCSymbolGoodsLink* pGoods = new CCSymbolGoodsLink();
        EXPECT_TRUE(pGoods->setGoodsInfo(2, 0x0102030405060708LL, 1, "剑"));
        m_editor.pushSymbol(pGoods);
        return pGoods;
    }

    // Copies the written bytes out; an editor that writes nothing gives an empty result.
    Bytes written()
    {
        unsigned char* pData = NULL;
        int nLength = -1;
        m_paser.getSymbolData(&m_editor, pData, nLength);
        return pData ? Bytes(pData, pData + nLength) : Bytes();
    }

    // Reads in an exactly sized buffer, so any over-read is caught.
    bool read(const Bytes& bytes, CCSymbolEditor& editor)
    {
        testsupport::ExactBuffer buffer(bytes);
        return m_paser.paserSymbolData(&editor, reinterpret_cast<unsigned char*>(buffer.data()),
                                       static_cast<int>(buffer.size()));
    }

    CCSymbolEditor m_editor;
    ChatSymbolPaser m_paser;
};

TEST_F(ChatSymbolDataTest, WriterVectors)
{
    // Both outputs start with values that would be wrong, so the checks below prove that the
    // writer sets them even when there is nothing to write.
    unsigned char* pData = reinterpret_cast<unsigned char*>(1);
    int nLength = -1;
    m_paser.getSymbolData(&m_editor, pData, nLength);
    EXPECT_EQ(pData, nullptr) << "an empty editor writes nothing";
    EXPECT_EQ(nLength, 0);

    m_editor.addUTF8String("abc");
    // The length leaves out its own two bytes: 1 for the type, 2 for the count and 3 letters make
    // 6.
    EXPECT_EQ(toHex(written()), toHex(concat({fromHex("06 00"), fromHex(kTextAbc)})));

    m_editor.clear();
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol(5));
    EXPECT_EQ(toHex(written()), toHex(fromHex("02 00  03 05")));

    m_editor.clear();
    pushSword();
    // 0x13 is 19: type 1, quality 1, id 8, kind 4, name count 2 and three bytes for the one
    // character.
    EXPECT_EQ(toHex(written()), toHex(concat({fromHex("13 00"), fromHex(kGoodsSword)})));

    // The private message of "A" to "B": the head then the text; the size is exact.
    m_editor.clear();
    pushHead(CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE);
    m_editor.addUTF8String("hi");
    // 0x23 is 35: the head takes 30 bytes and the text 5.
    EXPECT_EQ(toHex(written()), toHex(concat({fromHex("23 00"), fromHex(kHeadAToB), fromHex(kTextHi)})));
    // A head with a text of its own still fits exactly.
    static_cast<CCSymbolText*>(m_editor.frontSymbol())->addUTF8String("xyz");
    // The two length bytes, the 35 from before and three for "xyz", which goes into the head's own
    // text.
    EXPECT_EQ(written().size(), 2u + 0x23 + 3);
}

TEST_F(ChatSymbolDataTest, WritingAnotherSymbolKindIsAProgrammingError)
{
    // This symbol kind has no form in the message, so the writer stops with an assertion instead
    // of leaving it out silently.
    m_editor.pushSymbol(new CCSymbolLinkLabel());
    unsigned char* pData = NULL;
    int nLength = 0;
    EXPECT_THROW(m_paser.getSymbolData(&m_editor, pData, nLength), cocos2d::CCAssertionError);
}

// A link's name and quality are the sending client's word: it is read with its id and kind only, and
// shows the plain caption of its kind until the chat gives it a goods the client knows.
TEST_F(ChatSymbolDataTest, RoundTripOfHeadTextGoodsAndEmoticon)
{
    CCLinker* pLinker = CCLinker::create();
    pushHead(CCSymbolMsgHeadLink::MSG_HEAD_WORLD);
    m_editor.addUTF8String("look ");
    pushSword();
    m_editor.pushSymbol(CCSymbolPhiz::newCCPhizSymbol(5));
    const Bytes bytes = written();

    CCSymbolEditor editor;
    // Has to be set before reading, because the goods link takes its linker from the editor as it
    // is read.
    editor.setLinker(pLinker);
    ASSERT_TRUE(read(bytes, editor));
    const std::string strCaption = Singleton<LocalString>::instance()->getStringByKey("19_LinkedEquip");
    // Emoticon index 5 shows phiz_6.png: the picture's number is one higher than the index.
    EXPECT_EQ(describeSymbols(editor),
              (Strings{"L|", "T|look |30|f2ca91", "L|" + strCaption, "P|android/ui/Chat/phiz/phiz_6.png|file"}));
    CCSymbolMsgHeadLink* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(editor.getSymbolContainer()[0]);
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getChatType(), CCSymbolMsgHeadLink::MSG_HEAD_WORLD);
    EXPECT_EQ(pHead->getSenderId(), 1001);
    EXPECT_EQ(pHead->getSenderVip(), 3);
    EXPECT_EQ(pHead->getSenderValue(), 7);
    EXPECT_EQ(pHead->getSenderName(), "A");
    EXPECT_EQ(pHead->getReceiverName(), "B");
    EXPECT_EQ(pHead->getReceiverId(), 2002);
    EXPECT_EQ(pHead->getLinker(), nullptr) << "the chat gives heads the view's linker itself";
    CCSymbolGoodsLink* pGoods = dynamic_cast<CCSymbolGoodsLink*>(editor.getSymbolContainer()[2]);
    ASSERT_NE(pGoods, nullptr);
    EXPECT_EQ(pGoods->getGoodsId(), 0x0102030405060708LL);
    EXPECT_EQ(pGoods->getGoodsKind(), 1);
    EXPECT_EQ(pGoods->getLinker(), pLinker);
    EXPECT_FALSE(pGoods->isKnown());
    EXPECT_EQ(pGoods->getQualityIndex(), 0) << "not the payload's 2";
    const ccColor4B color = pGoods->getFontColor();
    EXPECT_EQ(std::vector<int>({color.r, color.g, color.b}),
              std::vector<int>({CCSymbolGoodsLink::kUnknownColor.r, CCSymbolGoodsLink::kUnknownColor.g,
                                CCSymbolGoodsLink::kUnknownColor.b}));
    EXPECT_EQ(static_cast<CCSymbolPhiz*>(editor.getSymbolContainer()[3])->getPhizIndex(), 5);
    editor.clear();
}

// The reader's own view of the format, kept apart from the symbol classes: whether the bytes are one
// well-formed message.
bool wellFormed(const Bytes& b)
{
    // The read position. It moves past bytes only after they are known to exist, so it stays
    // within b.size() and the subtractions below cannot wrap round.
    size_t i = 0;
    auto take = [&](size_t n) {
        if (b.size() - i < n) return false;
        i += n;
        return true;
    };
    // Has no bounds check of its own; both callers first make sure that two bytes are there.
    auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
    auto str = [&]() {
        if (b.size() - i < 2) return false;
        // The count is signed, so ff ff is -1 and is refused before it can turn into a huge
        // size_t.
        const int n = static_cast<short>(u16(i));
        i += 2;
        return n >= 0 && take(n);
    };
    // The length must match exactly, so both missing and trailing bytes fail. Two zero bytes pass
    // as a message without symbols.
    if (b.size() < 2 || static_cast<short>(u16(0)) != static_cast<int>(b.size()) - 2) return false;
    i = 2;
    while (i < b.size()) {
        // Types are signed as well: 0xff becomes -1, matches no branch and leaves ok false.
        const int type = static_cast<signed char>(b[i++]);
        bool ok = false;
        if (type == 1) {
            ok = str();
        } else if (type == 2) {
            // One byte of quality from 0 to 7, eight of id and four of kind, then the name. The
            // signed test refuses 0x80 and above.
            ok = i < b.size() && static_cast<signed char>(b[i]) >= 0 && b[i] < 8 && take(1 + 8 + 4) && str();
        } else if (type == 3) {
            ok = take(1);
        } else if (type == 4) {
            // The head's own text, a chat type of 0 or 1, the sender's id, VIP and value (8, 2 and
            // 2 bytes), both names, then the receiver's id.
            ok = str() && i < b.size() && b[i] <= 1 && take(1 + 8 + 2 + 2) && str() && str() && take(8);
        }
        if (!ok) return false;
    }
    return true;
}

TEST_F(ChatSymbolDataTest, MalformedMessagesAreDroppedWhole)
{
    struct Row
    {
        const char* name;
        Bytes bytes;
    };
    // The quality and chat type rows carry a correct length, so the bad value alone must get them
    // refused. For quality 8, 0x10 is 16: 1 + 1 + 8 + 4 + 2.
    const Row rows[] = {
        {"control: a well-formed text", concat({fromHex("06 00"), fromHex(kTextAbc)})},
        {"empty", Bytes()},
        {"one byte", fromHex("06")},
        {"length larger than the bytes", concat({fromHex("07 00"), fromHex(kTextAbc)})},
        {"trailing bytes", concat({fromHex("06 00"), fromHex(kTextAbc), fromHex("00")})},
        {"negative length", concat({fromHex("ff ff"), fromHex(kTextAbc)})},
        {"unknown type 0", fromHex("02 00 00 05")},
        {"unknown type 5", fromHex("02 00 05 05")},
        {"unknown type -1", fromHex("02 00 ff 05")},
        {"text cut inside its string", fromHex("05 00 01 03 00 61 62")},
        {"negative string count", fromHex("03 00 01 ff ff")},
        {"goods quality index 8", fromHex("10 00 02 08 08 07 06 05 04 03 02 01 01 00 00 00 00 00")},
        {"goods quality index -1", fromHex("10 00 02 ff 08 07 06 05 04 03 02 01 01 00 00 00 00 00")},
        {"head chat type 2", fromHex("1c 00 04 00 00 02 e9 03 00 00 00 00 00 00 03 00 07 00 00 00 00 00 d2 07 00 00 00 00 00 00")},
        {"a good symbol then a cut one", fromHex("04 00 03 05 03")},
    };
    for (const Row& row : rows) {
        CCSymbolEditor editor;
        // A symbol is there beforehand, so a reader that adds symbols and then gives up, or clears
        // the editor on failure, is caught.
        editor.addUTF8String("kept");
        m_harness.captureLog().clear();
        const bool bRead = read(row.bytes, editor);
        EXPECT_EQ(bRead, wellFormed(row.bytes)) << row.name;
        if (bRead) {
            // The kept text and the one read stay two separate symbols.
            EXPECT_EQ(editor.getSymbolContainer().size(), 2u) << row.name;
        } else {
            EXPECT_EQ(describeSymbols(editor), (Strings{"T|kept|30|f2ca91"})) << row.name;
            EXPECT_TRUE(m_harness.captureLog().contains("dropped")) << row.name;
        }
        editor.clear();
    }
}

TEST_F(ChatSymbolDataTest, TruncationAndRandomSweepDropEveryMalformedMessage)
{
    // 0x38 is 56: head 30, text 5, goods 19 and emoticon 2.
    const Bytes message = concat({fromHex("38 00"), fromHex(kHeadAToB), fromHex(kTextHi), fromHex(kGoodsSword),
                                  fromHex(kPhiz5)});
    ASSERT_TRUE(wellFormed(message));
    CCSymbolEditor editor;
    size_t nAccepted = 0;
    testsupport::sweepTruncations(
        "chat symbol data", message,
        [&](const char* pData, size_t nLength) {
            // A plain cut keeps the old length and so no longer matches it; the count lets the
            // sweep see whether a cut was accepted.
            if (m_paser.paserSymbolData(&editor, reinterpret_cast<const unsigned char*>(pData), static_cast<int>(nLength)))
                ++nAccepted;
            editor.clear();
        },
        [&]() { return nAccepted; });

    // Cuts with the length mended reach into the symbols; whole symbols are accepted, the rest dropped.
    for (size_t nCut = 2; nCut < message.size(); ++nCut) {
        Bytes cut(message.begin(), message.begin() + nCut);
        // Writing the low byte is enough, because the message is 58 bytes long and the high byte
        // stays 0. A cut at 32 leaves 30 bytes, exactly the head, and is accepted; one at 31 is
        // not.
        cut[0] = static_cast<unsigned char>(nCut - 2);
        EXPECT_EQ(read(cut, editor), wellFormed(cut)) << nCut;
        editor.clear();
    }

    // Seeded mutations of the message and of fresh bytes drawn from the values that matter.
    std::mt19937 random(31);
    // 0 to 5 cover the known types and the unknown ones beside them, 7 and 8 lie on either side of
    // the quality limit, and 0x80 and 0xff are negative when read as signed.
    const unsigned char kTelling[] = {0, 1, 2, 3, 4, 5, 7, 8, 0x7f, 0x80, 0xff};
    size_t nWellFormed = 0;
    for (int nRound = 0; nRound < 20000; ++nRound) {
        Bytes bytes = message;
        // Odd rounds build 0 to 23 new bytes, even rounds damage a copy of the real message.
        if (nRound % 2) {
            bytes.assign(random() % 24, 0);
            for (unsigned char& b : bytes) b = kTelling[random() % sizeof(kTelling)];
            // The comma keeps both assignments under the condition. Without a matching length
            // almost all of these messages would fail at the first check and leave the symbols
            // untested.
            if (bytes.size() >= 2 && random() % 2) bytes[0] = static_cast<unsigned char>(bytes.size() - 2), bytes[1] = 0;
        } else {
            // Replaces one to three bytes; the line after it also shortens about a quarter of the
            // copies.
            for (int k = 1 + random() % 3; k > 0; --k) bytes[random() % bytes.size()] = kTelling[random() % sizeof(kTelling)];
            if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        }
        const bool bExpected = wellFormed(bytes);
        nWellFormed += bExpected;
        // Stops at the first disagreement and prints the bytes. The fixed seed brings the same
        // bytes back on the next run.
        ASSERT_EQ(read(bytes, editor), bExpected) << toHex(bytes);
        editor.clear();
    }
    // Without this, a reader that refused everything could pass if the sweep happened to produce
    // malformed messages alone.
    EXPECT_GT(nWellFormed, 100u) << "the sweep reaches well-formed messages too";
}

TEST_F(ChatSymbolDataTest, GoodsLinkShowsInItsQualityColour)
{
    CCLinker* pLinker = CCLinker::create();
    CCSymbolGoodsLink* pGoods = pushSword();
    // Set before getSymbolNode, since the linker receives its link node while the line is laid
    // out.
    pGoods->setLinker(pLinker);
    // The refused call must also leave the goods as they were: the line below still shows the
    // first name, and the link the first id.
    EXPECT_FALSE(pGoods->setGoodsInfo(8, 1, 0, "x")) << "no colour for index 8";
    CCNode* pBlock = m_editor.getSymbolNode(600);
    EXPECT_EQ(lineTexts(pBlock), (Strings{"【剑】"}));
    ASSERT_EQ(pLinker->getLinkNodes()->count(), 1u);
    CCLinkNodeGoods* pLink = dynamic_cast<CCLinkNodeGoods*>(pLinker->getLinkNodes()->objectAtIndex(0));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->getGoodsId(), 0x0102030405060708LL);
    EXPECT_EQ(pLink->getTag(), 1);
    // The link's last child is the label whose colour is checked; 71, 178, 231 is the colour of
    // quality index 2.
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pLink->getChildren()->lastObject());
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->getColor().r, 71);
    EXPECT_EQ(pLabel->getColor().g, 178);
    EXPECT_EQ(pLabel->getColor().b, 231);
}

TEST_F(ChatSymbolDataTest, HeadLinesSeenBySenderAndReceiver)
{
    struct Row
    {
        const char* name;
        const char* ownName;
        long long ownId;  // 0: the name's own
        CCSymbolMsgHeadLink::MsgHeadChatType type;
        const char* line;
        const char* linkedName;  // "" for no link
    };
    const Row rows[] = {
        {"private, on A's screen", "A", 0, CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE, "【私聊】我对B:/hi", "B"},
        {"private, on B's screen", "B", 0, CCSymbolMsgHeadLink::MSG_HEAD_PRIVATE, "【私聊】A对我:/hi", "A"},
        {"world, sent by the player", "A", 0, CCSymbolMsgHeadLink::MSG_HEAD_WORLD, "【世界】我:/hi", ""},
        {"world, sent by another", "C", 0, CCSymbolMsgHeadLink::MSG_HEAD_WORLD, "【世界】A:/hi", "A"},
        // "Me" is the reader's id: another player of the reader's name is another player.
        {"world, sent by another of the reader's name", "A", 3003, CCSymbolMsgHeadLink::MSG_HEAD_WORLD, "【世界】A:/hi",
         "A"},
    };
    for (const Row& row : rows) {
        // The reader has to be known before layout, because the line depends on whether the
        // reader's id is the sender's or the receiver's.
        setOwnName(row.ownName, row.ownId);
        CCLinker* pLinker = CCLinker::create();
        // Removes the previous row's head and text, which would otherwise appear in this row's
        // line. A new linker likewise keeps the link count per row.
        m_editor.clear();
        pushHead(row.type)->setLinker(pLinker);
        m_editor.addUTF8String("hi");
        EXPECT_EQ(lineTexts(m_editor.getSymbolNode(600)), (Strings{row.line})) << row.name;
        const bool bLinked = *row.linkedName != '\0';
        // The reader's own name, shown as "我", gets no link; the other player's name gets exactly
        // one.
        ASSERT_EQ(pLinker->getLinkNodes()->count(), bLinked ? 1u : 0u) << row.name;
        if (bLinked) {
            CCLinkNodePlayerName* pName = dynamic_cast<CCLinkNodePlayerName*>(pLinker->getLinkNodes()->objectAtIndex(0));
            ASSERT_NE(pName, nullptr) << row.name;
            EXPECT_EQ(pName->getPlayerName(), row.linkedName) << row.name;
            EXPECT_EQ(pName->getPlayerId(), *row.linkedName == 'A' ? 1001 : 2002) << row.name;
        }
    }
}

TEST_F(ChatSymbolDataTest, HeadWiderThanTheLineMovesWhole)
{
    setOwnName("C");
    m_editor.addUTF8String("abcdefghij");
    // Pushed after the text, the head no longer fits into the width of 200. It starts a new line
    // as a whole, so its caption and the name stay together.
    pushHead(CCSymbolMsgHeadLink::MSG_HEAD_WORLD);
    EXPECT_EQ(lineTexts(m_editor.getSymbolNode(200)), (Strings{"abcdefghij", "【世界】A:"}));
}

// The head inside a received payload was written by another client; the chat shows the sender of the
// server's record instead, which replaces what the payload claimed.
TEST_F(ChatSymbolDataTest, SenderOfTheServerRecordReplacesThePayloadsClaim)
{
    // B is player 2002, the receiver, so the line must say "对我".
    setOwnName("B");
    CCSymbolEditor editor;
    ASSERT_TRUE(read(concat({fromHex("23 00"), fromHex(kHeadAToB), fromHex(kTextHi)}), editor));
    CCSymbolMsgHeadLink* pHead = static_cast<CCSymbolMsgHeadLink*>(editor.frontSymbol());
    EXPECT_EQ(pHead->getSenderName(), "A") << "the claim";
    CCLinker* pLinker = CCLinker::create();
    pHead->setLinker(pLinker);
    // Sender id and name are replaced, while chat type, VIP and value are passed on from the
    // payload. Layout comes afterwards, so the line shows Oren and the link carries 4242, not the
    // claimed 1001.
    pHead->setChatInfo(pHead->getChatType(), 4242, "Oren", pHead->getSenderVip(), pHead->getSenderValue(), 2002, "B");
    EXPECT_EQ(lineTexts(editor.getSymbolNode(600)), (Strings{"【私聊】Oren对我:/hi"}));
    ASSERT_EQ(pLinker->getLinkNodes()->count(), 1u);
    EXPECT_EQ(static_cast<CCLinkNodePlayerName*>(pLinker->getLinkNodes()->objectAtIndex(0))->getPlayerId(), 4242);
    editor.clear();
}

}  // namespace
