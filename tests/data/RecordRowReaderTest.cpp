#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameData/RecordField.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/RecordRowReader.h"
#include "support/JsonRow.h"

namespace {

// Every kind mistake a read reports, as "column:found".
class MissList : public RecordField::KindWatch
{
public:
    void onKindMiss(const char* pszColumn, RecordField::Kind, CSJson::ValueType found) override
    {
        m_misses.push_back(std::string(pszColumn) + ":" + RecordField::describeType(found));
    }
    std::vector<std::string> m_misses;
};

// A table text read by the reader, kept alive with copies of the rows it heard of; scanned (left as it
// is) or read in place.
class ReadTable : public RecordRowReader::RowListener
{
public:
    enum Mode
    {
        kInPlace,
        kLeaveText
    };
    explicit ReadTable(const std::string& strJson, Mode mode = kInPlace)
    {
        // Exactly the text and its zero, so that a read past them is a fault the sanitizer build sees.
        m_text.reserve(strJson.size() + 1);
        m_text.assign(strJson.begin(), strJson.end());
        m_text.push_back('\0');
        m_bRead = mode == kInPlace ? m_reader.read(m_text.data(), strJson.size(), *this)
                                   : m_reader.scan(m_text.data(), strJson.size(), *this);
    }
    bool read() const { return m_bRead; }
    std::string text() const { return std::string(m_text.data(), m_text.size() - 1); }
    std::string rowText(std::size_t i) const
    {
        return std::string(m_text.data() + m_rows[i].m_nOffset, m_rows[i].m_nLength);
    }
    std::size_t rows() const { return m_rows.size(); }
    const RecordRow& row(std::size_t i)
    {
        const Row& row = m_rows[i];
        m_row.assign(row.m_members.data(), row.m_members.size(), row.m_bObject, row.m_nShape);
        return m_row;
    }

    void onRow(std::size_t nRow, const RecordRow& row, std::size_t nOffset, std::size_t nLength) override
    {
        EXPECT_EQ(nRow, m_rows.size());
        // The members are valid during the call only; the strings they point to stay.
        Row copy{{}, row.isObject(), row.getShape(), nOffset, nLength};
        for (std::size_t i = 0; i < row.getMemberCount(); ++i) copy.m_members.push_back(row.getMember(i));
        m_rows.push_back(copy);
    }

private:
    struct Row
    {
        std::vector<RecordMember> m_members;
        bool m_bObject;
        unsigned int m_nShape;
        std::size_t m_nOffset;
        std::size_t m_nLength;
    };

    std::vector<char> m_text;
    RecordRowReader m_reader;
    std::vector<Row> m_rows;
    RecordRow m_row;
    bool m_bRead = false;
};

TEST(RecordRowReaderTest, CellsKeepTheKindOfTheirToken)
{
    ReadTable table(R"([{"i": -7, "u": 4000000000, "big": 12345678901, "f": 2.5, "e": 1E2,
                          "t": "text", "yes": true, "no": false, "nothing": null}])");
    ASSERT_TRUE(table.read());
    ASSERT_EQ(table.rows(), 1u);
    const RecordRow& row = table.row(0);
    struct Case
    {
        const char* m_pszName;
        CSJson::ValueType m_type;
    };
    const Case cases[] = {{"i", CSJson::intValue},       {"u", CSJson::uintValue},     {"big", CSJson::realValue},
                          {"f", CSJson::realValue},      {"e", CSJson::realValue},     {"t", CSJson::stringValue},
                          {"yes", CSJson::booleanValue}, {"no", CSJson::booleanValue}, {"nothing", CSJson::nullValue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        ASSERT_NE(row.find(c.m_pszName), nullptr);
        EXPECT_EQ(row.find(c.m_pszName)->m_type, c.m_type);
        // A row built as a value reads the same.
        EXPECT_EQ(RecordRow(jsonRow(R"({"i": -7, "u": 4000000000, "big": 12345678901, "f": 2.5, "e": 1E2,
                                       "t": "text", "yes": true, "no": false, "nothing": null})"))
                      .find(c.m_pszName)
                      ->m_type,
                  c.m_type);
    }
    EXPECT_EQ(RecordField::readInt(row, "i"), -7);
    EXPECT_EQ(RecordField::readInt(row, "u"), 0);
    EXPECT_FLOAT_EQ(RecordField::readFloat(row, "big"), 12345678901.0f);
    EXPECT_FLOAT_EQ(RecordField::readFloat(row, "e"), 100.0f);
    EXPECT_EQ(RecordField::readString(row, "t"), "text");
    EXPECT_EQ(RecordField::readText(row, "t"), std::string("text"));
    EXPECT_TRUE(RecordField::readFlag(row, "yes"));
    EXPECT_FALSE(RecordField::readFlag(row, "no"));
    EXPECT_EQ(row.find("missing"), nullptr);
}

