// The bounded reader of server bytes: an overrun is an error the caller sees,
// it is sticky, and nothing at or past the end is ever read (the buffers are
// exactly sized heap blocks, so AddressSanitizer would report an over-read).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "CoreData/ByteCompressReader.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"

using testsupport::Bytes;
using testsupport::ExactBuffer;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

using ReadBody = std::function<void(ByteCompressReader&)>;

// Runs ByteCompressReader over short hex messages and checks its failure flag, its position and
// the values it returns. The tables pair bytes with a read callback: an ErrorRow also states the
// expected outcome, while the callbacks of a Body check their own values. validBodies() feeds two
// tests, one that reads each body to its end and one that cuts it at each shorter length, so a
// body added there gets both checks. A failed reader stays failed, so each case builds a new one
// over its own ExactBuffer.
struct ErrorRow
{
    const char* name;
    const char* hex;
    ReadBody read;
    bool failed;
    std::size_t position;  // where the reader stands afterwards
};

TEST(BoundedReader, ErrorTable)
{
    // A list count is held against the bytes left: 5 with two bytes behind it fails. A negative
    // one does not fail: 80 80 02 is 0x8000, or -32768 as an int16, and its three bytes are
    // consumed.
    const ErrorRow rows[] = {
        {"control: string that fits", "03 61 62 63", [](ByteCompressReader& r) { r.readString(); }, false, 4},
        {"string count past the end", "04 61 62 63", [](ByteCompressReader& r) { r.readString(); }, true, 0},
        {"list count above the bytes left", "05 01 02", [](ByteCompressReader& r) { r.readCount(); }, true,
         0},
        {"negative list count is empty", "80 80 02", [](ByteCompressReader& r) { r.readCount(); }, false, 3},
        {"varint cut by the end", "80", [](ByteCompressReader& r) { r.readInt32(); }, true, 0},
        {"64-bit varint cut after nine bytes", "FF FF FF FF FF FF FF FF FF",
         [](ByteCompressReader& r) { r.readInt64(); }, true, 0},
        {"empty message", "", [](ByteCompressReader& r) { r.readInt8(); }, true, 0},
        {"failure is sticky", "80 05",
         [](ByteCompressReader& r) {
             // 80 05 is the count 0 + 5 * 128 = 640 with nothing behind it, so the string fails
             // and the position stays 0. If the failure did not stick, the next read would take
             // the same two bytes as an int8 and end at 2.
             r.readString();
             r.readInt8();
         },
         true, 0},
        {"failure is sticky for a one-byte value too", "03 05",
         [](ByteCompressReader& r) {
             r.readCount();
             // 03 is a complete one-byte value, so a reader that looked at its failure only for
             // longer varints would return 3 here and stand at 1.
             EXPECT_EQ(0, r.readInt8());
         },
         true, 0},
        {"second field overruns, first stays read", "05 AC",
         [](ByteCompressReader& r) {
             // 05 is complete and moves the position to 1. AC has bit 7 set and nothing follows
             // it, so the int16 fails and the position stays at the start of that field.
             r.readInt8();
             r.readInt16();
         },
         true, 1},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExactBuffer bytes(fromHex(row.hex));
        ByteCompressReader reader(bytes.data(), bytes.size());
        row.read(reader);
        EXPECT_EQ(row.failed, reader.failed());
        EXPECT_EQ(row.position, reader.getPosition());
    }
}

TEST(BoundedReader, ReadsAfterFailureGiveZeroAndEmpty)
{
    ExactBuffer bytes(fromHex("80 03 61 62 63 05"));
    ByteCompressReader reader(bytes.data(), bytes.size());
    // Sets the failure without a bad read, so all six bytes are still there and only the flag can
    // stop the reads below.
    reader.fail();
    EXPECT_EQ("", reader.readString());
    EXPECT_EQ(0, reader.readInt8());
    EXPECT_EQ(0, reader.readCount());
    EXPECT_EQ(0u, reader.getPosition());
}

TEST(BoundedReader, FailureKeepsPositionAndRemaining)
{
    // 01, then a 32-bit varint cut by the end with more than one byte left.
    ExactBuffer bytes(fromHex("01 80 80 80"));
    ByteCompressReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(1, reader.readInt8());
    // Each 80 announces another byte and then the data ends. The read must give back all three
    // bytes it looked at, hence position 1 and 3 remaining.
    EXPECT_EQ(0, reader.readInt32());
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(1u, reader.getPosition());
    EXPECT_EQ(3u, reader.getRemaining());
    // These reads come after the failure, so they return 0 and do not move, although three bytes
    // are left.
    EXPECT_EQ(0, reader.readByte());
    EXPECT_EQ(0, reader.readInt64());
    EXPECT_EQ(1u, reader.getPosition());
    EXPECT_EQ(3u, reader.getRemaining());
}

