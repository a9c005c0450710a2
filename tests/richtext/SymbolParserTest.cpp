/*
 * Feeds marked-up strings to the rich text parser and compares what comes out, mostly the symbols
 * left in its editor in their string form. Other tests look at the font history, the pieces a text
 * is cut into, or the nodes laid out. A parser carries its font state from one text to the next,
 * so table rows each get a fresh parser, while the history test reuses one on purpose.
 */
#include "GameUI/RichText/CCSymbolParser.h"

#include "CoreData/DataStore.h"
#include "GameUI/RichText/CCSymbol.h"
#include "RichTextProbe.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using richtext_probe::describeSymbols;
using richtext_probe::lineTexts;

namespace {

typedef std::vector<std::string> Symbols;

struct MarkupRow
{
    const char* name;
    std::vector<const char*> texts;  // parsed in turn by one parser; the last parse is checked
    Symbols expected;
};

class SymbolParserTest : public cocos2d::testing::HarnessTest
{
protected:
    // Each parse replaces the symbols of the one before but keeps the font state: "[c:ff0000]a"
    // followed by "b" leaves only a red "b".
    Symbols parseAll(CCSymbolParser& parser, const std::vector<const char*>& texts, DataEntry* pValues = NULL)
    {
        for (const char* pszText : texts) parser.parseSymbolFromString(pszText, 600, pValues, false);
        return describeSymbols(*parser.getSymbolEditor());
    }
};

// Text starts at size 22 in ffffff, and a tag changes only what it names. Font tags add to a
// history counted from 1. With two entries, "[#:b]" returns to the first, so "C" is 22 and f2b230
// again; with a single entry there is nothing earlier and the state stays as it is.
TEST_F(SymbolParserTest, MarkupTable)
{
    // The texts are C++ literals, so the parser sees half the backslashes written here. In the row
    // with four, the first pair makes one backslash, which then turns the "n" into a line feed.
    // Sizes follow C number prefixes: 030 is 3 * 8 = 24 and 0x1a is 16 + 10 = 26.
    const std::vector<MarkupRow> rows = {
        {"plain text is one run in the default state", {"hello"}, {"T|hello|22|ffffff"}},
        {"time-dungeon cell tag", {"[s:22 c:0xf2b230]abc"}, {"T|abc|22|f2b230"}},
        {"handbook tag, colour without 0x", {"[s:23 c:ccb88f]abc"}, {"T|abc|23|ccb88f"}},
        {"notice back tag on an empty history keeps the state",
         {"A[c:0x6cbf43 s:24 ]B[#:b]C"},
         {"T|A|22|ffffff", "T|B|24|6cbf43", "T|C|24|6cbf43"}},
        {"notice back tag after an earlier tag returns to it",
         {"[s:22 c:0xf2b230]A[c:0x6cbf43 s:24 ]B[#:b]C"},
         {"T|A|22|f2b230", "T|B|24|6cbf43", "T|C|22|f2b230"}},
        {"history entry 1 of three", {"[c:ff0000]a[c:00ff00]b[c:0000ff]c[#:1]d"},
         {"T|a|22|ff0000", "T|b|22|00ff00", "T|c|22|0000ff", "T|d|22|ff0000"}},
        {"history entry 3 of three changes nothing", {"[c:ff0000]a[c:00ff00]b[c:0000ff]c[#:3]d"},
         {"T|a|22|ff0000", "T|b|22|00ff00", "T|c|22|0000ff", "T|d|22|0000ff"}},
        {"history entry on an empty history changes nothing", {"[#:1]a"}, {"T|a|22|ffffff"}},
        {"back overrides a colour of the same tag", {"[c:ff0000]a[c:00ff00]b[c:0000ff #:b]c"},
         {"T|a|22|ff0000", "T|b|22|00ff00", "T|c|22|ff0000"}},
        {"empty tag makes no symbol", {"[]"}, {}},
        {"escaped bracket shows the tag literally", {"\\[c:ff0000]x"}, {"T|[c:ff0000]x|22|ffffff"}},
        {"escapes: line feed, carriage return, percent, brackets", {"a\\nb\\rc 100\\% \\]"},
         {"T|a\nb\rc 100% ]|22|ffffff"}},
        {"a backslash made from two escapes the next character", {"a\\\\n"}, {"T|a\n|22|ffffff"}},
        {"a trailing backslash is dropped", {"ab\\"}, {"T|ab|22|ffffff"}},
        {"octal and hexadecimal sizes", {"[s:030]a[s:0x1a]b"}, {"T|a|24|ffffff", "T|b|26|ffffff"}},
        {"font name is kept", {"[f:Serif]a"}, {"T|a|22|ffffff"}},
        {"a colour that does not parse is black", {"[c:zz]a"}, {"T|a|22|000000"}},
        {"image file tag ignores its size", {"[@sprite:icons/gem.png s:50]x"},
         {"P|icons/gem.png|file", "T|x|22|ffffff"}},
        {"sprite frame tag", {"[@sprite_frame:gem.png]"}, {"P|gem.png|frame"}},
        {"any other image key shows nothing", {"[@other:gem.png]x"}, {"T|x|22|ffffff"}},
        {"tokens without a key or value are ignored", {"[red :ff0000 c: c:ff0000]a"}, {"T|a|22|ff0000"}},
        {"the first of a repeated key wins", {"[c:ff0000 c:00ff00]a"}, {"T|a|22|ff0000"}},
        // Hostile texts from the server.
        {"an unclosed bracket alone is text", {"["}, {"T|[|22|ffffff"}},
        {"an unclosed bracket after text", {"abc[def"}, {"T|abc[def|22|ffffff"}},
        {"an unclosed bracket after a tag", {"[c:ff0000][oops"}, {"T|[oops|22|ff0000"}},
        {"size 0, negative or not a number is ignored", {"[s:0]a[s:-5]b[s:abc]c"},
         {"T|a|22|ffffff", "T|b|22|ffffff", "T|c|22|ffffff"}},
        {"a size too large for an int is ignored", {"[s:99999999999]a"}, {"T|a|22|ffffff"}},
        {"malformed UTF-8 becomes replacement characters", {"a\xff\xc3"}, {"T|a\xef\xbf\xbd\xef\xbf\xbd|22|ffffff"}},
        // The parser keeps its state between texts.
        {"an open tag applies to the next text", {"[c:ff0000]a", "b"}, {"T|b|22|ff0000"}},
    };
    for (const MarkupRow& row : rows) {
        CCSymbolParser parser;
        EXPECT_EQ(parseAll(parser, row.texts), row.expected) << row.name;
    }
}

// The text under test sits between "<" and ">" inside a coloured run. Getting exactly one symbol
// back, both marks included, proves that nothing in it opened a tag and split the run. Each
// backslash comes out as one other, three-byte character, so the four in the longest row give four
// of those.
TEST_F(SymbolParserTest, PlainTextShowsAsWrittenBetweenTags)
{
    const struct
    {
        const char* text;
        const char* shown;
    } rows[] = {
        {"[s:900]Mallory", "[s:900]Mallory"},
        {"[@sprite:icons/gem.png]x", "[@sprite:icons/gem.png]x"},
        {"$(var1) [#:1] ]", "$(var1) [#:1] ]"},
        // Rich text shows no backslash: it eats one, and one it made escapes the next character.
        {"a\\nb\\\\[c\\", "a\xEF\xBC\xBCnb\xEF\xBC\xBC\xEF\xBC\xBC[c\xEF\xBC\xBC"},
        {"", ""},
    };
    DataEntry values;
    // The value really exists, so if plainText let the variable through, the row with "$(var1)"
    // would show 7.
    values.addKeyValue("var1", "7");
    for (const auto& row : rows) {
        CCSymbolParser parser;
        const std::string strMarkup = "[c:00ff00]<" + CCSymbolParser::plainText(row.text) + ">[#:b]";
        EXPECT_EQ(parseAll(parser, {strMarkup.c_str()}, &values),
                  Symbols{"T|<" + std::string(row.shown) + ">|22|00ff00"})
            << row.text;
    }
}

// One parser runs through all steps, so the counts add up: the empty tag makes no symbol but still
// pushes an entry (1), the image tag pushes none (1), and the two font tags push one each (1 + 2 =
// 3).
TEST_F(SymbolParserTest, EmptyTagAndImageTagAndHistory)
{
    CCSymbolParser parser;
    parseAll(parser, {"[]"});
    EXPECT_EQ(parser.getState().fontStack.size(), 1u);
    parseAll(parser, {"[@sprite:x.png]"});
    EXPECT_EQ(parser.getState().fontStack.size(), 1u) << "image tags push no history";
    parseAll(parser, {"[c:ff0000][s:30]"});
    EXPECT_EQ(parser.getState().fontStack.size(), 3u) << "the history keeps growing across texts";
}

TEST_F(SymbolParserTest, VariablesTable)
{
    struct Row
    {
        const char* text;
        bool withValues;
        const char* expected;
    };
    // An unknown name becomes "(null)", while an escaped or unclosed variable stays as text. In
    // the row with a bracket in the name, the escaped ")" does not end the name, so the lookup is
    // for a longer name that has no value.
    const Row rows[] = {
        {"VIP $(var1) needed", true, "VIP 5 needed"},
        {"$(var1)$(var1)", true, "55"},
        {"missing $(nope)", true, "missing (null)"},
        {"escaped \\$(var1)", true, "escaped $(var1)"},
        {"unclosed $(var1 rest", true, "unclosed $(var1 rest"},
        {"bracket in name $(a\\)b)", true, "bracket in name (null)"},
        // An inserted value is not searched again, so a value naming itself cannot loop.
        {"$(self)", true, "$(self)"},
        {"$(other)", true, "$(self) and more"},
        {"no values $(var1)\\n", false, "no values $(var1)\n"},
    };
    DataEntry values;
    values.addKeyValue("var1", "5");
    values.addKeyValue("self", "$(self)");
    values.addKeyValue("other", "$(self) and more");
    for (const Row& row : rows) {
        CCSymbolParser parser;
        // Without values the variable is left as written, yet the escapes of the same text are
        // still resolved.
        parser.parseSymbolFromString(row.text, 600, row.withValues ? &values : NULL, false);
        // Has to be an ASSERT, since the next check reads element 0 and an empty list has none. A
        // failure here also ends the test for the remaining rows.
        ASSERT_EQ(parser.getSymbolEditor()->getSymbolContainer().size(), 1u) << row.text;
        EXPECT_EQ(describeSymbols(*parser.getSymbolEditor())[0], std::string("T|") + row.expected + "|22|ffffff")
            << row.text;
    }
}

TEST_F(SymbolParserTest, HostileTextsFinish)
{
    // Long runs of the characters the parser searches for; each must parse and lay out.
    std::vector<std::string> texts = {
        std::string(5000, '['), std::string(5000, ']'), std::string(5000, '\\'), "[s:1]" + std::string(3000, 'x'),
        "[s:1000000]" + std::string(50, 'x'), std::string(2000, '$') + "(" + std::string(2000, ')'),
    };
    // Every round steps back and then sets a new font, so the history grows by at least 500
    // entries within a single text.
    std::string strTags;
    for (int i = 0; i < 500; ++i) strTags += "[#:b][c:ff00ff s:24]x";
    texts.push_back(strTags);
    DataEntry values;
    // The value names itself twice. If inserted text were searched again, the three variables
    // below would become 6, then 12, and the parse would not end.
    values.addKeyValue("a", "$(a)$(a)");
    texts.push_back(std::string(1000, 'a') + "$(a)$(a)$(a)");
    for (const std::string& strText : texts) {
        CCSymbolParser parser;
        CCNode* pNode = parser.parseSymbolFromString(strText.c_str(), 300, &values, false);
        // Finishing is the real check. A block is expected each time because every one of these
        // texts leaves something to show; markup alone would give null.
        EXPECT_NE(pNode, nullptr) << strText.substr(0, 20);
    }
}

TEST_F(SymbolParserTest, CutsTagsAndRuns)
{
    CCSymbolParser parser;
    std::vector<std::u16string> pieces;
    // Cutting only splits: tags keep their brackets, neighbouring tags stay separate pieces, and
    // escapes are left unresolved. The escaped "[" opens no tag, so the last run stays whole with
    // its backslash.
    parser.parseFormatString("a[c:1][s:2]b\\[x]c", pieces);
    const std::vector<std::u16string> expected = {u"a", u"[c:1]", u"[s:2]", u"b\\[x]c"};
    EXPECT_EQ(pieces, expected);
}

// A caller's start font replaces the default one, and its alpha ends up as the label's opacity.
TEST_F(SymbolParserTest, StartFontAndLayout)
{
    SymbolMakeState::font_info start;
    start.fontSize = 20;
    start.color = ccc4(1, 2, 3, 128);
    CCNode* pBlock = CCSymbolParser::symbolFromString("ab\\ncd", 600, &start, NULL, false);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(lineTexts(pBlock), (std::vector<std::string>{"ab", "cd"}));
    // Goes from the block to its first line and that line's first item. The cast is unchecked and
    // relies on the line starting with plain text.
    CCLabelTTF* pLabel = static_cast<CCLabelTTF*>(
        static_cast<CCNode*>(pBlock->getChildren()->objectAtIndex(0))->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(pLabel->getFontSize(), 20.0f);
    EXPECT_EQ(pLabel->getColor().b, 3);
    EXPECT_EQ(pLabel->getOpacity(), 128);

    // Nothing to show means no block at all, whether the text is empty or holds only a tag, so
    // callers have to expect null.
    EXPECT_EQ(CCSymbolParser::symbolFromString("", 600, NULL, NULL, false), nullptr);
    EXPECT_EQ(CCSymbolParser::symbolFromString("[c:ff0000]", 600, NULL, NULL, false), nullptr);
}

}  // namespace
