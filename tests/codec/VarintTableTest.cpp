// Varint rows of the message body codec: each row is a value and the bytes the
// codec fixes for it, checked through the static operations and the bounded
// reader and writer alike.
#include <gtest/gtest.h>

#include <climits>

#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressStream.h"
#include "CoreData/ByteCompressWriter.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"

using testsupport::Bytes;
using testsupport::ExactBuffer;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// Checks the varint encoding of four integer widths against fixed bytes. Width selects the call:
// the static helpers use ByteCompressStream with a bare cursor, the bounded ones
// ByteCompressReader and ByteCompressWriter. Values travel as long long, so one table serves all
// widths. kVarintRows is used for writing and reading, while kOverRows is for reading only,
// because its bytes are not what the writers produce for those values.
enum class Width
{
    W8,
    W16,
    W32,
    W64,
};

const char* widthName(Width width)
{
    switch (width) {
        case Width::W8:
            return "int8";
        case Width::W16:
            return "int16";
        case Width::W32:
            return "int32";
        case Width::W64:
            return "int64";
    }
    // The switch has no default, so a compiler can point out a width that was added to the enum
    // but not handled.
    return "?";
}

long long readStatic(Width width, void** cursor)
{
    switch (width) {
        case Width::W8:
            // The signed result is widened with its sign, so FF 01 arrives as -1 and can be
            // compared with the value of the row.
            return ByteCompressStream::readInt8(cursor);
        case Width::W16:
            return ByteCompressStream::readInt16(cursor);
        case Width::W32:
            return ByteCompressStream::readInt32(cursor);
        case Width::W64:
            return ByteCompressStream::readInt64(cursor);
    }
    return 0;
}

long long readBounded(Width width, ByteCompressReader& reader)
{
    switch (width) {
        case Width::W8:
            return reader.readInt8();
        case Width::W16:
            return reader.readInt16();
        case Width::W32:
            return reader.readInt32();
        case Width::W64:
            return reader.readInt64();
    }
    return 0;
}

void writeStatic(Width width, long long value, void** cursor)
{
    switch (width) {
        case Width::W8:
            // The cast keeps the low bits, which loses nothing as long as the value is in the
            // range of its width.
            ByteCompressStream::writeInt8(static_cast<signed char>(value), cursor);
            break;
        case Width::W16:
            ByteCompressStream::writeInt16(static_cast<short>(value), cursor);
            break;
        case Width::W32:
            ByteCompressStream::writeInt32(static_cast<int>(value), cursor);
            break;
        case Width::W64:
            ByteCompressStream::writeInt64(value, cursor);
            break;
    }
}

void writeBounded(Width width, long long value, ByteCompressWriter& writer)
{
    switch (width) {
        case Width::W8:
            writer.writeInt8(static_cast<signed char>(value));
            break;
        case Width::W16:
            writer.writeInt16(static_cast<short>(value));
            break;
        case Width::W32:
            writer.writeInt32(static_cast<int>(value));
            break;
        case Width::W64:
            writer.writeInt64(value);
            break;
    }
}

struct VarintRow
{
    Width width;
    // Has to lie in the range of the width, since the helpers narrow it for writing and the same
    // number is expected back.
    long long value;
    const char* hex;
};

// Each byte carries seven bits, lowest group first, with bit 7 set while more follow: 300 = 44 + 2
// * 128 gives AC 02. A negative number goes out as the pattern of its own width, so int16 -1 is
// 0xFFFF in 7 + 7 + 2 bits, FF FF 03. The bytes do not tell the width: 80 01 is 128 as an int16
// and -128 as an int8.
const VarintRow kVarintRows[] = {
    {Width::W8, 0, "00"},
    {Width::W16, 0, "00"},
    {Width::W32, 0, "00"},
    {Width::W64, 0, "00"},
    {Width::W8, 127, "7F"},
    {Width::W16, 127, "7F"},
    {Width::W32, 127, "7F"},
    {Width::W64, 127, "7F"},
    {Width::W16, 128, "80 01"},
    {Width::W32, 128, "80 01"},
    {Width::W64, 128, "80 01"},
    {Width::W16, 300, "AC 02"},
    {Width::W32, 300, "AC 02"},
    {Width::W64, 300, "AC 02"},
    {Width::W16, 16384, "80 80 01"},
    {Width::W32, 16384, "80 80 01"},
    {Width::W64, 16384, "80 80 01"},
    {Width::W8, -1, "FF 01"},
    {Width::W16, -1, "FF FF 03"},
    {Width::W32, -1, "FF FF FF FF 0F"},
    {Width::W64, -1, "FF FF FF FF FF FF FF FF FF 01"},
    {Width::W8, -128, "80 01"},
    {Width::W16, -32768, "80 80 02"},
    {Width::W32, INT_MIN, "80 80 80 80 08"},
    {Width::W64, LLONG_MIN, "80 80 80 80 80 80 80 80 80 01"},
    {Width::W64, 4294967298LL, "82 80 80 80 10"},
};