TEST(RecordRowReaderTest, WrongKindsAndMissingMembersReadAsTheirFallbackAndOnlyPresentOnesAreReported)
{
    ReadTable table(R"([{"id": 1, "n": "3", "s": 4, "f": 2, "b": 1, "list": [1, [2]], "obj": {"a": {"b": 1}},
                         "nul": null}])");
    ASSERT_TRUE(table.read());
    const RecordRow& row = table.row(0);
    MissList misses;
    EXPECT_EQ(RecordField::readInt(row, "n"), 0);
    EXPECT_EQ(RecordField::readString(row, "s"), "");
    EXPECT_EQ(RecordField::readFloat(row, "f"), 0.0f);
    EXPECT_FALSE(RecordField::readFlag(row, "b"));
    EXPECT_EQ(RecordField::readInt(row, "list"), 0);
    EXPECT_EQ(RecordField::readString(row, "obj"), "");
    EXPECT_EQ(RecordField::readInt(row, "nul"), 0);
    EXPECT_EQ(RecordField::readInt(row, "absent"), 0);
    // A shared text falls back and is reported as a string is.
    EXPECT_TRUE(RecordField::readText(row, "s").empty());
    EXPECT_TRUE(RecordField::readText(row, "list").empty());
    EXPECT_TRUE(RecordField::readText(row, "nul").empty());
    EXPECT_TRUE(RecordField::readText(row, "absent").empty());
    EXPECT_EQ(misses.m_misses, (std::vector<std::string>{"n:text", "s:integer", "f:integer", "b:integer",
                                                         "list:list", "obj:object", "s:integer", "list:list"}));
}

TEST(RecordRowReaderTest, NestedValuesAreOneMemberAndTheirNamesStayInside)
{
    ReadTable table(R"([{"a": {"id": 5, "x": [1, {"id": 6}]}, "id": 2, "x": "out"}, [1, 2], 3, {"id": 4}])");
    ASSERT_TRUE(table.read());
    ASSERT_EQ(table.rows(), 4u);
    const RecordRow& first = table.row(0);
    EXPECT_TRUE(first.isObject());
    EXPECT_EQ(RecordField::readInt(first, "id"), 2);
    EXPECT_EQ(RecordField::readString(first, "x"), "out");
    EXPECT_EQ(first.find("a")->m_type, CSJson::objectValue);
    EXPECT_FALSE(table.row(1).isObject());
    EXPECT_FALSE(table.row(2).isObject());
    EXPECT_EQ(table.row(1).find("id"), nullptr);
    EXPECT_EQ(RecordField::readInt(table.row(3), "id"), 4);
}

TEST(RecordRowReaderTest, EscapesAreDecodedAndCommentsSkipped)
{
    ReadTable table("// rows\n[ /* first */ {\"t\": \"a\\\"b\\\\c\\n\\u00e9\\ud83d\\ude00\", \"id\": 1, "
                    "\"z\": \"x\\u0000y\"}]");
    ASSERT_TRUE(table.read());
    const RecordRow& row = table.row(0);
    EXPECT_EQ(RecordField::readString(row, "t"), "a\"b\\c\n\xC3\xA9\xF0\x9F\x98\x80");
    // A zero inside a string stays part of it.
    EXPECT_EQ(RecordField::readString(row, "z"), std::string("x\0y", 3));
}

