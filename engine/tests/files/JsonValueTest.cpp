/*
 * Parses small JSON texts and checks what callers lean on: a copy is independent of its source,
 * members come back sorted with the last repeat winning, numbers change type at the 32-bit limits,
 * and a refused parse leaves its target as it was. Most tests go through one fixture helper that
 * parses a text and records a failure if the reader refuses it. The tests about refusals drive a
 * reader themselves, so that they can look at its messages and at the untouched root.
 */
#include "CSJsonReader.h"
#include "CSJsonValue.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

class JsonValueTest : public cocos2d::testing::HarnessTest
{
protected:
    // A refused text is recorded as a failure but does not stop the test, since ASSERT_TRUE can't
    // be used in a function that returns a value; the caller then goes on with whatever root
    // holds.
    CSJson::Value parse(const std::string& text)
    {
        CSJson::Value root;
        CSJson::Reader reader;
        EXPECT_TRUE(reader.parse(text, root)) << reader.getFormatedErrorMessages();
        return root;
    }
};

// The mutations below name these members, so changing a key or an element here changes what they
// test. Resizing tags to 1, for instance, is a change only because the array starts with two
// elements.
const char* const kRow =
    "{\"id\": 1, \"name\": \"a name longer than a short one\", \"tags\": [\"x\", \"y\"], "
    "\"inner\": {\"level\": 3}}";

struct Mutation
{
    const char* name;
    // Has to leave the value different from kRow, because the copy test expects inequality after
    // it has run.
    std::function<void(CSJson::Value&)> change;
};

const Mutation kMutations[] = {
    {"member assigned", [](CSJson::Value& v) { v["id"] = 2; }},
    {"member added", [](CSJson::Value& v) { v["extra"] = true; }},
    {"member removed", [](CSJson::Value& v) { v.removeMember("name"); }},
    {"nested member", [](CSJson::Value& v) { v["inner"]["level"] = 4; }},
    {"nested element", [](CSJson::Value& v) { v["tags"][0u] = "z"; }},
    {"element appended", [](CSJson::Value& v) { v["tags"].append(CSJson::Value(5)); }},
    {"array resized", [](CSJson::Value& v) { v["tags"].resize(1); }},
    {"cleared", [](CSJson::Value& v) { v.clear(); }},
    {"long string replaced", [](CSJson::Value& v) { v["name"] = "another name that is long too"; }},
};

TEST_F(JsonValueTest, ACopyChangedLaterLeavesTheOriginalAloneAndTheOtherWayRound)
{
    // Comes from its own parse rather than from a copy, so a change that leaks between copies
    // can't reach the reference as well.
    const CSJson::Value pristine = parse(kRow);
    for (const Mutation& mutation : kMutations) {
        SCOPED_TRACE(mutation.name);
        CSJson::Value original = parse(kRow);
        CSJson::Value copy = original;
        mutation.change(copy);
        EXPECT_EQ(original, pristine);
        EXPECT_NE(copy, pristine);

        // The other direction: both kinds of copy, construction and assignment onto an existing
        // value, are made while original is still unchanged, and then original is the one that
        // changes.
        CSJson::Value second = original;
        CSJson::Value assigned;
        assigned = original;
        mutation.change(original);
        EXPECT_EQ(second, pristine);
        EXPECT_EQ(assigned, pristine);
    }
}

TEST_F(JsonValueTest, AReferenceHandedOutBeforeACopyChangesOnlyItsOwnValue)
{
    CSJson::Value original = parse(kRow);
    // Both references are taken before the copy, and that order is the point: if copies shared
    // storage until the next non-const access, a write through an older reference would bypass
    // that access and show up in copy.
    CSJson::Value& level = original["inner"]["level"];
    CSJson::Value& tags = original["tags"];
    const CSJson::Value copy = original;
    level = 10;
    tags.append(CSJson::Value("w"));
    EXPECT_EQ(copy["inner"]["level"].asInt(), 3);
    EXPECT_EQ(copy["tags"].size(), 2u);
    EXPECT_EQ(original["inner"]["level"].asInt(), 10);
    EXPECT_EQ(original["tags"].size(), 3u);
}

TEST_F(JsonValueTest, AppendingAnElementOfTheSameArrayCopiesIt)
{
    CSJson::Value list = parse("[\"first element, long enough\"]");
    // The argument refers into the array that is growing, so append has to take the value before
    // its storage moves. One parsed element and twenty appends make 21.
    for (int i = 0; i < 20; ++i) list.append(list[0u]);
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[20u].asString(), "first element, long enough");
}

