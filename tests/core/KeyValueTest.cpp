#include "CoreData/KeyValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct IntCase
{
    const char* pszValue;
    int nExpected;
};

class KeyValueIntTest : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(KeyValueIntTest, ReadsBaseZeroWithDefaultFive)
{
    KeyValue cell("k", GetParam().pszValue);
    EXPECT_EQ(cell.intValue(5), GetParam().nExpected);
}

INSTANTIATE_TEST_SUITE_P(Conversions, KeyValueIntTest,
                         ::testing::Values(IntCase{"0x1A", 26}, IntCase{"0X1a", 26}, IntCase{"010", 8},
                                           IntCase{" 12", 12}, IntCase{"12.7", 12}, IntCase{"abc", 0},
                                           IntCase{"", 5}, IntCase{"-42", -42}, IntCase{"+7x", 7},
                                           IntCase{"2147483648", INT_MAX}, IntCase{"-2147483649", INT_MIN},
                                           IntCase{"99999999999999999999", INT_MAX}, IntCase{"0", 0}));

struct LongLongCase
{
    const char* pszValue;
    long long llExpected;
};

class KeyValueLongLongTest : public ::testing::TestWithParam<LongLongCase>
{
};

TEST_P(KeyValueLongLongTest, ReadsBaseZeroWithDefaultSeven)
{
    KeyValue cell("k", GetParam().pszValue);
    EXPECT_EQ(cell.longlongValue(7), GetParam().llExpected);
}

INSTANTIATE_TEST_SUITE_P(Conversions, KeyValueLongLongTest,
                         ::testing::Values(LongLongCase{"9007199254740993", 9007199254740993LL},
                                           LongLongCase{"0x10", 16}, LongLongCase{"017", 15},
                                           LongLongCase{"-1", -1}, LongLongCase{"", 7}, LongLongCase{"x", 0},
                                           LongLongCase{"9223372036854775808", LLONG_MAX},
                                           LongLongCase{"-9223372036854775809", LLONG_MIN}));

struct HexCase
{
    const char* pszValue;
    uint32_t uExpected;
};

class KeyValueHexTest : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(KeyValueHexTest, ReadsHexadecimalWithDefaultSeven)
{
    KeyValue cell("k", GetParam().pszValue);
    EXPECT_EQ(cell.ulongValue(7), GetParam().uExpected);
}

INSTANTIATE_TEST_SUITE_P(Conversions, KeyValueHexTest,
                         ::testing::Values(HexCase{"ff", 255}, HexCase{"0xff", 255},
                                           HexCase{"FF00FF", 0xFF00FF}, HexCase{"", 7}, HexCase{"zz", 0},
                                           HexCase{"ffffffff", 0xFFFFFFFFu},
                                           HexCase{"100000000", 0xFFFFFFFFu}, HexCase{"-1", 0xFFFFFFFFu},
                                           HexCase{" -2", 0xFFFFFFFEu}));

TEST(KeyValueTest, FloatAndDoubleReads)
{
    EXPECT_FLOAT_EQ(KeyValue("k", "1.5e2").floatValue(3.f), 150.f);
    EXPECT_FLOAT_EQ(KeyValue("k", "").floatValue(3.f), 3.f);
    EXPECT_FLOAT_EQ(KeyValue("k", "abc").floatValue(3.f), 0.f);
    EXPECT_DOUBLE_EQ(KeyValue("k", "0.1").doubleValue(2.0), 0.1);
    EXPECT_DOUBLE_EQ(KeyValue("k", "").doubleValue(2.0), 2.0);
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
    EXPECT_EQ(static_cast<int>(KeyValue("k", "")), 0);
    const std::string& strValue = cell;
    EXPECT_EQ(strValue, "0x20");
}

TEST(KeyValueTest, ConstructorsStoreDecimalText)
{
    EXPECT_EQ(KeyValue("k", -5).getValue(), "-5");
    EXPECT_EQ(KeyValue("k", -1LL).getValue(), "-1");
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