TEST(RecordRowReaderTest, OfARepeatedNameTheLastValueCounts)
{
    std::string strRow = R"({"id": 1, "n": 1)";
    // Enough members that the index has more than its fewest slots.
    for (int i = 0; i < 40; ++i) strRow += ", \"c" + std::to_string(i) + "\": " + std::to_string(i);
    strRow += R"(, "n": 2, "n": 3})";
    ReadTable table("[" + strRow + "," + strRow + "]");
    ASSERT_TRUE(table.read());
    for (std::size_t i = 0; i < table.rows(); ++i) {
        const RecordRow& row = table.row(i);
        EXPECT_EQ(RecordField::readInt(row, "n"), 3);
        EXPECT_EQ(RecordField::readInt(row, "c39"), 39);
        EXPECT_EQ(RecordField::readInt(row, "c0"), 0);
    }
    EXPECT_EQ(RecordField::readInt(RecordRow(jsonRow(strRow)), "n"), 3);
}

TEST(RecordRowReaderTest, ARowRepeatingANameIsFoundOutAfterRowsOfAnotherShape)
{
    // The second row has the first one's length but not its names; the third its names in another order;
    // the fourth the first one's names and one more.
    ReadTable table(R"([{"id": 1, "n": 1}, {"n": 2, "n": 3}, {"n": 4, "id": 2}, {"n": 5, "id": 3, "n": 6},
                        {"n": 7, "id": 4, "n": 8}, {"id": 5, "n": 9}])");
    ASSERT_TRUE(table.read());
    const int expectedIds[] = {1, 0, 2, 3, 4, 5};
    const int expected[] = {1, 3, 4, 6, 8, 9};
    for (std::size_t i = 0; i < table.rows(); ++i) {
        SCOPED_TRACE(i);
        // Read in and against file order, so the search starts at either end.
        const RecordRow& row = table.row(i);
        EXPECT_EQ(RecordField::readInt(row, "id"), expectedIds[i]);
        EXPECT_EQ(RecordField::readInt(row, "n"), expected[i]);
        EXPECT_EQ(RecordField::readInt(row, "id"), expectedIds[i]);
    }
}

TEST(RecordRowReaderTest, NamesOfEveryLengthAreToldApart)
{
    // Names sharing their first or last eight (or four) bytes, and names of one to 20 bytes.
    std::string strRow = R"({"abcdefghXY": 1, "abcdefghZY": 2, "XYcdefghijkl": 3, "XYcdefghijkm": 4, "abcde": 5,
                          "abcdf": 6, "ab": 7, "ac": 8, "a": 9, "abcdefghijklmnopqrst": 10, "abcdefghijklmnopqrsu": 11})";
    ReadTable table("[" + strRow + "]");
    ASSERT_TRUE(table.read());
    const RecordRow& row = table.row(0);
    const char* const names[] = {"abcdefghXY", "abcdefghZY", "XYcdefghijkl", "XYcdefghijkm", "abcde", "abcdf",
                                 "ab",         "ac",         "a",            "abcdefghijklmnopqrst",
                                 "abcdefghijklmnopqrsu"};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 11; ++i) {
            const int n = pass == 0 ? i : 10 - i;
            EXPECT_EQ(RecordField::readInt(row, names[n]), n + 1) << names[n];
        }
    }
    EXPECT_EQ(row.find("abcdefghXZ"), nullptr);
    EXPECT_EQ(row.find("b"), nullptr);
}

