// The chat line's payload: its check value, the lines it refuses and the head of a sent line.

#include "FriendWorld.h"

#include "CoreData/Base64.h"
#include "GameModule/GameChat/ChatPayload.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "support/ChatScript.h"
#include "support/Hex.h"

using testsupport::Bytes;
using testsupport::fromHex;

namespace {

std::string base64Of(const Bytes& bytes)
{
    return base64_encode(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

// The payload of the symbol bytes with its check value in front, by hand.
Bytes withCheck(const Bytes& data)
{
    // The check covers the symbol bytes alone, not the two bytes it takes up itself. With no data
    // it is 2306, or 0x0902, stored as 02 09.
    const unsigned short nCheck = ChatPayload::checkValue(data.data(), data.size());
    Bytes payload(data.size() + 2);
    payload[0] = static_cast<unsigned char>(nCheck & 0xFF);
    payload[1] = static_cast<unsigned char>(nCheck >> 8);
    std::copy(data.begin(), data.end(), payload.begin() + 2);
    return payload;
}

class ChatPayloadTest : public FriendWorld
{
protected:
    // This body runs before the destructors of the members and of FriendWorld, so the symbols are
    // dropped while the base fixture still stands.
    ~ChatPayloadTest() override { m_editor.clear(); }
    bool read(const std::string& strText)
    {
        // A line must not be judged by symbols that an earlier read left behind, so each read
        // starts from an empty editor.
        m_editor.clear();
        return ChatPayload::read(strText, &m_editor);
    }
    CCSymbolEditor m_editor;
};

TEST_F(ChatPayloadTest, TheCheckTakesEveryByteUnsigned)
{
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ(ChatPayload::checkValue(abc.data(), abc.size()), 0xB1AA);
    EXPECT_EQ(ChatPayload::checkValue(nullptr, 0), 2306);
    // 0xE4 is 228 as an unsigned byte but -28 as a signed char, so this value shows a sign slip
    // that the letters of abc cannot.
    const Bytes high = {0xE4};
    EXPECT_EQ(ChatPayload::checkValue(high.data(), high.size()), 0xE7BE);
    // Stored little-endian: AA B1 over abc.
    EXPECT_EQ(testsupport::toHex(withCheck(abc)).substr(0, 5), "AA B1");
}

TEST_F(ChatPayloadTest, AShippedLineReadsWithItsHeadTextAndLink)
{
    ASSERT_TRUE(read(testsupport::chatLineText({20002, "Cleo", "Look:", 800001})));
    EXPECT_EQ(m_editor.getSymbolContainer().size(), 3u);
    auto* pHead = dynamic_cast<CCSymbolMsgHeadLink*>(m_editor.frontSymbol());
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->getSenderName(), "Cleo");
    EXPECT_EQ(pHead->getSenderId(), 20002);
}

TEST_F(ChatPayloadTest, LinesThatAreNoPayloadAreDropped)
{
    // "Look" in a text symbol: type 1, count 4.
    const Bytes symbols = fromHex("07 00 01 04 00 4C 6F 6F 6B");
    // The unaltered bytes have to read first, so that the refusals of the two altered copies below
    // come from the alteration. The count 7 is one type byte, two length bytes and four letters.
    ASSERT_TRUE(read(base64Of(withCheck(symbols))));
    Bytes wrongCheck = withCheck(symbols);
    wrongCheck[0] ^= 1;
    // The count says 8 where 7 bytes follow it. withCheck works out a matching check, so only the
    // count can get this line refused.
    Bytes countTooLarge = withCheck(fromHex("08 00 01 04 00 4C 6F 6F 6B"));
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"two bytes holding the empty check", base64Of(fromHex("02 09"))},
        {"three bytes with a matching check", base64Of(withCheck(fromHex("05")))},
        {"not Base64", "!!!!not base64"},
        {"a wrong check", base64Of(wrongCheck)},
        {"a count beyond the bytes", base64Of(countTooLarge)},
        {"empty", ""},
        {"a megabyte of Base64", std::string(1 << 20, 'A')},
    };
    for (const auto& row : cases) EXPECT_FALSE(read(row.text)) << row.what;
    // 1 << 20 is 1,048,576. The log line shows that this text was turned down for its length, not
    // for what it decodes to.
    EXPECT_TRUE(m_harness.captureLog().contains("a text of 1048576 characters holds more than any chat line"))
        << m_harness.captureLog().joined();
}