TEST_F(JsonValueTest, MembersAreSortedAndARepeatedNameKeepsItsLastValue)
{
    // The second b replaces 1 with 3. In c the repeat changes the type too, from the number 1 to
    // the array [4], and still leaves one member.
    const CSJson::Value row = parse("{\"b\": 1, \"a\": 2, \"b\": 3, \"c\": {\"x\": 1, \"x\": [4]}}");
    EXPECT_EQ(row.getMemberNames(), (CSJson::Value::Members{"a", "b", "c"}));
    EXPECT_EQ(row["b"].asInt(), 3);
    ASSERT_EQ(row["c"].size(), 1u);
    EXPECT_EQ(row["c"]["x"][0u].asInt(), 4);
}

// Rows of one table share names and their order; rows that differ must not borrow another row's.
TEST_F(JsonValueTest, RowsOfDifferentShapesKeepTheirOwnMembers)
{
    // The second row repeats the first one's shape and the others depart from it: a different name
    // of the same length in the same place, the order reversed, a repeated z, one member fewer,
    // one member more.
    const CSJson::Value rows = parse(
        "[{\"id\": 1, \"aVeryLongMemberName1\": \"p\", \"z\": 0},"
        " {\"id\": 2, \"aVeryLongMemberName1\": \"q\", \"z\": 0},"
        " {\"id\": 3, \"aVeryLongMemberName2\": \"r\", \"z\": 0},"
        " {\"z\": 4, \"id\": 4},"
        " {\"id\": 5, \"z\": 5, \"z\": 6},"
        " {\"id\": 6, \"aVeryLongMemberName1\": \"s\"},"
        " {\"id\": 7, \"aVeryLongMemberName1\": \"t\", \"z\": 0, \"w\": 1}]");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1u]["aVeryLongMemberName1"].asString(), "q");
    EXPECT_TRUE(rows[2u]["aVeryLongMemberName1"].isNull());
    EXPECT_EQ(rows[2u]["aVeryLongMemberName2"].asString(), "r");
    EXPECT_EQ(rows[3u].getMemberNames(), (CSJson::Value::Members{"id", "z"}));
    EXPECT_EQ(rows[3u]["z"].asInt(), 4);
    EXPECT_EQ(rows[4u].size(), 2u);
    EXPECT_EQ(rows[4u]["z"].asInt(), 6);
    EXPECT_EQ(rows[5u].size(), 2u);
    // w was parsed after z but sorts before it, so a row that extends a known shape still has to
    // be sorted.
    EXPECT_EQ(rows[6u].getMemberNames(), (CSJson::Value::Members{"aVeryLongMemberName1", "id", "w", "z"}));
}

// Parsed values share memory taken for the whole document; what is kept must outlive the rest.
TEST_F(JsonValueTest, PartsKeptAfterTheirDocumentIsGoneStayWhole)
{
    std::string text = "[";
    for (int i = 0; i < 3000; ++i) {
        text += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(i) +
                ", \"description\": \"row number " + std::to_string(i) +
                " of a long table\", \"list\": [1, 2]}";
    }
    text += "]";
    CSJson::Value row;
    CSJson::Value description;
    CSJson::Value list;
    {
        // The document ends with this block, before the kept parts are changed or read; they come
        // from its middle, end and start.
        const CSJson::Value document = parse(text);
        ASSERT_EQ(document.size(), 3000u);
        row = document[1500u];
        description = document[2999u]["description"];
        list = document[0u]["list"];
    }
    // Changing the kept parts tests more than reading them: the list has to grow from two elements
    // to three with its old ones intact.
    list.append(CSJson::Value(3));
    row["id"] = 7;
    EXPECT_EQ(row["description"].asString(), "row number 1500 of a long table");
    EXPECT_EQ(row["id"].asInt(), 7);
    EXPECT_EQ(description.asString(), "row number 2999 of a long table");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1u].asInt(), 2);
}

// Lookups remember where a name was found; objects of the same size with the name elsewhere, or the
// same buffer holding another name, must still find their own member.
TEST_F(JsonValueTest, LookupsFindTheirOwnMemberWhateverWasFoundBefore)
{
    // All three objects have three members, so size doesn't tell them apart. In sorted order b is
    // second in the first and third rows but first in the second row.
    const CSJson::Value rows = parse(
        "[{\"a\": 1, \"b\": 2, \"c\": 3}, {\"b\": 5, \"x\": 6, \"y\": 7},"
        " {\"a\": 8, \"b\": 9, \"c\": 10}]");
    const char* const key = "b";
    EXPECT_EQ(rows[0u][key].asInt(), 2);
    EXPECT_EQ(rows[1u][key].asInt(), 5);
    EXPECT_EQ(rows[2u][key].asInt(), 9);
    EXPECT_FALSE(rows[1u].isMember("c"));

    // The address stays the same while the text becomes a, c and then x, so a lookup that trusted
    // the pointer alone would return the member found before.
    char buffer[] = "a";
    EXPECT_EQ(rows[0u][buffer].asInt(), 1);
    buffer[0] = 'c';
    EXPECT_EQ(rows[0u][buffer].asInt(), 3);
    buffer[0] = 'x';
    EXPECT_TRUE(rows[0u][buffer].isNull());
    EXPECT_EQ(rows[1u][buffer].asInt(), 6);
}