TEST(RecordRowReaderTest, BrokenTextsAreRefused)
{
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const char* const texts[] = {
        "",
        "[{\"id\": 1, \"n\": \"cut",
        "[{\"id\": 1}, {\"id\": 2",
        "[{\"id\": 1},]",
        "[{\"id\": 1} {\"id\": 2}]",
        "[{\"id\": 1}] trailing",
        "{\"id\": 1}",
        "7",
        "[{\"id\": 01}]",
        "[{\"id\": 1, \"t\": \"\\x\"}]",
        "[{\"id\": 1, \"huge\": 1e400}]",
    };
    for (const char* pszText : texts) {
        SCOPED_TRACE(pszText);
        EXPECT_FALSE(ReadTable(pszText).read());
    }
    // Deeper than the JSON reader takes, inside a row.
    EXPECT_FALSE(ReadTable("[{\"id\": 1, \"a\": " + deep + "}]").read());
    EXPECT_TRUE(ReadTable("[{\"id\": 1, \"a\": [[[1]]]}]").read());
    EXPECT_TRUE(ReadTable("[]").read());
}

TEST(RecordRowReaderTest, ARowBuiltFromAValueGivesThatValueBack)
{
    const CSJson::Value value = jsonRow(R"({"id": 3, "list": [1, 2], "t": "x"})");
    EXPECT_EQ(RecordRow(value).toValue(), value);
    ReadTable table(R"([{"id": 3, "t": "x", "big": 4000000000, "f": 0.5, "b": true, "nul": null}])");
    ASSERT_TRUE(table.read());
    EXPECT_EQ(table.row(0).toValue(),
              jsonRow(R"({"id": 3, "t": "x", "big": 4000000000, "f": 0.5, "b": true, "nul": null})"));
}

TEST(RecordRowReaderTest, NumbersTakeTheKindAndValueOfTheirToken)
{
    struct Case
    {
        const char* m_pszText;
        CSJson::ValueType m_type;
        double m_dValue;
    };
    const Case cases[] = {
        {"0", CSJson::intValue, 0},
        {"-0", CSJson::intValue, 0},
        {"7", CSJson::intValue, 7},
        {"2147483647", CSJson::intValue, INT_MAX},
        {"-2147483648", CSJson::intValue, INT_MIN},
        {"2147483648", CSJson::uintValue, 2147483648.0},
        {"4294967295", CSJson::uintValue, 4294967295.0},
        {"4294967296", CSJson::realValue, 4294967296.0},
        {"-2147483649", CSJson::realValue, -2147483649.0},
        {"123456789012345678", CSJson::realValue, 123456789012345678.0},
        {"-123456789012345678", CSJson::realValue, -123456789012345678.0},
        {"1234567890123456789", CSJson::realValue, 1234567890123456789.0},
        {"123456789012345678901234", CSJson::realValue, 123456789012345678901234.0},
        {"1.5", CSJson::realValue, 1.5},
        {"-0.25", CSJson::realValue, -0.25},
        {"1E+2", CSJson::realValue, 100},
        {"-1e-2", CSJson::realValue, -0.01},
        {"0.1", CSJson::realValue, 0.1},
        {"1234567.5", CSJson::realValue, 1234567.5},
        {"12e3", CSJson::realValue, 12000},
        {"7E1", CSJson::realValue, 70},
        {"0e1", CSJson::realValue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszText);
        // Before a comma, before the end of the row and before a comment.
        for (const char* pszFormat : {"[{\"n\": %s, \"id\": 1}]", "[{\"n\": %s}]", "[{\"n\": %s/* c */}]"}) {
            char szText[128];
            std::snprintf(szText, sizeof(szText), pszFormat, c.m_pszText);
            ReadTable table(szText);
            ASSERT_TRUE(table.read()) << szText;
            const RecordCell* pCell = table.row(0).find("n");
            ASSERT_NE(pCell, nullptr);
            EXPECT_EQ(pCell->m_type, c.m_type);
            const double dRead = pCell->m_type == CSJson::intValue    ? pCell->m_nInt
                                 : pCell->m_type == CSJson::uintValue ? pCell->m_nUInt
                                                                      : pCell->m_dReal;
            EXPECT_DOUBLE_EQ(dRead, c.m_dValue);
        }
    }
}

