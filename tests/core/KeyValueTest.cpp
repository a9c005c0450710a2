/*
 * Pins how a KeyValue cell turns its stored text into numbers and strings. The table tests pass
 * rows of text and expected value to expectReads, which builds a fresh cell for each row and
 * applies the given reader; the other tests call constructors, conversions and static readers
 * directly. In the member readers, empty text gives the caller's default, while text with no
 * leading number gives 0. The static readers treat empty text by a different rule for each type.
 */
#include "CoreData/KeyValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

template <class T>
struct ReadCase
{
    const char* pszValue;
    T expected;
};

// Reads every row's value through read and compares it with the row's expectation.
template <class T, class Read>
void expectReads(const std::vector<ReadCase<T>>& cases, Read read)
{
    for (const ReadCase<T>& row : cases) {
        // Names the row in a failure message, since all rows share the one expectation below.
        SCOPED_TRACE(std::string("value \"") + row.pszValue + "\"");
        EXPECT_EQ(read(KeyValue("k", row.pszValue)), row.expected);
    }
}

TEST(KeyValueTest, IntReadsBaseZeroSaturatedAt32Bits)
{
    // The prefix picks the base: 0x1A is 16 + 10 = 26 and 010 is octal 8. Reading stops at the
    // first character that does not fit, so "12.7" gives 12 and "+7x" gives 7. A value past either
    // end of int is clamped, not wrapped.
    expectReads<int>({{"0x1A", 26},
                      {"0X1a", 26},
                      {"010", 8},
                      {" 12", 12},
                      {"12.7", 12},
                      {"abc", 0},
                      {"", 5},
                      {"-42", -42},
                      {"+7x", 7},
                      {"2147483648", INT_MAX},
                      {"-2147483649", INT_MIN},
                      {"99999999999999999999", INT_MAX},
                      {"0", 0}},
                     [](const KeyValue& cell) { return cell.intValue(5); });
}

TEST(KeyValueTest, LongLongReadsBaseZeroWithoutFloatingPoint)
{
    // The first row is 2^53 + 1, which a double cannot hold; a read that went through double would
    // return a neighbouring value.
    expectReads<long long>({{"9007199254740993", 9007199254740993LL},
                            {"0x10", 16},
                            {"017", 15},
                            {"-1", -1},
                            {"", 7},
                            {"x", 0},
                            {"9223372036854775808", LLONG_MAX},
                            {"-9223372036854775809", LLONG_MIN}},
                           [](const KeyValue& cell) { return cell.longlongValue(7); });
}

TEST(KeyValueTest, HexReadsSaturatedAt32Bits)
{
    // The 0x prefix is optional. 100000000 is 2^32 and clamps to the maximum, but a minus sign
    // wraps: -2 becomes 2^32 - 2, which is 0xFFFFFFFE.
    expectReads<uint32_t>({{"ff", 255},
                           {"0xff", 255},
                           {"FF00FF", 0xFF00FF},
                           {"", 7},
                           {"zz", 0},
                           {"ffffffff", 0xFFFFFFFFu},
                           {"100000000", 0xFFFFFFFFu},
                           {"-1", 0xFFFFFFFFu},
                           {" -2", 0xFFFFFFFEu}},
                          [](const KeyValue& cell) { return cell.ulongValue(7); });
}

TEST(KeyValueTest, FloatAndDoubleReads)
{
    EXPECT_FLOAT_EQ(KeyValue("k", "1.5e2").floatValue(3.f), 150.f);
    EXPECT_FLOAT_EQ(KeyValue("k", "").floatValue(3.f), 3.f);
    EXPECT_FLOAT_EQ(KeyValue("k", "abc").floatValue(3.f), 0.f);
    EXPECT_DOUBLE_EQ(KeyValue("k", "0.1").doubleValue(2.0), 0.1);
    EXPECT_DOUBLE_EQ(KeyValue("k", "").doubleValue(2.0), 2.0);
    // Exact equality, stricter than EXPECT_FLOAT_EQ, which tolerates a few units of rounding.
    EXPECT_EQ(KeyValue("k", "0.1").floatValue(0.f), 0.1f);
}

TEST(KeyValueTest, StringReadAndConversionOperators)
{
    KeyValue cell("k", "0x20");
    EXPECT_EQ(cell.stringValue("d"), "0x20");
    EXPECT_EQ(KeyValue("k", "").stringValue("d"), "d");
    EXPECT_EQ(static_cast<int>(cell), 32);
    EXPECT_EQ(static_cast<long long>(cell), 32);
    EXPECT_FLOAT_EQ(static_cast<float>(KeyValue("k", "2.5")), 2.5f);
    // A conversion has no default argument to fall back on, so empty text becomes 0.
    EXPECT_EQ(static_cast<int>(KeyValue("k", "")), 0);
    const std::string& strValue = cell;
    EXPECT_EQ(strValue, "0x20");
}

TEST(KeyValueTest, ConstructorsStoreDecimalText)
{
    EXPECT_EQ(KeyValue("k", -5).getValue(), "-5");
    EXPECT_EQ(KeyValue("k", -1LL).getValue(), "-1");
    // 2^32 needs the 64-bit path; cut to 32 bits it would be stored as "0".
    EXPECT_EQ(KeyValue("k", 4294967296LL).getValue(), "4294967296");
    EXPECT_EQ(KeyValue::IntKey(0), "0");
    EXPECT_EQ(KeyValue::IntKey(INT_MIN), "-2147483648");
    EXPECT_EQ(KeyValue("k", static_cast<const char*>(nullptr)).getValue(), "");

    KeyValue cell("a", "1");
    cell.setStringValue("2");
    EXPECT_EQ(cell.getKey(), "a");
    EXPECT_EQ(cell.getValue(), "2");
}

TEST(KeyValueTest, StaticReadsOfAnAbsentOrEmptyCell)
{
    // A null cell gives the default in all three readers. An empty cell gives 0 for int, the
    // default for long long and the empty text for string.
    KeyValue empty("k", "");
    KeyValue full("k", "12");
    EXPECT_EQ(KeyValue::intValue(nullptr, 7), 7);
    EXPECT_EQ(KeyValue::intValue(&empty, 7), 0);
    EXPECT_EQ(KeyValue::intValue(&full, 7), 12);
    EXPECT_EQ(KeyValue::longlongValue(nullptr, 7), 7);
    EXPECT_EQ(KeyValue::longlongValue(&empty, 7), 7);
    EXPECT_EQ(KeyValue::longlongValue(&full, 7), 12);
    EXPECT_EQ(KeyValue::stringValue(nullptr, "d"), "d");
    EXPECT_EQ(KeyValue::stringValue(&empty, "d"), "");
    EXPECT_EQ(KeyValue::stringValue(&full, "d"), "12");
}

}  // namespace