TEST(VarintTable, EachValueEncodesToItsBytes)
{
    for (const VarintRow& row : kVarintRows) {
        SCOPED_TRACE(std::string(widthName(row.width)) + " " + std::to_string(row.value));
        // The static write gets no length, so the buffer must hold the longest encoding, ten bytes
        // for a 64-bit value.
        char buffer[16] = {};
        void* cursor = buffer;
        writeStatic(row.width, row.value, &cursor);
        const std::size_t written = static_cast<std::size_t>(static_cast<char*>(cursor) - buffer);
        EXPECT_EQ(row.hex, toHex(buffer, written));

        char bounded[16] = {};
        ByteCompressWriter writer(bounded, sizeof bounded);
        writeBounded(row.width, row.value, writer);
        EXPECT_FALSE(writer.failed());
        EXPECT_EQ(row.hex, toHex(bounded, writer.getSize()));

        // Near the end of the buffer the room is counted: an exact fit is written, one byte less refused.
        const std::size_t size = fromHex(row.hex).size();
        ByteCompressWriter exact(bounded, size);
        writeBounded(row.width, row.value, exact);
        EXPECT_FALSE(exact.failed());
        EXPECT_EQ(row.hex, toHex(bounded, exact.getSize()));
        // For a one-byte row the capacity is 0 here. The array still holds the bytes of the
        // earlier writes, so the refusal is judged by the error and the size.
        ByteCompressWriter tight(bounded, size - 1);
        writeBounded(row.width, row.value, tight);
        EXPECT_TRUE(tight.failed());
        EXPECT_EQ(0u, tight.getSize());
    }
}

TEST(VarintTable, EachEncodingReadsBackAndConsumesAllItsBytes)
{
    for (const VarintRow& row : kVarintRows) {
        SCOPED_TRACE(std::string(widthName(row.width)) + " " + row.hex);
        ExactBuffer bytes(fromHex(row.hex));
        void* cursor = bytes.data();
        EXPECT_EQ(row.value, readStatic(row.width, &cursor));
        EXPECT_EQ(bytes.data() + bytes.size(), cursor);

        // Except in the ten-byte rows, fewer than ten bytes are left here, so this covers the path
        // that checks each byte.
        ByteCompressReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(row.value, readBounded(row.width, reader));
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(0u, reader.getRemaining());
    }
}

TEST(VarintTable, EachEncodingReadsTheSameWithRoomBehindIt)
{
    // With ten bytes or more left the reader takes its path without a check per byte.
    const Bytes room = fromHex("05 05 05 05 05 05 05 05 05 05");
    for (const VarintRow& row : kVarintRows) {
        SCOPED_TRACE(std::string(widthName(row.width)) + " " + row.hex);
        const Bytes encoded = fromHex(row.hex);
        // Ten bytes behind the encoding keep even a one-byte row above the limit for the unchecked
        // path.
        ExactBuffer bytes(testsupport::concat({encoded, room}));
        ByteCompressReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(row.value, readBounded(row.width, reader));
        EXPECT_EQ(5, reader.readInt8());
        EXPECT_FALSE(reader.failed());
        // The bytes behind the encoding are all 05, so a read that went one byte too far would
        // still give 5 above. Only the position tells the difference; the 1 is for the 05 just
        // read.
        EXPECT_EQ(encoded.size() + 1, reader.getPosition());
    }
}

// Over-long and over-wide varints: the reader stops at its width's most bytes
// and keeps the low bits; what it leaves is read as the next field.
struct OverRow
{
    Width width;
    const char* hex;
    long long value;
    // At most 2, 3, 5 or 10 bytes for 8, 16, 32 or 64 bits, which is the width divided by seven
    // and rounded up.
    std::size_t consumed;
};