TEST(RecordRowReaderTest, TextsOutsideTheGrammarAreRefused)
{
    // A control case first: the same shape, well formed, with comments and spaces wherever they may be.
    EXPECT_TRUE(ReadTable("// head\n [ /*a*/ { /*b*/ \"id\" /*c*/ : /*d*/ 1 /*e*/ , \"t\":\"x\"} , 2 ,"
                          "\"s\", true, null, [ ], { } ] // tail")
                    .read());
    const char* const texts[] = {
        "[] /* open",
        "[/ ]",
        "[{\"a\": tru}]",
        "[{\"a\": nul}]",
        "[{\"a\": falsy}]",
        "[{\"a\": \"x\ty\"}]",
        "[{\"a\": \"\\u12G4\"}]",
        "[{\"a\": \"\\ud83d\"}]",
        "[{\"a\": \"\\ud83d\\u0041\"}]",
        "[{\"a\": \"\\ud83dx\"}]",
        "[{\"a\": \"\\",
        "[{\"a\": -}]",
        "[{\"a\": 1.}]",
        "[{\"a\": 1e}]",
        "[{\"a\": .5}]",
        "[{\"a\": +1}]",
        "[{\"a\": -01}]",
        "[{\"a\" 1}]",
        "[{1: 2}]",
        "[{\"a\": 1,}]",
        "[{\"a\": 1 \"b\": 2}]",
        "[{\"a\": [1,]}]",
        "[{\"a\": {\"b\"}}]",
        "[{\"a\": 1}",
        "[1 2]",
        "[,1]",
        "  ",
    };
    for (const char* pszText : texts) {
        SCOPED_TRACE(pszText);
        EXPECT_FALSE(ReadTable(pszText).read());
        EXPECT_FALSE(ReadTable(pszText, ReadTable::kLeaveText).read());
    }
}

TEST(RecordRowReaderTest, AZeroEndsTheText)
{
    const std::string strAfter("[{\"id\": 1}]\0 anything", 22);
    EXPECT_TRUE(ReadTable(strAfter).read());
    const std::string strInside("[{\"id\": 1}\0]", 13);
    EXPECT_FALSE(ReadTable(strInside).read());
    const std::string strInString("[{\"t\": \"a\0b\"}]", 15);
    EXPECT_FALSE(ReadTable(strInString).read());
}

TEST(RecordRowReaderTest, NestingIsRefusedJustBeyondTheDepthLimit)
{
    // A row's member is at depth 2: n lists around it put its innermost value at depth n + 2.
    const auto nested = [](int nLists, const char* pszInside) {
        return "[{\"id\": 1, \"a\": " + std::string(nLists, '[') + pszInside + std::string(nLists, ']') + "}]";
    };
    EXPECT_TRUE(ReadTable(nested(254, "1")).read());
    EXPECT_FALSE(ReadTable(nested(255, "1")).read());
    EXPECT_TRUE(ReadTable(nested(255, "")).read());
    EXPECT_FALSE(ReadTable(nested(256, "")).read());
    EXPECT_FALSE(ReadTable(nested(256, ""), ReadTable::kLeaveText).read());
}