struct NumberCase
{
    const char* text;
    CSJson::ValueType type;
    // A double holds each listed number exactly, even 18446744073709551616, which is a power of
    // two.
    double value;
};

TEST_F(JsonValueTest, NumberKindsAtThe32BitEdges)
{
    // Going up, int ends at 2147483647, unsigned at 4294967295, and the next number is real. Going
    // down there is no unsigned step: -2147483649 is already real. A fraction or an exponent makes
    // a number real even when its value is whole, as in 1.0 and 1e2.
    const NumberCase cases[] = {
        {"2147483647", CSJson::intValue, 2147483647.0},
        {"2147483648", CSJson::uintValue, 2147483648.0},
        {"4294967295", CSJson::uintValue, 4294967295.0},
        {"4294967296", CSJson::realValue, 4294967296.0},
        {"-2147483648", CSJson::intValue, -2147483648.0},
        {"-2147483649", CSJson::realValue, -2147483649.0},
        {"0", CSJson::intValue, 0},
        {"-0", CSJson::intValue, 0},
        {"1.0", CSJson::realValue, 1.0},
        {"1e2", CSJson::realValue, 100.0},
        {"18446744073709551616", CSJson::realValue, 18446744073709551616.0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CSJson::Value value = parse(std::string("[") + c.text + "]")[0u];
        EXPECT_EQ(value.type(), c.type);
        EXPECT_DOUBLE_EQ(value.asDouble(), c.value);
    }
}

TEST_F(JsonValueTest, StringsOfEveryLengthKeepTheirBytes)
{
    for (std::size_t length : {0u, 1u, 12u, 13u, 14u, 15u, 100u}) {
        SCOPED_TRACE(length);
        std::string text(length, 'q');
        if (length > 2) text[1] = '\0';
        const std::string escaped = length > 2 ? "q\\u0000" + text.substr(2) : text;
        const CSJson::Value row = parse("{\"" + escaped + "\": \"" + escaped + "\"}");
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row.getMemberNames().front(), text);
        EXPECT_EQ(row[text].asString(), text);
        EXPECT_EQ(CSJson::Value(text).asString(), text);
        EXPECT_EQ(CSJson::Value(text), row[text]);
    }
}

std::string nested(int depth)
{
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST_F(JsonValueTest, NestingIsBoundedAndTheRefusalSaysWhere)
{
    CSJson::Value root;
    CSJson::Reader reader;
    EXPECT_TRUE(reader.parse(nested(256), root)) << reader.getFormatedErrorMessages();
    // 257 brackets pass when the innermost array is empty: the limit is met by a value inside the
    // 257th array, and here there is none. In the refused text below that value is the 1 after 257
    // brackets, hence column 258.
    EXPECT_TRUE(reader.parse(std::string(257, '[') + std::string(257, ']'), root));

    // A value that no earlier parse here produced, so that an untouched root can be recognised.
    root = CSJson::Value(7);
    EXPECT_FALSE(reader.parse(nested(257), root));
    EXPECT_EQ(reader.getFormatedErrorMessages(), "* Line 1, Column 258\n  Nesting deeper than 256\n");
    EXPECT_EQ(root.asInt(), 7);
}

TEST_F(JsonValueTest, SyntaxErrorsLeaveTheRootAndNameThePlace)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Lines and columns count from 1 and point at the token that doesn't fit, such as the 2 in the
    // second line of the second text. When the text ends too early they point just past it: the
    // first text has five characters and reports column 6.
    const Case cases[] = {
        {"[1, 2", "* Line 1, Column 6\n  Missing a comma or ']' after an array element.\n"},
        {"{\"a\": 1,\n \"b\" 2}", "* Line 2, Column 6\n  Missing a colon after a name of object member.\n"},
        {"[1] x", "* Line 1, Column 5\n  The document root must not be followed by other values.\n"},
        {"", "* Line 1, Column 1\n  The document is empty.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CSJson::Value root("kept");
        CSJson::Reader reader;
        EXPECT_FALSE(reader.parse(c.text, root));
        EXPECT_EQ(reader.getFormatedErrorMessages(), c.message);
        EXPECT_EQ(root.asString(), "kept");
    }
}

TEST_F(JsonValueTest, TheLastIndexIsRefusedRatherThanWrappingAround)
{
    CSJson::Value list = parse("[1]");
    // An array holding this index would need UINT_MAX + 1 elements, which wraps to 0 in 32 bits.
    // The assignment still needs something to write to, and that must not be part of the list.
    list[UINT_MAX] = 5;
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0u].asInt(), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("past the largest array")) << m_harness.captureLog().joined();
}

TEST_F(JsonValueTest, CommentsAreSkipped)
{
    const CSJson::Value row = parse("// rows\n{\"id\": /* key */ 4}");
    EXPECT_EQ(row["id"].asInt(), 4);
}

}  // namespace