// AC 02 is 300 = 0x12C, and its low eight bits 0x2C are 44. D6 0F is 2006 = 0x7D6, and 0xD6 as an
// int8 is -42. 82 80 80 80 10 is 2^32 + 2, of which 32 bits keep 2. The last byte counts only in
// part: the fifth gives four bits to an int32, the tenth one bit to an int64, so the 7E in the
// last row adds nothing.
const OverRow kOverRows[] = {
    {Width::W8, "AC 02", 44, 2},
    {Width::W8, "80 80 00", 0, 2},
    {Width::W8, "D6 0F", -42, 2},
    {Width::W8, "FF FF 01", -1, 2},
    {Width::W16, "FF FF FF 01", -1, 3},
    {Width::W16, "80 80 80 01", 0, 3},
    {Width::W32, "FF FF FF FF FF 01", -1, 5},
    {Width::W32, "FF FF FF FF 7F", -1, 5},
    {Width::W32, "82 80 80 80 10", 2, 5},
    {Width::W64, "FF FF FF FF FF FF FF FF FF FF 01", -1, 10},
    {Width::W64, "FF FF FF FF FF FF FF FF FF 7F", -1, 10},
    {Width::W64, "80 80 80 80 80 80 80 80 80 7E", 0, 10},
};

TEST(VarintTable, OverLongAndOverWideReadsStopAtTheirWidth)
{
    for (const OverRow& row : kOverRows) {
        SCOPED_TRACE(std::string(widthName(row.width)) + " " + row.hex);
        ExactBuffer bytes(fromHex(row.hex));
        void* cursor = bytes.data();
        EXPECT_EQ(row.value, readStatic(row.width, &cursor));
        EXPECT_EQ(bytes.data() + row.consumed, cursor);

        ByteCompressReader reader(bytes.data(), bytes.size());
        EXPECT_EQ(row.value, readBounded(row.width, reader));
        // Surplus bits and a set bit 7 in the last permitted byte are no failure: the value is cut
        // to its width without notice to the caller.
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(row.consumed, reader.getPosition());

        // Ten zero bytes behind the row send the reader down its path without a check per byte,
        // which must give the same value and stop at the same place.
        ExactBuffer padded(testsupport::concat({fromHex(row.hex), Bytes(10, 0)}));
        ByteCompressReader roomy(padded.data(), padded.size());
        EXPECT_EQ(row.value, readBounded(row.width, roomy));
        EXPECT_EQ(row.consumed, roomy.getPosition());
    }
}

TEST(VarintTable, WhatAnOverLongReadLeavesIsTheNextField)
{
    // 8-bit from 80 80 00: 0, then 00 is the next field.
    ExactBuffer first(fromHex("80 80 00"));
    ByteCompressReader reader8(first.data(), first.size());
    EXPECT_EQ(0, reader8.readInt8());
    // The second 80 still has bit 7 set, but an int8 takes two bytes at most, so this 00 is a
    // field of its own.
    EXPECT_EQ(0, reader8.readInt8());
    EXPECT_FALSE(reader8.failed());
    EXPECT_EQ(0u, reader8.getRemaining());

    // 32-bit from FF FF FF FF FF 01: -1, then 01.
    ExactBuffer second(fromHex("FF FF FF FF FF 01"));
    ByteCompressReader reader32(second.data(), second.size());
    EXPECT_EQ(-1, reader32.readInt32());
    // The 01 is left because the first read stopped after its fifth byte. A message with an
    // over-long field thus shifts the fields behind it instead of failing.
    EXPECT_EQ(1, reader32.readInt32());
    EXPECT_FALSE(reader32.failed());
    EXPECT_EQ(0u, reader32.getRemaining());

    // 64-bit whose tenth byte still has bit 7 set ends after it.
    ExactBuffer third(fromHex("FF FF FF FF FF FF FF FF FF FF 05"));
    void* cursor = third.data();
    EXPECT_EQ(-1, ByteCompressStream::readInt64(&cursor));
    // The static read has the same limit of ten bytes; with an eleventh it would have swallowed
    // the 05.
    EXPECT_EQ(5, ByteCompressStream::readInt8(&cursor));
}

TEST(VarintTable, ReadInt64ByteStoresThePattern)
{
    ExactBuffer bytes(fromHex("FF FF FF FF FF FF FF FF FF 01"));
    void* cursor = bytes.data();
    unsigned long long value = 0;
    // Stores through the pointer instead of returning a value. The bytes of -1 fill all 64 bits,
    // nine groups of seven and one more bit, so the unsigned result is the largest there is.
    ByteCompressStream::readInt64Byte(&value, &cursor);
    EXPECT_EQ(~0ULL, value);
    EXPECT_EQ(bytes.data() + 10, cursor);
}

}  // namespace