TEST(BoundedReader, StringIntoExistingStorageReplacesItsText)
{
    // "abcdefghijklmnopqrstuvwxyz", then "xy", then an empty string, then a count past the end.
    std::string hex = "1A";
    for (char c = 'a'; c <= 'z'; ++c) {
        hex += " " + toHex(&c, 1);
    }
    ExactBuffer bytes(fromHex(hex + " 02 78 79  00  05 61"));
    ByteCompressReader reader(bytes.data(), bytes.size());
    // Longer than the first string read, so a read that copied over the front without setting the
    // length would leave a tail.
    std::string text = "stale text that is longer than any string read here";
    reader.readString(text);
    EXPECT_EQ("abcdefghijklmnopqrstuvwxyz", text);
    reader.readString(text);
    EXPECT_EQ("xy", text);
    // An empty string has no bytes to copy, so a read that returned early would leave this text in
    // place.
    text = "stale";
    reader.readString(text);
    EXPECT_EQ("", text);
    EXPECT_FALSE(reader.failed());
    // The last count is 5 with one byte behind it. A failed read empties the text too, so the
    // caller cannot mistake an earlier value for this field.
    text = "stale";
    reader.readString(text);
    EXPECT_EQ("", text);
    EXPECT_TRUE(reader.failed());
}

// Valid bodies, each with the reads that take it whole. Every proper prefix of
// each must report an overrun.
struct Body
{
    const char* name;
    Bytes bytes;
    // Has to consume exactly the bytes above: one read too few leaves a remainder, one too many
    // fails the reader.
    ReadBody read;
};

std::vector<Body> validBodies()
{
    return {
        {"int32 300, string abc, int64 -1", fromHex("AC 02  03 61 62 63  FF FF FF FF FF FF FF FF FF 01"),
         [](ByteCompressReader& r) {
             EXPECT_EQ(300, r.readInt32());
             EXPECT_EQ("abc", r.readString());
             EXPECT_EQ(-1, r.readInt64());
         }},
        {"int8 -1, int16 -1, int32 -1", fromHex("FF 01  FF FF 03  FF FF FF FF 0F"),
         [](ByteCompressReader& r) {
             // A negative number is sent as the bit pattern of its own width: 8 bits take 7 + 1,
             // 16 take 7 + 7 + 2 and 32 take 4 * 7 + 4, so -1 needs 2, 3 and 5 bytes.
             EXPECT_EQ(-1, r.readInt8());
             EXPECT_EQ(-1, r.readInt16());
             EXPECT_EQ(-1, r.readInt32());
         }},
        {"command 4, list of two int32", fromHex("04  02 D6 0F E0 0F"),
         [](ByteCompressReader& r) {
             EXPECT_EQ(4, r.readInt8());
             const int count = r.readCount();
             EXPECT_EQ(2, count);
             for (int i = 0; i < count; ++i) r.readInt32();
         }},
        {"present record: int64 300, empty string", fromHex("01  AC 02  00"),
         [](ByteCompressReader& r) {
             EXPECT_EQ(1, r.readInt8());
             EXPECT_EQ(300, r.readInt64());
             EXPECT_EQ("", r.readString());
         }},
    };
}

TEST(BoundedReader, ValidBodiesReadWhole)
{
    for (const Body& body : validBodies()) {
        SCOPED_TRACE(body.name);
        ExactBuffer bytes(body.bytes);
        ByteCompressReader reader(bytes.data(), bytes.size());
        body.read(reader);
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(0u, reader.getRemaining());
    }
}

TEST(BoundedReader, EveryProperPrefixOverruns)
{
    for (const Body& body : validBodies()) {
        // Starts at the empty message and stops before the full size, which would be read without
        // failure.
        for (std::size_t length = 0; length < body.bytes.size(); ++length) {
            SCOPED_TRACE(std::string(body.name) + ", prefix of " + std::to_string(length));
            ExactBuffer prefix(body.bytes, length);
            ByteCompressReader reader(prefix.data(), prefix.size());
            {
                // Values of a half-read body are not checked: only the failure is.
                testing::TestPartResultArray ignored;
                // The checks inside the callbacks do fail on cut data. This reporter collects
                // those failures while it lives, and the block ends it before the checks below,
                // which would otherwise be swallowed as well.
                testing::ScopedFakeTestPartResultReporter ignoreValues(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
                body.read(reader);
            }
            EXPECT_TRUE(reader.failed());
            // The reader stands at the first field that did not fit. The first body cut to AC 02
            // 03 reads its int32, fails on the string and stays at 2.
            EXPECT_LE(reader.getPosition(), length);
        }
    }
}

}  // namespace
