// Fixed-width little-endian fields of ByteStream: the byte layout, exact fit,
// one byte short, and malformed counts that must leave cursor and length alone.
#include <gtest/gtest.h>

#include <functional>

#include "CoreData/ByteStream.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"

using testsupport::ExactBuffer;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// Checks the reads and writes of ByteStream against one table of fields. The calls take a cursor
// and a remaining length by reference: a success moves the cursor and lowers the length by the
// size of the field, a failure returns false and changes neither. fieldRows() pairs the write and
// the read of a field with one hex string, so the same rows serve for writing, reading and a
// length one byte short. The remaining tests cover negative lengths and string counts that are
// malformed or too large.
struct FieldRow
{
    const char* name;
    std::function<bool(void**, int&)> write;
    // False can mean a refused read or a wrong value, so the short-length test checks the cursor
    // and the length as well.
    std::function<bool(void**, int&)> readAndCheck;
    // Compared as text with the result of toHex, so it needs capital digits and one space between
    // bytes.
    const char* hex;
};

const std::vector<FieldRow>& fieldRows()
{
    static const std::vector<FieldRow> rows = {
        {"int8 -1", [](void** c, int& n) { return ByteStream::writeInt8(-1, c, n); },
         [](void** c, int& n) {
             // Starts at a value other than the expected one, so a read that returned true without
             // storing anything is caught.
             signed char v = 0;
             return ByteStream::readInt8(c, n, v) && v == -1;
         },
         "FF"},
        {"int16 -2", [](void** c, int& n) { return ByteStream::writeInt16(-2, c, n); },
         [](void** c, int& n) {
             short v = 0;
             return ByteStream::readInt16(c, n, v) && v == -2;
         },
         "FE FF"},
        {"int32 1", [](void** c, int& n) { return ByteStream::writeInt32(1, c, n); },
         [](void** c, int& n) {
             int v = 0;
             return ByteStream::readInt32(c, n, v) && v == 1;
         },
         "01 00 00 00"},
        {"int64 2^32+2", [](void** c, int& n) { return ByteStream::writeInt64(4294967298LL, c, n); },
         [](void** c, int& n) {
             // 2^32 + 2 puts a different value in each half, 02 00 00 00 and then 01 00 00 00, so
             // a lost or swapped half is noticed.
             long long v = 0;
             return ByteStream::readInt64(c, n, v) && v == 4294967298LL;
         },
         "02 00 00 00 01 00 00 00"},
        {"string abc", [](void** c, int& n) { return ByteStream::writeString("abc", c, n); },
         [](void** c, int& n) {
             std::string v;
             // The count is a two-byte int16, so 3 is 03 00, and no terminator follows the text.
             return ByteStream::readString(c, n, v) && v == "abc";
         },
         "03 00 61 62 63"},
    };
    return rows;
}

TEST(ByteStream, ExactFitWritesLittleEndianAndUsesUpTheLength)
{
    for (const FieldRow& row : fieldRows()) {
        SCOPED_TRACE(row.name);
        const std::size_t size = fromHex(row.hex).size();
        std::vector<char> buffer(size);
        void* cursor = buffer.data();
        int remaining = static_cast<int>(size);
        // A refused write ends the whole test here, because the comparisons below need the bytes.
        ASSERT_TRUE(row.write(&cursor, remaining));
        EXPECT_EQ(row.hex, toHex(buffer.data(), size));
        EXPECT_EQ(0, remaining);
        EXPECT_EQ(buffer.data() + size, cursor);
    }
}

TEST(ByteStream, ExactFitReadsBack)
{
    for (const FieldRow& row : fieldRows()) {
        SCOPED_TRACE(row.name);
        ExactBuffer bytes(fromHex(row.hex));
        void* cursor = bytes.data();
        int remaining = static_cast<int>(bytes.size());
        EXPECT_TRUE(row.readAndCheck(&cursor, remaining));
        EXPECT_EQ(0, remaining);
        EXPECT_EQ(bytes.data() + bytes.size(), cursor);
    }
}

TEST(ByteStream, OneByteShortFailsAndTouchesNothing)
{
    for (const FieldRow& row : fieldRows()) {
        SCOPED_TRACE(row.name);
        const auto full = fromHex(row.hex);
        // For the int8 row this leaves zero bytes.
        ExactBuffer bytes(full, full.size() - 1);
        void* cursor = bytes.data();
        int remaining = static_cast<int>(bytes.size());
        EXPECT_FALSE(row.readAndCheck(&cursor, remaining));
        EXPECT_EQ(static_cast<int>(bytes.size()), remaining);
        EXPECT_EQ(bytes.data(), cursor);

        // The vector has the full size and only the length passed in is one short. A write that
        // ignored the length would land inside the vector and show as a byte other than 55.
        std::vector<char> out(full.size(), 0x55);
        cursor = out.data();
        remaining = static_cast<int>(full.size() - 1);
        EXPECT_FALSE(row.write(&cursor, remaining));
        EXPECT_EQ(static_cast<int>(full.size() - 1), remaining);
        EXPECT_EQ(out.data(), cursor);
        EXPECT_EQ(std::vector<char>(full.size(), 0x55), out);
    }
}

TEST(ByteStream, NegativeRemainingLengthFitsNothing)
{
    char buffer[8] = {};
    void* cursor = buffer;
    // Compared as an unsigned number, -1 would look like a huge length, so the check has to be
    // signed. The buffer has room for either call should one go ahead.
    int remaining = -1;
    signed char value = 0;
    EXPECT_FALSE(ByteStream::readInt8(&cursor, remaining, value));
    EXPECT_FALSE(ByteStream::writeInt8(1, &cursor, remaining));
    EXPECT_EQ(-1, remaining);
    EXPECT_EQ(buffer, cursor);
}

TEST(ByteStream, MalformedStringCountsFailAndTouchNothing)
{
    const char* rows[] = {
        "FF FF 61 62",  // count -1
        "00 80 61 62",  // count -32768
        "03 00 61 62",  // count 3, two bytes left
    };
    for (const char* hex : rows) {
        SCOPED_TRACE(hex);
        ExactBuffer bytes(fromHex(hex));
        void* cursor = bytes.data();
        int remaining = static_cast<int>(bytes.size());
        std::string value = "kept";
        EXPECT_FALSE(ByteStream::readString(&cursor, remaining, value));
        EXPECT_EQ(static_cast<int>(bytes.size()), remaining);
        // A bad count is noticed only after its two bytes were looked at, so the cursor may move
        // only once the whole field is known to fit.
        EXPECT_EQ(bytes.data(), cursor);
        // The target keeps its text on failure, unlike readString of ByteCompressReader, which
        // empties it.
        EXPECT_EQ("kept", value);
    }
}

TEST(ByteStream, StringLongerThanItsCountCanSayIsRefused)
{
    std::vector<char> buffer(40000);
    void* cursor = buffer.data();
    int remaining = static_cast<int>(buffer.size());
    // The 40000 bytes have room for this text. It is the count that fails: 32768 stored as an
    // int16 would read back as -32768.
    EXPECT_FALSE(ByteStream::writeString(std::string(32768, 'a'), &cursor, remaining));
    EXPECT_EQ(buffer.data(), cursor);
    // The refused write left the cursor at the start, so this one begins there with 32767 =
    // 0x7FFF, low byte first.
    EXPECT_TRUE(ByteStream::writeString(std::string(32767, 'a'), &cursor, remaining));
    EXPECT_EQ("FF 7F", toHex(buffer.data(), 2));
}

}  // namespace