TEST_F(ChatPayloadTest, TheLongestPayloadReadsAndWhatFollowsItsPaddingIsIgnored)
{
    // One text symbol filling the largest count: type 1, then 32,764 characters.
    Bytes symbols = fromHex("FF 7F 01 FC 7F");
    // The count 0x7FFF is 32,767: one type byte, two length bytes and these 32,764 characters.
    symbols.resize(symbols.size() + 32764, 'x');
    const std::string strText = base64Of(withCheck(symbols));
    // With check and count the payload has 32,771 bytes, two more than a multiple of three, so its
    // Base64 ends in one '='. The long tail below needs that padding in front of it.
    ASSERT_EQ(strText.back(), '=');
    for (const std::string& strTail : {std::string(), std::string(1 << 20, 'A')}) {
        ASSERT_TRUE(read(strText + strTail)) << strTail.size();
        auto* pText = dynamic_cast<CCSymbolText*>(m_editor.frontSymbol());
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->getText().size(), 32764u);
    }
}

TEST_F(ChatPayloadTest, EveryCutOfAValidPayloadIsDroppedWithoutReadingPastIt)
{
    const std::string strText = testsupport::chatLineText({20002, "Cleo", "Look what dropped:", 800001});
    const std::string strBytes = base64_decode(strText);
    const Bytes full(strBytes.begin(), strBytes.end());
    for (size_t nLength = 0; nLength < full.size(); ++nLength) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(nLength));
        EXPECT_FALSE(read(base64Of(cut))) << nLength;
        if (cut.size() < 4) continue;
        // The check and the count right for the bytes kept: the last symbol is cut short, which the
        // symbol reader refuses.
        Bytes symbols(cut.begin() + 2, cut.end());
        // The count leaves out its own two bytes. A cut of 10 bytes leaves 8 here and a count of
        // 6. A cut of 4 leaves a count of 0 and no symbol, and must be refused, because a
        // successful read has to leave something in the editor.
        symbols[0] = static_cast<unsigned char>((symbols.size() - 2) & 0xFF);
        symbols[1] = static_cast<unsigned char>((symbols.size() - 2) >> 8);
        const bool bWholeSymbols = read(base64Of(withCheck(symbols)));
        // Cuts that fall between symbols leave a shorter, valid line.
        if (bWholeSymbols) {
            EXPECT_FALSE(m_editor.empty()) << nLength;
        }
    }
    // The uncut line still reads, so the refusals above come from the cutting.
    EXPECT_TRUE(read(strText));
}

TEST_F(ChatPayloadTest, TheSameLineOnBothChannelsDiffersInTheHeadsKindAndTheCheckOnly)
{
    std::string texts[2];
    for (int nKind = 0; nKind < 2; ++nKind) {
        CCSymbolEditor editor;
        editor.addUTF8String("hello");
        CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
        pHead->setChatInfo(static_cast<CCSymbolMsgHeadLink::MsgHeadChatType>(nKind), 10001, "Hero", 0, 0, 20001, "Brann");
        // The text went in first, so the head is pushed in front of it here. The byte positions
        // checked below need the head to be the first symbol.
        editor.pushSymbolToTop(pHead);
        texts[nKind] = ChatPayload::write(&editor);
        EXPECT_TRUE(editor.empty());
    }
    const std::string world = base64_decode(texts[0]);
    const std::string privateLine = base64_decode(texts[1]);
    // The loop below indexes both strings by the size of one, so equal lengths have to be settled
    // first.
    ASSERT_EQ(world.size(), privateLine.size());
    std::vector<size_t> differing;
    for (size_t i = 0; i < world.size(); ++i)
        if (world[i] != privateLine[i]) differing.push_back(i);
    // The check (bytes 0 and 1) and the head's kind: after the count (2), the type (1) and the head's
    // empty text (2).
    ASSERT_FALSE(differing.empty());
    EXPECT_LE(differing.back(), 7u);
    for (size_t i : differing) EXPECT_TRUE(i <= 1 || i == 7) << i;
    EXPECT_EQ(world[7], 0);
    EXPECT_EQ(privateLine[7], 1);
}

}  // namespace