TEST(RecordRowReaderTest, AScanLeavesTheTextAsItIsAndFindsTheSameRows)
{
    const std::string strJson = "[ {\"id\": 1, \"t\": \"a\\nb\", \"\\u0069d2\": 5} ,7, {\"id\": 2, \"t\": \"plain\"}]";
    ReadTable scanned(strJson, ReadTable::kLeaveText);
    ASSERT_TRUE(scanned.read());
    EXPECT_EQ(scanned.text(), strJson);
    ASSERT_EQ(scanned.rows(), 3u);
    EXPECT_EQ(scanned.rowText(0), "{\"id\": 1, \"t\": \"a\\nb\", \"\\u0069d2\": 5}");
    EXPECT_EQ(scanned.rowText(1), "");
    EXPECT_EQ(scanned.rowText(2), "{\"id\": 2, \"t\": \"plain\"}");
    EXPECT_EQ(RecordField::readString(scanned.row(0), "t"), "a\nb");
    EXPECT_EQ(RecordField::readInt(scanned.row(0), "id2"), 5);
    EXPECT_EQ(RecordField::readString(scanned.row(2), "t"), "plain");

    ReadTable read(strJson);
    ASSERT_TRUE(read.read());
    EXPECT_EQ(RecordField::readString(read.row(0), "t"), "a\nb");
    EXPECT_EQ(RecordField::readInt(read.row(0), "id2"), 5);
    // Strings read in place end in a zero there.
    EXPECT_STREQ(read.row(2).find("t")->m_pszText, "plain");
}

TEST(RecordRowReaderTest, ReadsThatDifferFromRowToRowStillFindTheirMembers)
{
    // Rows of one shape read in different orders, with absent names, and a row of another shape between.
    ReadTable table(R"([{"id": 1, "a": 10, "b": 20}, {"id": 2, "a": 11, "b": 21}, {"id": 3, "b": 22, "a": 12},
                        {"id": 4, "a": 13, "b": 23}, {"id": 5, "a": 14, "b": 24}])");
    ASSERT_TRUE(table.read());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < table.rows(); ++i) {
            SCOPED_TRACE(i);
            const RecordRow& current = table.row(i);
            const bool bSwapped = (i + pass) % 2 == 1;
            EXPECT_EQ(RecordField::readInt(current, "id"), static_cast<int>(i) + 1);
            EXPECT_EQ(RecordField::readInt(current, bSwapped ? "b" : "a"), static_cast<int>(i) + (bSwapped ? 20 : 10));
            EXPECT_EQ(current.find(i == 1 ? "c" : "d"), nullptr);
            EXPECT_EQ(RecordField::readInt(current, bSwapped ? "a" : "b"), static_cast<int>(i) + (bSwapped ? 10 : 20));
        }
    }
    // Rows of two texts never share a shape.
    ReadTable first(R"([{"a": 1, "b": 2}])");
    ReadTable second(R"([{"b": 3, "a": 4}])");
    ASSERT_TRUE(first.read() && second.read());
    EXPECT_NE(first.row(0).getShape(), second.row(0).getShape());
}

// A record class's field list, of every field type, and a second list read from the same rows.
class FieldsRecord
{
public:
    explicit FieldsRecord(const RecordRow& row) { readFields(row); }
    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (std::string, m_strNote, Note, "note"),
                  (bool, m_bOpen, Open, "open"),
                  (float, m_fRate, Rate, "rate"))
};

class OtherFieldsRecord
{
public:
    explicit OtherFieldsRecord(const RecordRow& row) { readFields(row); }
    RECORD_FIELDS((float, m_fRate, Rate, "rate"), (int, m_nId, Id, "id"), (int, m_nCount, Count, "count"))
};

std::string fieldsOf(const RecordRow& row)
{
    const FieldsRecord record(row);
    const OtherFieldsRecord other(row);
    return std::to_string(record.getId()) + "|" + record.getName() + "|" + record.getNote() + "|" +
           (record.getOpen() ? "open" : "shut") + "|" + std::to_string(record.getRate()) + "|" +
           std::to_string(other.getId()) + "|" + std::to_string(other.getCount()) + "|" +
           std::to_string(other.getRate());
}

TEST(RecordRowReaderTest, FieldListsReadEachRowByTheNamesItHas)
{
    // Rows of one shape, then rows whose names move, go missing, repeat or have another kind: each field
    // read from its own row, whatever the rows before it had where.
    ReadTable table(R"([{"id": 1, "name": "a", "note": "n1", "open": true, "rate": 0.5, "count": 10},
                        {"id": 2, "name": "b", "note": "n2", "open": false, "rate": 1.5, "count": 20},
                        {"count": 30, "rate": 2.5, "open": true, "note": "n3", "name": "c", "id": 3},
                        {"id": 4, "name": "d"},
                        {"id": 5, "name": 7, "note": null, "open": 1, "rate": 3, "count": "9"},
                        {"id": 6, "name": "e", "note": "n6", "open": true, "rate": 0.5, "count": 10, "id": 60},
                        {"id": 7, "name": "f", "note": "n7", "open": true, "rate": 0.25, "count": 70},
                        7])");
    ASSERT_TRUE(table.read());
    ASSERT_EQ(table.rows(), 8u);
    const std::vector<std::string> expected = {
        "1|a|n1|open|0.500000|1|10|0.500000",  "2|b|n2|shut|1.500000|2|20|1.500000",
        "3|c|n3|open|2.500000|3|30|2.500000",  "4|d||shut|0.000000|4|0|0.000000",
        "5|||shut|0.000000|5|0|0.000000",      "60|e|n6|open|0.500000|60|10|0.500000",
        "7|f|n7|open|0.250000|7|70|0.250000",  "0|||shut|0.000000|0|0|0.000000"};
    MissList misses;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < table.rows(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fieldsOf(table.row(i)), expected[i]);
        }
    }
    // Of the row with other kinds, every present field is reported, in the list's order, on each read.
    const std::vector<std::string> rowMisses = {"name:integer", "open:integer", "rate:integer", "rate:integer",
                                                "count:text"};
    std::vector<std::string> twice = rowMisses;
    twice.insert(twice.end(), rowMisses.begin(), rowMisses.end());
    EXPECT_EQ(misses.m_misses, twice);
    // A row built as a value, which has no shape, reads the same.
    EXPECT_EQ(fieldsOf(RecordRow(jsonRow(R"({"rate": 2.5, "count": 30, "id": 3, "name": "c", "note": "n3",
                                            "open": true})"))),
              expected[2]);
}

TEST(RecordRowReaderTest, WideRowsPlaceEachColumnAtTheLastOfItsName)
{
    // Rows of many members, among which a record's columns are found through a table of the row's names
    // rather than one search each: fillers of every name length around the fields, a name given twice (the
    // last counts), a field absent, a filler named like a field but for one byte.
    std::string strFillers;
    for (int i = 0; i < 40; ++i)
        strFillers += "\"f" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 20), 'x') +
                      "\": " + std::to_string(i) + ", ";
    const std::string strRows =
        "[{" + strFillers +
        R"("id": 1, "name": "a", "note": "n1", "open": true, "rate": 0.5, "count": 10},)" +
        R"({"id": 9, )" + strFillers + R"("nam": "z", "name": "b", "rate": 1.5, "count": 20, "id": 2},)" +
        R"({"count": 30, "rate": 2.5, "open": true, "note": "n3", "name": "c", "id": 3, )" + strFillers +
        R"("countt": 99}])";
    ReadTable table(strRows);
    ASSERT_TRUE(table.read());
    ASSERT_EQ(table.rows(), 3u);
    const std::vector<std::string> expected = {"1|a|n1|open|0.500000|1|10|0.500000",
                                               "2|b||shut|1.500000|2|20|1.500000",
                                               "3|c|n3|open|2.500000|3|30|2.500000"};
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < table.rows(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fieldsOf(table.row(i)), expected[i]);
        }
    }
    // A wide row built as a value reads the same.
    EXPECT_EQ(fieldsOf(RecordRow(jsonRow("{" + strFillers + R"("rate": 2.5, "count": 30, "id": 3, "name": "c",
                                                                "note": "n3", "open": true})"))),
              expected[2]);
}

TEST(RecordRowReaderTest, StringsEndWhereverTheyLieAgainstTheTextsEnd)
{
    // Runs of every length up to well past a few blocks of the scan, each ending in an escape or not,
    // and each string the last value of the text, so it ends at every distance from the text's end.
    const char* const tails[][2] = {{"", ""}, {"\\n", "\n"}, {"\\u00e9", "\xC3\xA9"}, {"\\\"", "\""}};
    for (int nRun = 0; nRun <= 40; ++nRun) {
        const std::string strRun(static_cast<std::size_t>(nRun), 'a');
        for (const auto& tail : tails) {
            SCOPED_TRACE(std::to_string(nRun) + " " + tail[0]);
            const std::string strText = "[{\"t\": \"" + strRun + tail[0] + "z\"}]";
            for (ReadTable::Mode mode : {ReadTable::kInPlace, ReadTable::kLeaveText}) {
                ReadTable table(strText, mode);
                ASSERT_TRUE(table.read());
                EXPECT_EQ(RecordField::readString(table.row(0), "t"), strRun + tail[1] + "z");
            }
        }
        SCOPED_TRACE(nRun);
        // Cut inside the string, or a control byte at the run's end.
        for (const std::string& strBroken : {"[{\"t\": \"" + strRun, "[{\"t\": \"" + strRun + "\\",
                                             "[{\"t\": \"" + strRun + "\x1F\"}]"}) {
            EXPECT_FALSE(ReadTable(strBroken).read());
            EXPECT_FALSE(ReadTable(strBroken, ReadTable::kLeaveText).read());
        }
    }
}

TEST(RecordRowReaderTest, ANameLikeThePreviousRowsIsReadAsItIs)
{
    // Names that differ from the row before's only in their last byte, in their length or past 16 bytes.
    ReadTable table(R"([{"id": 1, "name": 2}, {"id": 3, "namf": 4}, {"id": 5, "nam": 6}, {"id": 7, "namee": 8},
                        {"id": 9, "name": 10}, {"id": 11, "name": 12}, {"abcdefghijklmnopqrst": 13},
                        {"abcdefghijklmnopqrsu": 14}])");
    ASSERT_TRUE(table.read());
    ASSERT_EQ(table.rows(), 8u);
    const char* const names[] = {"name", "namf", "nam", "namee", "name", "name"};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RecordField::readInt(table.row(i), "id"), static_cast<int>(2 * i + 1));
        EXPECT_EQ(RecordField::readInt(table.row(i), names[i]), static_cast<int>(2 * i + 2));
        const unsigned int nShape = table.row(i).getShape();
        if (i > 0) {
            EXPECT_EQ(nShape == table.row(i - 1).getShape(), i == 5);
        }
    }
    EXPECT_EQ(RecordField::readInt(table.row(7), "abcdefghijklmnopqrsu"), 14);
    EXPECT_EQ(table.row(7).find("abcdefghijklmnopqrst"), nullptr);

    // A name that held an escape is no pattern for the bytes of the next: here they are the escaped
    // name's decoded bytes, a string and a stray quote.
    for (const char* pszText : {"[{\"a\\\"\": 1}, {\"a\"\": 2}]", "[{\"abc\": 1}, {\"ab", "[{\"abc\": 1}, {\"abc",
                                "[{\"abc\": 1}, {\"abc\""}) {
        SCOPED_TRACE(pszText);
        EXPECT_FALSE(ReadTable(pszText).read());
        EXPECT_FALSE(ReadTable(pszText, ReadTable::kLeaveText).read());
    }
    // An escaped name and the same name plain are one shape.
    for (ReadTable::Mode mode : {ReadTable::kInPlace, ReadTable::kLeaveText}) {
        ReadTable escaped(R"([{"\u0069d": 1}, {"id": 2}, {"id": 3}])", mode);
        ASSERT_TRUE(escaped.read());
        const unsigned int nShape = escaped.row(0).getShape();
        EXPECT_EQ(escaped.row(1).getShape(), nShape);
        EXPECT_EQ(escaped.row(2).getShape(), nShape);
        EXPECT_EQ(RecordField::readInt(escaped.row(0), "id"), 1);
        EXPECT_EQ(RecordField::readInt(escaped.row(2), "id"), 3);
    }
}

}  // namespace
